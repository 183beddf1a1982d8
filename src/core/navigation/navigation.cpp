/*
 * Opens screens and overlays by name and keeps the back stack that GoBack walks. LoadScreen is the
 * common path: it refuses first, then resets the state of the screen, pushes an entry unless told
 * not to, and switches the scene. GoBack and the password gate both go through it with skipPush.
 * The external-site functions swap the staff and site identity held in the session with a copy
 * kept here.
 */
#include "core/navigation/navigation.h"

#include <cstdio>
#include <set>

#include "core/developer.h"
#include "core/state/hold.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace core {
namespace {

// What outlasts a single call: the other site's identity, set aside by StoreExternalSiteUser for
// RestoreExternalSiteUser, and the back arrow that ClearBackHistory removes.
struct Kept {
  Value siteGuid;
  Value staffIndex;
  Value externalClient;
  platform::DisplayObject backArrow;
};
Kept& K() {
  static Kept k;
  return k;
}

platform::GotoOptions Goto(const std::string& effect, double time, Params params) {
  return {.effect = platform::EffectNamed(effect), .time = time, .params = std::move(params)};
}

}  // namespace

// Names are compared exactly, case included, so a new or renamed screen gets the normal page
// colour until it is listed here.
platform::Color ScreenBackground(const std::string& name) {
  static const std::set<std::string> grey = {"login",
                                             "login6",
                                             "loginFace",
                                             "loginFace6New",
                                             "home2",
                                             "carePlan",
                                             "carePlan_Summary",
                                             "dayCentreCheckIn",
                                             "medicalVisit",
                                             "handover",
                                             "handoverNote",
                                             "maintenanceLogIssue",
                                             "residentSelectImages2",
                                             "activities",
                                             "fluid3",
                                             "news2",
                                             "MyInduction",
                                             "staff2",
                                             "careManagerMenu2",
                                             "kitchenMenu2",
                                             "staffMessages",
                                             "siteSelector"};
  return grey.count(name) ? theme::kPageGrey : theme::kPage;
}

void LoadScreen(const std::string& name, const LoadOptions& options) {
  auto& s = State();
  // Leaves without an alert, unlike the refusal of an unknown name below.
  if (s.HaltNav.Truthy()) return;
  if (!platform::IsSceneRegistered(name) || !SceneMayOpen(name)) {
    // Server menus can name any screen: say so and stay.
    std::fprintf(stderr, "LoadScreen: no screen is called \"%s\"\n", name.c_str());
    ShowSimpleAlert("Screen Not Available", "This screen (" + name + ") is not available on this device.");
    return;
  }
  // The state is touched only from here on, after both refusals, so a load that is turned away
  // leaves the showing screen's parameters and the back stack as they were.
  s.CameraLoaded = Value();
  s.RefList = "";
  TakeOpeningHold();
  // The session gets an empty table when no parameters were given, so readers of Params need no
  // null check; the back entry and the scene get the pointer as it came, which may be null.
  s.Params = options.params ? options.params : std::make_shared<platform::Table>();
  if (!options.skipPush) PushBackEntry(name, options.params);
  platform::SetBackgroundColor(ScreenBackground(name));
  if (!options.emptyScene) {
    // Asked before the switch, since afterwards the current name may already be the new one.
    bool alreadyShowing = platform::CurrentSceneName() == name;
    platform::GotoScene(name, Goto(options.effect, options.time, options.params));
    // The screen showing is not built again, so nothing would clear the guard.
    if (alreadyShowing) ReleaseAllHolds();
    return;
  }
  // The target's own effect, time and parameters travel inside "options" for the pass-through
  // scene to use, while the move to that scene itself takes no time.
  auto inner = platform::MakeParams({{"effect", options.effect}, {"time", options.time}});
  if (options.params) inner->insert_or_assign("params", Value(options.params));
  platform::GotoScene("emptyScene",
                      Goto("slideLeft", 0, platform::MakeParams({{"screenName", name}, {"options", inner}})));
}

void LoadScreenPassword(const std::string& name, const std::string& effect, Params params, double time) {
  // The effect and time given are those of the protected screen and are only passed along; the
  // gate itself slides in over 300 ms. It gets no back entry, so stepping back does not lead to
  // the password again.
  auto table = platform::MakeParams({{"Location", name}, {"effect", effect}, {"timeAmount", time}});
  if (params) table->insert_or_assign("params", Value(std::move(params)));
  LoadScreen("passwordCheck", {.effect = "slideLeft", .params = table, .time = 300, .skipPush = true});
}

