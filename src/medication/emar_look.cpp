/*
 * Draws the three kinds of line into the row group the list hands over, in coordinates that start
 * at the row's own corner. The medicine's column comes first and the fourteen day cells follow,
 * placed by CellX, so that the dates in a header stand exactly above the cells of the medicines.
 * What a cell shows and whether it can be tapped is decided by the rules in emar_rules; taps go
 * back to the chart through the callbacks in MedicineRowActions.
 */
#include "medication/emar_look.h"

#include "core/toolkit/groups.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "medication/medication_sheet.h"

namespace medication {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// A late dose's text: the chart's own red.

DisplayObject Text(const std::string& text, const std::string& font, double size, platform::Color colour) {
  return platform::NewText({.text = text, .font = font, .size = size, .color = colour});
}

DisplayObject Picture(const std::string& name, double x, double y, double w, double h) {
  DisplayObject picture = platform::NewImage("Images/" + name, w, h);
  picture.SetPosition(x, y);
  return picture;
}

}  // namespace

void DrawGroupHeader(DisplayObject row, const std::string& description,
                     const std::array<DayColumn, kDayColumns>& columns) {
  DisplayObject caption = Text(description, "Arial-Bold", 17, theme::kInkOnDark);
  // At most 206 wide from x = 12, the caption ends by 218 and stays clear of the picture to its
  // right.
  core::ResizeLabelForMaxWidth(caption, kNameWidth - 60);
  caption.SetAnchor(0, 0.5).SetPosition(12, 30);
  row.Insert(caption);
  row.Insert(Picture("scrollHere.png", kNameWidth - 22, 30, 32, 32));
  // The white band hides the group's colour behind the dates. It is 47 * 14 = 658 wide around x =
  // 266 + 329 = 595, so it ends at 924, the grid's right edge.
  DisplayObject band = platform::NewRect(kNameWidth + kCellWidth * kDayColumns / 2, 30, kCellWidth * kDayColumns, 56);
  band.SetFill(platform::colors::kWhite);
  row.Insert(band);
  for (int i = 0; i < kDayColumns; ++i) {
    const DayColumn& column = columns[static_cast<size_t>(i)];
    // kTargetColumn counts from 1 and i from 0, so the highlighted cell is i = 10. A cell is drawn
    // 3 narrower than its column, which leaves a gap between neighbours.
    row.Insert(Picture(DateCellPicture(i + 1 == kTargetColumn), CellX(i), 30, kCellWidth - 3, 52));
    DisplayObject date = platform::NewText({.text = column.caption,
                                            .font = "Arial-Bold",
                                            .size = 14,
                                            .align = platform::Align::Center,
                                            .color = theme::kInk});
    date.SetPosition(CellX(i), 30);
    row.Insert(date);
  }
}

void DrawLegend(DisplayObject row, double height) {
  std::string line;
  // The separator is left out while the line is still empty, so the text does not start with
  // blanks.
  for (const char* code : kLegend) line += std::string(line.empty() ? "" : "    ") + code;
  DisplayObject legend = Text(line, "Arial", 14, theme::kInk);
  core::ResizeLabelForMaxWidth(legend, kGridWidth - 24);
  legend.SetAnchor(0, 0.5).SetPosition(12, height / 2);
  row.Insert(legend);
}

void DrawMedicineRow(DisplayObject row, const EmarRow& medicine, const std::array<DayColumn, kDayColumns>& columns,
                     const MedicineRowActions& actions) {
  // The table row was inserted with this same height; the icon and cells are centred on half of
  // it.
  double height = medicine.Height();
  DisplayObject name = Text(medicine.medicineName, "Arial-Bold", 14, theme::kInk);
  core::ResizeLabelForMaxWidth(name, kNameWidth - 60);
  name.SetAnchor(0, 0.5).SetPosition(8, 10);
  row.Insert(name);

  DisplayObject icon = Picture(medicine.Icon(), kNameWidth - 24, height / 2, 40, 40);
  row.Insert(icon);
  // The callback is copied into the handler, because actions need not outlive this call while the
  // tap comes much later.
  core::AddTouchTapHandler(icon, [onIcon = actions.onIcon](const platform::TouchEvent&) { onIcon(); },
                           {.scrollTarget = actions.scroller, .verticalScroll = true});

  // The prescription text under the name, one line high in a short row and
  // two in a tall one, scrolling for the rest.
  DisplayObject words = platform::NewGroup();
  // The returned value serves as the height of one line, from which the visible part is sized.
  double line = AddWrappedLines(words, medicine.prescription, kNameWidth - 60, "Arial", 12, theme::kSoftInk);
  platform::ScrollView text({.left = 8,
                             .top = 18,
                             .width = kNameWidth - 60,
                             .height = line * (medicine.Tall() ? 2 : 1),
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt});
  text.Content().Insert(words);
  row.Insert(text.View());
  core::ShowScrollCue(text, platform::colors::kWhite);

  for (int i = 0; i < kDayColumns; ++i) {
    size_t c = static_cast<size_t>(i);
    CellState state = CellStateOf(medicine.format[c]);
    DisplayObject cell =
        Picture(CellPicture(state, i + 1 == kTargetColumn), CellX(i), height / 2, kCellWidth - 3, height - 4);
    row.Insert(cell);
    // Missed and unscheduled cells show their picture alone, even when the reply holds text for
    // them.
    if (state == CellState::Late || state == CellState::Scheduled) {
      DisplayObject content = Text(medicine.content[c], "Arial-Bold", 12,
                                   state == CellState::Late ? theme::kLateDose : platform::colors::kBlack);
      core::ResizeLabelForMaxWidth(content, kCellWidth - 7);
      content.SetPosition(CellX(i), height / 2);
      row.Insert(content);
    }
    // Cells that do not open get no handler at all. A late cell opens even with empty text; i is
    // passed on counting from 0.
    if (CellOpens(state, medicine.content[c]))
      core::AddTouchTapHandler(cell, [onCell = actions.onCell, i](const platform::TouchEvent&) { onCell(i); },
                               {.scrollTarget = actions.scroller, .verticalScroll = true});
  }
  (void)columns;
}

}  // namespace medication
