// The device's medication settings, which the home keeps. The screen asks
// the home for them and shows no form of its own yet: the header and the
// administration menu's tab, through which the administrator goes on.
// Navigation is freed once the home has answered, whatever it said, so
// that the header works without the menu having been opened first.
#include "admin/admin_menu_host.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/stage.h"

namespace admin {
namespace {

using namespace core;

class SettingsThisDevice final : public Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 11, .staffName = State().StaffName.Text(), .hideBack = true}));
    View().Insert(
        PlacedText("Choose what to do next from the ADMIN MENU at the left.", {.x = platform::kCanvasWidth / 2,
                                                                               .y = 220,
                                                                               .size = 20,
                                                                               .font = "Poppins-Medium",
                                                                               .color = theme::kSoftInk,
                                                                               .anchorX = 0.5}));
    View().Insert(AdminMenuTab());
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    State().HaltNav = 1;
    FetchText("GetThisDeviceSettings", {}, [](const std::string&) {});
  }

  void OverlayEnded(const std::string&) override { DispatchAdminMenuChoice({.jump = JumpVariant::Direct}); }
};

platform::SceneRegistrar<SettingsThisDevice> registrar("settingsThisDevice");

}  // namespace
}  // namespace admin
