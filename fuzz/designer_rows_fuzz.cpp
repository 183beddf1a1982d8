// The readers of the custom monitoring designer, the incidents and the
// developer screens: a custom kind's design and the designer's lists, its
// comment lists, the simple form's header with the sections, questions,
// bands and earlier results held in its columns, the saved answers put
// back on it, the types' lists and records, the lookup lists, the web
// edition's answers and addresses, the reports' rows and filters, the
// incident lists, and the host that the developer screens show of an
// address. A comment's lists come back as they were joined, a band's
// picture has a plain file name, and a host shown holds no credentials.
#include <cmath>

#include "core/toolkit/replies.h"
#include "custommonitoring/cloud_link_rules.h"
#include "custommonitoring/custom_multi_rules.h"
#include "custommonitoring/custom_type_design.h"
#include "custommonitoring/form_draft_rows.h"
#include "custommonitoring/form_preview_rules.h"
#include "custommonitoring/lookup_lists.h"
#include "custommonitoring/simple_form_rules.h"
#include "custommonitoring/type_records.h"
#include "developer/developer_look.h"
#include "fuzz.h"
#include "incidents/incident_analysis_rules.h"
#include "incidents/incident_lists.h"
#include "incidents/report_rules.h"
#include "platform/files.h"

namespace cm = custommonitoring;

