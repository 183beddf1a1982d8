/*
 * Builds the title bands and overlay windows from a few fixed shapes and places. The public band
 * functions differ only in the BandShape they hand to Band, which works out the shortening and
 * then draws an optional frame with the coloured band over it. The overlay functions likewise hand
 * a place and a title row to Window, which also changes session state.
 */
#include "core/toolkit/bands.h"

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/images.h"
#include "core/toolkit/overlay_window.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;

// Positions are centres: x starts from 512, the middle of the 1024-unit width, and y is the middle
// of both frame and band. An unframed shape leaves its frame sizes at 0, and they are not read.
struct BandShape {
  bool framed;
  double frameWidth, frameHeight;
  double y;
  double bandWidth, bandHeight;
  double outline;
  // The wide bands shorten frame and band by the short rule; the narrow
  // ones shorten the band alone, by a fixed amount.
  bool shortenedByRule;
};

constexpr BandShape kStandard{true, 926, 52, 110, 924, 50, 1, true};
constexpr BandShape kStandardNew{false, 0, 0, 100, 1024, 60, 0, true};
constexpr BandShape kNarrow{true, 926, 42, 100, 924, 40, 1, false};
constexpr BandShape kStandard2{true, 926, 82, 120, 924, 80, 1, false};
constexpr BandShape kStandard3{false, 0, 0, 125, 1024, 90, 0, false};

struct Shortening {
  double narrower = 0, left = 0;
};

// An unset mode cuts nothing, while a mode of 0 still shortens. The shift left keeps the free
// space on the right: kStandard's band spans 50 to 974 in full, 55 to 719 with mode 1 (664 wide
// about 387) and 35 to 589 with mode 2 (554 wide about 312).
Shortening ShorteningOf(const BandShape& shape, const std::optional<int>& shortMode) {
  if (!shortMode) return {};
  if (!shape.shortenedByRule) return {250, 125};
  return *shortMode == 2 ? Shortening{370, 200} : Shortening{260, 125};
}

DisplayObject Band(const BandShape& shape, const BandOptions& o) {
  DisplayObject group = platform::NewGroup();
  Shortening cut = ShorteningOf(shape, o.shortMode);
  if (shape.framed) {
    Shortening frameCut = shape.shortenedByRule ? cut : Shortening{};
    DisplayObject frame =
        platform::NewRect(512 - frameCut.left, shape.y, shape.frameWidth - frameCut.narrower, shape.frameHeight);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    // The frame goes in before the band so that it lies beneath; at full length it is one unit
    // larger on each side.
    group.Insert(frame);
  }
  DisplayObject band = platform::NewRect(512 - cut.left, shape.y, shape.bandWidth - cut.narrower, shape.bandHeight);
  band.SetFill(o.color.value_or(theme::kRecordBand)).SetStroke(platform::colors::kWhite, shape.outline);
  group.Insert(band);
  return group;
}

// The window over the page: the overlay frame's look, in one of its places.
DisplayObject Window(const OverlayWindow& place, double titleRow, const OverlayWindowOptions& o) {
  // Only this flag is lowered. GuardUp() stays true while HaltNav is set.
  State().NetworkCallOn = false;
  DisplayObject group = platform::NewGroup();
  OverlayWindowLook look{.window = place, .title = o.title, .titleRow = titleRow};
  DrawOverlayWindow(group, look);
  if (!o.hideClose) {
    std::function<bool(const platform::TouchEvent&)> listener = o.onClose;
    if (!listener) listener = [](const platform::TouchEvent& e) { return CloseOverlay(e); };
    // The button gets the same look as the window, so the two agree on place and title row. With
    // hideClose set, onClose is never used.
    group.Insert(OverlayCloseButton(look, std::move(listener)));
  }
  return group;
}

}  // namespace

DisplayObject StandardDisplayBox(const BandOptions& o) { return Band(kStandard, o); }
DisplayObject StandardDisplayBox_New(const BandOptions& o) { return Band(kStandardNew, o); }
DisplayObject NarrowDisplayBox(const BandOptions& o) { return Band(kNarrow, o); }
DisplayObject StandardDisplayBox2(const BandOptions& o) { return Band(kStandard2, o); }
DisplayObject StandardDisplayBox3(const BandOptions& o) { return Band(kStandard3, o); }

DisplayObject StandardOverlay(const OverlayWindowOptions& o) {
  return Window(kStandardOverlayWindow, kOverlayTitleRow, o);
}

DisplayObject StandardOverlay2(const OverlayWindowOptions& o) {
  return Window(kSmallOverlayWindow, kOverlayTitleRow, o);
}

DisplayObject StandardOverlayBig(const OverlayWindowOptions& o) {
  return Window(kFullPageOverlayWindow, kFullPageTitleRow, o);
}

ToolkitColors GetColors() {
  // Designated initialisers must keep the order in which ToolkitColors declares its members.
  return {
      .white = platform::colors::kWhite,
      .green = theme::kTeal,
      .lightGreen = theme::kPaletteLightGreen,
      .darkBlue = theme::kNavy,
      .blue = theme::kAccent,
      .lightBlue = theme::kPaletteLightBlue,
      .grey = theme::kPaletteGrey,
      .lightGrey = theme::kPaletteLightGrey,
      .darkGrey = theme::kPaletteDarkGrey,
      .black = platform::colors::kBlack,
      .red = theme::kPaletteRed,
      .yellow = theme::kPaletteYellow,
      .orange = theme::kPaletteOrange,
      .blueAccent = theme::kPaletteBlueAccent,
  };
}

}  // namespace core
