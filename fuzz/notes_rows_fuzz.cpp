// The readers of the handover, the schedules, the calendar, food intake and
// notes, contacts, documents, the multi-record batch and the home's status
// dashboard: residents for many notes and their save, note filters, the
// handover's notes, roles and views, the analysis's centres and cells, a
// schedule, its time windows and choices, the calendar's month, food
// intake by date, resident and entry, a UK date, note residents and
// shortcuts, a contact, a library document, the batch's answer, and the
// statuses summed up. A calendar item names a row of the month, a batch
// entry is saved or failed but not both, and a document's parameters give
// the document back.
#include <algorithm>

#include "calendar/month_rows.h"
#include "caremanagers/opened_document.h"
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "handover/analysis_rules.h"
#include "handover/handover_notes.h"
#include "handover/many_notes_rules.h"
#include "handover/note_filter_rules.h"
#include "home/status_dashboard.h"
#include "messages/contact_record.h"
#include "multirecord/batch_save.h"
#include "recording/food_intake_rules.h"
#include "recording/note_rules.h"
#include "schedules/schedule_rows.h"

namespace {

// Reads the reply twice in its own right, as residents and as handover notes, and takes filters,
// views, centres and analysis cells from the rows already loaded. The second text supplies the
// resident filter and is passed on when the centres are read.
void Handover(const std::string& reply, const std::string& second, const core::Rows& rows) {
  auto residents = handover::ManyNoteResidents(reply);
  std::vector<const handover::ManyNoteEntry*> listed;
  // A second text "abcdefghij" gives the care group "abc" and the search "defgh". substr throws
  // when its start lies past the end, so the start is held to the size: "ab" gives "ab" and an
  // empty search.
  handover::ManyNoteFilter filter{.careGroup = second.substr(0, 3),
                                  .search = second.substr(std::min<size_t>(3, second.size()), 5)};
  // The list keeps pointers into the residents, which must not be resized or moved until the save
  // string has been made.
  for (const auto& entry : residents)
    if (handover::Passes(entry, filter)) listed.push_back(&entry);
  (void)handover::ManyNoteSaveString(listed);

  (void)handover::NoteFilterGroups(rows);
  for (const auto& row : handover::NoteFilterRows(rows)) (void)row.SystemDefault();

  auto notes = handover::HandoverNotes(reply);
  for (const auto& note : notes) {
    (void)note.RedFlagged();
    (void)note.RowText();
    (void)note.Parts();
  }
  auto roles = handover::RolesOf(notes);
  fuzz::Check(handover::ByRole(notes, roles).size() <= notes.size(), "a choice of roles keeps notes that are there");
  (void)handover::ViewChoices(rows);

  auto centres = handover::Centres(rows, "Residents", second);
  if (auto marked = handover::MarkedCentre(centres)) fuzz::Check(*marked < centres.size(), "a marked centre is listed");
  // Goes one past the last centre on purpose, so that a choice outside the list is asked for too:
  // two centres give 0, 1 and 2, and an empty list gives 0. At most four choices are tried.
  for (size_t chosen = 0; chosen <= centres.size() && chosen < 4; ++chosen) {
    (void)handover::CentreId(centres, chosen);
    (void)handover::ChosenCentreLabel(centres, chosen);
  }
  // Each column is read from each row, whatever columns that row has, and for a period of zero,
  // one ahead and one below zero.
  for (const handover::AnalysisShape& shape : handover::AnalysisShapes())
    for (int period : {0, 8, -24})
      for (const handover::AnalysisColumn& column : handover::ColumnsOf(shape, period))
        for (const core::Row& row : rows) (void)handover::CellOf(column, row);
}

// Reads the choices first with the default separators, then with separators from the input. The
// second of these is up to two bytes of the second text, with "¬" standing in when that text is
// empty, so it is never an empty string.
void Schedules(const std::string& reply, const std::string& second) {
  (void)schedules::FirstScheduleRow(reply);
  (void)schedules::ReadWindowRows(reply);
  (void)schedules::ReadChoiceRows(reply);
  (void)schedules::ReadChoiceRows(reply, "|", second.empty() ? "¬" : second.substr(0, 2));
}

// Follows the month from rows to laid-out items to the opening position. Items refer to rows by
// index, so the layout and the offset must be worked out from the same unchanged month.
void Calendar(const std::string& reply) {
  auto month = calendar::CalendarRowsFromReply(reply);
  for (const auto& row : month) {
    fuzz::Check(
        row.red >= 0 && row.red <= 255 && row.green >= 0 && row.green <= 255 && row.blue >= 0 && row.blue <= 255,
        "an entry's colour's channels are bytes");
    (void)calendar::KindOfEntry(row.calID);
    (void)calendar::EntryParams(row);
  }
  auto items = calendar::LayOutMonth(month);
  for (const auto& item : items)
    fuzz::Check(item.row < month.size(), "an item of the month stands for a row of the month");
  double offset = calendar::TodayOffset(month, items);
  fuzz::Check(offset >= 0, "the month opens at or below its top");
  // Starting from the opening offset, the height of the items that fit whole may not exceed the
  // window's 600, even when the month is empty.
  fuzz::Check(calendar::WholeItemsHeight(items, offset, 600) <= 600, "whole items fit the window");
}

void Recording(const std::string& reply, const std::string& second) {
  (void)recording::FoodIntakeDateRows(reply);
  (void)recording::FoodIntakeResidentRows(reply);
  (void)recording::FoodIntakeEntryRows(reply);
  (void)recording::MealChoices(reply);
  // No value means the text was not a day. A text such as 31/02/2027 must end there and not as a
  // day whose ok() is false.
  if (auto day = recording::ReadDay(second)) fuzz::Check(day->ok(), "a day read is a calendar day");
  (void)recording::LongDay(second);

  auto before = recording::NoteResidentRows(reply);
  // Ticks rows 0, 2, 4 and so on, so that the merge below has both ticked and unticked residents
  // to carry over to a list read from a different text.
  for (size_t i = 0; i < before.size(); i += 2) before[i].ticked = true;
  auto residents = recording::KeepTicked(before, recording::NoteResidentRows(second));
  // Searches by the first four bytes of the second text with an empty guid; npos is the answer for
  // no match, and anything else must index the list.
  size_t loaded = recording::LoadedRow(residents, {.clientId = second.substr(0, 4), .clientGuid = ""});
  fuzz::Check(loaded == std::string::npos || loaded < residents.size(), "the loaded resident is a row of the list");
  (void)recording::SelectedLine(residents);
  (void)recording::ShortcutNoteRows(second);
  (void)recording::NoteRecordJson({.staffGuid = "G", .dateValue = "01/01/2027 10:00", .comment = second}, residents);
}

void Records(const std::string& reply, const std::string& second, const core::Rows& rows) {
  for (const core::Row& row : rows) {
    (void)messages::ContactRecordRow::From(row);
    caremanagers::DocumentRow document = caremanagers::DocumentRow::From(row);
    // Sends the document through its parameters and back, so separators or odd characters inside a
    // field must survive the trip.
    caremanagers::DocumentRow back = caremanagers::DocumentRow::FromParams(document.AsParams());
    fuzz::Check(back.DocID == document.DocID && back.WebPath == document.WebPath &&
                    back.PasswordToOpen == document.PasswordToOpen,
                "a document's parameters give the document back");
    if (caremanagers::IsBrowserAddress(document.WebPath)) (void)caremanagers::WithBrowserScheme(document.WebPath);
  }
  std::vector<int> sent, held;
  // Sorts up to six ids into sent and held, every third one being held. A second text of 13 bytes
  // gives sent 1, 2, 4, 5 and held 3, 6; a length divisible by 7 leaves both lists empty.
  for (int id = 1; id <= static_cast<int>(second.size() % 7); ++id) (id % 3 ? sent : held).push_back(id);
  multirecord::BatchOutcome outcome = multirecord::JudgeBatchReply(reply, sent, held);
  for (int id : outcome.saved)
    fuzz::Check(std::find(outcome.failed.begin(), outcome.failed.end(), id) == outcome.failed.end(),
                "a record is saved or failed, not both");
  fuzz::Check(std::is_sorted(outcome.saved.begin(), outcome.saved.end()) &&
                  std::is_sorted(outcome.failed.begin(), outcome.failed.end()),
              "the ids come in order");
  home::StatusSummary summary = home::Summarise(rows);
  (void)home::StatusPictureName(summary.overall);
  // Asks for each live category's status whether or not a row mentioned it.
  for (const home::StatusCategory& category : home::LiveCategories())
    (void)home::StatusPictureName(summary.Of(category.key));
}

}  // namespace

// Loads the reply as rows once, then hands the texts and rows to the five groups by const
// reference, so no group alters what the next one reads.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, second] = fuzz::TwoTexts(fuzz::Text(data, size));
  // Both texts are tested because the second is also read as a reply, when ticked residents are
  // carried over.
  if (reply.find("User Not Active") != std::string::npos || second.find("User Not Active") != std::string::npos)
    return 0;
  core::Rows rows;
  core::LoadDataSet({.isError = false, .response = reply}, rows);
  Handover(reply, second, rows);
  Schedules(reply, second);
  Calendar(reply);
  Recording(reply, second);
  Records(reply, second, rows);
  return 0;
}
