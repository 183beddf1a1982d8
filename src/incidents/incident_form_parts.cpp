/*
 * Builds the form's drop-downs, radio rows and typed answer boxes, and reads the answers back. The
 * lists and boxes are reached by name through the toolkit, so the getters ask it for the current
 * value instead of keeping a copy. Make must run first, since it stores the options that hold
 * those names. In ListWithOther a choice opens or destroys the box; in PersonChooser each choice
 * clears the previous field and builds the next one in a fresh group.
 */
#include "incidents/incident_form_parts.h"

#include <utility>

#include "core/state/session.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"

namespace theme = core::theme;

namespace incidents {
namespace {

constexpr double kBoxGap = 40;  // from a list's centre to its box's top

platform::DisplayObject ListField(const std::string& name, const core::ChoiceList& list, double left, double y,
                                  double width, std::function<void()> chosen) {
  return core::SuperDropDown({.width = width,
                              .left = left,
                              .y = y,
                              .list = list,
                              .name = name,
                              .selectFunction =
                                  [chosen = std::move(chosen)](const std::string&, double, double) {
                                    if (chosen) chosen();
                                  },
                              .boxHeight = 30});
}

}  // namespace

void ListWithOther::Make(platform::DisplayObject parent, ListWithOtherOptions options) {
  options_ = std::move(options);
  parent_ = std::move(parent);
  // The callback holds this object's address, so the object must neither move nor be destroyed
  // while the list can still call it.
  platform::DisplayObject field =
      ListField(options_.name, options_.list, options_.left, options_.y, options_.width, [this] { Chosen(); });
  if (options_.preset) {
    for (const auto& row : options_.list) {
      // Values are compared as numbers, so an entry "3" matches a preset of 3.0. An entry that is
      // no number is skipped, and the first match wins.
      auto n = platform::ParseNumber(row[0].Text());
      if (n && *n == *options_.preset) {
        field.Insert(core::SetListValue(
            {.name = options_.name, .value = row[0], .text = row[1].Text(), .x = options_.left, .y = options_.y}));
        break;
      }
    }
  }
  parent_.Insert(field);
}

std::string ListWithOther::Value() const {
  std::string v = core::GetListValue(options_.name, "0").Text();
  // An empty stored value counts as no choice too, so callers need to test only for "0".
  return v.empty() ? "0" : v;
}

std::string ListWithOther::Text() const { return core::GetListText(options_.name, "").Text(); }

std::string ListWithOther::OtherText() const {
  return boxShown_ ? core::CoolEdit_GetText(options_.boxId) : std::string();
}

void ListWithOther::Chosen() {
  if (OtherChosen()) {
    if (boxShown_) return;  // chosen again: the box keeps its text
    core::CoolEdit({.startText = "",
                    .x = options_.left,
                    .y = options_.y + kBoxGap,
                    .width = options_.width,
                    .id = options_.boxId,
                    .group = parent_});
    boxShown_ = true;
  } else if (boxShown_) {
    // Leaving "Other" discards the typed text; choosing it again opens an empty box.
    core::CoolEdit_Destroy(options_.boxId);
    boxShown_ = false;
  }
}

void ListWithOther::Clear() {
  core::ClearListValue(options_.name);
  // The box can already be gone from the registry while boxShown_ is still true, so its handle is
  // checked before it is destroyed.
  if (boxShown_ && core::CoolEdit_GetHandle(options_.boxId)) core::CoolEdit_Destroy(options_.boxId);
  boxShown_ = false;
}

void PersonChooser::Make(platform::DisplayObject parent, PersonChooserOptions options) {
  options_ = std::move(options);
  parent_ = std::move(parent);
  platform::DisplayObject radios = platform::NewGroup();
  parent_.Insert(radios);
  double x = 30;
  for (size_t i = 0; i < options_.options.size(); ++i) {
    // Codes count from 1 in option order, so reordering the options changes what Code() returns
    // for each of them.
    int code = static_cast<int>(i) + 1;
    platform::Switch radio = core::CreateRadioButton({.left = x,
                                                      .top = options_.top - 21,
                                                      .id = std::to_string(code),
                                                      .initState = code == options_.start ? 1 : 0,
                                                      .onSwitch = [this, code](const core::SwitchEvent& e) {
                                                        // A radio going off also sends an event; acting only
                                                        // on the one going on keeps the new choice from
                                                        // being overwritten.
                                                        if (e.isOn) Choose(code);
                                                      }});
    radios.Insert(radio.View());
    platform::DisplayObject caption =
        platform::NewText({.text = options_.options[i].caption, .font = "Arial", .size = 15, .color = theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(x + 48, options_.top);
    radios.Insert(caption);
    // The next button starts after this caption: one 100 wide moves x from 30 to 214.
    x += 48 + caption.Width() + 36;
  }
  // Shows the starting option's field directly, without relying on a switch event from the radio
  // created already on.
  Choose(options_.start);
}

Person PersonChooser::Kind() const {
  // A code of 0 becomes a huge index after the cast, so it fails the range test like one past the
  // end and gives None.
  size_t i = static_cast<size_t>(code_ - 1);
  return i < options_.options.size() ? options_.options[i].kind : Person::None;
}

bool PersonChooser::Chosen() const { return ChosenValue() != "0"; }

std::string PersonChooser::ChosenValue() const {
  std::string field = Kind() == Person::Staff      ? options_.staffField
                      : Kind() == Person::Resident ? options_.residentField
                                                   : "";
  // Myself, Other and None have no list to read, so they end here with "0".
  if (field.empty()) return "0";
  std::string v = core::GetListValue(field, "0").Text();
  return v.empty() ? "0" : v;
}

std::string PersonChooser::ChosenText() const {
  std::string field = Kind() == Person::Staff ? options_.staffField : options_.residentField;
  return core::GetListText(field, "").Text();
}

std::string PersonChooser::OtherText() const {
  return Kind() == Person::Other && core::CoolEdit_GetHandle(options_.otherField)
             ? core::CoolEdit_GetText(options_.otherField)
             : std::string();
}

void PersonChooser::Clear() {
  // Both lists are cleared whatever the current kind is, and names left empty in the options are
  // skipped. The radios and code_ stay as they are.
  for (const auto& name : {options_.staffField, options_.residentField})
    if (!name.empty()) core::ClearListValue(name);
  if (!options_.otherField.empty() && core::CoolEdit_GetHandle(options_.otherField))
    core::CoolEdit_Destroy(options_.otherField);
  shown_.Remove();
}

void PersonChooser::Choose(int code) {
  // What the option before showed goes, with the value chosen in it.
  Clear();
  // Must be set before the switch below, because Kind() works from code_.
  code_ = code;
  // Everything the option shows goes into this one group, so Clear() can take it away in a single
  // step.
  shown_ = platform::NewGroup();
  parent_.Insert(shown_);
  double y = options_.top + 50;
  switch (Kind()) {
    case Person::None:
      break;
    case Person::Myself: {
      // 30 is the left edge the other fields use, and 200 is half the width of 400.
      platform::DisplayObject box = platform::NewRect(30 + 200, y, 400, 32);
      box.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
      shown_.Insert(box);
      platform::DisplayObject name = platform::NewText(
          {.text = core::State().StaffName.Text(), .font = "Arial", .size = 15, .color = theme::kInk});
      name.SetAnchor(0, 0.5).SetPosition(40, y);
      shown_.Insert(name);
      break;
    }
    case Person::Staff:
    case Person::Resident: {
      bool staff = Kind() == Person::Staff;
      const std::string& field = staff ? options_.staffField : options_.residentField;
      // The lists pointer is followed unchecked, so it must be set, and must outlive the chooser,
      // whenever a staff or resident option is offered.
      const core::ChoiceList& list = staff ? options_.lists->staff : options_.lists->residents;
      platform::DisplayObject drop = ListField(field, list, 30, y, 400, nullptr);
      if (staff && !options_.presetStaff.empty()) {
        // The preset is applied again each time the staff option is chosen, since the list is
        // rebuilt. Text that is no number, or a number not in the list, leaves nothing chosen.
        auto wanted = platform::ParseNumber(options_.presetStaff);
        std::string text = wanted ? TextOfValue(list, *wanted) : "";
        if (!text.empty())
          for (const auto& row : list)
            if (row[1].Text() == text && platform::ParseNumber(row[0].Text()) == wanted) {
              drop.Insert(core::SetListValue({.name = field, .value = row[0], .text = text, .x = 30, .y = y}));
              break;
            }
      }
      shown_.Insert(drop);
      break;
    }
    case Person::Other:
      core::CoolEdit({.startText = "", .x = 30, .y = y - 15, .width = 400, .id = options_.otherField, .group = shown_});
      break;
  }
}

}  // namespace incidents
