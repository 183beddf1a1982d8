// The task navigator: a screen without content of its own that turns a
// task row's record id and task code into the screen that records it.
#include "core/navigation/navigator.h"
#include "core/screen.h"
#include "platform/scene.h"

namespace core {
namespace {

class Navigator final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    params_ = NavigatorParams::From(params);
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) NavigatorStart(guard(), params_, NavigatorHost::Real());
  }

  NavigatorParams params_;
};

platform::SceneRegistrar<Navigator> navigatorRegistrar("navigator");

}  // namespace
}  // namespace core
