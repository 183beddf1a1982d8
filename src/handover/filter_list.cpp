/*
 * Draws note filters as a table with a switch on each filter's row, and reports taps to the owner
 * through the callbacks in the options. Make comes first because it creates the table; Show then
 * fills it, while Redraw and Refresh can draw the existing rows again. The rows are drawn from a
 * copy of the filters, and the callbacks carry positions in that copy, so the owner's own list has
 * to keep the same order.
 */
#include "handover/filter_list.h"

#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"

namespace theme = core::theme;

namespace handover {
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr double kHeadingHeight = 40, kRowHeight = 62;

DisplayObject Cell(const std::string& text, double x, double y, double width, const char* font, Color color) {
  DisplayObject t = platform::NewText({.text = text, .width = width, .font = font, .size = 15, .color = color});
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

}  // namespace

void FilterList::Make(DisplayObject parent, platform::Guard owner, FilterListOptions options) {
  options_ = std::move(options);
  owner_ = std::move(owner);
  // Laid out from options_ and not from the parameter, which has already been moved from.
  table_ = platform::TableView({.left = options_.left,
                                .top = options_.top,
                                .width = options_.width,
                                .height = options_.height,
                                .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                .onRowTouch =
                                    [this](const platform::RowTouchEvent& e) {
                                      // Row 1 is the heading, so a release on row 4 reports filter
                                      // 2. Leaving out rows below 2 also keeps the subtraction
                                      // from going negative.
                                      if (e.phase != platform::RowTouchPhase::Release || e.row.index < 2) return;
                                      size_t i = static_cast<size_t>(e.row.index - 2);
                                      if (i < filters_.size() && options_.onRow)
                                        platform::Soon(owner_, [this, i] { options_.onRow(i); });
                                    }});
  parent.Insert(table_.View());
}

void FilterList::Show(const std::vector<NoteFilterRow>& filters) {
  // Stored before the rows are inserted, so that a row being drawn finds its filter.
  filters_ = filters;
  table_.DeleteAllRows();
  table_.InsertRow({.height = kHeadingHeight, .isCategory = true, .rowColor = theme::kNavy});
  for (size_t i = 0; i < filters_.size(); ++i) table_.InsertRow({.height = kRowHeight});
}

void FilterList::Redraw() { table_.ReloadData(); }

void FilterList::Refresh(const std::vector<NoteFilterRow>& filters) {
  // ReloadData draws the rows there are and adds none, so a changed count, say from 5 to 6, has to
  // go through Show.
  if (filters.size() != filters_.size()) return Show(filters);
  filters_ = filters;
  table_.ReloadData();
}

void FilterList::DrawRow(const platform::TableRow& row) {
  DisplayObject g(row.group);
  // At a width of 800 the code starts at 336 and the switch at 690. The 16 taken off below leaves
  // a gap between columns: a name gets 336 - 14 - 16 = 306.
  double nameX = 14, codeX = row.width * 0.42, switchX = row.width - 110;
  if (row.index == 1) {
    for (auto [text, x] : {std::pair{"Filter Name", nameX}, {"Filter Code", codeX}, {"Filter", switchX + 10}})
      g.Insert(Cell(text, x, row.height / 2, 0, "Arial-Bold", theme::kInkOnDark));
    return;
  }
  size_t i = static_cast<size_t>(row.index - 2);
  if (i >= filters_.size()) return;
  const NoteFilterRow& f = filters_[i];
  bool chosen = options_.highlighted && options_.highlighted(i);
  if (chosen) {
    // Inserted before the texts and the switch so that it lies behind them.
    DisplayObject back = platform::NewRect(row.width / 2, row.height / 2, row.width, row.height);
    back.SetFill(theme::kBand);
    g.Insert(back);
  }
  // The system's own filters are drawn in red: they can only be switched.
  Color ink = !f.SystemDefault() ? theme::kInk : chosen ? theme::kSystemFilterChosen : theme::kSystemFilter;
  g.Insert(Cell(f.FilterName, nameX, row.height / 2, codeX - nameX - 16, "Arial", ink));
  g.Insert(Cell(f.FilterCode, codeX, row.height / 2, switchX - codeX - 16, "Arial", ink));
  // The owner's answer goes before the filter's own flag, which lets the same filters show
  // different switches for different owners.
  bool on = options_.isOn ? options_.isOn(i) : f.IsOn();
  platform::Switch toggle = core::CreateOnOffButton({.left = switchX,
                                                     .top = row.height / 2 - 16,
                                                     .id = "filter" + f.FilterIndex,
                                                     .initState = on,
                                                     .onSwitch = [this, i](const core::SwitchEvent&) {
                                                       platform::Soon(owner_, [this, i] {
                                                         // The owner changes its state first; the reload then
                                                         // draws the switch from that state, so a press the
                                                         // owner turns down springs back.
                                                         if (options_.onSwitch) options_.onSwitch(i);
                                                         table_.ReloadData();
                                                       });
                                                     }});
  g.Insert(toggle.View());
}

}  // namespace handover
