#pragma once
// Two parts of the incident form that it uses more than once. A list with
// an "Other" entry, which opens a box below the list for the answer typed
// in its place; and a person chooser, a row of radio buttons each of which
// shows its own way to name the person (a staff or resident list, a box, or
// nothing), for who was involved, who else and who saw it.
#include <string>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "incidents/incident_lists.h"
#include "platform/display.h"

namespace incidents {

struct ListWithOtherOptions {
  std::string name, boxId;  // the drop-down's and the box's registry names
  core::ChoiceList list;
  double left = 0, y = 0, width = 300;  // the list's left edge and centre height
  // The entry of this value starts chosen; none when absent or not there.
  std::optional<double> preset;
};

class ListWithOther {
 public:
  void Make(platform::DisplayObject parent, ListWithOtherOptions options);
  std::string Value() const;  // "0" when nothing is chosen
  std::string Text() const;   // "" when nothing is chosen
  bool OtherChosen() const { return Text() == kOtherEntry; }
  // What the box holds; "" when it is not shown.
  std::string OtherText() const;
  // Removes the list's entry and the box from the registries.
  void Clear();

 private:
  void Chosen();

  ListWithOtherOptions options_;
  platform::DisplayObject parent_;
  bool boxShown_ = false;
};

enum class Person { None, Myself, Staff, Resident, Other };

struct PersonOption {
  std::string caption;
  Person kind;
};

struct PersonChooserOptions {
  std::vector<PersonOption> options;
  int start = 1;  // the code (from 1) chosen at first
  double top = 0;
  std::string staffField, residentField, otherField;
  const IncidentLists* lists = nullptr;
  // The staff index whose entry the staff list starts at; "" for none.
  std::string presetStaff;
};

class PersonChooser {
 public:
  void Make(platform::DisplayObject parent, PersonChooserOptions options);
  int Code() const { return code_; }
  Person Kind() const;
  // Whether a staff member or resident is chosen in the list shown.
  bool Chosen() const;
  // The chosen staff member's or resident's value; "0" for any other kind.
  std::string ChosenValue() const;
  std::string ChosenText() const;
  // The box's text when "Other" is chosen, else "".
  std::string OtherText() const;
  void Clear();

 private:
  void Choose(int code);

  PersonChooserOptions options_;
  platform::DisplayObject parent_, shown_;
  int code_ = 1;
};

}  // namespace incidents
