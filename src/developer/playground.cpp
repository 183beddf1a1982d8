// The scene "playground": the care plan's resident banner alone, for the
// chosen resident, without a page title or icon.
#include "core/developer.h"
#include "core/screen.h"
#include "core/toolkit/resident_header.h"
#include "developer/developer_look.h"

namespace developer {
namespace {

class Playground final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    banner_ = platform::NewGroup();
    View().Insert(banner_);
    View().Insert(WayBack());
    core::CarePlan_Header(banner_);
    Ready();
  }

  platform::DisplayObject banner_;
};

core::DeveloperSceneRegistrar<Playground> registrar("playground");

}  // namespace
}  // namespace developer
