/*
 * Builds the small display objects a designer step is put together from and hands them back for
 * the caller to insert; nothing is remembered between calls. The step bar is laid out from its own
 * origin and is moved into place by the caller, while the caption, the guidance box and the icon
 * take their place as arguments. The preset works on a drop-down that already exists.
 */
#include "custommonitoring/designer_parts.h"

#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"

namespace custommonitoring {

namespace theme = core::theme;
using platform::DisplayObject;

namespace {
constexpr double kBarHeight = 40;
}

double StepBarHeight() { return kBarHeight; }

DisplayObject StepBar(const std::string& title, double width) {
  DisplayObject bar = platform::NewGroup();
  // The rectangle is placed by its middle, so the bar's top left corner falls on the group's
  // origin.
  DisplayObject ground = platform::NewRect(width / 2, kBarHeight / 2, width, kBarHeight);
  ground.SetFill(theme::kNavy);
  bar.Insert(ground);
  bar.Insert(core::PlacedText(
      title,
      {.x = 16, .y = kBarHeight / 2, .size = 18, .font = "Arial-Bold", .color = theme::kInkOnDark, .anchorY = 0.5}));
  return bar;
}

DisplayObject FieldCaption(const std::string& text, double y, double left) {
  return core::PlacedText(text, {.x = left, .y = y, .size = 16, .font = "Arial-Bold", .anchorY = 0.5});
}

DisplayObject GuidanceBox(const std::string& text, double left, double top, double width) {
  DisplayObject group = platform::NewGroup();
  // The words are made first because the ground takes its height from theirs: words 60 high give a
  // box 84 high, with 12 units above and below.
  DisplayObject words = core::PlacedText(text, {.x = left + 16, .y = top + 12, .size = 15, .width = width - 32});
  DisplayObject ground = platform::NewRoundedRect(left + width / 2, top + (words.Height() + 24) / 2, width,
                                                  words.Height() + 24, theme::kRadius);
  ground.SetFill(theme::kPageGrey).SetStroke(theme::kLine, 1);
  // The ground goes in before the words so that it lies beneath them.
  group.Insert(ground);
  group.Insert(words);
  return group;
}

DisplayObject ViewIcon(double x, double y, std::function<void()> act) {
  DisplayObject icon = platform::NewImage("Images/btnViewMore.png", 36, 36);
  icon.SetPosition(x, y);
  icon.SetTouchSize(theme::kTouchTarget);
  icon.OnTouch(core::OnRelease(std::move(act)));
  return icon;
}

void PresetDropDown(core::DropDownObject& drop, const core::ChoiceList& list, const std::string& value,
                    bool valueAsText) {
  std::string text;
  // Rows without a text cell are passed over, and of two rows with the same value the later one
  // gives the text.
  for (const core::ChoiceRow& row : list)
    if (row.size() > 1 && row[0].Text() == value) text = row[1].Text();
  drop.SetOverrideValueAndText(platform::Value(value), valueAsText ? value : text);
}

}  // namespace custommonitoring