// Reply supplies the rows that most readers share, and second stands in for the other text a
// reader takes: a saved record, a mask, a formula, a scan or an address. Results cast to void are
// discarded, so those calls only have to return; the properties are held by fuzz::Check, which
// aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, second] = fuzz::TwoTexts(fuzz::Text(data, size));
  // Both texts are tested, since each goes to readers below and a reply holding this raises an
  // alert, which needs a stage.
  if (reply.find("User Not Active") != std::string::npos || second.find("User Not Active") != std::string::npos)
    return 0;
  core::Rows rows;
  core::LoadDataSet({.isError = false, .response = reply}, rows);

  if (auto design = cm::ReadCustomTypeDesign(rows)) {
    (void)design->DescriptionAsAlert();
    fuzz::Check(design->Pictures() >= 0 && design->Pictures() <= 3, "a kind takes 0 to 3 pictures");
    (void)design->CareReview();
  }
  (void)cm::ReadDesignerLists(rows);
  for (const char* type : {"Simple List", "Comment Builder", "None"}) {
    cm::CommentLists lists = cm::ReadCommentLists(type, second);
    (void)cm::CheckComment(type, lists, reply);
    (void)cm::CommentToPost(type, lists, reply);
  }
  // The round trip starts from lists already read, not from the raw text, so it is the joined form
  // that must be stable: joining, reading and joining again gives the same text.
  cm::CommentLists built = cm::ReadCommentLists("Comment Builder", second);
  fuzz::Check(cm::JoinCommentLists(cm::ReadCommentLists("Comment Builder", cm::JoinCommentLists(built))) ==
                  cm::JoinCommentLists(built),
              "a comment's lists come back as they were joined");
  (void)cm::SimpleListName(second);
  // The empty test is needed as well, because find_first_not_of also returns npos for an empty
  // string.
  if (auto id = cm::NewTypeId(reply))
    fuzz::Check(!id->empty() && id->find_first_not_of("0123456789") == std::string::npos,
                "a new kind's id is a number");

  // Rows count from 1, and a row out of range reads as empty, so a reply without rows gives a
  // header made from an empty row.
  cm::FormHeader header = cm::FormHeader::From(rows[1]);
  std::vector<cm::Section> sections = cm::ReadSections(header.sections);
  std::vector<cm::Band> bands = cm::ReadBands(header.bands);
  (void)cm::ReadPreviousResults(header.previousResults);
  core::Rows record = cm::ReadRecordList(second);
  fuzz::Check(record[0].empty() && record[record.size() + 1].empty(), "a record out of range reads as empty");
  // Each section gets the questions of the same rows, so one input fills them all.
  for (cm::Section& section : sections) section.questions = cm::ReadQuestions(rows);
  // Defaults are applied before the saved answers, so that PutAnswers works on sections that have
  // already been through them.
  cm::ApplyDefaults(sections);
  cm::PutAnswers(sections, cm::ReadSavedAnswers(record));
  for (cm::Section& section : sections)
    for (cm::Question& question : section.questions)
      for (size_t i = 0; i < question.responses.size() && i < 4; ++i) cm::Choose(question, i);
  (void)cm::ScoreOf(sections, bands);
  (void)cm::FirstUnanswered(sections);
  (void)cm::SaveData(sections);
  for (const cm::Band& band : bands) {
    std::string name = cm::BandPictureName(band.id);
    fuzz::Check(name.empty() || platform::IsSafeFileName(name), "a band's picture has a plain file name");
  }

  cm::ValuesMask mask = cm::ReadValuesMask(second);
  // Both loops start below zero and run up to the count itself, to reach cells outside the mask.
  // Rows also stop at 63: a mask of 3 rows is read from -1 to 3, one of 1000 from -1 to 63.
  for (int column = -1; column <= mask.columns; ++column)
    for (int row = -1; row <= mask.rows && row < 64; ++row) (void)mask.Cell(column, row);
  std::string value = reply.substr(0, 20);
  (void)cm::Calculate(second, [&value](const std::string& name) -> std::optional<std::string> {
    // Names of odd length have a value and the others have none, so one formula can meet both: a
    // three-letter name gets the text, a four-letter name gets nothing.
    return name.size() % 2 ? std::optional<std::string>(value) : std::nullopt;
  });

  int radio = cm::ChosenRadio(second);
  // 0 passes whatever the number is; otherwise the fraction is dropped, so a value read as 2.7 may
  // only turn on button 2.
  fuzz::Check(radio == 0 || std::trunc(cm::ValueAsNumber(second)) == radio,
              "a radio value turns on the button it names");
  for (cm::TypeFilter filter : {cm::TypeFilter::Active, cm::TypeFilter::Deactivated, cm::TypeFilter::Draft}) {
    for (const auto& row : cm::ReadAdminRows(rows)) (void)cm::ListCells(row, filter);
    if (auto type = cm::ReadTypeRecord(rows)) {
      (void)cm::GraceText(*type);
      (void)cm::PanelState(*type, filter);
      (void)cm::ScheduleParams(*type, filter);
    }
  }
  auto residents = cm::ReadMultiResidents(rows);
  (void)cm::ApplyResidentScan(residents, second, "RES");
  fuzz::Check(cm::SelectedCount(residents) <= residents.size(), "no more are selected than listed");
  (void)cm::McidList(residents);
  auto items = cm::NamedList(rows, second);
  (void)cm::SwitchedTexts(items, std::vector<bool>(items.size() / 2, true));
  for (const auto& section : cm::ReadFormSections(rows)) (void)section.elements.size();
  auto drafts = cm::ReadFormDrafts(rows);
  fuzz::Check(cm::FilterDrafts(drafts, "", second).size() <= drafts.size(), "a filter keeps drafts that are there");
  (void)cm::ReadListStructures(rows);
  (void)cm::ReadListValues(rows);
  for (const core::Row& row : rows) {
    (void)cm::TypeText(row[1]);
    (void)cm::TypeIcon(row[2]);
    (void)cm::ShortName(row[3]);
  }

  (void)cm::ReadAccountCheck(reply);
  (void)cm::ReadCredentialsCheck(reply);
  (void)cm::QuotedReply(reply);
  (void)cm::ReadFormInstruction(second);
  (void)cm::AppFormCanShow(reply, 3.2);
  (void)cm::IsCloudEmailAddress(second);

  core::Rows report = incidents::ReportRows(reply);
  std::vector<incidents::ReportFilter> filters;
  for (const core::Row& row : report) {
    (void)incidents::ReportDetails::From(row);
    // One filter is kept for each report row, so the parameters below are built from as many
    // filters as the reply has rows, or from none.
    filters.push_back(incidents::ReportFilter::From(row));
    (void)incidents::ReportLayout(row[1]);
  }
  (void)incidents::ListDetailsEntries(second);
  for (bool file : {false, true}) (void)incidents::ReportParams(filters, file);
  (void)incidents::ReadIncidentLists(rows);
  (void)incidents::AllFollowUpsOffered(reply);
  (void)incidents::ReadSummary(rows);
  (void)incidents::ShortSummary(second);
  (void)incidents::FirstOfMonth(second);

  std::string host = developer::HostOf(second);
  fuzz::Check(host.empty() || host.starts_with("http://") || host.starts_with("https://"), "a host is of the web");
  // In a web address the user name and password end at an "@", so none may be left in the text
  // shown.
  fuzz::Check(host.find('@') == std::string::npos, "a host shown holds no user name or password");
  return 0;
}
