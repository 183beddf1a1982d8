/*
 * Draws drop-down fields and keeps what each one holds in a single registry, looked up by name. A
 * tap on a SuperDropDown field sends a request to the installed opener, and the row picked comes
 * back through Choose, which swaps the field's label and writes the entry that GetListValue,
 * GetListText and GetListIndex read. SetListValue writes the same entry from program code. The
 * field has to exist before SetListValue can store anything under its name, since SuperDropDown
 * alone adds entries.
 */
#include "core/toolkit/named_dropdowns.h"

#include <algorithm>
#include <memory>

#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr const char* kIcon = "Images/dropDownIcon2.png";
// What a box keeps of its width beside its chosen text: the text's margin
// and the icon at its right end.
constexpr double kChoiceRoomTaken = 44;

// `lbValue` is kept so that the next choice can take the old label off the screen. `rowID` is
// filled by a choice in the picker and emptied by SetListValue.
struct ListValueEntry {
  std::string name;
  Value value;
  DisplayObject lbValue;
  Value lbText;
  Value rowID;
  double width = 0;  // the field's box, which its chosen text keeps within
};

// Entries stay in the order they were made, and First relies on that order to find the oldest.
struct DropdownRegistry {
  std::vector<ListValueEntry> entries;
  ModalListOpener opener;
};
DropdownRegistry& Dropdowns() {
  static DropdownRegistry r;
  return r;
}

// The oldest entry of the name answers for it.
ListValueEntry* First(const std::string& name) {
  // The pointer returned leads into the vector, so it must not be used after an entry has been
  // added or erased.
  for (auto& e : Dropdowns().entries)
    if (e.name == name) return &e;
  return nullptr;
}

// Takes the labels off the screen but leaves the entries and their values, so callers run it
// before they store a new label over the old handle.
void RemoveLabels(const std::string& name) {
  for (auto& e : Dropdowns().entries)
    if (e.name == name) e.lbValue.Remove();
}

// The chosen text inside its box, clear of the icon at the box's right end:
// a text longer than the room is squeezed across to fit.
DisplayObject ChoiceLabel(const std::string& text, double left, double y, double size, double boxWidth) {
  DisplayObject label = StandardLabel({.text = text, .size = size});
  double w = label.Width();
  const double room = boxWidth - kChoiceRoomTaken;
  // A width of 0 means the box is not known, and a box of 44 or less has no room; both leave the
  // text at its natural width. With a box of 200 the room is 156, so a text 180 wide is squeezed
  // to 156 and centred at left + 10 + 78.
  if (boxWidth > 0 && room > 0) {
    ResizeLabelForMaxWidth(label, room);
    // `w` was measured before the squeeze, so it is capped to the same room or the label would be
    // centred too far right.
    w = std::min(w, room);
  }
  label.SetPosition(left + 10 + w / 2, y);
  return label;
}

// The icon centred on y with its right edge at `right`.
DisplayObject Icon(double right, double y) {
  DisplayObject icon = platform::NewImage(kIcon);
  icon.SetPosition(right - icon.Width() / 2, y);
  return icon;
}

DisplayObject Caption(const std::string& text, double left, double y, double size, const char* font, Color colour) {
  DisplayObject caption = platform::NewText({.text = text, .font = font, .size = size, .color = colour});
  // Leaves 5 units between caption and box: with `left` 300 and a caption 80 wide the centre is
  // 255, and the text ends at 295.
  caption.SetPosition(left - 5 - caption.Width() / 2, y);
  return caption;
}

// `iconShift` moves the icon's right edge past the box's: 0 keeps them flush. An empty `caption`
// handle means no caption is added.
DisplayObject ComboBox(const ComboBoxOptions& o, double iconShift, const DisplayObject& caption) {
  DisplayObject group = platform::NewGroup();
  DisplayObject box = platform::NewRect(o.left + o.width / 2, o.y, o.width, 26);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  box.SetTouchSize(theme::kTouchTarget);
  if (o.listener) box.OnTouch(o.listener);
  group.Insert(box);
  group.Insert(Icon(o.left + o.width + iconShift, o.y));
  if (caption) group.Insert(caption);
  return group;
}

// Held in shared ownership because taps and choices arrive long after SuperDropDown has returned.
struct Field {
  SuperDropDownOptions o;
  DisplayObject group;
};

// The old label goes first, because storing the new one overwrites the handle needed to remove it.
void Choose(const std::shared_ptr<Field>& field, const ListRowParams& row) {
  const SuperDropDownOptions& o = field->o;
  RemoveLabels(o.name);
  DisplayObject label = ChoiceLabel(row.text.Text(), o.left, o.y, o.fontSize, o.width);
  // After ClearListValue there may be no entry left; the text then still appears in the field, but
  // nothing is stored.
  if (ListValueEntry* e = First(o.name)) {
    e->value = row.value;
    e->lbValue = label;
    e->lbText = row.text;
    e->rowID = row.index;
  }
  field->group.Insert(label);
  // Runs after the entry is written, so the callback can already read the new choice with
  // GetListValue.
  if (o.selectFunction) o.selectFunction(o.name, o.left, o.y);
  if (o.customClose) {
    // No touch is at hand here, so the callback gets a made-up event with just its phase set.
    o.customClose(TouchEvent{.phase = TouchPhase::Ended});
  } else {
    SuperDDRemoveListBox();
  }
}

}  // namespace

