#pragma once
// The one way the risk screens read a reply: the standard checks first (a
// failed request or a web page in place of data, an inactive account: each
// has its alert and the reply goes no further), then the risk cleaning and
// cutting.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/lifetime.h"

namespace assessments {

struct RiskRequest {
  std::string command;
  std::vector<std::string> parameters;
  // The kind list keeps its "&#x0D;".
  bool kindList = false;
  std::function<void(const core::Rows& rows)> onRows;
  // After a refused reply's alert, so that the screen can release itself.
  std::function<void()> onRefused;
};
void AskRisk(const platform::Guard& owner, RiskRequest request);

}  // namespace assessments
