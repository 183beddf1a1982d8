#pragma once
// What the sign-in screens decide alike: the pad of each PIN length and its
// twin screens, opening a screen directly (without a back entry) by name,
// the demonstration-site hints, and the release-notes file.
#include <string>

#include "platform/value.h"

namespace signin {

// The pad of each length, and its twin screens.
std::string PinPadScene(int digits);     // login, login6
std::string ChangePinScene(int digits);  // changePin, changePin6
// The site's PIN length: 6 when PinLength reads 6, else 4.
int SitePinLength();

// Changes straight to a scene, without a back entry and past the guard;
// for a name that no screen is registered under, the screen-not-available
// alert as LoadScreen gives it.
void SwitchScene(const std::string& name, const std::string& effect, double time, platform::Params params = nullptr);

// The demonstration sites and the hints shown there.
bool OnDemonstrationSite();       // the sign-in pads' and face terminals' site
bool OnAdminDemonstrationSite();  // the administration pad's site
void ShowDemonstrationAlert();
void ShowAdminDemonstrationAlert();

// Makes sure the release-notes file exists, creating it empty; true when
// it was there.
bool EnsureReleaseNotesFile();

}  // namespace signin
