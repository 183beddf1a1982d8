/*
 * Draws the list's rows as display objects inserted into the row group it is handed, and keeps
 * nothing between calls. The entry drawers work out column and line positions first, then place
 * captions and values through Pair, with TypeLine, ReadOnlyPrn and DoseGrid for the parts that
 * need more. DrawProfileEntry hands the row to DrawInColumns when the look asks for columns and
 * otherwise lays it out itself. DrawMedsEntry adds buttons that call back to the screen. Bars and
 * boxes go in before the text that stands on them.
 */
#include "medication/medication_profile_look.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"

namespace medication {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// Pair draws caption and value at one size, by default kValueSize, while captions placed on their
// own ("PRN:", "Dose:", "Reason:") take kLabelSize in the wider layouts. The two must stay equal
// for the captions of a row to match.
constexpr double kLabelSize = 15, kValueSize = 15, kPad = 12;

// A bold caption with its value beside it, both within `width`; returns
// where the value begins.
double Pair(DisplayObject row, const std::string& caption, const std::string& value, double x, double y, double width,
            const std::string& valueFont = "Arial", platform::Color colour = theme::kInk, double size = kValueSize) {
  DisplayObject label = core::PlacedText(caption, {.x = x, .y = y, .size = size, .font = "Arial-Bold", .anchorY = 0.5});
  row.Insert(label);
  // The value gets whatever the caption leaves. With x 12, width 368 and a caption 80 wide, it
  // starts at 100 and may take 280, ending at 380 as the caller asked.
  double valueX = x + label.Width() + 8;
  row.Insert(core::PlacedText(value, {.x = valueX,
                                      .y = y,
                                      .size = size,
                                      .font = valueFont,
                                      .color = colour,
                                      .maxWidth = x + width - valueX,
                                      .anchorY = 0.5}));
  // DrawMedsEntry needs this to start its underline under the name and not under the caption.
  return valueX;
}

// A PRN switch that shows the entry's choice and cannot be changed: a touch
// that flips it is undone at once.
void ReadOnlyPrn(DisplayObject row, const std::string& prn, double x, double centreY) {
  // The handle is a weak one, so the switch's listener may hold it.
  auto shown = std::make_shared<platform::Switch>();
  // Only a text that reads as 1 shows Yes. The listener keeps this value to restore it, and
  // reaches the switch through the shared holder because the switch does not exist yet when its
  // listener is made.
  bool on = ReadsAs(prn, 1);
  *shown = core::CreateYesNoButton({.left = x,
                                    .top = centreY - theme::kTouchTarget / 2,
                                    .id = "prn",
                                    .initState = on ? 1 : 0,
                                    .onSwitch = [shown, on](const core::SwitchEvent&) { shown->SetState(on); }});
  row.Insert(shown->View());
}

// A controlled drug stands out here in bold and in its own colour. The other types stay in plain
// ink, although MedicineColour still colours the medicine's name beside them.
void TypeLine(DisplayObject row, const std::string& type, double x, double y, double width, double size = kValueSize) {
  bool controlled = type == kControlledDrug;
  Pair(std::move(row), "Medication Type:", type, x, y, width, controlled ? "Arial-Bold" : "Arial",
       controlled ? theme::kControlledDrugName : theme::kInk, size);
}

// The doses at the four times of day, each in a small box under its time,
// the first centred `firstX` along.
void DoseGrid(DisplayObject row, const MedicationProfileRow& e, double firstX, double captionY, double boxY,
              double boxHeight) {
  // Doses lists breakfast, lunch, tea and night in that order, and the loop pairs them with
  // kDoseSlots by index alone, so a change of order in one needs the same change in the other.
  const std::vector<std::string> doses = Doses(e);
  constexpr double kDoseStep = 76, kBoxWidth = 62;
  for (size_t i = 0; i < 4; ++i) {
    // Boxes 62 wide at steps of 76 leave gaps of 14. The grid therefore reaches 3 * 76 + 31 = 259
    // to the right of `firstX`, which the caller's column must have room for.
    double centre = firstX + kDoseStep * static_cast<double>(i);
    DisplayObject caption = platform::NewText({.text = kDoseSlots[i].caption,
                                               .font = "Arial-Bold",
                                               .size = 13,
                                               .align = platform::Align::Center,
                                               .color = theme::kSoftInk});
    caption.SetPosition(centre, captionY);
    row.Insert(caption);
    DisplayObject box = platform::NewRect(centre, boxY, kBoxWidth, boxHeight);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    row.Insert(box);
    DisplayObject dose = platform::NewText(
        {.text = doses[i], .font = "Arial", .size = 15, .align = platform::Align::Center, .color = theme::kInk});
    // The dose is free text, so it is fitted to 56 units, 3 clear of the box on either side,
    // before it is centred.
    core::ResizeLabelForMaxWidth(dose, kBoxWidth - 6);
    dose.SetPosition(centre, boxY);
    row.Insert(dose);
  }
}

// The relatives' line: the dates and type on the left, the medicine, its
// strength and PRN in the middle, the doses and the reason on the right.
void DrawInColumns(DisplayObject row, const MedicationProfileRow& e, const EntryLook& look) {
  const double w = look.width, h = look.height;
  // The medicine's name is the longest value; the right column holds the
  // four doses; everything is 13 units high to fit the lower line.
  constexpr double kSize = 13, first = 240, second = 320;
  // The columns start at 12, 252 and 572 whatever the row's width; only the reason's box and the
  // dividing line follow `w`. The line heights are shares of `h`: 20, 48 and 76 in a row 100 high.
  const double col1 = kPad, col2 = col1 + first, col3 = col2 + second;
  const double line1 = h * 0.2, line2 = h * 0.48, line3 = h * 0.76;
  Pair(row, "Start Date:", e.StartDate, col1, line1, first - 10, "Arial", theme::kInk, kSize);
  Pair(row, "End Date:", e.EndDate, col1, line2, first - 10, "Arial", theme::kInk, kSize);
  TypeLine(row, e.MedicationType, col1, line3, first - 10, kSize);
  Pair(row, "Medicine:", e.Medicine, col2, line1, second - 10, "Arial-Bold", MedicineColour(e.MedicationType), kSize);
  Pair(row, "Strength:", e.Strength, col2, line2, second - 10, "Arial", theme::kInk, kSize);
  DisplayObject prn =
      core::PlacedText("PRN:", {.x = col2, .y = line3, .size = kSize, .font = "Arial-Bold", .anchorY = 0.5});
  row.Insert(prn);
  ReadOnlyPrn(row, e.PRN, col2 + prn.Width() + 10, line3);

  // In a row 100 high the dose boxes centre on 42 and end at 55, which leaves the reason's box,
  // from 65 to 95, clear beneath them.
  const double gridBox = h * 0.42;
  row.Insert(core::PlacedText("Dose:", {.x = col3, .y = gridBox, .size = kSize, .font = "Arial-Bold", .anchorY = 0.5}));
  DoseGrid(row, e, col3 + 72, h * 0.15, gridBox, 26);
  DisplayObject reason =
      core::PlacedText("Reason:", {.x = col3, .y = line3 + 4, .size = kSize, .font = "Arial-Bold", .anchorY = 0.5});
  row.Insert(reason);
  // The box fills the row up to its right margin, but never beyond 350. With a caption 55 wide in
  // a row of 924 it starts at 637 and gets 275.
  const double boxLeft = col3 + reason.Width() + 10;
  row.Insert(core::ScrollingLines(e.Reason, {.left = boxLeft,
                                             .top = line3 + 4 - 15,
                                             .width = std::min(350.0, w - kPad - boxLeft),
                                             .height = 30,
                                             .size = 14}));
  row.Insert(platform::NewLine({{0, h - 1}, {w, h - 1}}, theme::kListLine, 1));
}

}  // namespace

