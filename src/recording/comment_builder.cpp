/*
 * Shows a modal panel, collects a response and a set of yes/no actions, and hands the resulting
 * text to a callback. Open copies the action texts into actions_, which holds the state of the
 * switches; the table rows are only drawings of it, made by DrawAction. The response lives outside
 * the object, in the drop-down registry under kResponseField, so Close has to clear it. Continue
 * reads both, has the text built by BuildComment or ChecklistComment, closes the panel and then
 * calls onBuilt.
 */
#include "recording/comment_builder.h"

#include <algorithm>

#include "core/state/session.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/widget_button.h"
#include "platform/widget_scroll.h"
#include "recording/wording.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The panel, centred on the canvas, and what stands on it.
constexpr double kLeft = 202, kTop = 110, kWidth = 620, kHeight = 560;
constexpr double kInnerLeft = kLeft + 30, kInnerWidth = kWidth - 60;
constexpr double kActionRowHeight = 40, kActionRows = 6;
// The yes/no box is drawn 44 units square; rows of 40 take it smaller.
constexpr double kBoxSize = 34;

DisplayObject Caption(const std::string& text, double y, double size, const char* font, double width = kInnerWidth) {
  DisplayObject label =
      platform::NewText({.text = text, .width = width, .font = font, .size = size, .color = theme::kInk});
  label.SetAnchor(0, 0.5).SetPosition(kInnerLeft, y);
  return label;
}

}  // namespace

void CommentBuilder::Open(DisplayObject parent, CommentBuilderOptions options) {
  // A panel still open is taken down first, while panel_ still refers to it; that also clears its
  // response from the registry, so the new panel cannot inherit it.
  Close();
  options_ = std::move(options);
  actions_.clear();
  for (const auto& text : options_.actions) actions_.push_back({text, false});
  bool choosesResponse = !options_.responseCaption.empty();

  panel_ = platform::NewGroup();
  parent.Insert(panel_);
  panel_.Insert(core::FadeScreen());
  DisplayObject frame = platform::NewRoundedRect(kLeft + kWidth / 2, kTop + kHeight / 2, kWidth, kHeight, 12);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 2);
  panel_.Insert(frame);
  // The title stops short of the close button in the corner.
  panel_.Insert(Caption(options_.title, kTop + 36, 22, "Arial-Bold", kInnerWidth - 60));
  panel_.Insert(core::StandardImage(
      {.name = "closeWindow.png", .x = kLeft + kWidth - 36, .y = kTop + 36, .listener = core::OnRelease([this] {
                                                                              Close();
                                                                            })}));

  double y = kTop + 86;
  if (choosesResponse) {
    panel_.Insert(Caption(Worded(options_.responseCaption), y, 16, "Arial"));
    core::ChoiceList responses;
    for (size_t i = 0; i < options_.responses.size(); ++i)
      responses.push_back({static_cast<int>(i + 1), options_.responses[i]});
    // The drop-down is white: a frame sets it off from the white panel.
    DisplayObject field =
        platform::NewRoundedRect(kInnerLeft + (kInnerWidth - 30) / 2, y + 36, kInnerWidth - 26, 30, 7);
    field.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1.5);
    panel_.Insert(field);
    // Nothing here keeps the choice: Continue looks it up by the same registry name, so the name
    // given here and the one read there must stay equal.
    panel_.Insert(core::SuperDropDown({.parent = panel_,
                                       .width = kInnerWidth - 30,
                                       .left = kInnerLeft,
                                       .y = y + 36,
                                       .list = responses,
                                       .name = kResponseField,
                                       .modalTitle = Worded(options_.responseCaption)}));
    y += 86;
  }

  panel_.Insert(Caption(Worded(options_.actionsCaption), y, 16, "Arial"));
  double listTop = y + 20;
  // Without the response block the list starts 86 units higher and gets two more rows of 40 to
  // fill the gap. Its bottom edge is then at 536 instead of 542, clear of the button centred at
  // 620 in both cases.
  double rows = choosesResponse ? kActionRows : kActionRows + 2;
  table_ = platform::TableView({.left = kInnerLeft,
                                .top = listTop,
                                .width = kInnerWidth,
                                .height = kActionRowHeight * rows,
                                .onRowRender = [this](const platform::TableRow& row) { DrawAction(row); },
                                .onRowTouch =
                                    [this](const platform::RowTouchEvent& e) {
                                      // Table rows count from 1 and actions_ from 0. An index of 0
                                      // would wrap round to a huge size_t, which the bounds check
                                      // below turns away.
                                      size_t i = static_cast<size_t>(e.row.index - 1);
                                      if (!options_.rowToggles || e.phase != platform::RowTouchPhase::Release ||
                                          i >= actions_.size())
                                        return;
                                      actions_[i].done = !actions_[i].done;
                                      // The switch in the row does not watch actions_, so the rows
                                      // are drawn again to show the new state.
                                      table_.ReloadData();
                                    }});
  DisplayObject border = platform::NewRect(kInnerLeft + kInnerWidth / 2, listTop + kActionRowHeight * rows / 2,
                                           kInnerWidth + 2, kActionRowHeight * rows + 2);
  border.SetFill(Color::Clear()).SetStroke(theme::kLine, 1);
  panel_.Insert(border);
  panel_.Insert(table_.View());
  // Rows go in only after table_ has been assigned and its view placed on the panel. There is one
  // per action, so a row's index less one is its position in actions_.
  for (size_t i = 0; i < actions_.size(); ++i) table_.InsertRow({.height = kActionRowHeight});

  panel_.Insert(core::WideButton4({.text = "Continue...",
                                   .listener = core::OnRelease([this] { Continue(); }),
                                   .id = "buildContinue",
                                   .x = kLeft + kWidth / 2,
                                   .y = kTop + kHeight - 50}));
}

