#pragma once
// Layout groups: a display group that remembers how far its content has
// grown along one axis and places each appended element there, so that
// forms stack their rows without computing coordinates.
#include <memory>
#include <optional>

#include "platform/display.h"

namespace core {

class LayoutGroup {
 public:
  enum class Axis { Vertical, Horizontal };
  LayoutGroup(Axis axis, double spacing);

  platform::DisplayObject View() const { return view_; }
  // The gap added after every appended element.
  double spacing = 0;

  // Puts the element's leading edge (top, or left) at the content position,
  // inserts it on top of the group and advances the position by its size
  // (the drawn size unless given) and the spacing. The other coordinate is
  // the caller's.
  void append(platform::DisplayObject element, std::optional<double> size = std::nullopt);
  void addSize(double n) { position_ += n; }
  void reduceSize(double n) { position_ -= n; }
  double getContentPosition() const { return position_; }
  // Back to 0; what was placed stays where it is.
  void resetPosition() { position_ = 0; }

 private:
  Axis axis_;
  platform::DisplayObject view_;
  double position_ = 0;
};

std::shared_ptr<LayoutGroup> NewVerticalLayoutGroup(double spacing = 0);
std::shared_ptr<LayoutGroup> NewHorizontalLayoutGroup(double spacing = 0);

// Sets the element's horizontal anchor (a fraction of its width) and x, and
// returns it; nothing is done for an empty handle.
platform::DisplayObject SetAnchorAndPosX(platform::DisplayObject element, double anchorX, double x);
platform::DisplayObject SetAnchorAndPos(platform::DisplayObject element, double anchorX, double x, double anchorY,
                                        double y);

}  // namespace core
