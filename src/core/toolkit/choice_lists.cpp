/*
 * Shows a list of choices as table rows and keeps track of which are chosen. Fill applies the
 * search text, records in shown the list positions that pass, and inserts one table row for each.
 * The table then calls DrawRow and Tap, which both go through Shown to turn a table row back into
 * its list entry. Selected rows are known by their position in the whole list, so the filter does
 * not change their numbers.
 */
#include "core/toolkit/choice_lists.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/toolkit/deep_copies.h"
#include "core/toolkit/field_box.h"
#include "core/toolkit/kit_style.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace core {
namespace {}  // namespace

// Compares positions and not values, so two rows with the same value can be chosen separately.
bool ListViewObject::IsChosen(int index) const {
  return std::any_of(selection.begin(), selection.end(), [&](const ListRowParams& p) { return p.index == index; });
}

// Rebuilds the rows and drops the selection without telling the selection listener. The start
// value counts just in the first fill after building or after SetSelection, so a later search does
// not bring it back.
void ListViewObject::Fill(const std::string& search) {
  selection.clear();
  shown.clear();
  table.DeleteAllRows();
  std::string wanted = core::LowerCase(search);
  const platform::Value& start = options.startValue;
  for (size_t i = 0; i < options.list.size(); ++i) {
    // The index comes from the whole list: if a search leaves only the third choice, it is table
    // row 1 but keeps index 3.
    ListRowParams row = RowParams(options.list[i], static_cast<int>(i) + 1);
    if (!wanted.empty() && core::LowerCase(row.text.Text()).find(wanted) == std::string::npos) continue;
    if (firstFill_ && !start.IsEmpty()) {
      bool chosen = row.value == start;
      // A start value that is not a list is compared as a single value, even with several choices
      // allowed.
      if (options.isMultiselect && start.IsList())
        chosen = std::find(start.AsList().begin(), start.AsList().end(), row.value) != start.AsList().end();
      if (chosen) selection.push_back(row);
    }
    shown.push_back(i);
  }
  firstFill_ = false;
  // The table's row n shows the nth row on show; one for each, all at once.
  table.InsertRows(std::vector<platform::TableRowOptions>(
      shown.size(),
      {.height = options.rowHeight, .rowColor = platform::colors::kWhite, .rowOverColor = platform::colors::kWhite}));
}

// Gives none for a position outside the rows on show, which lets DrawRow and Tap ignore a row that
// is no longer there.
std::optional<ListRowParams> ListViewObject::Shown(int at) const {
  if (at < 0 || at >= static_cast<int>(shown.size())) return std::nullopt;
  return RowParams(options.list[shown[at]], static_cast<int>(shown[at]) + 1);
}

// Pieces are inserted from back to front, the backing first so that it lies under the mark and
// text. With a row of 396 and content of 356, left is 20, the text takes 300 from there to 320,
// and the mark's right edge is at 356.
void ListViewObject::DrawRow(const platform::TableRow& row) {
  std::optional<ListRowParams> shownRow = Shown(row.index - 1);
  if (!shownRow) return;
  const ListRowParams& item = *shownRow;
  bool chosen = IsChosen(item.index);
  platform::DisplayObject group = row.group;
  double w = row.width, h = row.height, left = (w - contentWidth) / 2;
  if (chosen) {
    platform::DisplayObject backing = platform::NewRect(w / 2, h / 2, w, h);
    backing.SetFill(theme::kChosen);
    group.Insert(backing);
  }
  std::string mark =
      options.isMultiselect
          ? (chosen ? "Images/newImages/checkboxChecked.png" : "Images/newImages/checkbox.png")
          : (chosen ? "Images/newImages/radioButtonChecked.png" : "Images/newImages/radioButtonUnchecked.png");
  platform::DisplayObject picture = platform::NewImage(mark);
  picture.SetAnchor(1, 0.5);
  picture.SetPosition(left + contentWidth - 20, h / 2);
  group.Insert(picture);
  if (options.itemRenderer) {
    platform::DisplayObject drawn = options.itemRenderer(item, h, contentWidth - 56);
    if (drawn) {
      drawn.SetPosition(left, 0);
      group.Insert(drawn);
    }
  } else {
    platform::DisplayObject text = StandardLabelBoldWNew({.text = item.text.Text(),
                                                          .width = contentWidth - 56,
                                                          .size = options.fontSize,
                                                          .color = style().textColorDark,
                                                          .weight = options.fontWeight});
    text.SetAnchor(0, 0.5);
    text.SetPosition(left, h / 2);
    group.Insert(text);
  }
  group.Insert(platform::NewLine({{0, h - 1}, {w, h - 1}}, theme::kChoiceListLine, 1));
}

