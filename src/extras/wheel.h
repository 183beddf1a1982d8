#pragma once
// The one picker wheel that the kit's pickers (the date picker wheel, the
// multi-list and time pickers) are drawn with. Every kit picker makes its
// wheel here, so that the wheel's look is decided in one place.
#include "platform/widget_picker.h"

namespace core {

platform::PickerWheel NewKitWheel(const platform::PickerWheelOptions& options);

}  // namespace core
