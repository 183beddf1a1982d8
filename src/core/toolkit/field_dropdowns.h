#pragma once
// Drop-downs: a field box with a chevron that shows the chosen row of a
// list; a tap opens the list picker and the row picked there becomes the
// choice. A label drop-down puts a grey caption box at its left end.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/toolkit/choice.h"
#include "core/toolkit/field_box.h"
#include "core/toolkit/modal_list.h"

namespace core {

struct DropDownOptions {
  // The field box's options; its `tapListener`, when given, replaces the
  // list picker entirely.
  FieldBoxOptions field;
  ChoiceList list;
  // Every choice, with `target` set to the drop-down's view.
  std::function<void(const ListRowParams&)> selectListener;
  bool useFirstItem = false;
  // Chooses the first row whose value equals this one (no conversion: the
  // number 7 is not the text "7").
  platform::Value startValue;
  // Shown while nothing is chosen at the start.
  std::optional<std::string> placeholderText;
  // The list picker's, where `modal` gives none.
  std::string listTitle, listSubtitle, listIcon;
  ModalListOptions modal;
};

class DropDownObject : public FieldBoxObject {
 public:
  platform::Value value;          // the chosen value, empty for none
  std::optional<ChoiceRow> item;  // the chosen row
  ChoiceList list;                // as the drop-down was made with it
  platform::DisplayObject chevron;

  // Nothing chosen and an empty text (not the placeholder); no listener.
  void ClearSelection();
  // As picking the row in the list picker, listener included.
  void SelectItem(const ListRowParams& row);
  // A value typed in by the user that is not in the list: no row and no
  // listener.
  void SetOverrideValueAndText(const platform::Value& value, const std::string& text);

  // For building.
  std::function<void(const ListRowParams&)> selectListener;
  ModalListOptions modal;
  std::string listTitle, listSubtitle, listIcon;
  void OpenList();
};

std::shared_ptr<DropDownObject> NewDropDown(const DropDownOptions& options);

struct LabelDropDownOptions {
  DropDownOptions dropdown;
  std::string label;
};

class LabelDropDownObject {
 public:
  // The pair, centred on its origin; the caller places it.
  platform::DisplayObject View() const { return view; }
  platform::DisplayObject view;
  std::shared_ptr<DropDownObject> dropdown;
};

std::shared_ptr<LabelDropDownObject> NewLabelDropDown(const LabelDropDownOptions& options);

}  // namespace core
