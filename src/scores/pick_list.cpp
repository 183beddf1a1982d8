/*
 * Draws a box that shows one text and opens a scrolling list of choices next to it. The box only
 * reports touches; its owner answers by calling Toggle, which opens the list or closes the open
 * one, and by calling SetText once a row is chosen. The list's group doubles as the open flag: it
 * exists while the list is on screen, and RemoveListBox clears it.
 */
#include "scores/pick_list.h"

#include <memory>

#include "core/toolkit/labels.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"

namespace scores {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr Color kFrameGrey = core::theme::kBoxLine;
constexpr double kTextSize = 14;

DisplayObject BoxText(const std::string& text, double left, double y, double maxWidth) {
  DisplayObject label = platform::NewText({.text = text, .font = "Arial", .size = kTextSize});
  label.SetAnchor(0, 0.5).SetPosition(left, y);
  ResizeLabelForMaxWidth(label, maxWidth);
  return label;
}

}  // namespace

PickBox::PickBox(const PickBoxOptions& o) : left_(o.left), y_(o.y), width_(o.width) {
  group_ = platform::NewGroup();
  DisplayObject box = platform::NewRect(o.left + o.width / 2, o.y, o.width, kHeight);
  box.SetFill(platform::colors::kWhite).SetStroke(kFrameGrey, 1);
  box.SetName("pickBox");
  group_.Insert(box);
  DisplayObject icon = platform::NewImage("Images/dropDownIcon2.png");
  icon.SetPosition(o.left + o.width - 7 - icon.Width() / 2, o.y);
  group_.Insert(icon);
  SetText(o.text);
}

// The constructor ends here too. The old label is taken out and the new one appended, which keeps
// the frame the first child of the group, as OnTouchDown needs.
void PickBox::SetText(const std::string& text) {
  text_.Remove();
  // Room for the icon at the right end.
  text_ = BoxText(text, left_ + 10, y_, width_ - 50);
  group_.Insert(text_);
}

void PickBox::OnTouchDown(std::function<void()> listener) {
  // Child 0 is the frame, because the constructor inserts it first.
  DisplayObject box = group_.Child(0);
  box.SetTouchSize(platform::kLeastTouchTarget)
      .OnTouch([listener = std::move(listener)](const platform::TouchEvent& e) {
        if (e.phase == platform::TouchPhase::Began) listener();
        return true;
      });
}

bool PickList::IsOpen() const { return group_.Exists(); }

void PickList::RemoveListBox() {
  group_.Remove();
  group_ = DisplayObject();
  list_ = platform::TableView();
}

void PickList::Toggle(DisplayObject parent, const PickBox& box, const std::vector<std::string>& rows, bool above,
                      std::function<void(int)> chosen) {
  if (IsOpen()) {
    RemoveListBox();
    return;
  }
  const double height = kRowHeight * kVisibleRows, width = box.Width();
  // Three rows of 30 make a list 90 high, 2 clear of the box. For a box centred at 200 it spans 88
  // to 178 above or 222 to 312 below.
  const double top = above ? box.Top() - height - 2 : box.Bottom() + 2;
  group_ = platform::NewGroup();
  group_.SetName("pickList");
  DisplayObject frame = platform::NewRect(box.Left() + width / 2, top + height / 2, width + 2, height + 2);
  frame.SetFill(platform::colors::kWhite).SetStroke(kFrameGrey, 1);
  group_.Insert(frame);
  // The renderer can run after Toggle has returned, when the caller's vector may be gone, so it
  // shares ownership of a copy.
  auto texts = std::make_shared<std::vector<std::string>>(rows);
  list_ = CreateListView({.left = box.Left(),
                          .top = top,
                          .width = width,
                          .height = height,
                          .onRowRender =
                              [texts, width](const platform::TableRow& row) {
                                // Table rows count from 1 and the texts from 0: row 1 shows
                                // texts[0].
                                if (row.index < 1 || row.index > static_cast<int>(texts->size())) return;
                                DisplayObject label = platform::NewText({.text = (*texts)[row.index - 1],
                                                                         .font = "Arial",
                                                                         .size = kTextSize,
                                                                         .color = platform::colors::kBlack});
                                label.SetAnchor(0, 0.5).SetPosition(10, row.height / 2);
                                ResizeLabelForMaxWidth(label, width - 20);
                                DisplayObject group = row.group;
                                group.Insert(label);
                              },
                          .onRowTouch =
                              [this, chosen = std::move(chosen)](const platform::RowTouchEvent& e) {
                                if (e.phase != platform::RowTouchPhase::Release) return;
                                // RemoveListBox drops the table that holds this handler, so the
                                // callback and the index are copied out first. Closing before the
                                // call also lets the callback open another list.
                                auto pick = chosen;
                                int index = e.row.index - 1;
                                RemoveListBox();
                                if (pick) pick(index);
                              }});
  group_.Insert(list_.View());
  for (size_t i = 0; i < rows.size(); ++i) list_.InsertRow({.height = kRowHeight});
  parent.Insert(group_);
}

}  // namespace scores
