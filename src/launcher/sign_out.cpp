/*
 * Signing out runs in two halves: a decision without side effects, then the actions that follow
 * from it. SignOutFacts::Now copies what matters from the shared state, DecideSignOut walks the
 * caller's rules over that copy, and TakeSignOutStep shows the alert or opens the screen for the
 * result. For SignOutHere the caller goes on with SendSignOut, whose callback can lead to
 * ShowSignOutCompleted. The shared state keeps the person's name and index until
 * CompleteSignOutFinish resets them, because both the request and the closing message read them.
 */
#include "launcher/sign_out.h"

#include "core/entry.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "platform/scene.h"

namespace launcher {
using namespace core;
namespace {

// A direct change of screen, with the same alert as LoadScreen gives for a
// screen this device lacks.
void Goto(const std::string& name, const platform::GotoOptions& options) {
  if (!platform::GotoScene(name, options))
    ShowSimpleAlert("Screen Not Available", "This screen (" + name + ") is not available on this device.");
}

}  // namespace

// A missing StaffStatus counts as 1, which means no outstanding tasks. PinLength gives six-digit
// PINs whenever it is set and is not 4: empty or 4 gives false, 6 gives true.
SignOutFacts SignOutFacts::Now(const std::string& method, const std::string& forcedReading) {
  auto& s = State();
  return {.method = method,
          .forcedReading = forcedReading,
          .agencyUser = Is(s.AgencyUser, 1),
          .staffStatus = s.StaffStatus.NumberOr(1),
          .faceDevice = Is(s.FacialSignIn, 1),
          .sixDigitPins = !s.PinLength.IsEmpty() && !Is(s.PinLength, 4)};
}

// The order of the rules matters. With method "Biometric", own staff and staffStatus 2,
// BiometricForStaff listed first gives BiometricRequired, while OutstandingTasks listed first
// gives TaskList. A rule that does not apply falls to the next, and an empty list gives
// SignOutHere.
SignOutStep DecideSignOut(const SignOutFacts& f, std::initializer_list<SignOutRule> rules) {
  for (SignOutRule rule : rules) {
    switch (rule) {
      case SignOutRule::BiometricForStaff:
        if (f.method == "Biometric" && !f.agencyUser) return SignOutStep::BiometricRequired;
        break;
      case SignOutRule::OutstandingTasks:
        if (f.staffStatus > 1) return SignOutStep::TaskList;
        break;
      case SignOutRule::ForcedReading:
        if (f.forcedReading == "1") return SignOutStep::ReadMessages;
        break;
      // Settles every "Facial Recognition" site by itself, on a face device or not, so a
      // FacialRequired rule listed after it is never the one to decide.
      case SignOutRule::FaceTerminal:
        if (f.method == "Facial Recognition")
          return f.faceDevice ? SignOutStep::FaceTerminal : SignOutStep::FacialRequired;
        break;
      case SignOutRule::FacialRequired:
        if (f.method == "Facial Recognition") return SignOutStep::FacialRequired;
        break;
    }
  }
  return SignOutStep::SignOutHere;
}

void TakeSignOutStep(SignOutStep step, const SignOutFacts& f) {
  switch (step) {
    case SignOutStep::BiometricRequired:
      return ShowSimpleAlert("Biometrics Required.", "Please sign out using Tendwick Biometric.");
    case SignOutStep::TaskList:
      return Goto("taskList", {.effect = platform::Effect::SlideLeft, .time = 800});
    case SignOutStep::ReadMessages:
      return Goto("staffMessages",
                  {.effect = platform::Effect::SlideLeft,
                   .time = 1,
                   .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}, {"paramData3", "1"}})});
    case SignOutStep::FaceTerminal:
      return LoadScreen(
          f.sixDigitPins ? "loginFace6New" : "loginFace",
          {.effect = "slideLeft", .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "Sign Out"}})});
    case SignOutStep::FacialRequired:
      return ShowSimpleAlert("Facial Recognition Required", "Please sign out using a facial recognition terminal.");
    case SignOutStep::SignOutHere:
      return;
  }
}

void SendSignOut(const platform::Guard& owner, std::function<void()> signedOut) {
  // The reply is not read: whatever it says, the person chose to leave, and
  // the next carer to pick the device up must not find them signed in.
  MakeNetworkCall(owner, [signedOut = std::move(signedOut)](const NetworkResponseEvent&) { signedOut(); }, "SignOut",
                  {State().StaffIndex.Text(), "0"});
}

std::string SignOutCompletedText(const std::string& staffName, const std::string& hoursMinutes) {
  return "Thank you " + staffName + ", you have signed out of work at " + hoursMinutes + ".";
}

// Must run before the state is reset, since the name is read here. The first five characters of
// the time text are kept as the hours and minutes.
void ShowSignOutCompleted() {
  // Finishing the sign-out belongs to the process, not to the screen that
  // asked for it: the person is signed in on the device until the OK.
  ShowSimpleAlert(ProcessGuard(), "Sign Out Completed",
                  SignOutCompletedText(State().StaffName.Text(), NowTimeText().substr(0, 5)),
                  [](const DialogAnswer&) { CompleteSignOutFinish(); });
}

// StaffStatus returns to 1, the same value Now assumes when none is set, so one person's
// outstanding tasks do not carry over to the next.
void CompleteSignOutFinish() {
  auto& s = State();
  s.StaffIndex = 0;
  s.StaffName = "";
  s.StaffStatus = 1;
  platform::GotoScene("splash", {.effect = platform::Effect::SlideDown, .time = 800});
}

}  // namespace launcher
