/*
 * Turns a button's action string into a screen change in two steps. ResolveMenuAction only
 * decides, from the button and the site's picture setting, and FollowMenuAction carries the
 * decision out. A screen name is compared with the registered scenes only in the second step, so
 * an outcome of kind Open does not yet mean that the screen exists.
 */
#include "recordmenus/menu_action.h"

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "platform/scene.h"

namespace recordmenus {
using namespace core;
namespace {

MenuOutcome Open(std::string screen, Params params = nullptr) {
  return {.kind = MenuOutcome::Kind::Open, .screen = std::move(screen), .params = std::move(params)};
}

}  // namespace

Params MonitoringPickerParams(const std::string& monType, const std::string& description) {
  return platform::MakeParams({{"MonType", monType}, {"MonDescription", description}});
}

MenuOutcome ResolveMenuAction(const MenuButton& button) {
  if (button.action.empty()) return {.kind = MenuOutcome::Kind::CannotDeal};
  // Fields count from 1: "residentSelect;12;Weight" gives first "residentSelect", second "12" and
  // the description "Weight" in fields[3].
  Row fields(split(button.action, ";"));
  const std::string& first = fields[1];
  const std::string& second = fields[2];
  // These two codes are tested before the image, so they decide for a Custom button as well.
  if (second == "FI") return Open("foodIntake3");
  if (second == "ME") return Open("mealChoice2");
  if (button.image == "Custom") {
    if (first == "Multi Form")
      return Open("customMonitoringMulti", platform::MakeParams({{"CustMonitoringID", second}, {"TryItFirst", 0}}));
    if (first == "Single Form") return Open("residentSelectImages2", MonitoringPickerParams(second, button.caption));
    return {.kind = MenuOutcome::Kind::Nothing};
  }
  if (first == "residentSelect") {
    bool list = Is(State().UsePicturesMobile, 0);
    return Open(list ? "residentSelect" : "residentSelectImages2", MonitoringPickerParams(second, fields[3]));
  }
  return Open(first);
}

void ShowCannotDeal() {
  ShowSimpleAlert("Cannot Deal with this Issue",
                  "You cannot presently deal with this issue on the mobile device.  Use Tendwick Windows instead.");
}

void FollowMenuAction(const MenuButton& button) {
  MenuOutcome outcome = ResolveMenuAction(button);
  if (outcome.kind == MenuOutcome::Kind::Nothing) return;
  // The kind is tested first because a CannotDeal outcome carries no screen name to look up.
  if (outcome.kind == MenuOutcome::Kind::CannotDeal || !platform::IsSceneRegistered(outcome.screen)) {
    ShowCannotDeal();
    return;
  }
  LoadScreen(outcome.screen, {.effect = "slideLeft", .params = outcome.params});
}

}  // namespace recordmenus
