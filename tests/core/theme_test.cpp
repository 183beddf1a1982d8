/*
 * Guards the readability of the theme's colours by computing the contrast of each listed text and
 * ground pair and requiring at least 4.5 to 1. Luminance turns a colour into one brightness
 * figure, and Contrast compares two of these. The pairs are listed by hand, so a colour laid on a
 * new ground is covered only once it has a row here. A second test checks the measure itself
 * against known ratios, since a mistake in the formula would make the table's verdicts worthless.
 */
#include "core/toolkit/theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace core::theme {
namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double Luminance(Color c) {
  // Channels run from 0 to 1 and are stored gamma-encoded; this undoes the encoding so that they
  // can be added as amounts of light. Very dark values lie on the curve's straight part and are
  // simply divided.
  auto linear = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  // The weights add up to 1, so white comes to 1 and black to 0. Green counts most because the eye
  // is most sensitive to it.
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Color a, Color b) {
  double la = Luminance(a), lb = Luminance(b);
  // The lighter colour always goes on top, so the order of the arguments does not matter and the
  // result is never below 1. The 0.05 also keeps black from dividing by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every text colour against each ground the screens lay it on: a change of
// one value that makes some screen's text hard to read fails here.
TEST(Theme, TextReadsAtFourAndAHalfToOneOnItsGrounds) {
  constexpr Color kWhite = platform::colors::kWhite;
  struct Pair {
    const char* name;
    Color text, ground;
  };
  // The name is what a failure prints, so it should say which text and which ground are meant.
  const Pair pairs[] = {
      {"ink on white", kInk, kWhite},
      {"ink on page", kInk, kPage},
      {"ink on grey page", kInk, kPageGrey},
      {"ink on mist", kInk, kMist},
      {"ink on band", kInk, kBand},
      {"ink on title band", kInk, kTitleBand},
      {"ink on the families' band", kInk, kFamilyBand},
      {"ink on a chip", kInk, kChip},
      {"a value on white", kValueInk, kWhite},
      {"a value on mist", kValueInk, kMist},
      {"ink on info panel", kInk, kInfoPanel},
      {"ink on chosen", kInk, kChosen},
      {"soft ink on white", kSoftInk, kWhite},
      {"soft ink on mist", kSoftInk, kMist},
      {"soft ink on band", kSoftInk, kBand},
      {"soft ink on info panel", kSoftInk, kInfoPanel},
      {"caption ink on grey page", kCaptionInk, kPageGrey},
      {"field text on white", kFieldText, kWhite},
      {"accent on white", kAccent, kWhite},
      {"accent on mist", kAccent, kMist},
      {"accent on band", kAccent, kBand},
      {"accent on info panel", kAccent, kInfoPanel},
      {"accent on page", kAccent, kPage},
      {"navy on page", kNavy, kPage},
      {"navy on white", kNavy, kWhite},
      {"list heading on white", kListHeading, kWhite},
      {"navy on band", kNavy, kBand},
      {"navy on grey page", kNavy, kPageGrey},
      {"teal ink on white", kTealInk, kWhite},
      {"teal ink on chosen", kTealInk, kChosen},
      {"teal ink on mist", kTealInk, kMist},
      {"warning on white", kWarning, kWhite},
      {"warning on mist", kWarning, kMist},
      {"due on white", kDue, kWhite},
      {"due on mist", kDue, kMist},
      {"done on white", kDone, kWhite},
      {"red flag on white", kRedFlag, kWhite},
      {"crimson on page", kCrimson, kPage},
      {"kit ink on white", kKitInk, kWhite},
      {"kit ink on kit grey", kKitInk, kKitGrey},
      {"kit ink on chosen", kKitInk, kChosen},
      {"kit dark text on white", kKitDarkText, kWhite},
      {"kit muted on white", kKitMuted, kWhite},
      {"white on accent", kInkOnDark, kAccent},
      {"white on navy", kInkOnDark, kNavy},
      {"white on teal ink", kInkOnDark, kTealInk},
      {"white on warning", kInkOnDark, kWarning},
      {"white on done", kInkOnDark, kDone},
      {"white on list heading", kInkOnDark, kListHeading},
      {"white on record band", kInkOnDark, kRecordBand},
      {"white on kit blue", kInkOnDark, kKitBlue},
      {"white on night", kInkOnDark, kNight},
      {"soft ink on night", kSoftInkOnDark, kNight},
      {"a low priority's badge", kLowPriorityInk, kLowPriority},
      {"a high priority's badge", kHighPriorityInk, kHighPriority},
      {"a very high priority's badge", kVeryHighPriorityInk, kVeryHighPriority},
      {"white on the visitor forms' panel", kInkOnDark, kVisitorFormPanel},
      {"a note's resident on white", kNoteResidentName, kWhite},
      {"a note's resident on its pop-up", kNoteDetailResidentName, kWhite},
      {"a system filter on white", kSystemFilter, kWhite},
      {"a chosen system filter", kSystemFilterChosen, kBand},
      {"a primary contact on white", kPrimaryContact, kWhite},
  };
  // EXPECT rather than ASSERT lets one run report all the pairs that fall short.
  for (const Pair& p : pairs) EXPECT_GE(Contrast(p.text, p.ground), 4.5) << p.name;
}

TEST(Theme, ContrastIsMeasuredAsTheGuidelinesDo) {
  // The two extremes give (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is.
  EXPECT_NEAR(Contrast(platform::colors::kBlack, platform::colors::kWhite), 21, 1e-3);
  // The guidelines' own example: 767676 on white is just above 4.5:1.
  EXPECT_NEAR(Contrast(Color::Rgb(0x76, 0x76, 0x76), platform::colors::kWhite), 4.54, 0.01);
}

}  // namespace
}  // namespace core::theme
