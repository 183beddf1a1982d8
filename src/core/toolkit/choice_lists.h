#pragma once
// Scrolling choice lists: one row per choice with a radio mark (one choice)
// or a check box (several) at its right end, a light teal backing on chosen
// rows, an optional search filter and an optional renderer of a row's
// content.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/choice.h"
#include "platform/widget_scroll.h"

namespace core {

struct ListViewObjectOptions {
  std::optional<double> width, height;  // 700 by 600
  ChoiceList list;
  // The width of a row's content, centred in the row; the width when absent.
  std::optional<double> contentWidth;
  // The value chosen at the start; with several choices, a list of values.
  platform::Value startValue;
  bool isMultiselect = false;
  // After every tap on a row: the selection in the order chosen (with one
  // choice, the single chosen row).
  std::function<void(const std::vector<ListRowParams>& selection)> selectionListener;
  double fontSize = 16;
  std::string fontWeight = "regular";
  // Called with row width = contentWidth - 56.
  ItemRenderer itemRenderer;
  double rowHeight = 70;
};

class ListViewObject : public std::enable_shared_from_this<ListViewObject> {
 public:
  // The table view's group; its top left is at its parent's origin.
  platform::DisplayObject View() const { return table.View(); }

  platform::TableView table;
  ListViewObjectOptions options;
  double width = 700, height = 600, contentWidth = 700;
  // The rows on show, by position in the list (from 0), and the chosen
  // ones, in the order they were chosen.
  std::vector<size_t> shown;
  std::vector<ListRowParams> selection;

  // Shows only the rows whose text holds the search text (any case, every
  // character as itself); all rows without one. Nothing stays chosen.
  void UpdateSearchFilter(const std::string& search = "");
  // All rows, nothing chosen.
  void ClearSelection();
  // Chooses as at the start, from this value (or list of values).
  void SetSelection(const platform::Value& selection);
  void SetList(const ChoiceList& list);

  // For building.
  void Fill(const std::string& search);
  void DrawRow(const platform::TableRow& row);
  void Tap(int shownIndex);
  bool IsChosen(int index) const;
  // The nth row on show (from 0), or none.
  std::optional<ListRowParams> Shown(int at) const;

 private:
  bool firstFill_ = true;
};

// Takes the options, the list with them, for its own.
std::shared_ptr<ListViewObject> NewListView(ListViewObjectOptions options);

struct ListInContainer {
  platform::DisplayObject group;  // the box and the list, centred on its origin
  std::shared_ptr<ListViewObject> list;
};
// A list view in a standard box (400 by 200 unless the options say): the
// list is 4 narrower and 8 lower than the box, its content 44 narrower.
ListInContainer NewListViewInContainerGroup(const ListViewObjectOptions& options);

}  // namespace core
