#pragma once
// The simple single-resident custom form as data: the header row, its
// sections, questions, responses and score bands, read once from the
// server's rows; the rules of answering a question, the running score and
// its band, the check of required answers, the answer records of a save and
// the putting back of saved answers. Nothing here draws.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace custommonitoring {

inline constexpr const char* kPictureCaption = "CustomUserImage";

// The answer kinds a question may have.
inline constexpr const char* kFreeText = "Free Text Entry";
inline constexpr const char* kDropDown = "Drop Down Select";

// The header row of GetCustomSimpleMonitoringData, as far as the form uses it.
struct FormHeader {
  std::string name, description, residentName;
  bool includeDateTime = false, loadPreviousData = false, includeHealthIssue = false, includeRedFlag = false,
       promptToSave = false, displayServiceUser = false, addCrRef = false, isRiskAssessment = false,
       savesAsDraft = false;
  long long careReviewId = 0;
  // 0 nothing, 1 the number, 2 the band, 3 both; above 3 an empty box.
  int displayScore = 0;
  // 0 on the form, 1 a pop-up on opening, 2 behind "Show Help".
  int guidanceShow = 0;
  int displayNote = 0;
  // The nested record lists, as the row carries them.
  std::string sections, bands, previousResults;

  static FormHeader From(const core::Row& row);
};

struct Response {
  std::string id;  // PKIndex
  std::string text;
  double width = 0, height = 0;
  std::string score;  // as the design gives it, posted back unchanged
  bool defaultOn = false, addFrame = false, maintainAspect = false;
  bool selected = false;
  // A picture response: its download has ended (the file, or none when it
  // failed and a placeholder stands in).
  bool ended = true;
  std::string file;

  bool IsPicture() const { return text == kPictureCaption; }
  double ScoreValue() const;
};

struct Question {
  std::string id;  // QuestionID; 0 or less a placeholder
  std::string sectionId, text, number;
  bool showNumber = false, shown = false, forceAnswer = false;
  std::string answerType;
  std::vector<Response> responses;
  std::string freeText;  // a free-text answer, or a drop-down's chosen text

  bool IsPlaceholder() const;
  bool IsDrawn() const { return !IsPlaceholder() && shown; }
  bool IsSelect() const { return answerType != kFreeText && answerType != kDropDown; }
  bool IsMulti() const { return answerType.starts_with("Multi"); }
  bool IsHorizontal() const { return answerType.ends_with("Horizontal"); }
  bool Answered() const;
};

struct Section {
  std::string id, number, name;
  bool separatorLine = false, showNumber = false, showHeading = false;
  double width = 50;  // per cent of the form given to the question texts
  std::vector<Question> questions;
  bool loaded = false;
};

struct Band {
  std::string id;  // MappingID
  double min = 0, max = 0;
  std::string text;
  bool ended = true;
  std::string file;

  bool IsPicture() const { return text == kPictureCaption; }
};

struct SavedAnswer {
  std::string questionId, responseId, score, text;
};

struct PreviousResult {
  std::string date, staff, result, more;
};

// A record list held in one column: "»" after each record, "¿" between its
// fields, decoded once more as the reader decodes a whole reply.
core::Rows ReadRecordList(const std::string& column);
std::vector<Section> ReadSections(const std::string& column);
std::vector<Band> ReadBands(const std::string& column);
std::vector<PreviousResult> ReadPreviousResults(const std::string& column);
// One section's question rows, in order; placeholders keep no responses.
std::vector<Question> ReadQuestions(const core::Rows& rows);
std::vector<SavedAnswer> ReadSavedAnswers(const core::Rows& rows);

// A touch on response `index` of a select question: a single choice clears
// the others and a second touch clears it; a multiple choice toggles. A
// drop-down choice replaces the question's choice and cannot be removed.
void Choose(Question& question, size_t index);
void ChooseFromDropDown(Question& question, const std::string& responseId);

// Every DefaultOn response of the select kinds is chosen (drop-downs never).
void ApplyDefaults(std::vector<Section>& sections);
// Puts saved answers on the form: a row chooses the response it names, or
// fills a free text; a row never clears a choice, and one that matches
// nothing is passed over.
void PutAnswers(std::vector<Section>& sections, const std::vector<SavedAnswer>& answers);

// The running score and the first band that holds it, bounds included.
struct FormScore {
  double score = 0;
  std::optional<Band> band;
};
FormScore ScoreOf(const std::vector<Section>& sections, const std::vector<Band>& bands);
// A plain number, with decimals only when it has them.
std::string ScoreText(double score);

// The first required question, in form order, that is drawn and
// unanswered: a question that is not drawn cannot be answered, so it is
// never held against the form (its record still goes with the save).
struct Unanswered {
  std::string section, question;
};
std::optional<Unanswered> FirstUnanswered(const std::vector<Section>& sections);
std::string UnansweredText(const Unanswered& missing);

// The answer records of a save, every question of every section in order
// (placeholders and hidden ones too), texts escaped.
std::string SaveData(const std::vector<Section>& sections);

// The file names of the pictures in the temporary folder: "" when an id
// from the server is not safe to be a part of a file name.
std::string ResponsePictureName(size_t section, size_t question, size_t response);
std::string BandPictureName(const std::string& mappingId);

}  // namespace custommonitoring
