/*
 * Posts the staff id held in the session and handles the reply in a callback. Judge and a search
 * for "SignedIn" decide whether the reply counts. If it does not, the staff fields are cleared and
 * an alert is shown; otherwise the record is stored, and the greeting, onSignedIn and the next
 * screen follow in that order.
 */
#include "signin/sign_in_to_work.h"

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "signin/staff_record.h"

namespace signin {

void SignInToWork(const platform::Guard& owner, SignInToWorkOptions options) {
  auto& s = core::State();
  core::PostNetworkData(
      owner,
      [options = std::move(options)](const core::NetworkResponseEvent& e) {
        auto& s = core::State();
        ReplyFields reply(e.response);
        // Field 2 holds the staff id here, as in the SignIn row of kColumns.
        Verdict verdict = Judge(reply, 2);
        // A valid id alone is not enough. An AccountNotActive verdict is left alone, so it keeps
        // its own alert.
        if (verdict == Verdict::Accepted && e.response.find("SignedIn") == std::string::npos) {
          verdict = Verdict::Malformed;
        }
        if (verdict != Verdict::Accepted) {
          // Nobody may stay half signed in as "Signing In...".
          ClearSignedInStaff();
          if (verdict == Verdict::AccountNotActive) {
            core::ShowAccountNotActive();
          } else {
            core::ShowSimpleAlert("Sign In Failed",
                                  "You could not be signed in to work.  Please try again, or ask your administrator "
                                  "for help.");
          }
          return;
        }
        // Must come before the greeting, which reads StaffName from the session.
        FillSignedInStaff(StaffSource::SignIn, reply);
        if (core::Is(s.AdminSignIn, 0)) {
          core::ShowSimpleAlert("Sign In Completed", "Thank you " + s.StaffName.Text() +
                                                         ", you have signed into work at " + ClockTime() + ".");
        }
        if (options.onSignedIn) options.onSignedIn();
        core::LoadScreen(options.next, {.effect = options.effect, .time = options.time});
      },
      "StaffID=" + s.StaffIndex.Text(), "StaffMemember_SignIn");
}

}  // namespace signin
