/*
 * Builds a modal panel from up to four captioned parts: a drop-down, two lists of yes/no switches
 * and a second drop-down. Open resets the state, lays the parts out from top to bottom and wires
 * the Continue button, which gathers the current picks and hands them to the caller's callback.
 * Drop-down picks live in the toolkit under fixed list names, while switch states live in on_,
 * which the row callbacks write and Choices reads. Close clears the named values, so picks have to
 * be read before it runs.
 */
#include "custommonitoring/custom_multi_builder.h"

#include "core/toolkit/choice.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/popup_panel.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"

namespace custommonitoring {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// The panel and its rows, in canvas units.
constexpr double kLeft = 192, kTop = 64, kWidth = 640, kHeight = 640;
constexpr double kMargin = 24, kRowHeight = 44, kDropWidth = 420;
// The room the switch lists share: one alone takes all of it, two take
// half each, the second below the first.
constexpr double kOneList = 350, kTwoLists = 170;

// Puts the prompt entry ahead of the real items, so a list with no items still has one entry.
core::ChoiceList Seeded(const std::vector<ListItem>& items) {
  core::ChoiceList list{{kNothingChosen, kPleaseSelect}};
  for (const ListItem& i : items) list.push_back({i.value, i.text});
  return list;
}

// Tests the value and not the text, so the prompt wording never comes back as if it were a choice;
// an unmade choice gives an empty string.
std::string ChosenText(const char* name) {
  if (core::GetListValue(name, kNothingChosen).Text() == kNothingChosen) return "";
  return core::GetListText(name, "").Text();
}

}  // namespace

