#pragma once
// The look of every window over a dimmed page: a framed panel with its
// title along the top, a rule under the title row and one close button in
// the top right corner. The overlay frame (core::OverlayScreen) draws its
// windows with it, and so do the few windows that a screen opens within
// itself over its own cover (a note's detail, the handover's filters), so
// that both kinds look alike.
#include <functional>
#include <string>

#include "platform/display.h"

namespace core {

// A window's place on the canvas, in canvas units.
struct OverlayWindow {
  double left = 92, top = 59, width = 840, height = 650;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  double CentreX() const { return left + width / 2; }
};
// The standard window, centred; the small one; a panel down the left
// edge, the canvas's full height, for a menu that slides in from the left.
inline constexpr OverlayWindow kStandardOverlayWindow{};
inline constexpr OverlayWindow kSmallOverlayWindow{.left = 192, .top = 59, .width = 640, .height = 650};
inline constexpr OverlayWindow kSideOverlayWindow{.left = 0, .top = 0, .width = 420, .height = 768};
// The full page, for a picture viewer or a page as large as the screen: a
// margin of the dimmed page shows round it.
inline constexpr OverlayWindow kFullPageOverlayWindow{.left = 8, .top = 6, .width = 1008, .height = 756};

// The title row's height: the title and the close button stand in it, and
// the inside begins under it. A full page keeps a lower one, for room.
inline constexpr double kOverlayTitleRow = 76, kFullPageTitleRow = 64;
// The close button's side and its centre's distance from the window's top
// and right edges.
inline constexpr double kOverlayCloseSize = 48, kOverlayCloseInset = 42;

struct OverlayWindowLook {
  OverlayWindow window;
  std::string title;
  double titleSize = 20;
  double titleRow = kOverlayTitleRow;
  // False: the window has no title line (no title and no rule under it);
  // the close button keeps its corner and the inside begins at the top.
  bool titleLine = true;
  // A window drawn as a picture of its own ("Images/consoleEditSite.png"),
  // laid over the kit's panel in place of its rule; the title and the close
  // button stand on it as on the panel.
  std::string picture;
  // The picture is the whole window, its outline too (a panel picture whose
  // corners are not the kit's): no kit panel stands under it, and the
  // picture takes the touches that miss what stands on it.
  bool pictureOnly = false;
};

// The middle of the title row, where the title and the close button stand.
double OverlayTitleMiddle(const OverlayWindowLook& look);
// The panel with its rule, into `into`; returns the title's text object.
platform::DisplayObject DrawOverlayWindow(platform::DisplayObject into, const OverlayWindowLook& look);
// Fits a changed title into the row beside the close button.
void FitOverlayTitle(platform::DisplayObject title, const OverlayWindowLook& look);
// The close button of the window's corner.
platform::DisplayObject OverlayCloseButton(const OverlayWindowLook& look,
                                           std::function<bool(const platform::TouchEvent&)> listener);

}  // namespace core
