#include "platform/stage.h"

#include "platform/app_internal.h"
#include "platform/loop_internal.h"

namespace platform {
namespace internal {
void FrameRequested() {}
void AfterAppInit(const AppOptions&) {}
}  // namespace internal
}  // namespace platform
