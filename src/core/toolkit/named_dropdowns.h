#pragma once
// Drop-down fields and the list-value registry. The combo-box makers only
// draw a boxed field and hand touches to the screen; SuperDropDown is a
// named field that works by itself: a tap opens the kit's list picker, the
// chosen text shows in the field, and the chosen value is kept under the
// field's name for the life of the process. Reads and writes by name use
// the oldest entry of that name; clearing and removing labels act on all.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/value.h"

namespace core {

using platform::Value;

// A row of a list: the value first, the text second; more may follow.
using ChoiceRow = platform::List;
using ChoiceList = std::vector<ChoiceRow>;

// What a choice hands on: the row's value and text, the row itself and its
// position in the list (from 1).
struct ListRowParams {
  Value value;
  Value text;
  ChoiceRow item;
  int index = 0;
  // The control that made the choice (a kit drop-down sets itself here).
  platform::DisplayObject target;
};

// What a drop-down asks of the list picker.
struct ModalListRequest {
  // Whose the choice is: the drop-down's view; once it has gone, a tap on
  // the list only closes it.
  platform::Guard owner;
  ChoiceList list;
  std::string title;
  Value startValue;  // the row with this value starts marked
  // Called once the picker has closed on a choice; never when it is closed
  // without one.
  std::function<void(const ListRowParams&)> selectionListener;
};
using ModalListOpener = std::function<void(const ModalListRequest&)>;

// The kit sets the list picker that drop-downs open; without one a tap on a
// drop-down opens nothing.
void SetModalListOpener(ModalListOpener opener);
void FunctionsShowModalListView(const ModalListRequest& request);

struct ComboBoxOptions {
  std::string label;
  double width = 200;
  double left = 0;                                            // the box's left edge
  double y = 0;                                               // the box's centre height
  std::function<bool(const platform::TouchEvent&)> listener;  // on the box
  bool showLab = true;                                        // CreateComboBoxDropDown: false leaves the caption out
  bool bold = false;                                          // CreateComboBoxDropDownLarge
};
// A white box 26 high with the drop-down icon and the caption to its left;
// the field keeps no value.
platform::DisplayObject CreateComboBoxDropDown(const ComboBoxOptions& options);
// The same with the icon 4 units further right, a caption only when given.
platform::DisplayObject CreateComboBoxDropDownLarge(const ComboBoxOptions& options);

struct SuperDropDownOptions {
  platform::DisplayObject parent;  // only kept on the field
  double width = 200;
  double left = 0;  // the field's left edge
  double y = 0;     // the field's centre height
  ChoiceList list;
  // In place of `list`: one list kept once for all the fields that offer
  // it, however long.
  std::shared_ptr<const ChoiceList> sharedList;
  std::string name;
  std::string direction;  // kept; "down" when empty
  // After each choice, with the name and the field's left edge and centre.
  std::function<void(const std::string& name, double x, double y)> selectFunction;
  double fontSize = 14;
  double boxHeight = 26;
  // Replaces the default tap handling when given.
  std::function<bool(const platform::TouchEvent&)> customSelect;
  std::function<void()> toggleClose;  // kept, with no effect
  // After each choice, in place of SuperDDRemoveListBox.
  std::function<void(const platform::TouchEvent&)> customClose;
  std::string modalTitle;
};
// Makes the field, appends its registry entry and returns its group, whose
// first child is the field's box. The caller inserts the group.
platform::DisplayObject SuperDropDown(const SuperDropDownOptions& options);

struct ListValueOptions {
  std::string name;
  Value value;
  std::string text;
  double x = 0, y = 0;  // the field's left edge and centre height
  double fontSize = 14;
};
// Shows the text in the named field and keeps value and text (with no row
// position); returns the label, which the caller inserts.
platform::DisplayObject SetListValue(const ListValueOptions& options);
// The chosen value; `def` when there is no entry or its value is empty.
Value GetListValue(const std::string& name, const Value& def = Value());
// The chosen text; `def` when there is no entry or no text ("" stays "").
Value GetListText(const std::string& name, const Value& def = Value());
// The list position of the last choice made in the picker, or `def`.
Value GetListIndex(const std::string& name, const Value& def = Value());
// Removes every entry of the name, and its label from the screen.
void ClearListValue(const std::string& name);
// Lists open in the picker, which closes itself: nothing is left to close.
void SuperDDRemoveListBox();

}  // namespace core
