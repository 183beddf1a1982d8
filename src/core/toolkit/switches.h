#pragma once
// The toolkit's switch makers: radio buttons and yes/no check boxes drawn
// from two-frame picture sheets, and the platform's on/off switch.
#include <functional>
#include <string>

#include "platform/value.h"
#include "platform/widget_button.h"

namespace core {

// What a switch's listener hears when the user changes it.
struct SwitchEvent {
  std::string id;
  bool isOn = false;
};
using SwitchListener = std::function<void(const SwitchEvent&)>;

struct SwitchMakerOptions {
  double left = 0, top = 0;  // top left corner
  std::string id;
  // Empty starts off; the number or text 1 starts on, 0 off; a flag is
  // taken as it is.
  platform::Value initState;
  SwitchListener onSwitch;
};

// Radio switches are exclusive among the radio switches of one group.
platform::Switch CreateRadioButton(const SwitchMakerOptions& options);
platform::Switch CreateYesNoButton(const SwitchMakerOptions& options);
// One choice of a list of which at most one is made, drawn as a round radio
// as a one-of choice is, but pressed again it is unmade, as a tick box is:
// the list's owner clears the others.
platform::Switch CreateOneOfButton(const SwitchMakerOptions& options);
// Drawn 70 by 70.
platform::Switch CreateYesNoButtonLarge(const SwitchMakerOptions& options);
platform::Switch CreateOnOffButton(const SwitchMakerOptions& options);

// The starting state a switch maker reads from initState.
bool SwitchStartsOn(const platform::Value& initState);

}  // namespace core
