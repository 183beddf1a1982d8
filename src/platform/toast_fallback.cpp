// Placeholder until the toast widget lands.
#include <cstdio>

#include "platform/device.h"

namespace platform {
void ShowToast(const std::string& text, double) { std::printf("Toast: %s\n", text.c_str()); }
}  // namespace platform
