/*
 * Builds text inputs with a common look, filters what typing adds to them and opens a one-line
 * edit popup. The Standard makers turn a centre position into edges through Centred, then make a
 * plain input or, when the options carry a filter, one whose edits pass through FilterEdit.
 * FilterEdit works out what an edit inserted by comparing the text before and after it, so the
 * filtered input needs a handle to itself. ShowSimpleEdit combines a filtered field with two
 * buttons and leaves closing to its listener.
 */
#include "core/toolkit/native_text_fields.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>

#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::DisplayObject;

// Unaccented letters only, so an accented letter typed under a type built on this set is dropped.
constexpr const char* kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kDigits = "0123456789";

template <typename Input>
Input MakeFiltered(platform::TextInputOptions options, CharacterFilter filter) {
  // The filter compares the edited text with what the input held before
  // it, which the input still reports while the edit is being filtered.
  auto self = std::make_shared<platform::TextInput>();
  // Taken out before `options.filter` is replaced, or the caller's own filter would be lost. It
  // runs second, and its result is not checked against the character set again.
  auto own = std::move(options.filter);
  options.filter = [self, filter = std::move(filter), own](const std::string& text) {
    std::string kept = FilterEdit(self->Text(), text, filter);
    return own ? own(kept) : kept;
  };
  // The filter had to be built before the input existed, so it holds an empty shared handle; the
  // assignment after this line points it at the real input.
  Input input(options);
  *self = input;
  return input;
}

// The platform takes the left and top edges. A field centred at 512, 80 that is 500 wide and 27
// high gets left 262 and top 66.5.
platform::TextInputOptions Centred(const NativeInputOptions& o, double height, double fontSize) {
  return {.left = o.x - o.width / 2,
          .top = o.y - height / 2,
          .width = o.width,
          .height = height,
          .text = o.text,
          .font = "arial.ttf",
          .fontSize = fontSize,
          .textColor = theme::kFieldText,
          .hasBackground = true,
          .inputType = o.inputType,
          .onEvent = o.onEvent};
}

// Options without a filter give an input that takes whatever is typed.
platform::TextField NativeField(const NativeInputOptions& o, platform::TextInputOptions options) {
  return o.filter ? NewFilteredField(std::move(options), *o.filter) : platform::TextField(options);
}
platform::TextBox Box(const NativeInputOptions& o, platform::TextInputOptions options) {
  return o.filter ? NewFilteredBox(std::move(options), *o.filter) : platform::TextBox(options);
}

// How often and how long an input that is not yet on show is waited for.
constexpr double kFocusStepMs = 32, kFocusWaitMs = 2000;

// Looks once and, if the input is not yet on show, sets a timer to look again. It ends when the
// input is gone, is on show, or the wait is used up. `waited` adds up the nominal steps of 32 ms,
// so the last look is the one at 2016.
void FocusWhenShown(platform::TextInput input, double waited) {
  if (!input.Exists()) return;
  if (input.IsOnShow()) {
    // Another input that has the keyboard by now keeps it, so someone already typing there is not
    // interrupted.
    if (!input.HasKeyboardFocus() && !platform::FocusedTextField().Exists()) input.SetKeyboardFocus();
    return;
  }
  if (waited >= kFocusWaitMs) return;
  platform::After(input.View().guard(), kFocusStepMs,
                  [input, waited] { FocusWhenShown(input, waited + kFocusStepMs); });
}

}  // namespace

void FocusOnceShown(platform::TextInput input) {
  // Asked for at once, it takes the keyboard from the screen beneath. An
  // overlay is made visible, then set clear to fade in, only after its
  // inputs are made; so the input is looked at again a frame later, not now.
  input.SetKeyboardFocus();
  platform::After(input.View().guard(), kFocusStepMs, [input] { FocusWhenShown(input, kFocusStepMs); });
}

// Returns UTF-8 text in which "£" takes more than one byte, so callers must split it into
// characters, not bytes.
std::string GetAllowedCharactersString(const std::string& type) {
  std::string letters = kLetters, digits = kDigits, both = letters + digits;
  if (type.empty()) return both + " -'.,!£%*@<>?/+=()";
  if (type == "restrict") return both + " ";
  if (type == "restrictPrompt") return both + ": ";
  if (type == "password") return both + " *!£$%^()";
  // There is no minus sign in this set, so a negative number cannot be typed.
  if (type == "number" || type == "pin") return digits;
  if (type == "phone") return digits + " ";
  // The set itself does not limit the number of points; for "decimal" FilterForType adds that
  // rule.
  if (type == "IPnumber" || type == "decimal") return digits + ".";
  if (type == "email") return both + "-@._";
  if (type == "web") return both + "-:/.";
  if (type == "date") return digits + "/";
  if (type == "datetime") return digits + "/:- ";
  if (type == "time") return digits + ":";
  if (type == "letters") return letters + " ";
  if (type == "lettersAndNumbers") return both;
  if (type == "address") return both + " -'.,!";
  // Unknown types end here without an error. So does "freeText" when asked for directly, because
  // its pass-everything rule is in FilterForType.
  return both + " -'.,!£%*@<>?/";
}

CharacterFilter FilterForType(const std::string& type) {
  if (type == "freeText") return {.any = true};
  return {.allowed = GetAllowedCharactersString(type), .onePoint = type == "decimal"};
}

