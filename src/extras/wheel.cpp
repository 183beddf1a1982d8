/*
 * Builds a picker wheel from the caller's options, passed on unchanged.
 */
#include "extras/wheel.h"

namespace core {

platform::PickerWheel NewKitWheel(const platform::PickerWheelOptions& options) {
  return platform::PickerWheel(options);
}

}  // namespace core
