/*
 * The makers differ only in the style, picture sheet and size they pass to Make, which builds the
 * platform switch. Make turns the platform's plain on/off callback into a SwitchEvent that carries
 * the switch's id, so that one listener can serve several switches.
 */
#include "core/toolkit/switches.h"

#include "platform/display.h"

namespace core {
namespace {

// Sheets of two 100 by 100 frames side by side: off, then on.
std::shared_ptr<platform::ImageSheet> Sheet(const std::string& picture) {
  return platform::ImageSheet::Grid(picture, 100, 100, 2);
}

platform::Switch Make(const SwitchMakerOptions& o, platform::SwitchStyle style, const std::string& sheet, double size) {
  // The id and the listener are copied into the callback, which can run long after the caller's
  // options are gone; an unset listener is skipped.
  std::string id = o.id;
  SwitchListener listener = o.onSwitch;
  platform::Switch made({.left = o.left,
                         .top = o.top,
                         .width = size,
                         .height = size,
                         .style = style,
                         .initialState = SwitchStartsOn(o.initState),
                         .sheet = sheet.empty() ? nullptr : Sheet(sheet),
                         .onChange = [id, listener](bool on) {
                           if (listener) listener({.id = id, .isOn = on});
                         }});
  made.View().SetName(o.id);
  return made;
}

}  // namespace

bool SwitchStartsOn(const platform::Value& initState) {
  if (initState.IsEmpty()) return false;
  // Numbers are settled before Truthy: 1 is on and 0 is off, while another number, such as 2, or a
  // value without one falls through to Truthy.
  if (auto n = initState.Number()) {
    if (*n == 1) return true;
    if (*n == 0) return false;
  }
  return initState.Truthy();
}

platform::Switch CreateRadioButton(const SwitchMakerOptions& o) {
  return Make(o, platform::SwitchStyle::Radio, "Images/OptionSheet.png", 0);
}

platform::Switch CreateYesNoButton(const SwitchMakerOptions& o) {
  return Make(o, platform::SwitchStyle::Checkbox, "Images/YesNoSheet.png", 0);
}

platform::Switch CreateOneOfButton(const SwitchMakerOptions& o) {
  return Make(o, platform::SwitchStyle::Checkbox, "Images/OptionSheet.png", 0);
}

platform::Switch CreateYesNoButtonLarge(const SwitchMakerOptions& o) {
  return Make(o, platform::SwitchStyle::Checkbox, "Images/YesNoSheet2.png", 70);
}

platform::Switch CreateOnOffButton(const SwitchMakerOptions& o) { return Make(o, platform::SwitchStyle::OnOff, "", 0); }

}  // namespace core
