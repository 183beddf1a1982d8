#pragma once
// What the supervision screens read and judge, apart from any drawing: the
// record of one supervision with its three nested lists, the checks before
// it is completed, the password rules, the seven answer types and the
// target date's day put right for its month.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"

namespace staff {

// The data-set separator that no text sent back inside a record may hold.
inline bool HoldsCedilla(std::string_view text) { return text.find("ç") != std::string_view::npos; }
// Nor may a question's text hold the separators of the record's nested lists.
inline bool HoldsListSeparator(std::string_view text) {
  return text.find('|') != std::string_view::npos || text.find("¬") != std::string_view::npos;
}

struct SupervisionAction {
  std::string ActionID, Category, Status;
  // Completed, or proposed for carrying over or cancelling.
  bool Settled() const;
};
struct SupervisionQuestion {
  std::string QuestionID, Text, Status, Mandatory;
  bool Outstanding() const { return Mandatory == "1" && Status != "Completed"; }
};
struct CarryOverAction {
  std::string ActionID, Detail;
};

struct SupervisionDetail {
  std::string StartDate, TargetDate, Status, EmployeeComment, SupervisorComment, QuestionFlag, Heading, Percentage;
  std::vector<SupervisionAction> actions;
  std::vector<SupervisionQuestion> questions;
  std::vector<CarryOverAction> carryOver;
  bool MayAddQuestions() const { return QuestionFlag == "0" && Status != "Complete" && Status != "Propose Complete"; }
  static SupervisionDetail From(const core::Row& row);
};

// The icons that alone tell a state at a glance.
std::string ActionPicture(const std::string& status);
std::string SupervisionListPicture(const std::string& status);

struct Refusal {
  std::string title, text;
};
// Why "Mark Completed" may not go ahead yet; nothing when it may.
std::optional<Refusal> CompletionRefusal(const SupervisionDetail& record, const std::string& employeeComment,
                                         const std::string& supervisorComment);

// The password panel's modes.
enum class PasswordMode { Enter = 0, Create = 1, Change = 2 };
// Why a new password (created or changed) is refused; lengths count bytes.
std::optional<Refusal> NewPasswordRefusal(PasswordMode mode, const std::string& password);

// The answer types of a supervision question.
struct AnswerType {
  int code;
  enum class Field { None, Text, DropDown, Memo } field;
  const char* name;  // the field's registered name
  const char* prompt;
};
const AnswerType& AnswerTypeFor(int code);
// The drop-down's choices for a type; `options` is a custom list's text.
core::ChoiceList AnswerChoices(int code, const std::string& options);
inline constexpr const char* kPickAnOption = "Please select an option";

// The date picker's day put right for the month: 28 or 29 in February by the
// Gregorian leap rule, 30 in April, June, September and November.
int CorrectedDay(int day, int month, int year);

// A supervision save, navigation held while it is out: only exactly
// "COMPLETED" takes it and `done` follows; any other answer goes to `other`,
// if given, with no alert of its own.
core::SaveOptions SupervisionSave(const std::string& command, const std::string& body, std::function<void()> done,
                                  std::function<void(const std::string& reply)> other = {});

}  // namespace staff