void OverlayShow(const std::string& name, const std::string& effect, Params params) {
  State().OverlayShow = true;
  // The initialiser of a static runs once, so the hook is set with the first overlay and not
  // again.
  static bool hooked = [] {
    platform::SetOverlayEndedHook([](const std::string&) { RestoreLeaveCheckAfterOverlay(); });
    return true;
  }();
  (void)hooked;
  // A replaced overlay gives its saved check back as it ends.
  SaveLeaveCheckForOverlay();
  if (!SceneMayOpen(name) || !platform::ShowOverlay(name, Goto(effect, 250, std::move(params)))) {
    // Undoes the two steps above, as an overlay that never showed cannot end and so would not run
    // the hook.
    RestoreLeaveCheckAfterOverlay();
    State().OverlayShow = false;
    ShowSimpleAlert("Screen Not Available", "This screen (" + name + ") is not available on this device.");
  }
}

bool CloseOverlay(const platform::TouchEvent& event) {
  if (event.phase == platform::TouchPhase::Ended && !State().NetworkCallOn.Truthy()) {
    platform::HideOverlay(platform::Effect::Fade, 250);
    State().OverlayShow = false;
  }
  return true;
}

bool GoBack(const platform::TouchEvent* event) {
  auto& s = State();
  // LoadScreen tests HaltNav too, but only after the entry has been popped below; without this
  // test a refused load would leave the stack one screen short.
  if (s.HaltNav.Truthy() || s.NetworkCallOn.Truthy()) return false;
  if (event && event->phase != platform::TouchPhase::Ended) return false;
  if (s.LoadStarting.NumberOr(0) != 0) return false;
  auto& stack = s.BackStructure;
  if (stack.size() < 2) return false;
  // With A, B, C on the stack, C is popped and B loaded. B is then the top already, hence
  // skipPush: a second B would make the next step back open B again.
  BackEntry previous = stack[stack.size() - 2];
  PopBackEntry();
  LoadScreen(previous.ScreenName, {.effect = "slideRight", .params = previous.params, .skipPush = true});
  return true;
}

std::string GetPreviousScreen() {
  auto& stack = State().BackStructure;
  return stack.size() < 2 ? "" : stack[stack.size() - 2].ScreenName;
}

// A stack of one entry gives "", not the name of that entry, just as in GetPreviousScreen.
std::string GetCurrentScreen() {
  auto& stack = State().BackStructure;
  return stack.size() < 2 ? "" : stack.back().ScreenName;
}

void PushBackEntry(const std::string& name, Params params) {
  // An empty name is stored as "nil", and the entry also records the resident chosen at the time
  // of the push.
  State().BackStructure.push_back({name.empty() ? "nil" : name, std::move(params), State().ClientID});
}

void PopBackEntry() {
  auto& stack = State().BackStructure;
  if (stack.empty()) return;
  stack.pop_back();
}

void InitBackTable() { State().BackStructure.clear(); }

void ClearBackHistory(const std::string& seed) {
  InitBackTable();
  K().backArrow.Remove();
  if (!seed.empty()) PushBackEntry(seed, nullptr);
}

void SetLatestBackArrow(platform::DisplayObject arrow) { K().backArrow = std::move(arrow); }

void StoreExternalSiteUser() {
  auto& s = State();
  if (s.SiteGUID.Text().empty()) return;
  // The copies must be taken before the reset overwrites the session, and the reset is told to
  // keep them, since by default it blanks two of them.
  K().siteGuid = s.SiteGUID;
  K().staffIndex = s.StaffIndex;
  K().externalClient = s.ExternalClient;
  ResetExternalSiteUser(true);
}

void ResetExternalSiteUser(bool keep) {
  auto& s = State();
  s.SiteGUID = s.StoredSiteGUID;
  if (!keep) {
    K().staffIndex = "";
    K().siteGuid = "";
  }
  // A stored index above 0 marks a swap in force. With 42 stored, StaffIndex becomes 42 and the
  // store 0, so a second call finds nothing to undo and leaves StaffIndex alone.
  if (s.StoredStaffIndex.NumberOr(0) > 0) {
    s.StaffIndex = s.StoredStaffIndex;
    s.StoredStaffIndex = 0;
    s.ExternalClient = false;
  }
}

void RestoreExternalSiteUser() {
  auto& s = State();
  // Without a kept number there is no one to bring back; ResetExternalSiteUser ensures this by
  // blanking the index unless told to keep it.
  if (!K().staffIndex.Number()) return;
  s.SiteGUID = K().siteGuid;
  // The current index is saved before it is replaced. With 42 in the session and 7 kept,
  // StaffIndex becomes 7 and StoredStaffIndex 42, from which ResetExternalSiteUser can return to
  // 42.
  s.StoredStaffIndex = s.StaffIndex;
  s.StaffIndex = K().staffIndex;
  // The other site's resident is back, so is the flag that undoes the swap.
  s.ExternalClient = K().externalClient.Truthy();
}

}  // namespace core
