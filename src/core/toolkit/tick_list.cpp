#include "core/toolkit/tick_list.h"

#include <algorithm>
#include <map>

#include "core/state/session.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/widget_button.h"

namespace core {

struct SingleChoiceTickList::Rows {
  TickListOptions o;
  platform::ScrollView list;
  RowsInView made;
  std::vector<bool> chosen;
  // The marks of the rows made; a row scrolled out of view is made again,
  // with its mark as chosen, when it comes back.
  std::map<size_t, platform::Switch> marks;

  void Choose(size_t row, bool on) {
    // A mark pressed while a request is out goes back as it was.
    bool busy = State().NetworkCallOn.Truthy();
    if (!busy)
      for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i == row && on;
    for (auto it = marks.begin(); it != marks.end();) {
      if (!it->second.View().Exists()) {
        it = marks.erase(it);
        continue;
      }
      it->second.SetState(chosen[it->first]);
      ++it;
    }
  }

  platform::DisplayObject MakeRow(size_t i, const std::weak_ptr<Rows>& weak) {
    platform::DisplayObject group = platform::NewGroup();
    double middle = o.rowHeight / 2;
    platform::DisplayObject ground = platform::NewRect(o.width / 2, middle, o.width, o.rowHeight);
    ground.SetFill(platform::colors::kWhite).SetStroke(theme::kListLine, 1);
    group.Insert(ground);
    // The row's tap area leaves the mark to the mark.
    const double tapWidth = o.tickColumn - 10;
    platform::DisplayObject row = platform::NewRect(tapWidth / 2, middle, tapWidth, o.rowHeight);
    row.SetFill(platform::Color::Clear()).SetHitTestable(true);
    AddTouchTapHandler(row,
                       [weak, i](const platform::TouchEvent&) {
                         if (auto rows = weak.lock()) rows->Choose(i, true);
                       },
                       {.scrollTarget = list, .verticalScroll = true});
    group.Insert(row);
    group.Insert(PlacedText(
        o.captions[i],
        {.x = 20, .y = middle, .size = 17, .font = o.boldCaptions ? "Arial-Bold" : "Arial", .anchorY = 0.5}));
    SwitchMakerOptions mark{.left = o.tickColumn,
                            .top = middle - 22,
                            .id = o.idPrefix + std::to_string(i + 1),
                            .initState = static_cast<bool>(chosen[i]),
                            .onSwitch = [weak, i](const SwitchEvent& e) {
                              if (auto rows = weak.lock()) rows->Choose(i, e.isOn);
                            }};
    marks[i] = o.roundMarks ? CreateOneOfButton(mark) : CreateYesNoButton(mark);
    group.Insert(marks[i].View());
    return group;
  }
};

SingleChoiceTickList::SingleChoiceTickList(const TickListOptions& o) : rows_(std::make_shared<Rows>()) {
  const double height = o.headingHeight + o.rowHeight * static_cast<double>(o.captions.size());
  rows_->o = o;
  rows_->list = platform::ScrollView({.left = o.left,
                                      .top = o.top,
                                      .width = o.width,
                                      .height = std::min(o.maxHeight, height),
                                      .horizontalScrollDisabled = true,
                                      .verticalScrollDisabled = height <= o.maxHeight,
                                      .backgroundColor = platform::colors::kWhite});
  rows_->chosen.assign(o.captions.size(), false);
  platform::DisplayObject content = rows_->list.Content();
  platform::DisplayObject heading = platform::NewRect(o.width / 2, o.headingHeight / 2, o.width, o.headingHeight);
  heading.SetFill(theme::kListHeading);
  content.Insert(heading);
  content.Insert(PlacedText(
      o.heading,
      {.x = 20, .y = o.headingHeight / 2, .font = "Arial-Bold", .color = theme::kInkOnDark, .anchorY = 0.5}));
  std::weak_ptr<Rows> weak = rows_;
  rows_->made = RowsInView(rows_->list, {.count = o.captions.size(),
                                         .rowHeight = o.rowHeight,
                                         .viewHeight = std::min(o.maxHeight, height),
                                         .top = o.headingHeight,
                                         .make = [weak](size_t i) {
                                           auto rows = weak.lock();
                                           return rows ? rows->MakeRow(i, weak) : platform::NewGroup();
                                         }});
}

platform::DisplayObject SingleChoiceTickList::View() const {
  return rows_ ? rows_->list.View() : platform::DisplayObject();
}

std::optional<size_t> SingleChoiceTickList::Chosen() const {
  if (!rows_) return std::nullopt;
  auto it = std::find(rows_->chosen.begin(), rows_->chosen.end(), true);
  if (it == rows_->chosen.end()) return std::nullopt;
  return static_cast<size_t>(it - rows_->chosen.begin());
}

}  // namespace core
