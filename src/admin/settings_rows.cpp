/*
 * Stacks rows down a form by keeping one running height, y_: a row is drawn at y_, which is then
 * moved below it. Caption alone draws without moving y_, so that the control after it lands on the
 * same line. Paragraphs move y_ by their measured height, controls by a fixed gap. End takes the
 * scroll height from y_, so it has to be called after the last row.
 */
#include "admin/settings_rows.h"

#include <utility>

#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace admin {

using namespace core;
using platform::DisplayObject;

namespace {

constexpr double kButtonWidth = 200, kBoxHeight = 40;

}  // namespace

void SettingsRows::Text(const std::string& text, double size, const std::string& font) {
  DisplayObject t = PlacedText(text, {.x = kCaptionX, .y = y_, .size = size, .font = font, .width = 880});
  form_.Insert(t);
  // The height is read after the text has been laid out, so a paragraph of several lines pushes
  // the next row further down.
  y_ += t.Height() + 14;
}

void SettingsRows::Heading(const std::string& text) {
  // Added to the 14 left under a paragraph, this puts 28 between that paragraph and the heading.
  y_ += 14;
  Text(text, 19, "Arial-Bold");
}

void SettingsRows::Caption(const std::string& text) {
  // Centred 20 below the top of the row, half of kBoxHeight, so it is level with its control. From
  // 20, a width of 430 ends at 450, 20 short of the controls.
  form_.Insert(PlacedText(
      text, {.x = kCaptionX, .y = y_ + 20, .size = 16, .font = "Arial-Bold", .maxWidth = 430, .anchorY = 0.5}));
}

void SettingsRows::DropDown(const std::string& caption, const std::string& name, const ChoiceList& list,
                            const std::optional<ChoiceRow>& preset, double width) {
  Caption(caption);
  // Drops a value left under this name, so that a row drawn without a preset starts with nothing
  // chosen.
  ClearListValue(name);
  form_.Insert(SuperDropDown({.width = width,
                              .left = kControlX,
                              .y = y_ + 20,
                              .list = list,
                              .name = name,
                              .fontSize = 15,
                              .boxHeight = kBoxHeight,
                              .modalTitle = caption}));
  // A preset needs at least two cells, the value and then its caption, as both are read here.
  if (preset)
    form_.Insert(SetListValue({.name = name,
                               .value = (*preset)[0],
                               .text = (*preset)[1].Text(),
                               .x = kControlX,
                               .y = y_ + 20,
                               .fontSize = 15}));
  y_ += kRowGap;
}

std::shared_ptr<TextBoxObject> SettingsRows::Field(const std::string& caption, const std::string& value,
                                                   const std::string& chars, bool secure) {
  Caption(caption);
  auto box = NewTextBox({.field = {.width = kControlWidth, .height = kBoxHeight, .text = value},
                         .isSecure = secure,
                         .restrictChars = chars,
                         .modal = {.title = caption}});
  if (secure && !value.empty()) box->SetText(value);
  // Placed by its centre: 470 + 400 / 2 = 670.
  box->View().SetPosition(kControlX + kControlWidth / 2, y_ + 20);
  form_.Insert(box->View());
  y_ += kRowGap;
  // The caller keeps the box to read what was typed when it saves.
  return box;
}

void SettingsRows::Boxed(const std::string& caption, const std::string& text) {
  Caption(caption);
  DisplayObject box = platform::NewRect(kControlX, y_, kControlWidth, kBoxHeight);
  // With the anchor at 0, 0 the position is the top left corner, in line with the other controls.
  box.SetAnchor(0, 0).SetPosition(kControlX, y_);
  box.SetFill(platform::colors::kWhite);
  box.SetStroke(theme::kFrame, 1);
  form_.Insert(box);
  form_.Insert(PlacedText(
      text, {.x = kControlX + 12, .y = y_ + 20, .size = 15, .maxWidth = kControlWidth - 24, .anchorY = 0.5}));
  y_ += kRowGap;
}

void SettingsRows::Button(const std::string& caption, std::function<void()> act) {
  // The centre is 470 + 400 - 100 = 770, so the button ends at 870, the right edge of the
  // controls.
  form_.Insert(WideButton({.text = caption,
                           .listener = OnRelease(std::move(act)),
                           .x = kControlX + kControlWidth - kButtonWidth / 2,
                           .y = y_ + 22,
                           .width = kButtonWidth}));
  y_ += kRowGap + 6;
}

void SettingsRows::TextWithButton(const std::string& text, const std::string& caption, std::function<void()> act) {
  // y_ is not moved for the paragraph; Button moves it by 64 whatever the paragraph's height, so
  // the text has to be short.
  DisplayObject t = PlacedText(text, {.x = kCaptionX, .y = y_ + 22, .size = 15, .width = 430, .anchorY = 0.5});
  form_.Insert(t);
  Button(caption, std::move(act));
}

void SettingsRows::End(platform::ScrollView& area, double width) { area.SetScrollSize(width, y_ + 20); }

}  // namespace admin
