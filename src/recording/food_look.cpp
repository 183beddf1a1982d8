/*
 * Builds the display pieces that the food screens share and keeps the rule that one row at most is
 * ticked. The drawing functions hold no state: the Draw functions insert into a group they are
 * handed, while FoodButton, FoodHeadingRow and FoodCell return an object that the caller still has
 * to insert. Heading captions and the plain cells of a recorded meal both go through FoodCell, so
 * they line up when a heading is built from kEntryColumns too. SingleTick keeps row flags and
 * draws nothing, so a screen has to redraw its rows after changing it.
 */
#include "recording/food_look.h"

#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;

// Kept free at both sides of a cell: text in a column 130 wide wraps at 118.
constexpr double kCellPadding = 6;
// The description and result boxes of a recorded meal.
constexpr double kBoxHeight = 50, kDescriptionWidth = 240, kResultWidth = 100;

// A box of wrapped text that scrolls up and down when the text is taller.
DisplayObject ScrollingText(const std::string& text, double left, double top, double width, Color back) {
  platform::ScrollView box({.left = left,
                            .top = top,
                            .width = width,
                            .height = kBoxHeight,
                            .horizontalScrollDisabled = true,
                            .backgroundColor = back,
                            .isBounceEnabled = false,
                            .hideScrollBar = true});
  DisplayObject words =
      platform::NewText({.text = text, .width = width - 4, .font = "Arial", .size = 13, .color = theme::kValueInk});
  // Anchored at its top left corner, so long text grows downward and the box opens on the first
  // line. The inset of 2 here and the 4 taken off the width leave equal edges.
  words.SetAnchor(0, 0).SetPosition(2, 2);
  box.Content().Insert(words);
  return box.View();
}

}  // namespace

// DrawEntryRow reads these by index, 0 to 4, so a changed order has to be matched there. The
// widths add up to 760, and the description and result columns are each 10 wider than the boxes
// drawn in them.
const std::vector<FoodColumn> kEntryColumns = {
    {"Meal Type", 130}, {"Meal Description", 250}, {"Meal Result", 110}, {"Score", 70}, {"Recorded By", 200}};

void DrawFoodHeader(DisplayObject view, const std::string& title, double titleSize) {
  DisplayObject back = platform::NewRect(512, 384, platform::kCanvasWidth, platform::kCanvasHeight);
  back.SetFill(theme::kMist);
  view.Insert(back);
  view.Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = core::State().StaffName.Text()}));
  view.Insert(core::StandardDisplayBox());
  DisplayObject label = platform::NewText({.text = title,
                                           .font = "Arial-Bold",
                                           .size = titleSize,
                                           .align = platform::Align::Center,
                                           .color = platform::colors::kWhite});
  core::ResizeLabelForMaxWidth(label, 900);
  label.SetPosition(512, 110);
  view.Insert(label);
}

void DrawFoodBar(DisplayObject view) {
  // Placed by its centre: with the top at 700 the bar is 68 high and centred at 734, the same
  // height at which FoodButton puts its buttons.
  DisplayObject bar =
      platform::NewRect(512, kFoodBarTop + (768 - kFoodBarTop) / 2, platform::kCanvasWidth, 768 - kFoodBarTop);
  bar.SetFill(theme::kBand);
  view.Insert(bar);
}

DisplayObject FoodButton(const std::string& caption, double x, std::function<void()> onRelease) {
  // The caption serves as the button's id as well, so captions within one bar should differ.
  return core::WideButton4({.text = caption,
                            .listener =
                                [onRelease = std::move(onRelease)](const platform::TouchEvent& e) {
                                  if (e.phase == platform::TouchPhase::Ended) onRelease();
                                  return true;
                                },
                            .id = caption,
                            .x = x,
                            .y = kFoodBarTop + 34});
}

