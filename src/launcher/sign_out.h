#pragma once
// Signing a person out of work. Every screen that offers a sign-out walks
// an ordered list of the same rules: the first that applies decides whether
// the person is sent elsewhere (the biometric terminal, the task list, the
// message reading, a face terminal) or signed out here with SignOut, after
// which "Sign Out Completed" and CompleteSignOutFinish end the visit.
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/lifetime.h"

namespace launcher {

struct SignOutFacts {
  std::string method;         // the site's SignInMethod
  std::string forcedReading;  // the site's ForceMessageReadonSignOut
  bool agencyUser = false;
  double staffStatus = 1;   // above 1: the person has outstanding tasks
  bool faceDevice = false;  // FacialSignIn 1
  bool sixDigitPins = false;
  // The signed-in person's facts from the shared state, with the site's
  // settings as given.
  static SignOutFacts Now(const std::string& method, const std::string& forcedReading = "");
};

enum class SignOutRule {
  BiometricForStaff,  // a "Biometric" site's own staff sign out at the biometric terminal
  OutstandingTasks,   // outstanding tasks: the task list
  ForcedReading,      // unread messages must be read first
  FaceTerminal,       // a "Facial Recognition" site: the face terminal, on a face device
  FacialRequired,     // a "Facial Recognition" site: sign out at a face terminal
};

enum class SignOutStep { BiometricRequired, TaskList, ReadMessages, FaceTerminal, FacialRequired, SignOutHere };

SignOutStep DecideSignOut(const SignOutFacts& facts, std::initializer_list<SignOutRule> rules);
// Carries out any step but SignOutHere: its alert, or the screen it opens.
void TakeSignOutStep(SignOutStep step, const SignOutFacts& facts);
// Sends SignOut for the signed-in person. Every reply counts as signed out,
// "User Not Active" and a failure included: a device that the next carer
// picks up never stays in the name of someone who chose to leave. Only a
// request that never got through (the error screen) keeps them signed in.
void SendSignOut(const platform::Guard& owner, std::function<void()> signedOut);
// "Thank you ..., you have signed out of work at HH:MM." and, after "OK",
// CompleteSignOutFinish.
void ShowSignOutCompleted();
std::string SignOutCompletedText(const std::string& staffName, const std::string& hoursMinutes);
// Nobody is signed in any more; the splash screen opens.
void CompleteSignOutFinish();

}  // namespace launcher