// The cream's colour is also the fallback: an empty type, or one that matches neither constant
// exactly, gets it too.
platform::Color MedicineColour(const std::string& type) {
  if (type == kControlledDrug) return theme::kControlledDrugName;
  if (type == kRegularMedication) return theme::kRegularMedicationName;
  return theme::kCreamName;
}

// The list gives its heading rows this same kProfileHeadingHeight, so the bar fills the row
// exactly. Rectangles are placed by their centre, hence the halves.
void DrawProfileHeading(DisplayObject row, double width, const std::string& text) {
  DisplayObject bar = platform::NewRect(width / 2, kProfileHeadingHeight / 2, width, kProfileHeadingHeight);
  bar.SetFill(theme::kListHeading);
  row.Insert(bar);
  row.Insert(core::PlacedText(text, {.x = kPad,
                                     .y = kProfileHeadingHeight / 2,
                                     .size = 17,
                                     .font = "Arial-Bold",
                                     .color = theme::kInkOnDark,
                                     .maxWidth = width - 2 * kPad,
                                     .anchorY = 0.5}));
}

void DrawProfileEntry(DisplayObject row, const MedicationProfileRow& e, const EntryLook& look) {
  if (look.inColumns) return DrawInColumns(std::move(row), e, look);
  // For a row of 924 by 140 the columns start at 12, 390 and 624, and the lines fall at about 20,
  // 53, 84 and 115. The third column takes the remainder, so the three always add up to the inner
  // width.
  const double w = look.width, h = look.height;
  // The first column is the widest, for the medicine's name.
  const double inner = w - 2 * kPad, first = inner * 0.42, second = inner * 0.26, third = inner - first - second;
  const double line1 = h * 0.14, line2 = h * 0.38, doseCaption = h * 0.60, doseBox = h * 0.82;
  const double col1 = kPad, col2 = kPad + first, col3 = col2 + second;
  Pair(row, "Start Date:", e.StartDate, col1, line1, first - 10);
  Pair(row, "End Date:", e.EndDate, col2, line1, second - 10);
  TypeLine(row, e.MedicationType, col3, line1, third - 10);
  Pair(row, "Medicine:", e.Medicine, col1, line2, first - 10, "Arial-Bold", MedicineColour(e.MedicationType));
  Pair(row, "Strength:", e.Strength, col2, line2, second - 10);
  DisplayObject prn =
      core::PlacedText("PRN:", {.x = col3, .y = line2, .size = kLabelSize, .font = "Arial-Bold", .anchorY = 0.5});
  row.Insert(prn);
  ReadOnlyPrn(row, e.PRN, col3 + prn.Width() + 10, line2);

  // The doses at the four times of day, each in a small box under its time.
  row.Insert(
      core::PlacedText("Dose:", {.x = col1, .y = doseBox, .size = kLabelSize, .font = "Arial-Bold", .anchorY = 0.5}));
  // The last dose box ends at 84 + 259 = 343 into the first column, which is 378 wide in a row of
  // 924. A narrower row would bring the grid close to the reason's caption.
  DoseGrid(row, e, col1 + 84, doseCaption, doseBox, 28);

  // The reason, which may run to several lines, scrolls in its own box.
  // It starts below the PRN switch, which stands above it in the same column.
  const double reasonTop = std::max(doseCaption - 14, line2 + 20), reasonHeight = h - reasonTop - 8;
  // The limit under the switch decides the box's top in rows up to about 154 high. At 140 it gives
  // 73 instead of 70, and a box about 59 high that ends 8 above the row's foot.
  DisplayObject reason = core::PlacedText(
      "Reason:", {.x = col2, .y = doseCaption, .size = kLabelSize, .font = "Arial-Bold", .anchorY = 0.5});
  row.Insert(reason);
  const double boxLeft = col2 + reason.Width() + 10;
  row.Insert(core::ScrollingLines(
      e.Reason, {.left = boxLeft, .top = reasonTop, .width = w - kPad - boxLeft, .height = reasonHeight, .size = 14}));
  row.Insert(platform::NewLine({{0, h - 1}, {w, h - 1}}, theme::kListLine, 1));
}

