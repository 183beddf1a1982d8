/*
 * Wraps a settings request in a navigation hold, with one callback for a usable reply and another
 * for a failed one, and tells whole numbers from text that a post needs escaped.
 */
#include "assessments/capacity_requests.h"

#include "core/link/server_link.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "platform/http.h"

namespace assessments {

void AskReviewPeriod(const platform::Guard& owner, std::function<void(const std::string&)> answer,
                     std::function<void()> failed) {
  core::MakeNetworkCall(
      owner,
      core::Holding([answer = std::move(answer), failed = std::move(failed)](const core::NetworkResponseEvent& e) {
        if (!core::ReplyIsUsable(e)) {
          // The screen can be left after the alert.
          core::ReleaseAllHolds();
          if (failed) failed();
          return;
        }
        answer(e.response);
      }),
      "GetSystemSetting", {"MentalHealth_ReviewPeriod"});
}

// "12" and "-7" pass unchanged. An empty value, a lone "-", "+5" and "1.5" are escaped, since a
// minus counts only in first place with more after it.
std::string AsItStands(const std::string& value) {
  bool number = !value.empty();
  for (size_t i = 0; i < value.size(); ++i)
    number = number && ((value[i] >= '0' && value[i] <= '9') || (i == 0 && value[i] == '-' && value.size() > 1));
  return number ? value : platform::EscapeForServer(value);
}

}  // namespace assessments
