/*
 * Turns the portal's text replies about a holiday booking into values that a caller can show or
 * act on. ReadStepOne cuts the first reply into fields and MethodFor builds the hours row from
 * them; that row later tells RefuseHours whether zero will do. CheckedIssues only unescapes its
 * text, while JudgeHolidayReply searches the reply as it came for fixed phrases. No mutable state
 * is shared between calls.
 */
#include "rota/holiday_rules.h"

#include "core/toolkit/replies.h"
#include "platform/http.h"

namespace rota {
namespace {

// The search resumes after the inserted text, so a replacement is never scanned again. `from` must
// not be empty, since an empty string matches at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The line ends the home writes as entities go, "&amp;" becomes "&", and
// then the whole text is unescaped.
std::string Unescaped(std::string text) {
  // The longer form goes first: taking out "#x0D;" before it would leave a stray "&" behind from
  // each "&#x0D;".
  ReplaceAll(text, "&#x0D;", "");
  ReplaceAll(text, "#x0D;", "");
  // Done ahead of Unescape, so that a doubly escaped "&amp;lt;" reaches it as "&lt;".
  ReplaceAll(text, "&amp;", "&");
  return platform::Unescape(text);
}

// Planned hours fill the first two methods and contracted hours the third; the rest start at "0"
// and quote the contract as advice. With "UserDefined" and a contract of 37.5 the box is editable
// and the note reads "Advisory amount: 37.5 hours".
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
  // Unescaped before the split, because an entity ends in ";" and would otherwise be cut as a
  // field separator.
  std::vector<std::string> fields = core::split(Unescaped(reply), ";");
  // A reply with too few fields reads as empty strings instead of running past the vector.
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
  // Zero passes only when the manager is to enter the hours. An unknown method word has
  // managerDefined false, so its "0" is refused here.
  if (!method.managerDefined && *number == 0)
    return Refusal{"Zero Hours", "You cannot book a holiday with zero hours."};
  return std::nullopt;
}

}  // namespace rota

namespace rota {

HolidayVerdict JudgeHolidayReply(const std::string& reply, bool request) {
  struct Marker {
    const char* marker;
    HolidayVerdict verdict;
  };
  static const Marker kRefusals[] = {
      {"Dates Not Correct",
       {"Dates  Not Valid", "You must select a start date equal to or before the end date.", false, false}},
      {"Wrong Holiday Year",
       {"Multiple Holiday Years", "You cannot book a holiday that spans more than one holiday year.", false, false}},
      {"No Hours",
       {"No Hours to Book",
        "The staff member is not working any hours for the dates selected.  Holiday cannot be booked.", false, false}},
      {"Dates Too Early", {"Historic Holiday Dates", "You cannot book a holiday before todays date.", false, false}},
      {"Dates Too Late",
       {"Future Holiday Dates", "You can only book a holiday up to two years in advance.", false, false}},
  };
  auto holds = [&](const char* word) { return reply.find(word) != std::string::npos; };
  // Refusals are looked for before any success phrase, so a reply holding both is refused. The
  // match is case-sensitive and may fall anywhere in the reply.
  for (const Marker& m : kRefusals)
    if (holds(m.marker)) return m.verdict;
  if (request) {
    if (holds("COMPLETED"))
      return {"Holiday Request Sent", "Your holiday request has been sent for manager review.", true, false};
    return {"Error with Holiday Request", "An error has occurred sending your holiday request.", false, false};
  }
  if (holds("Holiday has been booked"))
    return {"Holiday Booked", "No issues was found with your holiday and it has now been booked.", true, false};
  if (holds("Holiday request sent"))
    return {"Holiday Request Sent",
            "No issues was found with your holiday and a holiday request has been sent to your manager.", true, false};
  // No known phrase in a check's reply: the title stays empty and showsText hands the reply's own
  // words to the caller.
  return {"", "", false, true};
}

}  // namespace rota
