#pragma once
// The home's lookup lists (named lists of short texts with an order number,
// offered as answers by its forms) as the maintenance screen and the list
// chooser both show them: the list drop-down over a table of the chosen
// list's values, in the order the home sends them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/replies.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace custommonitoring {

struct ListStructure {
  std::string name, text;  // the key its values go by, and what the drop-down shows
};
struct ListValue {
  std::string id, value, orderNo;
};
std::vector<ListStructure> ReadListStructures(const core::Rows& rows);
std::vector<ListValue> ReadListValues(const core::Rows& rows);

struct LookupListViewOptions {
  double left = 50, top = 0, width = 924, tableHeight = 300;
  std::string valueHeading = "List Value";
  // A released touch on a value's row, with its position; none: rows do not react.
  std::function<void(size_t index)> onRow;
  std::function<void(const std::string& name)> onChoose;
};

class LookupListView {
 public:
  // "Select a List:", the drop-down of `structures` and the empty table.
  void Make(platform::DisplayObject parent, const std::vector<ListStructure>& structures,
            LookupListViewOptions options);
  // Shows a list as chosen, whether or not it is one of the rows.
  void ShowChosen(const std::string& name);
  std::string Chosen() const { return chosen_; }
  // The heading row, then a row per value.
  void Fill(const std::vector<ListValue>& values);
  double Bottom() const { return options_.top + 60 + options_.tableHeight; }

 private:
  LookupListViewOptions options_;
  std::string chosen_;
  std::shared_ptr<core::DropDownObject> drop_;
  platform::ScrollView table_;
  platform::DisplayObject rows_;
};

}  // namespace custommonitoring
