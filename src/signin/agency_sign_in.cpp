#include "signin/agency_sign_in.h"

#include <map>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "signin/staff_record.h"

namespace signin {

void AgencySignIn(const platform::Guard& owner, const std::string& recordId, std::function<void()> refused) {
  core::MakeNetworkCall(owner,
                        [refused = std::move(refused)](const core::NetworkResponseEvent& e) {
                          core::State().PinEntered = "";
                          static const std::map<std::string, std::pair<const char*, const char*>> kStatuses = {
                              {"NoRecord", {"No Agency Record", "There is not agency record found on the system."}},
                              {"NotActive", {"Record Not Active", "The agency record is no longer active."}},
                              {"TimedOut", {"Account Timeout", "Access to this record has timed out."}},
                              {"NotRegistered", {"Account Not Registered", "Account has not been registered."}},
                          };
                          ReplyFields reply(e.response);
                          if (auto status = kStatuses.find(reply[1]); status != kStatuses.end()) {
                            core::ShowSimpleAlert(status->second.first, status->second.second);
                            if (refused) refused();
                            return;
                          }
                          if (Verdict verdict = Judge(reply); verdict != Verdict::Accepted) {
                            ShowRefusal(verdict);
                            if (refused) refused();
                            return;
                          }
                          FillSignedInStaff(StaffSource::AgencyLogin, reply);
                          core::LoadScreen("taskList", {.effect = "slideLeft", .time = 1});
                        },
                        "AgencyLogin", {recordId});
}

}  // namespace signin
