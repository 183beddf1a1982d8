/*
 * Sends one command and passes its reply on either as cut rows or as an alert followed by the
 * optional refusal callback.
 */
#include "assessments/risk_requests.h"

#include "assessments/risk_records.h"
#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"

namespace assessments {

void AskRisk(const platform::Guard& owner, RiskRequest request) {
  // Copied before the call, because the order in which arguments are evaluated is not fixed: the
  // lambda's move could empty `request` before its command is read.
  std::string command = request.command;
  std::vector<std::string> parameters = request.parameters;
  core::MakeNetworkCall(
      owner,
      [request = std::move(request)](const core::NetworkResponseEvent& e) {
        auto refuse = [&](const char* title, const char* text) {
          core::ShowSimpleAlert(title, text);
          if (request.onRefused) request.onRefused();
        };
        if (e.isError || core::IsWebPage(e.response))
          return refuse("Network Connection Error",
                        "There seems to be a problem connecting to Tendwick.  Please try again.");
        if (core::IsAccountRefused(e.response)) {
          core::ShowAccountNotActive();
          if (request.onRefused) request.onRefused();
          return;
        }
        // onRows is called without a check, so each request must set it; onRefused may stay empty.
        request.onRows(request.kindList ? CutKindListReply(e.response) : CutRiskReply(e.response));
      },
      command, std::move(parameters));
}

}  // namespace assessments
