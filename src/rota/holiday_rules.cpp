#include "rota/holiday_rules.h"

#include "core/toolkit/replies.h"
#include "platform/http.h"

namespace rota {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The line ends the home writes as entities go, "&amp;" becomes "&", and
// then the whole text is unescaped.
std::string Unescaped(std::string text) {
  ReplaceAll(text, "&#x0D;", "");
  ReplaceAll(text, "#x0D;", "");
  ReplaceAll(text, "&amp;", "&");
  return platform::Unescape(text);
}

HolidayMethod MethodFor(const std::string& word, const std::string& planned, const std::string& contract) {
  std::string advisory = "Advisory amount: " + contract + " hours";
  if (word == "PlannedWork") return {word, "Planned Hours to Work:", planned, false, "", false};
  if (word == "HistoricWork") return {word, "Based on Previous Work:", planned, false, "", false};
  if (word == "PerContractedHours")
    return {word, "Calculated Hours to Book:", contract, false, "Based on Contracted Hours", false};
  if (word == "UserDefined") return {word, "Enter the number of hours:", "0", true, advisory, false};
  // "ManagerDefined", and any word the client does not know.
  return {word, "Manager to enter hours:", "0", false, advisory, word == "ManagerDefined"};
}

}  // namespace

StepOneReply ReadStepOne(const std::string& reply) {
  std::vector<std::string> fields = core::split(Unescaped(reply), ";");
  auto field = [&](size_t n) { return n < fields.size() ? fields[n] : std::string(); };
  if (field(0) == "Failed") return {.failed = true, .message = field(1), .method = std::nullopt};
  if (field(0) == "Completed")
    return {.failed = false, .message = "", .method = MethodFor(field(1), field(2), field(3))};
  return {};
}

std::string CheckedIssues(const std::string& reply) { return Unescaped(reply); }

std::optional<Refusal> RefuseHours(const HolidayMethod& method, const std::string& hours) {
  auto number = core::ReadNumber<double>(hours);
  if (!number) return Refusal{"No Hours", "You have not entered any hours."};
  if (!method.managerDefined && *number == 0)
    return Refusal{"Zero Hours", "You cannot book a holiday with zero hours."};
  return std::nullopt;
}

}  // namespace rota