// With several choices a tap switches the row on or off. With one choice it replaces the
// selection, so tapping the chosen row leaves it chosen.
void ListViewObject::Tap(int at) {
  std::optional<ListRowParams> shownRow = Shown(at);
  if (!shownRow) return;
  const ListRowParams& row = *shownRow;
  if (options.isMultiselect) {
    auto it =
        std::find_if(selection.begin(), selection.end(), [&](const ListRowParams& p) { return p.index == row.index; });
    if (it != selection.end()) {
      selection.erase(it);
    } else {
      selection.push_back(row);
    }
  } else {
    selection = {row};
  }
  table.ReloadData();
  // The listener gets a reference to the selection itself, so it should copy what it needs before
  // calling anything that refills the list.
  if (options.selectionListener) options.selectionListener(selection);
}

void ListViewObject::UpdateSearchFilter(const std::string& search) { Fill(search); }
// Also takes away a search filter, since it fills with an empty search.
void ListViewObject::ClearSelection() { Fill(""); }
void ListViewObject::SetSelection(const platform::Value& value) {
  options.startValue = value;
  firstFill_ = true;
  Fill("");
}
void ListViewObject::SetList(const ChoiceList& list) {
  options.list = list;
  ClearSelection();
}

std::shared_ptr<ListViewObject> NewListView(ListViewObjectOptions o) {
  auto lv = std::make_shared<ListViewObject>();
  lv->options = std::move(o);
  // Read from lv->options, because o has been moved from by now.
  const ListViewObjectOptions& options = lv->options;
  lv->width = options.width.value_or(700);
  lv->height = options.height.value_or(600);
  lv->contentWidth = options.contentWidth.value_or(lv->width);
  // The table's listeners hold the list, which lives as long as its view.
  lv->table = platform::TableView({.width = lv->width,
                                   .height = lv->height,
                                   .noLines = true,
                                   .isBounceEnabled = false,
                                   .onRowRender = [lv](const platform::TableRow& row) { lv->DrawRow(row); },
                                   .onRowTouch =
                                       [lv](const platform::RowTouchEvent& e) {
                                         if (e.phase != platform::RowTouchPhase::Tap) return;
                                         lv->Tap(e.row.index - 1);
                                       }});
  // Runs after the table is in place, as Fill deletes and inserts rows in it.
  lv->Fill("");
  return lv;
}

ListInContainer NewListViewInContainerGroup(const ListViewObjectOptions& options) {
  double width = options.width.value_or(400), height = options.height.value_or(200);
  platform::DisplayObject group = platform::NewGroup();
  fieldBox::CreateStandardBox(group, width, height);
  ListViewObjectOptions copy = options;
  // Rows and start value are copied in depth, so the list does not share them with the caller's
  // options.
  for (ChoiceRow& row : copy.list) row = DeepCopyValue(platform::Value(row)).AsList();
  copy.startValue = DeepCopyValue(options.startValue);
  copy.width = width - 4;
  copy.height = height - 8;
  copy.contentWidth = width - 44;
  auto list = NewListView(std::move(copy));
  // The view's origin is its top left, so it moves back by half its size to centre it. A box of
  // 400 by 200 gives a list of 396 by 192 at (-198, -96).
  list->View().SetPosition(-(width - 4) / 2, -(height - 8) / 2);
  group.Insert(list->View());
  return {group, list};
}

}  // namespace core
