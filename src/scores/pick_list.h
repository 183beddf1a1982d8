#pragma once
// The score screens' drop-down boxes and their pick list: a white box that
// shows the chosen text, and, on a touch, a short scrolling list of rows
// beside it. At most one pick list is open on a screen; while one is, a
// touch on any box only closes it.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace scores {

struct PickBoxOptions {
  double left = 0, y = 0;  // the box's left edge and centre height
  double width = 280;
  std::string text;  // shown inside, left-aligned
};

// A framed white box with the drop-down icon at its right end, 40 high.
class PickBox {
 public:
  PickBox() = default;
  explicit PickBox(const PickBoxOptions& options);
  platform::DisplayObject View() const { return group_; }
  void SetText(const std::string& text);
  // The box's bounds in its parent.
  double Left() const { return left_; }
  double Top() const { return y_ - kHeight / 2; }
  double Bottom() const { return y_ + kHeight / 2; }
  double Width() const { return width_; }
  // Called on the first phase of a touch on the box.
  void OnTouchDown(std::function<void()> listener);

  static constexpr double kHeight = 40;

 private:
  platform::DisplayObject group_, text_;
  double left_ = 0, y_ = 0, width_ = 0;
};

// The one pick list of a screen.
class PickList {
 public:
  // Opens a list for the box in `parent` (just above or just below it), or,
  // when one is open, only closes that one. `chosen` gets the row's index
  // from 0 when a row is released; the list then closes.
  void Toggle(platform::DisplayObject parent, const PickBox& box, const std::vector<std::string>& rows, bool above,
              std::function<void(int row)> chosen);
  // Closes the list, if one is open.
  void RemoveListBox();
  bool IsOpen() const;

  static constexpr double kRowHeight = 30;
  static constexpr int kVisibleRows = 3;

 private:
  platform::DisplayObject group_;
  platform::TableView list_;
};

}  // namespace scores
