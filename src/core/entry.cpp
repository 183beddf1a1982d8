/*
 * Wires the process-wide listeners and decides when the client starts again from the splash scene.
 * Suspend stamps the time and pauses the transitions; Resume reads that stamp and either carries
 * on or schedules a restart. The Entry object owns the guards and the restart timer. InstallEntry
 * comes before OpenFirstScreen, so that failures and keys are heard from the first scene on.
 */
#include "core/entry.h"

#include "core/navigation/navigation.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/modal_list.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace core {
namespace {

struct Entry {
  platform::Lifetime life;
  platform::TimerHandle pendingRestart;
};
Entry& E() {
  static Entry e;
  return e;
}

void UncaughtFailure(const platform::Failure& failure) {
  auto problem = platform::MakeParams({{"eventError", failure.message + "###: " + failure.trace},
                                       {"httpWork", 0},
                                       {"callType", ""},
                                       {"screen", GetCurrentScreen()}});
  // With multiRecordContext set, the failure goes out as a scene event and the screen stays;
  // otherwise the problem scene takes over.
  if (State().multiRecordContext) {
    platform::DispatchSceneEvent("handleSoftwareError", problem);
    return;
  }
  platform::RemoveHiddenScenes();
  platform::GotoScene("problem", {.effect = platform::Effect::SlideLeft, .time = 800, .params = problem});
}

void Suspend() {
  // A restart still waiting from an earlier resume must not fire while suspended.
  platform::Cancel(E().pendingRestart);
  platform::PauseAllTransitions();
  State().SuspensionTime = SuspensionStamp();
  if (Is(State().CameraLoaded, 1)) State().CameraLoaded = platform::Value();
}

void Resume() {
  auto& s = State();
  if (Is(s.CameraLoaded, 1)) s.CameraLoaded = platform::Value();
  double minutes = DateDiffMins(s.SuspensionTime.Text());
  // Away for 4 minutes, the screen carries on where it paused; after 6 it goes on to the steps
  // below.
  if (minutes <= 5) {
    platform::ResumeAllTransitions();
    return;
  }
  s.SuspensionTime = platform::Value();
  platform::CancelAllTransitions();
  if (s.PageLoaded.Text() == "firstPage") return;
  platform::RemoveHiddenScenes();
  // Holds taken by the abandoned screen would otherwise stay and block the new one.
  ReleaseAllHolds();
  E().pendingRestart = platform::After(E().life.guard(), 0, [] {
    E().pendingRestart = platform::TimerHandle();
    platform::GotoScene("splash", {.effect = platform::Effect::Fade, .time = 1});
  });
}

}  // namespace

void InstallEntry() {
  platform::SetBackgroundColor(theme::kPage);
  InstallModalListOpener();
  platform::SetUncaughtFailureListener(UncaughtFailure);
  // The hardware back key (Escape on a keyboard) steps back as the header's
  // arrow does, under the same guards.
  platform::AddKeyListener(E().life.guard(), [](const std::string& key, bool down) {
    if (key != "back" || down) return false;
    if (State().OverlayShow.Truthy()) return false;
    return GoBack();
  });
  platform::OnSystemEvent(E().life.guard(), [](const std::string& event) {
    if (event == "applicationSuspend") Suspend();
    if (event == "applicationResume") Resume();
  });
}

platform::Guard ProcessGuard() { return E().life.guard(); }

void OpenFirstScreen() {
  auto& s = State();
  if (s.MainLoaded.Truthy()) return;
  s.MainLoaded = 1;
  platform::GotoScene("splash", {.effect = platform::Effect::Fade, .time = 1500});
}

}  // namespace core
