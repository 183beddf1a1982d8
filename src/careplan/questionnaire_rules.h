#pragma once
// About Me and Life History: two questionnaires that the home defines and
// that the care plan reads and answers in the same way. One view and one
// editor serve both; what tells them apart is one row of Questionnaire.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "core/toolkit/resident_header.h"

namespace careplan {

struct Questionnaire {
  const char* caption;  // on the section button; the detail of the portal's editing row
  const char* view;     // the scenes
  const char* editor;
  // The view's answers, and the editor's four commands.
  const char* answers;
  const char* sections;
  const char* questions;
  const char* response;
  const char* save;
  // The resident line and Edit are drawn as soon as the card has come,
  // before the answers are asked for; otherwise once the answers have come.
  bool lineWithCard;
  // The relatives' own copies: the family's frame with the section's
  // picture, Edit while the account's level of the life history is 2, the
  // texts in dark red, and an editor with the way back to the view
  // (`familyView`) beside its save. `sidePicture`: the section menu opens
  // from this picture at the left edge instead of the tab.
  bool family = false;
  const char* familyView = "";
  const char* sidePicture = "";

  std::string SectionsLabel() const { return std::string(caption) + " Sections:"; }
  std::string QuestionsLabel() const { return std::string(caption) + " Questions:"; }
};

inline constexpr Questionnaire kAboutMe = {.caption = "About Me",
                                           .view = "carePlan_AboutMe",
                                           .editor = "carePlan_AboutMeEdit",
                                           .answers = "GetCarePlan_AboutMe",
                                           .sections = "GetAboutMeSections",
                                           .questions = "GetAboutMeQuestions",
                                           .response = "GetAboutMeResponse",
                                           .save = "SaveAboutMe",
                                           .lineWithCard = false};
inline constexpr Questionnaire kLifeHistory = {.caption = "Life History",
                                               .view = "carePlan_LifeHistory",
                                               .editor = "carePlan_LifeHistoryEdit",
                                               .answers = "GetCarePlan_LifeHistory",
                                               .sections = "GetLifehistorySections",
                                               .questions = "GetLifehistoryQuestions",
                                               .response = "GetLifehistoryResponse",
                                               .save = "SaveLifeHistory",
                                               .lineWithCard = true};

// The relatives' copies of the life history: the view, a second view that
// nothing opens (whose menu opens from the left edge's picture), and the
// editor both lead to. All three read and answer the life history.
inline constexpr Questionnaire kLifeHistoryFF = {.caption = "Life History",
                                                 .view = "carePlan_LifeHistoryFF",
                                                 .editor = "carePlan_LifeHistoryEditFF",
                                                 .answers = "GetCarePlan_LifeHistory",
                                                 .sections = "GetLifehistorySections",
                                                 .questions = "GetLifehistoryQuestions",
                                                 .response = "GetLifehistoryResponse",
                                                 .save = "SaveLifeHistory",
                                                 .lineWithCard = true,
                                                 .family = true,
                                                 .familyView = "carePlan_LifeHistoryFF"};
inline constexpr Questionnaire kAboutMeFF = {.caption = "Life History",
                                             .view = "carePlan_AboutMeFF",
                                             .editor = "carePlan_LifeHistoryEditFF",
                                             .answers = "GetCarePlan_LifeHistory",
                                             .sections = "GetLifehistorySections",
                                             .questions = "GetLifehistoryQuestions",
                                             .response = "GetLifehistoryResponse",
                                             .save = "SaveLifeHistory",
                                             .lineWithCard = true,
                                             .family = true,
                                             .familyView = "carePlan_LifeHistoryFF",
                                             .sidePicture = "showCPSections.png"};
// Whether the relative's account may answer the life history: its level of
// that section reads as 2.
bool FamilyMayAnswer();

// One question of the view's reply with its answer, in the order shown.
struct QuestionnaireRow {
  std::string Section;  // the caption of the section that holds it
  std::string Question;
  std::string Response;    // may be empty
  std::string Percentage;  // the whole questionnaire's, read from the first row only

  static QuestionnaireRow From(const core::Row& row);
};

// A line of the view: a section heading, or a question with its answer.
struct QuestionnaireLine {
  bool heading = false;
  std::string text;  // the heading's caption, or the question
  std::string response;
};
// A heading before each question whose section differs from the one before
// (the first compared with no caption at all), so that a section that comes
// back after another gets its heading again.
std::vector<QuestionnaireLine> QuestionnaireLines(const std::vector<QuestionnaireRow>& rows);
// "40% Complete", from the first row; nothing without rows.
std::string PercentComplete(const std::vector<QuestionnaireRow>& rows);

// Whether staff may edit a resident's answers: the resident is not
// historic (a status that reads as 0), and the user has the senior, the
// administrator's or the basic care flag.
bool StaffMayAnswer(const core::ClientHeaderRow& card);

// A section of the editor's list.
struct QuestionnaireSectionRow {
  std::string SectionID;  // sent back as it came
  std::string Display;
  std::string Complete;  // shown as it came

  static QuestionnaireSectionRow From(const core::Row& row);
};
// A question of the chosen section.
struct QuestionnaireQuestionRow {
  std::string QuestionID;
  std::string Display;
  std::string Complete;

  static QuestionnaireQuestionRow From(const core::Row& row);
};

// A question as its list row shows it: whole up to 34 bytes, else the most
// of its first 34 bytes that ends on a whole character, then "...".
std::string ListedQuestion(const std::string& display);

// The keys of one answer's save after the site fields: the ids as they
// stand while they are digits alone (escaped otherwise, so that an id can
// add no key of its own), the response escaped.
struct QuestionnaireAnswer {
  std::string clientId, sectionId, questionId, response, staffId;
};
std::string QuestionnaireSaveBody(const QuestionnaireAnswer& answer);

}  // namespace careplan
