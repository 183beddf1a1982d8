/*
 * Holds the rules behind the supervision screens, apart from any drawing: it turns a server row
 * into a record, picks status pictures, decides whether a completion or a new password is refused,
 * and describes answer fields and saves. SupervisionDetail::From builds the record whose actions
 * and questions CompletionRefusal later examines. A refusal comes back as an optional holding a
 * title and text to show, and no value means the input may go ahead. Apart from a constant table
 * of answer types the functions share no state, so they can be called in any order.
 */
#include "staff/supervision_rows.h"

#include <algorithm>

namespace staff {
namespace {

// Items are parted by "|" and the fields within an item by "¬": "a¬b|c¬d" becomes two rows of two
// fields.
std::vector<core::Row> Nested(const std::string& field) {
  std::vector<core::Row> items;
  for (const std::string& item : core::split(field, "|")) items.emplace_back(core::split(item, "¬"));
  return items;
}

}  // namespace

// A proposal to carry over or cancel counts as settled, so such an action does not block
// completion. The match is exact, and any other status leaves the action outstanding.
bool SupervisionAction::Settled() const {
  return Status == "Completed" || Status == "Propose Carry Over" || Status == "Propose Cancel";
}

SupervisionDetail SupervisionDetail::From(const core::Row& row) {
  // Designated initialisers must follow the order in which the struct declares its members, so
  // reordering those members breaks this initialiser.
  SupervisionDetail d{.StartDate = row[5],
                      .TargetDate = row[6],
                      .Status = row[7],
                      .EmployeeComment = row[14],
                      .SupervisorComment = row[15],
                      .QuestionFlag = row[16],
                      .Heading = row[17],
                      .Percentage = row[18]};
  for (const core::Row& a : Nested(row[11])) d.actions.push_back({a[1], a[2], a[4]});
  for (const core::Row& q : Nested(row[12])) d.questions.push_back({q[1], q[3], q[5], q[6]});
  for (const core::Row& c : Nested(row[13])) d.carryOver.push_back({c[1], c[2]});
  return d;
}

// The statuses given their own picture are the ones Settled() accepts, so an action shown as
// ongoing is one that still blocks completion.
std::string ActionPicture(const std::string& status) {
  if (status == "Completed") return "Images/goodIcon2.png";
  if (status == "Propose Carry Over" || status == "Propose Cancel") return "Images/carryoverIcon.png";
  return "Images/ongoingIcon.png";
}

std::string SupervisionListPicture(const std::string& status) {
  if (status == "Not Started") return "Images/overdueIcon.png";
  // A whole supervision ends as "Complete", while its actions and questions end as "Completed";
  // mixing the two up falls through to the ongoing picture.
  if (status == "Complete") return "Images/goodIcon2.png";
  return "Images/ongoingIcon.png";
}

// Only the first obstacle is reported, in the order actions, questions, characters, empty
// comments. With an open action and no comments, the user sees just "Outstanding Actions!".
std::optional<Refusal> CompletionRefusal(const SupervisionDetail& record, const std::string& employeeComment,
                                         const std::string& supervisorComment) {
  for (const SupervisionAction& a : record.actions)
    if (!a.Settled())
      return Refusal{"Outstanding Actions!", "You currently have outstanding Actions, please complete these!"};
  for (const SupervisionQuestion& q : record.questions)
    if (q.Outstanding())
      return Refusal{"Outstanding Questions!", "You currently have outstanding Questions, please complete these!"};
  if (HoldsCedilla(employeeComment) || HoldsCedilla(supervisorComment))
    return Refusal{"Comments", "An invalid character was found in Comments, please review the comments."};
  if (employeeComment.empty()) return Refusal{"Employee Comment", "Please enter a Employee Comment."};
  if (supervisorComment.empty()) return Refusal{"Supervisor Comment", "Please enter a Supervisor Comment."};
  return std::nullopt;
}

std::optional<Refusal> NewPasswordRefusal(PasswordMode mode, const std::string& password) {
  if (mode == PasswordMode::Create && password.empty()) return Refusal{"Password", "Please enter a password"};
  if (password.size() < 6)
    return Refusal{"Password Tip!", mode == PasswordMode::Create ? "Passwords need to be above 6 characters!"
                                                                 : "Passwords must be above 6 characters!"};
  if (password.size() > 20) return Refusal{"Password Tip!", "Passwords cannot exceed 20 characters!"};
  // The length check above has already turned away an empty password in every mode, which front()
  // and back() need, as calling them on an empty string is undefined.
  if (password.front() == ' ') return Refusal{"Password Tip!", "Passwords cannot begin with a space!"};
  if (password.back() == ' ') return Refusal{"Password Tip!", "Passwords cannot end with a space!"};
  return std::nullopt;
}

const AnswerType& AnswerTypeFor(int code) {
  using F = AnswerType::Field;
  // The code is used as the index, so each entry must sit at the position of its own number. Codes
  // outside 1 to 7, such as 8 or -1, get entry 0, which has no field. Being static, the table
  // outlives the returned reference.
  static const AnswerType kTypes[] = {
      {0, F::None, "", ""},
      {1, F::Text, "txtAnswer", "Please answer below:-"},
      {2, F::DropDown, "onetofive", "Please select a score below:-"},
      {3, F::DropDown, "onetoten", "Please select a score below:-"},
      {4, F::DropDown, "CustomDropDown", "Please select an option below:-"},
      {5, F::DropDown, "YesNo", "Please select an option below:-"},
      {6, F::DropDown, "YesNoNA", "Please select an option below:-"},
      {7, F::Memo, "MemoEntry", "Please answer below:-"},
  };
  return code >= 1 && code <= 7 ? kTypes[code] : kTypes[0];
}

// Only code 4 reads options: "Red,Blue" gives two choices. Codes 2 and 3 count from 1 to 5 and 1
// to 10, and codes without a drop-down give an empty list.
core::ChoiceList AnswerChoices(int code, const std::string& options) {
  std::vector<std::string> texts;
  switch (code) {
    case 2:
    case 3:
      for (int i = 1; i <= (code == 2 ? 5 : 10); ++i) texts.push_back(std::to_string(i));
      break;
    case 4:
      texts = core::split(options, ",");
      break;
    case 5:
      texts = {"Yes", "No"};
      break;
    case 6:
      texts = {"Yes", "No", "N/A"};
      break;
    default:
      break;
  }
  core::ChoiceList list;
  for (const std::string& t : texts) list.push_back({t, t});
  return list;
}

// Lowers a day that the month does not have: 31 April becomes 30, and 31 February becomes 29 in
// 2024 but 28 in 2023. Century years are leap only when divisible by 400, so 2000 is and 1900 is
// not.
int CorrectedDay(int day, int month, int year) {
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month == 2) return std::min(day, leap ? 29 : 28);
  if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31) return 30;
  return day;
}

core::SaveOptions SupervisionSave(const std::string& command, const std::string& body, std::function<void()> done,
                                  std::function<void(const std::string&)> other) {
  return {.command = command,
          .postData = body,
          .holds = true,
          .accepted = [](const std::string& reply) { return reply == "COMPLETED"; },
          .savedTitle = "",
          .goBack = false,
          .onSaved = [done = std::move(done)](const std::string&) { done(); },
          .onRefused =
              [other = std::move(other)](const std::string& reply) {
                if (other) other(reply);
              }};
}

}  // namespace staff
