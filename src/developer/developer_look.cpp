/*
 * Gives screens without a header a way back that does not depend on the back stack being filled,
 * and cuts an address down to its scheme and host.
 */
#include "developer/developer_look.h"

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"

namespace developer {

// With fewer than two entries it loads the splash screen, but not while navigation is halted or a
// network call runs.
void StepBack() {
  if (core::State().BackStructure.size() >= 2) {
    core::GoBack();
    return;
  }
  if (!core::State().HaltNav.Truthy() && !core::State().NetworkCallOn.Truthy())
    core::LoadScreen("splash", {.effect = "slideRight"});
}

platform::DisplayObject WayBack() {
  platform::DisplayObject back = platform::NewImage("Images/backIcon.png");
  back.SetAnchor(0, 0).SetPosition(0, 0);
  back.SetTouchSize(core::theme::kTouchTarget);
  back.OnTouch([](const platform::TouchEvent& e) { return core::CheckAndDoNavigation(e, [] { StepBack(); }); });
  return back;
}

std::string HostOf(const std::string& url) {
  size_t scheme = url.find("://");
  if (scheme == std::string::npos) return "";
  std::string name = url.substr(0, scheme);
  if (name != "http" && name != "https") return "";
  // The search starts past "://", whose own slashes would otherwise end the host at once;
  // "user:pw@host:8443/a" is cut to "user:pw@host:8443".
  size_t end = url.find_first_of("/?#", scheme + 3);
  std::string authority = url.substr(scheme + 3, end == std::string::npos ? std::string::npos : end - scheme - 3);
  // Whatever stands before an "@" is a user name and password.
  if (size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  return name + "://" + authority;
}

}  // namespace developer
