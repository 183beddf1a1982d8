/*
 * Builds the shared pieces of the capacity screens from toolkit controls and hands them back as
 * display objects for the caller to place. Choices come back through callbacks, which the controls
 * hold as copies. A radio row keeps its own switches, while a drop-down's value is kept under its
 * name and a framed text under its number, so the caller needs that name or number to reach them.
 * DropDown clears the name first, then draws the field and its frame, and last puts in the
 * starting value through SetDropDown.
 */
#include "assessments/capacity_look.h"

#include <algorithm>

#include "assessments/capacity_rules.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"

namespace assessments::look {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// The capacity screens' band, the pale blue of the care plan's.
constexpr double kBoxHeight = 36;
// A radio is drawn 30 across; its caption starts a little to its right.
constexpr double kRadioSize = 30, kRadioCaptionGap = 8;

}  // namespace

DisplayObject TitleBand(const std::string& title) {
  DisplayObject band = platform::NewGroup();
  band.Insert(core::StandardDisplayBox({.color = core::theme::kFamilyBand}));
  DisplayObject text = platform::NewText({.text = title, .font = "Arial-Bold", .size = 19, .color = theme::kNavy});
  core::ResizeLabelForMaxWidth(text, 900);
  text.SetAnchor(0, 0.5).SetPosition(64, 110);
  band.Insert(text);
  return band;
}

DisplayObject Caption(const std::string& text, double x, double y, double size, bool bold) {
  DisplayObject label = platform::NewText(
      {.text = text, .font = bold ? "Arial-Bold" : "Arial", .size = size, .color = bold ? theme::kNavy : theme::kInk});
  label.SetAnchor(0, 0.5).SetPosition(x, y);
  return label;
}

// The caption doubles as the button's id, so two buttons with the same caption share an id.
DisplayObject Button(const std::string& text, double x, double y, std::function<void()> act, double width) {
  return core::WideButton2({.text = text,
                            .listener = core::OnRelease(std::move(act)),
                            .id = text,
                            .x = x,
                            .y = y,
                            .fontSize = 16,
                            .width = width,
                            .height = theme::kTouchTarget,
                            .fitCaption = true});
}

RadioRow::RadioRow(const RadioRowOptions& o) : group_(platform::NewGroup()) {
  double x = o.left;
  for (const RadioChoice& choice : o.choices) {
    // The code and the listener are copied because the lambda is used after the constructor's
    // references to the options are gone.
    int code = choice.code;
    auto listener = o.onChoose;
    platform::Switch radio = core::CreateRadioButton({.left = x,
                                                      .top = o.y - kRadioSize / 2,
                                                      .id = std::to_string(code),
                                                      .initState = code == o.start ? 1 : 0,
                                                      .onSwitch = [listener, code](const core::SwitchEvent& e) {
                                                        if (e.isOn && listener) listener(code);
                                                      }});
    // The radio's picture is drawn at its own size: centred on the row, with
    // its caption clear of it.
    const double size = radio.View().ContentBounds().Height();
    // A picture 24 high gets its top at y - 12. With no measured height the radio stays where it
    // was made, at y - 15, and its width is taken as 30.
    if (size > 0) radio.View().SetY(o.y - size / 2);
    const double right = size > 0 ? x + radio.View().ContentBounds().Width() : x + kRadioSize;
    group_.Insert(radio.View());
    switches_.emplace_back(code, radio);
    // With left 20 and gap 200 the second radio starts at 220, unless the first caption ends past
    // 204; then it starts 16 after that caption.
    DisplayObject caption = Caption(choice.caption, right + kRadioCaptionGap, o.y, 15);
    group_.Insert(caption);
    // The next radio keeps its place unless a long caption reaches it.
    // (The row is drawn at the group's origin: its bounds are its own.)
    x = std::max(x + o.gap, caption.ContentBounds().xMax + 2 * kRadioCaptionGap);
  }
}

// Each switch is given a state, so the answers with other codes go off in the same pass. Two
// choices with one code would go on together.
void RadioRow::Set(int code) {
  for (auto& [c, radio] : switches_) radio.SetState(c == code);
}

DisplayObject DropDown(const DropDownOptions& o) {
  // A value kept under this name from an earlier screen would otherwise pass for a choice made
  // here.
  core::ClearListValue(o.name);
  auto chosen = o.onChoose;
  DisplayObject field = core::SuperDropDown({.width = o.width,
                                             .left = o.left,
                                             .y = o.y,
                                             .list = o.list,
                                             .name = o.name,
                                             .selectFunction =
                                                 [chosen](const std::string&, double, double) {
                                                   if (chosen) chosen();
                                                 },
                                             .fontSize = 15,
                                             .boxHeight = kBoxHeight});
  // The field's own outline shows only on a white screen: this one frames
  // it on every ground, with the kit's arrow, which stands 4 beyond the box.
  DisplayObject frame = platform::NewRoundedRect(o.left + (o.width + 4) / 2, o.y, o.width + 6, kBoxHeight + 2, 6);
  // The clear fill lets the box show through. With left 0 and width 300 the frame runs from -1 to
  // 305, one beyond the box on the left and one beyond the arrow on the right.
  frame.SetFill(platform::Color::Clear()).SetStroke(theme::kFrame, 1);
  field.Insert(frame);
  if (!o.startValue.empty()) SetDropDown(field, o, o.startValue, o.startText);
  return field;
}

// Name and position come from the options, so they must be the ones the drop-down was built with,
// or the text lands in the wrong place or under another name.
void SetDropDown(DisplayObject dropDown, const DropDownOptions& o, const std::string& value, const std::string& text) {
  dropDown.Insert(
      core::SetListValue({.name = o.name, .value = value, .text = text, .x = o.left, .y = o.y, .fontSize = 15}));
}

int FramedText(DisplayObject parent, const std::string& id, const std::string& title, double x, double y, double width,
               double height) {
  core::MultilineEdit edit = core::MultilineLabelEdit(
      {.text = "", .x = x, .y = y, .width = width, .height = height, .fontSize = 15, .id = id, .title = title});
  parent.Insert(edit.group);
  // The frame stands 6 out at each side and 5 above and below: x 20 and width 300 give 14 to 326.
  DisplayObject frame = platform::NewRoundedRect(x + width / 2, y, width + 12, height + 10, 6);
  frame.SetFill(platform::Color::Clear()).SetStroke(theme::kFrame, 1);
  parent.Insert(frame);
  return edit.number;
}

// Value and caption are the same words, so rewording an outcome also changes the value that is
// kept for it.
core::ChoiceList OutcomeChoices() {
  core::ChoiceList rows;
  for (const std::string& outcome : CapacityOutcomes()) rows.push_back({outcome, outcome});
  return rows;
}

core::ChoiceList PeriodChoices() {
  core::ChoiceList rows;
  for (const ReviewPeriod& p : MCAReviewDays()) rows.push_back({p.value, p.caption});
  return rows;
}

}  // namespace assessments::look
