// The scene "template": the empty pattern of a screen, to copy from. It
// takes the screen before it away and frees navigation, and shows only the
// way back.
#include "core/developer.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "developer/developer_look.h"

namespace developer {
namespace {

class ScreenTemplate final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    Ready();
    View().Insert(WayBack());
  }
};

core::DeveloperSceneRegistrar<ScreenTemplate> registrar("template");

}  // namespace
}  // namespace developer
