#pragma once
// What the sign-in screens draw alike: the white cards they stand on, the
// brand logo that leads to the administration sign-in, the QR fob button,
// the settings cog, headings, the demonstration-site hints, and opening a
// screen directly (without a back entry) by name.
#include <functional>
#include <string>

#include "core/toolkit/theme.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/value.h"

namespace signin {

// The screens' colours.

// The height a wrapped text needs, with room for one more line break than
// it measures; 0 (its own height) for a text on one line.
double WrappedHeight(const platform::TextOptions& options);
// A white card with a soft shadow, centred on (x, y).
platform::DisplayObject Card(double x, double y, double width, double height);
// A text in Poppins, centred on (x, y); `width` 0 keeps it on one line.
platform::DisplayObject Heading(const std::string& text, double x, double y, double size,
                                platform::Color color = core::theme::kNavy, double width = 0,
                                const std::string& font = "Poppins-SemiBold");
// The brand logo, centred on (x, y), acting on a finished touch.
platform::DisplayObject Logo(double x, double y, std::function<void()> onTouch);
// The QR staff fob button, centred on (x, y).
platform::DisplayObject FobButton(double x, double y, std::function<void()> onTouch);
// The settings cog, centred on (x, y).
platform::DisplayObject Cog(double x, double y, std::function<void()> onTouch);
// A blue text button of the sign-in screens, centred on (x, y).
platform::DisplayObject TextButton(const std::string& caption, double x, double y, double width,
                                   std::function<void()> onTouch);

// The standard header's heading starts at x 140 and its clock at about
// x 340: a long heading is set smaller so that the two never meet.
void FitHeadingBeforeClock(const platform::DisplayObject& header, const std::string& heading);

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
