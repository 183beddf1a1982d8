#pragma once
// Moving between screens: opening a screen by name with a parameter table
// and a transition, the back stack, modal overlays, the pass-through screen
// and the password gate, and the identity swap while a resident of another
// site is worked on.
#include <string>

#include "core/state/session.h"
#include "platform/display.h"

namespace core {

struct LoadOptions {
  std::string effect = "fade";
  Params params;
  double time = 50;  // ms
  bool skipPush = false;
  // Passes through "emptyScene" first, so that a screen can be opened anew
  // from itself.
  bool emptyScene = false;
};

// Opens a screen. Refused while another load is under way (HaltNav), and,
// with an alert, for a name that no screen is registered under.
void LoadScreen(const std::string& name, const LoadOptions& options = {});
inline void LoadScreenAfterEmptyScreen(const std::string& name, const LoadOptions& options = {}) {
  LoadScreen(name, options);
}
// Opens a screen through the password gate "passwordCheck".
void LoadScreenPassword(const std::string& name, const std::string& effect = "slideLeft", Params params = nullptr,
                        double time = 800);

// Shows a scene as a modal overlay over the current screen.
void OverlayShow(const std::string& name, const std::string& effect = "fade", Params params = nullptr);
// Touch handler that hides the current overlay on a finished touch while no
// request runs; always claims the touch.
bool CloseOverlay(const platform::TouchEvent& event);
// Steps back one screen; true when it opened one. Without an event it acts
// as for a finished touch.
bool GoBack(const platform::TouchEvent* event = nullptr);

std::string GetPreviousScreen();
std::string GetCurrentScreen();
void PushBackEntry(const std::string& name, Params params);
void PopBackEntry();
void InitBackTable();
// Empties the back stack, removes the latest header's back arrow and, when
// a seed is given, starts the stack again with it.
void ClearBackHistory(const std::string& seed = "");
// The header registers its back arrow here so that ClearBackHistory can
// take it away.
void SetLatestBackArrow(platform::DisplayObject arrow);

// The external-site user swap.
void StoreExternalSiteUser();
void RestoreExternalSiteUser();
void ResetExternalSiteUser(bool keep = false);

// The background colour a screen of this name starts with.
platform::Color ScreenBackground(const std::string& name);

}  // namespace core