// Can run repeatedly for the same row, as after ReloadData, so it takes everything from actions_
// and keeps nothing of its own. The switch writes each change straight back there; otherwise the
// next drawing would undo it.
void CommentBuilder::DrawAction(const platform::TableRow& row) {
  size_t i = static_cast<size_t>(row.index - 1);
  if (i >= actions_.size()) return;
  DisplayObject text = platform::NewText({.text = actions_[i].text, .size = 16, .color = theme::kInk});
  // In a row 560 wide the label may take 480 from x = 10, ending at 490, and the switch starts at
  // 512.
  core::ResizeLabelForMaxWidth(text, row.width - 80);
  text.SetAnchor(0, 0.5).SetPosition(10, row.height / 2);
  platform::DisplayObject(row.group).Insert(text);
  platform::Switch yesNo = core::CreateYesNoButton({.left = row.width - 48,
                                                    .top = (row.height - kBoxSize) / 2,
                                                    .id = "action" + std::to_string(row.index),
                                                    .initState = actions_[i].done ? 1 : 0,
                                                    .onSwitch = [this, i](const core::SwitchEvent& e) {
                                                      if (i < actions_.size()) actions_[i].done = e.isOn;
                                                    }});
  yesNo.View().SetScale(kBoxSize / 44);
  platform::DisplayObject(row.group).Insert(yesNo.View());
}

void CommentBuilder::Close() {
  if (!panel_.Exists()) return;
  // The registry outlives the panel, so the response is cleared here. The early return above makes
  // a second call harmless, which Open and the destructor rely on.
  core::ClearListValue(kResponseField);
  table_ = {};
  panel_.Remove();
}

void CommentBuilder::Continue() {
  std::string block;
  if (options_.responseCaption.empty()) {
    // A checklist with nothing on would give a heading followed by a lone full stop, so it is
    // stopped here. The alert leaves the panel open with its switches as they were.
    if (std::none_of(actions_.begin(), actions_.end(), [](const CommentAction& a) { return a.done; }))
      return ShowAlert(options_.nothingOn);
    block = ChecklistComment(Worded(options_.checklistHeading), actions_);
  } else {
    // Only the response is compulsory on this path; with no action on, BuildComment returns the
    // response line alone.
    if (core::GetListValue(kResponseField).IsEmpty()) return ShowAlert(options_.noResponse);
    // The text has to be fetched before Close, which clears the registry entry.
    std::string response = core::GetListText(kResponseField, "").Text();
    block = BuildComment(core::State().ResidentNoun.Text(), response, actions_, options_.wording);
  }
  // The callback is copied and called last, with the panel already down. It may therefore open
  // this builder again, which replaces options_, without destroying the function that is running.
  auto built = options_.onBuilt;
  Close();
  if (built) built(block);
}

}  // namespace recording