// Finds the inserted stretch between the shared start and the shared end, and filters that alone.
// With digits and one point allowed, "1.5" edited to "1.a25" shares "1." and "5"; of the inserted
// "a2" the "a" is dropped, which leaves "1.25".
std::string FilterEdit(std::string_view before, std::string_view after, const CharacterFilter& filter) {
  if (filter.any) return std::string(after);
  // Compared by whole characters, since a comparison by bytes could cut a multi-byte character in
  // two.
  std::vector<std::string> old = Utf8Characters(before), now = Utf8Characters(after);
  size_t prefix = 0;
  while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
  size_t suffix = 0;
  // Stops where the shared start ends, so no character is counted twice: from "11" to "111" the
  // start takes both old characters, the end takes none, and the third "1" is the insertion.
  while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
         old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
    ++suffix;
  std::vector<std::string> allowed = Utf8Characters(filter.allowed);
  std::set<std::string> set(allowed.begin(), allowed.end());
  // When an edit only deletes, this equals `prefix`, so nothing is filtered.
  size_t insertEnd = now.size() - suffix;
  // Starts true when the untouched text already has a point. A point that the edit replaces is not
  // counted, so another may take its place.
  bool point =
      filter.onePoint && (std::count(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(prefix), ".") > 0 ||
                          std::count(now.begin() + static_cast<std::ptrdiff_t>(insertEnd), now.end(), ".") > 0);
  std::string out;
  for (size_t i = 0; i < now.size(); ++i) {
    const std::string& c = now[i];
    if (i >= prefix && i < insertEnd) {
      // Tested apart from the other rules because a line break is also a control character, which
      // `printable` would drop.
      bool lineBreak = filter.keepLineBreaks && (c == "\n" || c == "\r");
      // The size test leaves multi-byte characters alone. The cast matters where char is signed: a
      // byte of 0x80 or above would be negative and pass for a control character.
      bool control = c.size() == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F);
      bool passes = filter.printable ? !control : set.count(c) > 0;
      if (!lineBreak && !passes) continue;
      // The first point of an insertion is kept and later ones are dropped: "1.2.3" pasted into an
      // empty field becomes "1.23".
      if (filter.onePoint && c == ".") {
        if (point) continue;
        point = true;
      }
    }
    out += c;
  }
  return out;
}

platform::TextField NewFilteredField(platform::TextInputOptions options, const CharacterFilter& filter) {
  return MakeFiltered<platform::TextField>(std::move(options), filter);
}

platform::TextBox NewFilteredBox(platform::TextInputOptions options, const CharacterFilter& filter) {
  // The filter is copied so that the caller's own stays unchanged. No set in the type table holds
  // a line break, so without the flag Enter would have no effect.
  CharacterFilter lines = filter;
  lines.keepLineBreaks = true;
  return MakeFiltered<platform::TextBox>(std::move(options), lines);
}

platform::TextField StandardTextField(const NativeInputOptions& o) {
  double size = o.fontSize > 0 ? o.fontSize : 17;
  // At the default size of 17 the field is 30 high, or 45 on Android, where the extra 15 is added
  // to a height the caller gives as well.
  double height = (o.height > 0 ? o.height : size + 13) + (OnAndroid() ? 15 : 0);
  return NativeField(o, Centred(o, height, size));
}

// Height and font size are fixed, so those options are not read. `inputType` sets the keyboard but
// filters nothing; that takes a `filter`.
platform::TextField StandardNumericField(const NativeInputOptions& o) {
  auto options = Centred(o, OnAndroid() ? 40 : 30, 18);
  options.align = platform::Align::Right;
  return NativeField(o, options);
}

// The height is used as given, plus 10 on Android, so the caller must set it; `fontSize` is not
// read.
platform::TextBox StandardTextBox(const NativeInputOptions& o) {
  return Box(o, Centred(o, o.height + (OnAndroid() ? 10 : 0), 15));
}

platform::TextBox StandardTextBox2(const NativeInputOptions& o) {
  auto options = Centred(o, OnAndroid() ? 45 : 30, 17);
  options.editable = false;
  return Box(o, options);
}

// The listener is handed the popup with each button event, so it can read the field and remove the
// group without keeping either itself.
SimpleEditPopup ShowSimpleEdit(SimpleEditListener listener, const std::string& type, const std::string& defValue) {
  SimpleEditPopup popup;
  popup.group = platform::NewGroup();
  // The field and, under its right end, Cancel and OK stand on one panel
  // laid on the cover; the buttons are large enough for a finger.
  DisplayObject cover = FadeScreen();
  cover.Insert(DialogPanel(542, 122, 620, 152));
  popup.group.Insert(cover);
  DisplayObject frame = platform::NewRect(257 + 255, 80, 510, 45);
  frame.SetFill(platform::Color::Clear()).SetStroke(platform::colors::kBlack, 3);
  popup.group.Insert(frame);
  // At size 14 the field is 27 high, or 42 on Android, and so fits inside the frame's 45.
  // `defValue` is shown unfiltered, even where `type` would not let it be typed.
  popup.field = StandardTextField(
      {.x = 512, .y = 80, .width = 500, .fontSize = 14, .text = defValue, .filter = FilterForType(type)});
  popup.group.Insert(popup.field.View());
  // Each button copies `popup` when it is made, so the group and the field must be set before the
  // first call. `id` is kept as a bare pointer and must therefore be a string literal. Without a
  // listener a touch is answered with true and does nothing else.
  auto button = [&](const char* caption, const char* id, double x) {
    return SmallButton(
        {.text = caption,
         .listener = [listener, id,
                      popup](const platform::TouchEvent& e) { return listener ? listener(e, id, popup) : true; },
         .id = id,
         .x = x,
         .y = 160,
         .width = 96,
         .height = 48});
  };
  popup.group.Insert(button("Cancel", "1", 670));
  popup.group.Insert(button("OK", "2", 780));
  popup.field.SetKeyboardFocus();
  return popup;
}

}  // namespace core
