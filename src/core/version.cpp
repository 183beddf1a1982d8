#include "core/version.h"

namespace core {
const char* BuildDescription() { return "Tendwick Mobile 1.0.0.9"; }
}  // namespace core
