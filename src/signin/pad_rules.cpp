/*
 * Makes the choices that sign-in screens share: which scene suits a PIN length, whether the
 * session's site is a demonstration site, and how a scene is opened. SitePinLength gives 4 or 6,
 * which PinPadScene and ChangePinScene turn into a scene name that SwitchScene can open. Both
 * hints take their PINs and phone number from the configuration.
 */
#include "signin/pad_rules.h"

#include <vector>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace signin {
namespace {

constexpr const char* kDemonstrationSite = "SITQRVMPLK47";

// "6073" as "6 0 7 3".
std::string Spaced(const std::string& pin) {
  std::string out;
  for (char c : pin) {
    if (!out.empty()) out += ' ';
    out += c;
  }
  return out;
}

// The demonstration PINs joined: `firstJoin` after the first, " or " after the others.
std::string DemonstrationPins(const std::string& firstJoin) {
  std::vector<std::string> pins = core::split(core::GetConfig().demoPins, ";");
  std::string text;
  for (size_t i = 0; i < pins.size(); ++i) {
    // Only the second PIN is preceded by firstJoin: "6073;1425" with " or   " gives "6 0 7 3 or
    // 1 4 2 5".
    if (i == 1) text += firstJoin;
    if (i > 1) text += " or ";
    text += Spaced(pins[i]);
  }
  return text;
}

}  // namespace

// Every count other than 6 gives the plain "login" pad.
std::string PinPadScene(int digits) { return digits == 6 ? "login6" : "login"; }
std::string ChangePinScene(int digits) { return digits == 6 ? "changePin6" : "changePin"; }

int SitePinLength() { return core::Is(core::State().PinLength, 6) ? 6 : 4; }

void SwitchScene(const std::string& name, const std::string& effect, double time, platform::Params params) {
  if (!platform::IsSceneRegistered(name)) {
    // Holds are released only on this path, before LoadScreen runs; a registered scene is opened
    // with the holds left as they are.
    core::ReleaseAllHolds();
    core::LoadScreen(name);
    return;
  }
  platform::GotoScene(name, {.effect = platform::EffectNamed(effect), .time = time, .params = std::move(params)});
}

bool OnDemonstrationSite() { return core::State().SiteCode.Text() == kDemonstrationSite; }
// This site's code comes from the configuration, while the other check compares with a constant of
// this file.
bool OnAdminDemonstrationSite() { return core::State().SiteCode.Text() == core::GetConfig().adminDemoSiteCode; }

void ShowDemonstrationAlert() {
  core::ShowSimpleAlert("Demonstration Site",
                        "You are using the demonstration site.  Please use pin numbers " + DemonstrationPins(" or   ") +
                            ". If you need help please contact Tendwick on " + core::GetConfig().supportPhone + ".");
}

void ShowAdminDemonstrationAlert() {
  core::ShowSimpleAlert("Demonstration Site",
                        "You are using the demonstration site.  Please use pin numbers " + DemonstrationPins(" or  ") +
                            ". The password is " + core::GetConfig().demoAdminPassword +
                            ". If you need help please contact Tendwick on " + core::GetConfig().supportPhone + ".");
}

bool EnsureReleaseNotesFile() {
  // False tells the caller that the file was missing on this call, even though it is created
  // before returning.
  if (platform::FileExists("updatePopup.txt", platform::Folder::Documents)) return true;
  platform::WriteFile("updatePopup.txt", platform::Folder::Documents, "");
  return false;
}

}  // namespace signin
