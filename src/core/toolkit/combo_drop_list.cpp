/*
 * Draws a drop-down box with its text and builds the list of names anew each time it opens. A
 * touch on the box closes an open list, or asks mayOpen and opens a closed one. Open places the
 * frame, the optional header strip and the table in the parent group, and Close removes them.
 * Touches on the strip or a row put their work off with Soon, since it removes the very object
 * being touched. The handlers hold this object, so it must outlive them.
 */
#include "core/toolkit/combo_drop_list.h"

#include <algorithm>

#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/stage.h"

namespace core {
namespace {

// The strip above a list's rows: a finger high.
constexpr double kHeaderHeight = 44;

}  // namespace

ComboDropList::ComboDropList(platform::Guard owner, ComboDropListOptions options)
    : owner_(std::move(owner)), options_(std::move(options)) {
  box_ = CreateComboBoxDropDown({.width = options_.width,
                                 .left = options_.left,
                                 .y = options_.y,
                                 .listener =
                                     [this](const platform::TouchEvent& e) {
                                       if (e.phase != options_.opensOn) return true;
                                       if (IsOpen())
                                         Close();
                                       else if (!options_.mayOpen || options_.mayOpen())
                                         Open();
                                       return true;
                                     },
                                 .showLab = false});
  options_.parent.Insert(box_);
  // The text starts 8 inside the box and is 40 narrower, which leaves 32 free at the right end.
  text_ = PlacedText(
      "", {.x = options_.left + 8, .y = options_.y, .size = 15, .maxWidth = options_.width - 40, .anchorY = 0.5});
  options_.parent.Insert(text_);
}

void ComboDropList::Show(const std::string& text) {
  if (!text_.Exists()) return;
  text_.SetText(text);
  ResizeLabelForMaxWidth(text_, options_.width - 40);
}

// Does nothing without names or a parent. It expects a closed list: the handles would otherwise be
// overwritten, and Close could no longer remove the earlier frame and table.
void ComboDropList::Open() {
  if (names_.empty() || !options_.parent.Exists()) return;
  double shown = static_cast<double>(std::min<size_t>(names_.size(), static_cast<size_t>(options_.shownRows)));
  double strip = options_.header.empty() ? 0 : kHeaderHeight;
  double top = options_.y + 14, height = shown * options_.rowHeight;
  // A box near the canvas's foot opens its list upwards, so that every row
  // can be reached.
  if (top + strip + height > platform::kCanvasHeight - 2 && options_.y - 14 - strip - height >= 2)
    top = options_.y - 14 - strip - height;
  // Two larger than the list on each side and inserted first, so it shows as a border behind the
  // strip and rows.
  frame_ = platform::NewRect(options_.left + options_.width / 2, top + (strip + height) / 2, options_.width + 4,
                             strip + height + 4);
  frame_.SetFill(theme::kLine);
  options_.parent.Insert(frame_);
  if (strip > 0) {
    header_ = platform::NewImage(options_.header, options_.width, strip);
    header_.SetAnchor(0, 0).SetPosition(options_.left, top);
    header_.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended) platform::Soon(owner_, [this] { Close(); });
      return true;
    });
    options_.parent.Insert(header_);
    // The frame covers strip and rows together, so top moves down only after both the frame and
    // the strip are placed.
    top += strip;
  }
  list_ = CreateListView(
      {.left = options_.left,
       .top = top,
       .width = options_.width,
       .height = height,
       .onRowRender =
           [this](const platform::TableRow& row) {
             // Table rows count from 1. The bound matters because SetNames can shorten the names
             // while the list is open.
             size_t i = static_cast<size_t>(row.index - 1);
             if (i >= names_.size()) return;
             platform::DisplayObject(row.group).Insert(PlacedText(
                 names_[i],
                 {.x = 10, .y = row.height / 2, .size = 15, .maxWidth = options_.width - 20, .anchorY = 0.5}));
           },
       .onRowTouch =
           [this](const platform::RowTouchEvent& e) {
             if (e.phase != platform::RowTouchPhase::Release) return;
             size_t i = static_cast<size_t>(e.row.index - 1);
             // Not from inside the list's own touch.
             platform::Soon(owner_, [this, i] {
               // The list is closed before the choice is handed on, so the chosen callback may set
               // new names or open a list. The position is checked again because the names may
               // have changed meanwhile.
               Close();
               if (i < names_.size() && options_.chosen) options_.chosen(i);
             });
           }});
  options_.parent.Insert(list_.View());
  for (size_t i = 0; i < names_.size(); ++i) list_.InsertRow({.height = options_.rowHeight});
}

void ComboDropList::Remove() {
  Close();
  box_.Remove();
  text_.Remove();
}

// May be called with nothing open, as Remove does. Taking the table's view away is also what makes
// IsOpen false.
void ComboDropList::Close() {
  frame_.Remove();
  header_.Remove();
  if (list_.Exists()) list_.View().Remove();
}

}  // namespace core
