/*
 * Draws choice boxes and runs their lists. A press on a frame goes to Toggle, which closes any
 * open list or builds the pressed box's own; releasing a row goes through Choose, which stores and
 * shows the choice, and then Close. The boxes share open_, the number of the open list or -1, and
 * onOpen hears of each change. A box's number is its index in boxes_, so it holds only until
 * Forget.
 */
#include "recording/drop_list.h"

#include <algorithm>

#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kBoxHeight = 32, kIconSize = 26, kTextSize = 15;
// The canvas's height, and what a list leaves clear of its edges.
constexpr double kCanvasHeight = 768, kCanvasMargin = 4;

}  // namespace

int DropLists::Add(DisplayObject parent, DropListOptions options) {
  auto box = std::make_shared<Box>();
  box->options = std::move(options);
  box->parent = parent;
  const DropListOptions& o = box->options;
  int n = static_cast<int>(boxes_.size());
  DisplayObject frame = platform::NewRect(o.left + o.width / 2, o.y, o.width, kBoxHeight);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  frame.SetName("dropList" + std::to_string(n + 1));
  frame.SetTouchSize(theme::kTouchTarget).OnTouch([this, n](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) Toggle(n);
    return true;
  });
  parent.Insert(frame);
  DisplayObject icon = platform::NewImage("Images/dropDownIcon2.png", kIconSize, kIconSize);
  icon.SetPosition(o.left + o.width - kIconSize / 2 - 3, o.y);
  parent.Insert(icon);
  boxes_.push_back(box);
  return n;
}

void DropLists::Toggle(int n) {
  // Read before Close, which sets open_ to -1; read after it, a second press would open the list
  // again instead of closing it.
  bool wasOpen = IsOpen();
  Close();
  if (wasOpen) return;
  Box& box = *boxes_[static_cast<size_t>(n)];
  const DropListOptions& o = box.options;
  if (o.mayOpen && !o.mayOpen()) return;
  box.list = platform::NewGroup();
  const double rows = static_cast<double>(o.rows.size());
  // The room between the box's edge and the canvas margin: a box at y 236 has 236 - 16 - 4 = 216
  // above and 768 - 4 - 236 - 16 = 512 below.
  const double above = o.y - kBoxHeight / 2 - kCanvasMargin,
               below = kCanvasHeight - kCanvasMargin - o.y - kBoxHeight / 2;
  bool upwards = o.upwards;
  double rowHeight = o.rowHeight;
  if (rows * rowHeight > (upwards ? above : below)) {
    if (rows * rowHeight <= (upwards ? below : above)) {
      upwards = !upwards;
    } else {
      upwards = above > below;
      // With 216 above and 512 below, 16 rows of 40 need 640 and fit neither way, so they open
      // downwards at 512 / 16 = 32 each; 20 rows would get 25.6 and are held at 30. An empty list
      // fits one way or the other, so the division never meets zero.
      rowHeight = std::max(kLeastRowHeight, std::max(above, below) / rows);
    }
  }
  for (size_t r = 0; r < o.rows.size(); ++r) {
    // Rows are placed by their centres, hence the half: under a box at y 180, rows of 40 stand at
    // 216, 256 and so on.
    double step = rowHeight * (static_cast<double>(r) + 0.5);
    double y = upwards ? o.y - kBoxHeight / 2 - step : o.y + kBoxHeight / 2 + step;
    DisplayObject row = platform::NewRect(o.left + o.width / 2, y, o.width, rowHeight);
    row.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    row.OnTouch([this, n, r](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) {
        Choose(n, r);
        Close();
      }
      return true;
    });
    box.list.Insert(row);
    DisplayObject text = platform::NewText({.text = o.rows[r][1].Text(), .size = kTextSize, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(text, o.width - 16);
    text.SetAnchor(0, 0.5).SetPosition(o.left + 8, y);
    box.list.Insert(text);
  }
  box.parent.Insert(box.list);
  open_ = n;
  if (onOpen) onOpen(true);
}

void DropLists::Close() {
  for (auto& b : boxes_) b->list.Remove();
  bool was = IsOpen();
  open_ = -1;
  // Told only if a list was open, so closing an already closed set is silent; open_ is reset
  // first, so IsOpen is already false for the listener.
  if (was && onOpen) onOpen(false);
}

void DropLists::Choose(int n, size_t row) {
  Box& box = *boxes_[static_cast<size_t>(n)];
  // A row out of range leaves the earlier choice standing. The box number is not checked here, so
  // it must be one that Add returned.
  if (row >= box.options.rows.size()) return;
  box.value = box.options.rows[row][0].Text();
  box.text = box.options.rows[row][1].Text();
  Show(box);
}

void DropLists::Clear(int n) {
  Box& box = *boxes_[static_cast<size_t>(n)];
  box.value.clear();
  box.text.clear();
  Show(box);
}

void DropLists::Show(Box& box) {
  const DropListOptions& o = box.options;
  box.shown.Remove();
  box.shown = platform::NewText({.text = box.text, .size = kTextSize, .color = theme::kInk});
  // Inside a box 260 wide the text gets 218 and, starting 8 in, ends at 226, short of the icon's
  // left edge at 231.
  core::ResizeLabelForMaxWidth(box.shown, o.width - (o.textBelow ? 0 : kIconSize + 16));
  box.shown.SetAnchor(0, 0.5).SetPosition(o.textBelow ? o.left : o.left + 8,
                                          o.textBelow ? o.y + kBoxHeight / 2 + 16 : o.y);
  box.parent.Insert(box.shown);
}

std::string DropLists::Value(int n) const {
  // A number of -1, as a caller may hold before Add, gives the same empty text as a box with
  // nothing chosen.
  return n >= 0 && static_cast<size_t>(n) < boxes_.size() ? boxes_[static_cast<size_t>(n)]->value : "";
}

std::string DropLists::Text(int n) const {
  return n >= 0 && static_cast<size_t>(n) < boxes_.size() ? boxes_[static_cast<size_t>(n)]->text : "";
}

}  // namespace recording
