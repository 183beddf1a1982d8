/*
 * Turns the reply's rows into notes by field position, keeping their order, and picks the command
 * that a device may send for them.
 */
#include "careplan/notes_rules.h"

#include "careplan/replies.h"

namespace careplan {

CarePlanNoteRow CarePlanNoteRow::From(const core::Row& row) {
  return {.DateTime = row[1],
          .NoteDetail = row[2],
          .EnteredBy = row[3],
          .EnteredWhen = row[4],
          .RedFlag = row[5],
          .HasImage = row[6],
          .NoteID = row[7]};
}

std::vector<CarePlanNoteRow> CarePlanNotes(const core::Rows& rows) {
  std::vector<CarePlanNoteRow> notes;
  for (const core::Row& row : rows) notes.push_back(CarePlanNoteRow::From(row));
  return notes;
}

std::string CareNotesCommand(const core::PortalConfig* portalConfig) {
  // Null is tested first, so On is asked only of a configuration that exists.
  if (!portalConfig || portalConfig->On("View Care Plan", "Care Notes")) return "GetCarePlan_Notes";
  return "GetCarePlan_NotesAC";
}

}  // namespace careplan
