/*
 * Holds the form's data rules, without any drawing. The Read functions turn the home's rows, and
 * the record lists packed into single columns, into sections, questions and saved answers.
 * ApplyDefaults, PutAnswers and the two Choose functions then change the selected flags and
 * freeText, and these are what ScoreOf, FirstUnanswered and SaveData read. For a single choice,
 * defaults have to go in before saved answers, because only PutAnswers clears an earlier
 * selection.
 */
#include "custommonitoring/simple_form_rules.h"

#include <cmath>
#include <cstdio>

#include "core/link/pictures.h"
#include "platform/http.h"

namespace custommonitoring {

namespace {

// Only exactly 1 is true; any other number is false.
bool Flag(const core::Row& row, size_t n) { return row.Number(n) == 1; }

// These two separators serve both ReadRecordList and SaveData, so changing one alters what is read
// as well as what is sent.
const char* kRecordEnd = "»";
const char* kRecordField = "¿";

}  // namespace

FormHeader FormHeader::From(const core::Row& r) {
  FormHeader h;
  h.name = r[3];
  h.description = r[4];
  h.includeDateTime = Flag(r, 8);
  h.careReviewId = r.Int(10);
  h.loadPreviousData = Flag(r, 11);
  h.includeHealthIssue = Flag(r, 16);
  h.includeRedFlag = Flag(r, 17);
  h.promptToSave = Flag(r, 26);
  h.displayScore = static_cast<int>(r.Int(29));
  h.displayServiceUser = Flag(r, 30);
  h.addCrRef = Flag(r, 31);
  h.guidanceShow = static_cast<int>(r.Int(33));
  h.isRiskAssessment = Flag(r, 34);
  h.displayNote = static_cast<int>(r.Int(35));
  h.residentName = r[36];
  // The next three columns stay packed here; ReadSections, ReadBands and ReadPreviousResults take
  // them apart.
  h.sections = r[37];
  h.bands = r[38];
  h.previousResults = r[39];
  h.savesAsDraft = Flag(r, 40);
  return h;
}

// A score that is not a number counts as 0.
double Response::ScoreValue() const { return core::ReadNumber<double>(score).value_or(0); }

// An id that is not a number, or is 0 or less, marks a placeholder.
bool Question::IsPlaceholder() const { return core::ReadNumber<double>(id).value_or(0) <= 0; }

// A drop-down counts by its selected response and not by freeText, so a chosen picture, whose text
// is empty, is still an answer.
bool Question::Answered() const {
  if (answerType == kFreeText) return !freeText.empty();
  for (const Response& r : responses)
    if (r.selected) return true;
  return false;
}

core::Rows ReadRecordList(const std::string& column) {
  core::Rows rows;
  if (column.empty()) return rows;
  // The column was decoded with its reply; its records are decoded once
  // more, as the home escapes their fields twice.
  core::LoadDataSet({.response = column}, rows, {.rowSeparator = kRecordEnd, .columnSeparator = kRecordField});
  // Empty rows are dropped, so the readers do not make blank entries from them.
  core::Rows kept;
  for (const core::Row& row : rows)
    if (!row.empty()) kept.Add(row);
  return kept;
}

// The sections come back without questions; ReadQuestions gives a flat list in which each question
// names its section by sectionId.
std::vector<Section> ReadSections(const std::string& column) {
  std::vector<Section> sections;
  for (const core::Row& r : ReadRecordList(column)) {
    Section s;
    s.id = r[1];
    s.number = r[2];
    s.name = r[3];
    s.separatorLine = Flag(r, 4);
    s.showNumber = Flag(r, 5);
    s.showHeading = Flag(r, 6);
    s.width = r.Number(7, 50);
    // A width out of range falls back to 50, not to the nearer limit: 95 becomes 50, not 90.
    if (s.width < 10 || s.width > 90) s.width = 50;
    sections.push_back(std::move(s));
  }
  return sections;
}

std::vector<Band> ReadBands(const std::string& column) {
  std::vector<Band> bands;
  for (const core::Row& r : ReadRecordList(column))
    bands.push_back({.id = r[1], .min = r.Number(2), .max = r.Number(3), .text = r[4]});
  return bands;
}

std::vector<PreviousResult> ReadPreviousResults(const std::string& column) {
  std::vector<PreviousResult> results;
  for (const core::Row& r : ReadRecordList(column))
    results.push_back({.date = r[1], .staff = r[2], .result = r[3], .more = r[4]});
  return results;
}

std::vector<Question> ReadQuestions(const core::Rows& rows) {
  std::vector<Question> questions;
  for (const core::Row& r : rows) {
    Question q;
    q.id = r[1];
    q.sectionId = r[2];
    // A placeholder keeps only its two ids, but it stays in the list because SaveData writes a
    // record for it too.
    if (!q.IsPlaceholder()) {
      q.text = r[3];
      q.number = r[4];
      q.showNumber = Flag(r, 5);
      q.shown = Flag(r, 7);
      q.answerType = r[8];
      q.forceAnswer = Flag(r, 9);
      if (q.answerType != kFreeText)
        for (const core::Row& a : ReadRecordList(r[10])) {
          Response response{.id = a[1],
                            .text = a[4],
                            .width = a.Number(5),
                            .height = a.Number(6),
                            .score = a[7],
                            .defaultOn = Flag(a, 9),
                            .addFrame = Flag(a, 11),
                            .maintainAspect = Flag(a, 12)};
          // Words are marked ended from the start; a picture starts out not ended.
          response.ended = !response.IsPicture();
          q.responses.push_back(std::move(response));
        }
    }
    questions.push_back(std::move(q));
  }
  return questions;
}

std::vector<SavedAnswer> ReadSavedAnswers(const core::Rows& rows) {
  std::vector<SavedAnswer> answers;
  for (const core::Row& r : rows)
    if (!r[1].empty()) answers.push_back({r[1], r[2], r[3], r[4]});
  return answers;
}

// Does nothing for an index out of range or a question that is not a select. A multi choice
// toggles one response and leaves the others alone.
void Choose(Question& q, size_t index) {
  if (index >= q.responses.size() || !q.IsSelect()) return;
  Response& chosen = q.responses[index];
  if (q.IsMulti()) {
    chosen.selected = !chosen.selected;
    return;
  }
  // Read before the flags are cleared, so that touching the chosen response again leaves none
  // chosen. With B chosen, touching B clears it, and touching A moves the choice to A.
  bool was = chosen.selected;
  for (Response& r : q.responses) r.selected = false;
  chosen.selected = !was;
}

// Selection and freeText change together, since the list's display and SaveData both use that
// text. An unknown id changes nothing.
void ChooseFromDropDown(Question& q, const std::string& responseId) {
  for (Response& r : q.responses)
    if (r.id == responseId) {
      for (Response& other : q.responses) other.selected = false;
      r.selected = true;
      q.freeText = r.IsPicture() ? "" : r.text;
      return;
    }
}

// Only adds selections and clears none. Run after PutAnswers, it could leave a single choice with
// both its saved response and its default selected.
void ApplyDefaults(std::vector<Section>& sections) {
  for (Section& s : sections)
    for (Question& q : s.questions) {
      if (!q.IsSelect() || q.IsPlaceholder()) continue;
      bool one = false;  // a single choice keeps its first default only
      for (Response& r : q.responses)
        if (r.defaultOn && (q.IsMulti() || !one)) r.selected = one = true;
    }
}

// Saved rows are applied in order: for a single choice or drop-down the last match wins, while
// several rows for a multi choice add up. A row whose response id matches none, such as the 0 that
// SaveData writes for no answer, leaves the selection as it was.
void PutAnswers(std::vector<Section>& sections, const std::vector<SavedAnswer>& answers) {
  for (const SavedAnswer& a : answers)
    for (Section& s : sections)
      for (Question& q : s.questions) {
        if (q.id != a.questionId || q.IsPlaceholder()) continue;
        if (q.answerType == kFreeText) {
          q.freeText = a.text;
          continue;
        }
        for (Response& r : q.responses)
          if (r.id == a.responseId) {
            if (q.answerType == kDropDown) {
              ChooseFromDropDown(q, r.id);
            } else if (!q.IsMulti()) {
              for (Response& other : q.responses) other.selected = false;
              r.selected = true;
            } else {
              r.selected = true;
            }
          }
      }
}

FormScore ScoreOf(const std::vector<Section>& sections, const std::vector<Band>& bands) {
  FormScore result;
  for (const Section& s : sections)
    for (const Question& q : s.questions)
      for (const Response& r : q.responses)
        if (r.selected) result.score += r.ScoreValue();
  // Both ends of a band count and the first match wins: with bands 0 to 5 and 5 to 10, a score of
  // 5 gets the first. A score of 5.5 between bands 0 to 5 and 6 to 10 is given no band.
  for (const Band& b : bands)
    if (b.min <= result.score && result.score <= b.max) {
      result.band = b;
      break;
    }
  return result;
}

std::string ScoreText(double score) {
  // Whole scores print without a decimal point; the limit keeps the cast within the range of long
  // long.
  if (std::floor(score) == score && std::fabs(score) < 1e15) return std::to_string(static_cast<long long>(score));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", score);
  // Zeros are stripped only as far as the point, so those of the whole part survive: 2.5 goes from
  // 2.5000 to 2.5, and 10.00001 from 10.0000 through 10. to 10.
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// Goes in form order and passes over questions that are not drawn, as nobody could answer them.
std::optional<Unanswered> FirstUnanswered(const std::vector<Section>& sections) {
  for (const Section& s : sections)
    for (const Question& q : s.questions)
      if (q.IsDrawn() && q.forceAnswer && !q.Answered()) return Unanswered{s.number, q.number};
  return std::nullopt;
}

std::string UnansweredText(const Unanswered& missing) {
  return "You must enter or select an entry on: Section " + missing.section + ", Question " + missing.question;
}

// Every question yields at least one record, and a multi choice one for each selected response.
// Question 12 with response 5 scoring 3 gives 12¿5¿3¿¿», and with nothing selected 12¿0¿0¿¿». Only
// the text field is escaped.
std::string SaveData(const std::vector<Section>& sections) {
  std::string data;
  auto record = [&data](const std::string& question, const std::string& response, const std::string& score,
                        const std::string& text) {
    data += question + kRecordField + response + kRecordField + score + kRecordField + platform::EscapeForServer(text) +
            kRecordField + kRecordEnd;
  };
  for (const Section& s : sections)
    for (const Question& q : s.questions) {
      if (q.IsPlaceholder() || q.answerType == kFreeText) {
        record(q.id, "0", "0", q.IsPlaceholder() ? "" : q.freeText);
        continue;
      }
      bool any = false;
      for (const Response& r : q.responses)
        if (r.selected) {
          any = true;
          // An empty score is sent as 0, and only a drop-down sends its text along with the
          // response id.
          record(q.id, r.id, r.score.empty() ? "0" : r.score, q.answerType == kDropDown ? q.freeText : "");
        }
      if (!any) record(q.id, "0", "0", "");
    }
  return data;
}

// The indices go in as given, with no 1 added as in DropDownName: 0, 2, 1 gives
// CustImage0-2-1.png.
std::string ResponsePictureName(size_t section, size_t question, size_t response) {
  return "CustImage" + std::to_string(section) + "-" + std::to_string(question) + "-" + std::to_string(response) +
         ".png";
}

std::string BandPictureName(const std::string& mappingId) {
  return core::PictureCacheName({.type = "ScoreMappingImage", .id = mappingId});
}

}  // namespace custommonitoring
