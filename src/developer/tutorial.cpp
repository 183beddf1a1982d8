/*
 * Builds the whole card in one call and hands it back as a single group, keeping no state between
 * calls. The parts go in from back to front: the dimming sheet, the card's picture, the heading,
 * the note and the button. Their places are worked out from the card's centre and size. Nothing
 * here takes the card away again; that is left to whoever holds the group.
 */
#include "developer/tutorial.h"

#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace developer {

namespace theme = core::theme;

namespace {

// The centre and size of the card: it reaches from 400 - 220 = 180 down to 620.
constexpr double kCardX = 512, kCardY = 400, kCardWidth = 360, kCardHeight = 440;
// Centred on a card 360 wide, the note leaves 35 units free on either side.
constexpr double kNoteWidth = 290, kNoteHeight = 250;
constexpr const char* kSentence = "This is a test of the scrolling help note.";

}  // namespace

platform::DisplayObject TutorialScreen(const std::string&) {
  platform::DisplayObject card = platform::NewGroup();
  platform::DisplayObject dim = platform::NewRect(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2,
                                                  platform::kCanvasWidth, platform::kCanvasHeight);
  dim.SetFill(theme::kScrim.WithAlpha(0.7f));
  // Returning true marks the touch as handled, and the tap below likewise; otherwise they could
  // pass through to the screen beneath.
  dim.OnTouch([](const platform::TouchEvent&) { return true; });
  dim.OnTap([](const platform::TouchEvent&) { return true; });
  card.Insert(dim);
  platform::DisplayObject back = platform::NewImage("Images/tutorialCard.png", kCardWidth, kCardHeight);
  back.SetPosition(kCardX, kCardY);
  card.Insert(back);
  const double top = kCardY - kCardHeight / 2;
  platform::DisplayObject heading = core::PlacedText(
      "Service Status Screen",
      {.x = kCardX, .y = top + 36, .size = 22, .font = "Arial-Bold", .color = theme::kNavy, .anchorX = 0.5});
  card.Insert(heading);
  // Underlined in the heading's own colour.
  double half = heading.Width() / 2;
  // The line is centred like the heading and takes its measured width: a heading 240 wide is
  // underlined from 392 to 632.
  card.Insert(platform::NewLine({{kCardX - half, top + 64}, {kCardX + half, top + 64}}, theme::kNavy, 1));
  platform::ScrollView note({.left = kCardX - kNoteWidth / 2,
                             .top = top + 84,
                             .width = kNoteWidth,
                             .height = kNoteHeight,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = platform::colors::kWhite});
  // The first piece is made a std::string because two plain character pointers cannot be joined
  // with +.
  std::string text = std::string(kSentence) + " " + kSentence + " " + kSentence;
  note.Content().Insert(core::PlacedText(text, {.size = 16, .color = theme::kSoftInk, .width = kNoteWidth}));
  card.Insert(note.View());
  core::ShowScrollCue(note, platform::colors::kWhite);
  card.Insert(core::WideButton4({.text = "Next >>",
                                 .listener = [](const platform::TouchEvent&) { return true; },
                                 .id = "next",
                                 .x = kCardX,
                                 .y = kCardY + kCardHeight / 2 - 48}));
  // The card must be clear before the transition starts, or there would be nothing to fade in. The
  // caller gets the group at once, while the fade is still to run.
  card.SetAlpha(0);
  platform::TransitionTo(card, {.alpha = 1, .time = 1500});
  return card;
}

}  // namespace developer
