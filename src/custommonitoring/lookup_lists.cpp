/*
 * Turns the home's replies into list structures and values, and draws the view that both list
 * screens share: a drop-down of lists above a scrolling table of values. Make must run first, as
 * it stores the options and creates the drop-down and table that ShowChosen and Fill use. A choice
 * in the drop-down goes out through onChoose; the owner fetches the values and hands them back to
 * Fill. A tap on a row goes out as its index through onRow.
 */
#include "custommonitoring/lookup_lists.h"

#include "core/toolkit/groups.h"
#include "core/toolkit/theme.h"

namespace custommonitoring {

using platform::DisplayObject;

namespace {

constexpr double kHeading = 36, kOrderWidth = 140;

DisplayObject Cell(const std::string& text, double x, double y, double width, bool bold, platform::Color color) {
  DisplayObject t = platform::NewText(
      {.text = text, .width = width, .font = bold ? "Arial-Bold" : "Arial", .size = 15, .color = color});
  t.SetAnchor(0, 0).SetPosition(x, y);
  return t;
}

}  // namespace

// Rows without a name are dropped, and a list without a text of its own is shown under its name.
std::vector<ListStructure> ReadListStructures(const core::Rows& rows) {
  std::vector<ListStructure> out;
  for (const core::Row& r : rows)
    if (!r[1].empty()) out.push_back({r[1], r[2].empty() ? r[1] : r[2]});
  return out;
}

// A row needs its first field, the id that an update is sent with; an empty value or order number
// is kept.
std::vector<ListValue> ReadListValues(const core::Rows& rows) {
  std::vector<ListValue> out;
  for (const core::Row& r : rows)
    if (!r[1].empty()) out.push_back({r[1], r[2], r[3]});
  return out;
}

void LookupListView::Make(DisplayObject parent, const std::vector<ListStructure>& structures,
                          LookupListViewOptions options) {
  // Stored before anything is built, since the layout below and Fill read options_.
  options_ = std::move(options);
  DisplayObject label =
      platform::NewText({.text = "Select a List:", .font = "Arial-Bold", .size = 16, .color = core::theme::kInk});
  label.SetAnchor(0, 0.5).SetPosition(options_.left, options_.top + 20);
  parent.Insert(label);
  core::ChoiceList list;
  for (const ListStructure& s : structures) list.push_back({platform::Value(s.name), platform::Value(s.text)});
  drop_ = core::NewDropDown({.field = {.width = 360, .height = 36},
                             .list = list,
                             .selectListener =
                                 [this](const core::ListRowParams& row) {
                                   // chosen_ is set before the callback because an owner may ask
                                   // Chosen() from inside it. The listener holds this, so the view
                                   // must stay at its address after Make.
                                   chosen_ = row.value.Text();
                                   if (options_.onChoose) options_.onChoose(chosen_);
                                 },
                             .listTitle = "Select a List:"});
  drop_->View().SetPosition(options_.left + 150 + 180, options_.top + 20);
  parent.Insert(drop_->View());
  table_ = platform::ScrollView({.left = options_.left,
                                 .top = options_.top + 60,
                                 .width = options_.width,
                                 .height = options_.tableHeight,
                                 .horizontalScrollDisabled = true,
                                 .backgroundColor = platform::colors::kWhite});
  parent.Insert(table_.View());
  // Draws the heading row alone, so the table isn't blank before a list is chosen.
  Fill({});
}

// Sets the choice and the drop-down's text from the name alone, without looking it up among the
// structures; the owner then fetches the values itself.
void LookupListView::ShowChosen(const std::string& name) {
  chosen_ = name;
  drop_->SetOverrideValueAndText(platform::Value(name), name);
}

void LookupListView::Fill(const std::vector<ListValue>& values) {
  rows_.Remove();
  rows_ = platform::NewGroup();
  table_.Content().Insert(rows_);
  // With a width of 924 the text gets 924 - 140 - 24 = 760: it runs from 12 to 772, 12 short of
  // the order column at 784.
  double w = options_.width, textWidth = w - kOrderWidth - 24;
  DisplayObject head = platform::NewRect(w / 2, kHeading / 2, w, kHeading);
  head.SetFill(core::theme::kNavy);
  rows_.Insert(head);
  rows_.Insert(Cell(options_.valueHeading, 12, 9, 0, true, core::theme::kInkOnDark));
  rows_.Insert(Cell("Order No.", w - kOrderWidth, 9, 0, true, core::theme::kInkOnDark));
  double y = kHeading;
  for (size_t i = 0; i < values.size(); ++i) {
    // The text is made before its ground because its wrapped height sets the row's: 18 high gives
    // the minimum of 40, 60 high gives 80. The ground is still inserted first, to lie behind it.
    DisplayObject text = Cell(values[i].value, 12, y + 10, textWidth, false, core::theme::kInk);
    double height = std::max(40.0, text.Height() + 20);
    DisplayObject ground = platform::NewRect(w / 2, y + height / 2, w, height);
    ground.SetFill(platform::colors::kWhite).SetStroke(core::theme::kLine, 1);
    DisplayObject row = platform::NewGroup();
    row.Insert(ground);
    row.Insert(text);
    row.Insert(Cell(values[i].orderNo, w - kOrderWidth, y + 10, 0, false, core::theme::kInk));
    rows_.Insert(row);
    if (options_.onRow)
      core::AddTouchTapHandler(row, [this, i](const platform::TouchEvent&) { options_.onRow(i); },
                               {.scrollTarget = table_, .verticalScroll = true});
    y += height;
  }
  table_.SetScrollSize(w, y);
}

}  // namespace custommonitoring