void MultiCommentBuilder::Open(DisplayObject parent, MultiCommentBuilderOptions options) {
  // Runs before options_ is replaced, because the old panel's row callbacks refer to options_ and
  // on_, and both are about to change.
  Close();
  options_ = std::move(options);
  // Switch state is offset by one from the parts: on_[0] belongs to parts[1] and on_[1] to
  // parts[2]. Each opening starts with every switch off.
  for (int p = 0; p < 2; ++p) on_[p].assign(options_.parts[p + 1].items.size(), false);
  core::PopupPanel popup = core::NewPopupPanel({.title = "Build Your Comment:",
                                                .left = kLeft,
                                                .top = kTop,
                                                .width = kWidth,
                                                .height = kHeight,
                                                .onClose = [this] {
                                                  // An unset mayAct counts as permission; a set one
                                                  // that returns false leaves the panel open.
                                                  if (options_.mayAct && !options_.mayAct()) return;
                                                  Close();
                                                }});
  panel_ = popup.group;
  body_ = popup.body;
  parent.Insert(panel_);
  DisplayObject body = body_;
  const double left = popup.left + kMargin, bottom = popup.top + popup.height;
  double y = popup.top + 24;

  auto dropDown = [&](const char* name, const BuilderPart& part, double at, const std::string& direction) {
    body.Insert(core::PlacedText(part.caption, {.x = left, .y = at, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    DisplayObject drop = core::SuperDropDown({.width = kDropWidth,
                                              .left = left + popup.width - 2 * kMargin - kDropWidth,
                                              .y = at,
                                              .list = Seeded(part.items),
                                              .name = name,
                                              .direction = direction,
                                              .boxHeight = 34,
                                              .modalTitle = part.caption});
    // Sets the named value to the same "nothing chosen" marker that ChosenText tests for.
    drop.Insert(core::SetListValue({.name = name,
                                    .value = kNothingChosen,
                                    .text = kPleaseSelect,
                                    .x = left + popup.width - 2 * kMargin - kDropWidth,
                                    .y = at}));
    body.Insert(drop);
  };
  dropDown(kFirstList, options_.parts[0], y, "down");
  y += kRowHeight + 8;

  // An empty caption means the part is not drawn, even if it has items.
  const bool second = !options_.parts[1].caption.empty(), third = !options_.parts[2].caption.empty();
  const bool fourth = !options_.parts[3].caption.empty();
  // With both lists, y runs 140, then 140 + 170 + 34 = 344, and the second frame ends near 532,
  // above the fourth drop-down at 704 - 90 = 614. A lone list ends near 508.
  const double listHeight = second && third ? kTwoLists : kOneList;
  if (second) {
    DrawSwitchList(1, y, listHeight);
    y += listHeight + 34;
  }
  if (third) {
    DrawSwitchList(2, y, listHeight);
    y += listHeight + 34;
  }
  // Under the first drop-down when there are no switch lists; otherwise at
  // the foot, opening upwards.
  if (fourth)
    dropDown(kFourthList, options_.parts[3], second || third ? bottom - 90 : y, second || third ? "up" : "down");
  body.Insert(core::WideButton4({.text = "Continue...",
                                 .listener = core::OnRelease([this] {
                                   if (options_.mayAct && !options_.mayAct()) return;
                                   // Choices are collected before the callback runs, so the
                                   // callback may close the panel without losing them. Nothing
                                   // here closes it otherwise.
                                   if (options_.onContinue) options_.onContinue(Choices());
                                 }),
                                 .id = "builderContinue",
                                 .x = popup.left + popup.width - 110,
                                 .y = bottom - 36}));
}

// Accepts part 1 or 2 only, since on_ is indexed by part - 1. Positions come from the panel
// constants, so they must agree with the popup geometry Open uses.
void MultiCommentBuilder::DrawSwitchList(int part, double top, double height) {
  DisplayObject body = body_;
  const BuilderPart& p = options_.parts[part];
  const double left = kLeft + kMargin, width = kWidth - 2 * kMargin;
  body.Insert(core::PlacedText(p.caption, {.x = left, .y = top, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
  DisplayObject frame = platform::NewRect(left + width / 2, top + 18 + height / 2, width + 2, height + 2);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  body.Insert(frame);
  // The row callbacks keep references to this vector and to the part, so neither may be replaced
  // while the list is still in use.
  std::vector<bool>& on = on_[part - 1];
  platform::TableView list(
      {.left = left,
       .top = top + 18,
       .width = width,
       .height = height,
       .onRowRender = [&p, &on, width, part](const platform::TableRow& row) {
         // Row indexes start at 1, so row 1 shows items[0]. An index of 0 would wrap to a huge
         // size_t and be caught by the bounds check below.
         size_t i = static_cast<size_t>(row.index - 1);
         if (i >= p.items.size()) return;
         DisplayObject group(row.group);
         group.Insert(core::PlacedText(
             p.items[i].text, {.x = 12, .y = row.height / 2, .size = 15, .maxWidth = width - 90, .anchorY = 0.5}));
         // The initial state is read from on_, so a row rendered again shows what the user last
         // set. The id joins part and item, as in "builder1|0".
         group.Insert(core::CreateYesNoButton({.left = width - 60,
                                               .top = row.height / 2 - 16,
                                               .id = "builder" + std::to_string(part) + "|" + std::to_string(i),
                                               .initState = on[i] ? 1 : 0,
                                               .onSwitch =
                                                   [&on, i](const core::SwitchEvent& e) {
                                                     if (i < on.size()) on[i] = e.isOn;
                                                   }})
                          .View());
       }});
  body.Insert(list.View());
  for (size_t i = 0; i < p.items.size(); ++i) list.InsertRow({.height = kRowHeight});
  lists_.push_back(list);
}

// Switch lists that were not drawn contribute no switched-on items, because their flags stay false
// from Open.
BuilderChoices MultiCommentBuilder::Choices() const {
  return {.list1 = ChosenText(kFirstList),
          .list2 = SwitchedTexts(options_.parts[1].items, on_[0]),
          .list3 = SwitchedTexts(options_.parts[2].items, on_[1]),
          .list4 = options_.parts[3].caption.empty() ? "" : ChosenText(kFourthList)};
}

// Leaves on_ and options_ as they were; the next Open overwrites them.
void MultiCommentBuilder::Close() {
  core::SuperDDRemoveListBox();
  core::ClearListValue(kFirstList);
  core::ClearListValue(kFourthList);
  lists_.clear();
  panel_.Remove();
}

}  // namespace custommonitoring