DisplayObject FoodHeadingRow(const std::vector<FoodColumn>& columns, double left, double top, double height) {
  DisplayObject row = platform::NewGroup();
  // The width is summed before anything is drawn, because the band has to go in first to lie
  // beneath the captions.
  double width = 0;
  for (const FoodColumn& c : columns) width += c.width;
  DisplayObject band = platform::NewRect(left + width / 2, top + height / 2, width, height);
  band.SetFill(theme::kNavy);
  row.Insert(band);
  double x = left;
  for (const FoodColumn& c : columns) {
    // A column without a caption draws nothing, yet its width still moves x, so the captions after
    // it stay above their own columns.
    if (!c.caption.empty()) row.Insert(FoodCell(c.caption, x, c.width, top + height / 2, 14, platform::colors::kWhite));
    x += c.width;
  }
  return row;
}

DisplayObject FoodCell(const std::string& text, double left, double width, double y, double size, Color color) {
  DisplayObject label = platform::NewText({.text = text,
                                           .width = width - 2 * kCellPadding,
                                           .font = "Arial",
                                           .size = size,
                                           .align = platform::Align::Center,
                                           .color = color});
  label.SetPosition(left + width / 2, y);
  return label;
}

void DrawEntryRow(const platform::TableRow& row, const FoodIntakeEntryRow& entry, Color back) {
  DisplayObject group = row.group;
  DisplayObject backing = platform::NewRect(row.width / 2, row.height / 2, row.width, row.height - 1);
  backing.SetFill(back);
  group.Insert(backing);
  double middle = row.height / 2, x = 0;
  group.Insert(FoodCell(entry.MealType, x, kEntryColumns[0].width, middle, 14));
  x += kEntryColumns[0].width;
  // Centred in its column: (250 - 240) / 2 puts the box 5 in from the column's edge, at x 135. In
  // a row 80 high its top is at 15.
  group.Insert(ScrollingText(entry.MealDescription, x + (kEntryColumns[1].width - kDescriptionWidth) / 2,
                             middle - kBoxHeight / 2, kDescriptionWidth, back));
  x += kEntryColumns[1].width;
  DisplayObject result = platform::NewText({.text = entry.MealResult,
                                            .width = kResultWidth,
                                            .height = kBoxHeight,
                                            .font = "Arial",
                                            .size = 13,
                                            .align = platform::Align::Center,
                                            .color = theme::kValueInk});
  result.SetPosition(x + kEntryColumns[2].width / 2, middle);
  group.Insert(result);
  x += kEntryColumns[2].width;
  group.Insert(FoodCell(entry.Score, x, kEntryColumns[3].width, middle, 14));
  x += kEntryColumns[3].width;
  DisplayObject by = core::PlacedText(
      entry.EnteredBy, {.x = x + kCellPadding, .y = middle - 10, .size = 14, .font = "Arial-Bold", .anchorY = 0.5});
  core::ResizeLabelForMaxWidth(by, kEntryColumns[4].width - 2 * kCellPadding);
  group.Insert(by);
  DisplayObject when =
      core::PlacedText(entry.EnteredDate, {.x = x + kCellPadding, .y = middle + 11, .size = 12, .anchorY = 0.5});
  core::ResizeLabelForMaxWidth(when, kEntryColumns[4].width - 2 * kCellPadding);
  group.Insert(when);
}

void SingleTick::Reset(size_t rows, std::optional<size_t> ticked) {
  // Earlier ticks go with the old size. A ticked index outside the list is dropped: Reset(3, 5)
  // leaves three clear flags.
  ticks_.assign(rows, false);
  if (ticked && *ticked < rows) ticks_[*ticked] = true;
}

void SingleTick::TickOnly(size_t row) { Reset(ticks_.size(), row); }

void SingleTick::Box(size_t row, bool on) {
  if (on) return TickOnly(row);
  // Every row's flag is cleared, whether it is on show or not.
  Reset(ticks_.size());
}

std::optional<size_t> SingleTick::Ticked() const {
  // Reset is the only writer and sets one flag at most, so the first one found is the only one.
  for (size_t i = 0; i < ticks_.size(); ++i)
    if (ticks_[i]) return i;
  return std::nullopt;
}

}  // namespace recording
