/*
 * Connects a host screen with the administration menu through session state. The tab opens the
 * menu as an overlay; the menu leaves its choice in the state and closes, and the host's call to
 * DispatchAdminMenuChoice then picks it up. The choice is marked as used before the next screen
 * opens, so it is acted on once.
 */
#include "admin/admin_menu_host.h"

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "platform/scene.h"

namespace admin {
using namespace core;

platform::DisplayObject AdminMenuTab(std::function<bool()> mayOpen) {
  platform::DisplayObject tab = platform::NewImage("Images/showAdminSections.png");
  tab.SetAnchor(0, 0.5).SetPosition(0, 384);
  tab.OnTouch([mayOpen = std::move(mayOpen)](const platform::TouchEvent& e) {
    // Touches are consumed even when the menu may not open.
    if (e.phase != platform::TouchPhase::Ended || State().OverlayShow.Truthy()) return true;
    if (mayOpen && !mayOpen()) return true;
    OpenAdminMenu();
    return true;
  });
  return tab;
}

void OpenAdminMenu() { OverlayShow("adminOverlay", "fromLeft"); }

void DispatchAdminMenuChoice(const AdminMenuHost& host) {
  auto& s = State();
  // Cleared before the check for a choice; left set after a plain close, it would keep the tab
  // from opening the menu again.
  s.OverlayShow = false;
  if (!Is(s.RecordsChanged, 2)) return;
  s.RecordsChanged = 0;
  // The host's content goes before any change of scene, whichever branch below is taken.
  if (host.removeView) host.removeView();
  std::string screen = s.AdminLoadScreen.Text();
  if (screen != "JumpPage") {
    LoadScreen(screen, {.effect = "slideLeft"});
    return;
  }
  Params params = platform::MakeParams({{"paramData1", s.AdminLoadParams}});
  if (host.jump == JumpVariant::Load) {
    LoadScreen("JumpPage", {.effect = "slideLeft", .params = params, .time = 0, .skipPush = true});
    return;
  }
  // Being on the jump page already, a direct change would name the current scene as its own
  // target.
  if (platform::CurrentSceneName() == "JumpPage") {
    // The jump page is entered anew for its new keyword, through the
    // pass-through screen.
    auto options = platform::MakeParams({{"effect", "none"}, {"time", 0}, {"params", params}});
    platform::GotoScene("emptyScene",
                        {.effect = platform::Effect::None,
                         .time = 0,
                         .params = platform::MakeParams({{"screenName", "JumpPage"}, {"options", options}})});
    return;
  }
  platform::GotoScene("JumpPage", {.effect = platform::Effect::None, .time = 0, .params = params});
}

}  // namespace admin
