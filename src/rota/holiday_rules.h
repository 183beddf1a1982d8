#pragma once
// The holiday booking's rules, apart from any drawing: what the first step's
// reply says, the booking method's row (what the hours box shows and what
// is booked), the check's text and the refusals of hours before a booking.
#include <optional>
#include <string>

namespace rota {

// What the hours stage shows and books for one booking method.
struct HolidayMethod {
  std::string word;   // as the home sent it
  std::string label;  // beside the hours
  std::string hours;  // shown, and booked unless typed
  bool editable = false;
  std::string note;  // grey, beside the hours; "" for none
  bool managerDefined = false;
};

// The first step's reply: "Completed;method;planned;contract" or
// "Failed;message".
struct StepOneReply {
  bool failed = false;
  std::string message;
  std::optional<HolidayMethod> method;  // none for a reply that is neither
};
StepOneReply ReadStepOne(const std::string& reply);

// The check's reply as the issues text; kNoIssues when there are none.
inline constexpr const char* kNoIssues = "ALL OK";
std::string CheckedIssues(const std::string& reply);

struct Refusal {
  std::string title, text;
};
// Why the hours cannot be booked, if they cannot.
std::optional<Refusal> RefuseHours(const HolidayMethod& method, const std::string& hours);

}  // namespace rota

namespace rota {

// How the portal's holiday check or request came out.
struct HolidayVerdict {
  std::string title, text;  // the alert; none when empty
  bool closes = false;      // booked, sent or recorded: ForceRefresh, close
  bool showsText = false;   // the check's own words, with "Send Request"
};
// `request`: the reply of RecordHolidayRequest rather than CheckHoliday.
// The refusal markers are judged in a fixed order, the first found decides.
HolidayVerdict JudgeHolidayReply(const std::string& reply, bool request);

}  // namespace rota
