#pragma once
// A resident's care notes as the care plan reads them: the note rows of
// GetCarePlan_Notes and GetCarePlan_NotesAC, which of the two a device may
// send, and the periods that the notes are asked for over.
#include <string>
#include <vector>

#include "core/relatives.h"
#include "core/toolkit/replies.h"

namespace careplan {

// One note, by the reply's field positions.
struct CarePlanNoteRow {
  std::string DateTime;     // when the care was given, shown as sent
  std::string NoteDetail;   // may hold line breaks
  std::string EnteredBy;    // who wrote it
  std::string EnteredWhen;  // when it was written, shown as sent
  std::string RedFlag;      // "1": drawn in dark red
  std::string HasImage;     // "Has Image!", "Has Video!" or neither
  std::string NoteID;       // names the cached picture and the video asked for

  static CarePlanNoteRow From(const core::Row& row);
  bool RedFlagged() const { return RedFlag == "1"; }
  bool HasPicture() const { return HasImage == "Has Image!"; }
  bool HasVideo() const { return HasImage == "Has Video!"; }
};

// The rows of a notes reply cut by CutReply, in the reply's order.
std::vector<CarePlanNoteRow> CarePlanNotes(const core::Rows& rows);

// The notes a device may read: every note on a staff device (no portal
// configuration), and for a relative only when the last "View Care Plan" row
// for "Care Notes" of their configuration is on; otherwise the activity notes
// alone.
std::string CareNotesCommand(const core::PortalConfig* portalConfig);

// The periods the notes are shown for, in the order offered; the first is
// the one a screen opens on.
struct NotePeriod {
  const char* caption;
  int days;
};
inline constexpr NotePeriod kNotePeriods[] = {
    {"Last 7 Days: ", 7},    {"Last 14 Days: ", 14},    {"Last 28 Days: ", 28},
    {"Last 3 Months: ", 90}, {"Last 12 Months: ", 365},
};

}  // namespace careplan