void DrawMedsEntry(DisplayObject row, const MedicationProfileMedsRow& e, const MedsEntryLook& look) {
  const double w = look.width, h = look.height;
  // The middle column is the widest, for the medicine's name.
  const double inner = w - 2 * kPad, firstWidth = inner * 0.29, colWidth = inner * 0.39;
  const double thirdWidth = inner - firstWidth - colWidth;
  const double col1 = kPad, col2 = kPad + firstWidth, col3 = col2 + colWidth;
  // These heights are fixed, as are those of the two text boxes, the lower of which ends at 150.
  // Only the buttons and the dividing line move with `h`, so a much lower row would make them
  // overlap.
  const double line1 = 24, line2 = 60, line3 = 96;
  Pair(row, "Start Date:", e.StartDate, col1, line1, firstWidth - 10);
  Pair(row, "End Date:", e.EndDate, col1, line2, firstWidth - 10);
  TypeLine(row, e.MedicationType, col1, line3, firstWidth - 10);
  double nameX =
      Pair(row, "Medicine:", e.Medicine, col2, line1, colWidth - 10, "Arial-Bold", MedicineColour(e.MedicationType));
  // The medicine's name is underlined, as far as it reaches.
  DisplayObject measured = platform::NewText({.text = e.Medicine, .font = "Arial-Bold", .size = kValueSize});
  // The limit is the same width that Pair allowed the name, so the line stops where the name must.
  // The measuring text has to keep Pair's font and size for the two to agree.
  double underline = std::min(measured.Width(), col2 + colWidth - 10 - nameX);
  // This text served only to be measured; left in place it would be a second, stray copy of the
  // name.
  measured.Remove();
  row.Insert(
      platform::NewLine({{nameX, line1 + 10}, {nameX + underline, line1 + 10}}, MedicineColour(e.MedicationType), 1));
  Pair(row, "Strength:", e.Strength, col2, line2, colWidth - 10);
  DisplayObject prn =
      core::PlacedText("PRN:", {.x = col2, .y = line3, .size = kLabelSize, .font = "Arial-Bold", .anchorY = 0.5});
  row.Insert(prn);
  ReadOnlyPrn(row, e.PRN, col2 + prn.Width() + 10, line3);

  // The prescription's text and the reason, each in a box that scrolls.
  row.Insert(core::PlacedText("Prescription:",
                              {.x = col3, .y = 14, .size = kLabelSize, .font = "Arial-Bold", .anchorY = 0.5}));
  row.Insert(core::ScrollingLines(e.PrescriptionDetail,
                                  {.left = col3, .top = 26, .width = thirdWidth - 4, .height = 58, .size = 14}));
  row.Insert(
      core::PlacedText("Reason:", {.x = col3, .y = 98, .size = kLabelSize, .font = "Arial-Bold", .anchorY = 0.5}));
  row.Insert(
      core::ScrollingLines(e.Reason, {.left = col3, .top = 110, .width = thirdWidth - 4, .height = 40, .size = 14}));

  // Buttons are placed by their centre: the first spans 17 to 267 and the second 287 to 537. Both
  // end before the third column, at 624 in a row of 924, so the reason's box may run down beside
  // them.
  const double buttonsY = h - 34;
  row.Insert(core::WideButton({.text = "View Prescription",
                               .listener = core::OnRelease(look.onPrescription),
                               .id = "viewPrescription",
                               .x = col1 + 130,
                               .y = buttonsY,
                               .width = 250,
                               .height = theme::kTouchTarget}));
  // An empty callback means that the entry has no body map to open, and the button is left out;
  // the first button keeps its place either way.
  if (look.onBodyMap)
    row.Insert(core::WideButton({.text = "View Body Map",
                                 .listener = core::OnRelease(look.onBodyMap),
                                 .id = "viewBodyMap",
                                 .x = col1 + 400,
                                 .y = buttonsY,
                                 .width = 250,
                                 .height = theme::kTouchTarget}));
  row.Insert(platform::NewLine({{0, h - 1}, {w, h - 1}}, theme::kListLine, 1));
}

}  // namespace medication
