#include "careplan/questionnaire_rules.h"

#include "core/relatives.h"
#include "core/state/session.h"
#include "platform/http.h"

namespace careplan {
namespace {

// A list row shows this many bytes of a question at most, before "...".
constexpr size_t kListedBytes = 34;

// Digits alone: anything else might carry a key of its own.
bool Digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string Id(const std::string& key, const std::string& value) {
  return key + "=" + (Digits(value) ? value : platform::EscapeForServer(value));
}

// A byte that continues a UTF-8 character, 10xxxxxx.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

QuestionnaireRow QuestionnaireRow::From(const core::Row& row) {
  return {.Section = row[1], .Question = row[2], .Response = row[3], .Percentage = row[4]};
}

std::vector<QuestionnaireLine> QuestionnaireLines(const std::vector<QuestionnaireRow>& rows) {
  std::vector<QuestionnaireLine> lines;
  std::string last;
  for (const QuestionnaireRow& row : rows) {
    if (row.Section != last) {
      lines.push_back({.heading = true, .text = row.Section});
      last = row.Section;
    }
    lines.push_back({.text = row.Question, .response = row.Response});
  }
  return lines;
}

std::string PercentComplete(const std::vector<QuestionnaireRow>& rows) {
  return rows.empty() ? "" : rows.front().Percentage + "% Complete";
}

bool StaffMayAnswer(const core::ClientHeaderRow& card) {
  auto& s = core::State();
  bool flagged = core::Is(s.SeniorFlag, 1) || core::Is(s.AdminFlag, 1) || core::Is(s.BasicCareFlag, 1);
  return flagged && platform::ParseNumber(card.status) != 0.0;
}

bool FamilyMayAnswer() { return core::FamilyLevel(2) == 2; }

QuestionnaireSectionRow QuestionnaireSectionRow::From(const core::Row& row) {
  return {.SectionID = row[1], .Display = row[2], .Complete = row[3]};
}

QuestionnaireQuestionRow QuestionnaireQuestionRow::From(const core::Row& row) {
  return {.QuestionID = row[1], .Display = row[2], .Complete = row[3]};
}

std::string ListedQuestion(const std::string& display) {
  if (display.size() <= kListedBytes) return display;
  size_t cut = kListedBytes;
  // Never half a character: step back to the start of the one that the
  // limit falls inside.
  while (cut > 0 && Continues(display[cut])) --cut;
  return display.substr(0, cut) + "...";
}

std::string QuestionnaireSaveBody(const QuestionnaireAnswer& a) {
  return Id("txtClientID", a.clientId) + "&" + Id("txtSectionID", a.sectionId) + "&" + Id("txtQuestion", a.questionId) +
         "&txtResponse=" + platform::EscapeForServer(a.response) + "&" + Id("txtStaffID", a.staffId);
}

}  // namespace careplan