void SetModalListOpener(ModalListOpener opener) { Dropdowns().opener = std::move(opener); }

void FunctionsShowModalListView(const ModalListRequest& request) {
  // Without an opener the request is dropped and its selection listener is not called.
  if (Dropdowns().opener) Dropdowns().opener(request);
}

DisplayObject CreateComboBoxDropDown(const ComboBoxOptions& o) {
  DisplayObject caption;
  if (o.showLab) caption = Caption(o.label, o.left, o.y, 15, "arial.ttf", platform::colors::kBlack);
  return ComboBox(o, 0, caption);
}

DisplayObject CreateComboBoxDropDownLarge(const ComboBoxOptions& o) {
  DisplayObject caption;
  // Here the label's own text decides whether there is a caption; `showLab` is not read.
  if (!o.label.empty())
    caption = Caption(o.label, o.left, o.y, 16, o.bold ? "arialbd.ttf" : "arial.ttf", theme::kCaptionInk);
  return ComboBox(o, 4, caption);
}

DisplayObject SuperDropDown(const SuperDropDownOptions& options) {
  auto field = std::make_shared<Field>();
  field->o = options;
  // The defaults below go into the field's own copy, so Choose later draws with the same font size
  // as was settled here.
  SuperDropDownOptions& o = field->o;
  if (o.direction.empty()) o.direction = "down";
  if (o.boxHeight <= 0) o.boxHeight = 26;
  if (o.fontSize <= 0) o.fontSize = 14;
  DisplayObject box = platform::NewRoundedRect(o.left + o.width / 2, o.y, o.width, o.boxHeight, 6);
  box.SetFill(platform::colors::kWhite).SetStroke(OnWhiteBackground() ? theme::kBoxLine : platform::colors::kWhite, 2);
  // With `customSelect` the picker is not opened from here. The entry is still added below, so
  // SetListValue can fill the field.
  if (o.customSelect) {
    box.SetTouchSize(theme::kTouchTarget);
    box.OnTouch(o.customSelect);
  } else {
    // The listener owns the field; the group is held weakly through it.
    box.SetTouchSize(theme::kTouchTarget);
    box.OnTouch([field](const TouchEvent& e) {
      // Earlier phases are answered with true but open nothing, so one tap makes one request.
      if (e.phase != TouchPhase::Ended) return true;
      // The request may outlast the field; a weak pointer keeps the picker from holding the field
      // alive, and a late choice is ignored.
      std::weak_ptr<Field> weak = field;
      // The request is built at the tap, so the start value is the choice held at that moment.
      FunctionsShowModalListView({.owner = field->group.guard(),
                                  .list = field->o.sharedList ? *field->o.sharedList : field->o.list,
                                  .title = field->o.modalTitle,
                                  .startValue = GetListValue(field->o.name),
                                  .selectionListener = [weak](const ListRowParams& row) {
                                    if (auto f = weak.lock()) Choose(f, row);
                                  }});
      return true;
    });
  }
  DisplayObject group = platform::NewGroup();
  field->group = group;
  group.Insert(box);
  group.Insert(Icon(o.left + o.width + 4, o.y));
  // The width is stored because SetListValue is given none and needs it to fit its text.
  Dropdowns().entries.push_back({.name = o.name, .width = o.width});
  return group;
}

DisplayObject SetListValue(const ListValueOptions& o) {
  RemoveLabels(o.name);
  ListValueEntry* known = First(o.name);
  // `known` is still valid here, as RemoveLabels changes no vector. Without an entry the width is
  // 0 and the text is not squeezed.
  DisplayObject label = ChoiceLabel(o.text, o.x, o.y, o.fontSize > 0 ? o.fontSize : 14, known ? known->width : 0);
  if (ListValueEntry* e = known) {
    e->value = o.value;
    e->lbValue = label;
    e->lbText = o.text;
    // A value set by the program comes from no row, so a position left from an earlier choice must
    // not survive.
    e->rowID = Value();
  }
  SuperDDRemoveListBox();
  return label;
}

Value GetListValue(const std::string& name, const Value& def) {
  ListValueEntry* e = First(name);
  // A field in which nothing has been chosen yet has an entry with an empty value, and so also
  // gives `def`.
  if (!e || e->value.IsEmpty() || e->value.Text().empty()) return def;
  return e->value;
}

Value GetListText(const std::string& name, const Value& def) {
  ListValueEntry* e = First(name);
  if (!e || e->lbText.IsEmpty()) return def;
  return e->lbText;
}

Value GetListIndex(const std::string& name, const Value& def) {
  ListValueEntry* e = First(name);
  if (!e || e->rowID.IsEmpty()) return def;
  return e->rowID;
}

void ClearListValue(const std::string& name) {
  // Must come before the erase, which drops the handles through which the labels are reached.
  RemoveLabels(name);
  std::erase_if(Dropdowns().entries, [&](const ListValueEntry& e) { return e.name == name; });
}

void SuperDDRemoveListBox() {}

}  // namespace core
