#pragma once
// A resident's medical diagnoses and dated medical history as the home
// gives them, the posts of their two editors, and the one rule by which
// both editors judge what the home answers a save.
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/toolkit/replies.h"

namespace careplan {

struct MedicalDiagnosesRow {
  std::string diagnoses;    // one free text, several lines
  std::string lastUpdated;  // who changed it and when, as the home words it
  static MedicalDiagnosesRow From(const core::Row& row);
};

struct MedicalHistoryRow {
  std::string dateDescription;  // the date as staff could state it
  std::string details;
  std::string updatedBy, updatedWhen;
  std::string bestDate;  // dd/mm/yyyy as typed; orders the history, never shown
  std::string medicalHistoryID;
  static MedicalHistoryRow From(const core::Row& row);
};
std::vector<MedicalHistoryRow> MedicalHistory(const core::Rows& rows);

// The posts' own fields, after the link's leading ones. Free texts are
// escaped; ids go as they stand when they are whole numbers.
std::string SaveMedicalDiagnosesBody(const std::string& staffIndex, const std::string& clientId,
                                     const std::string& diagnoses);
struct HistoryEntry {
  std::string medicalHistoryID = "0";  // 0 for a new entry
  std::string dateDescription, details, bestDate;
};
std::string SaveMedicalHistoryBody(const std::string& staffIndex, const std::string& clientId,
                                   const HistoryEntry& entry);
std::string RemoveMedicalHistoryBody(const std::string& medicalHistoryID, const std::string& staffIndex);

// How both editors save: no notice and no step back; "SUCCESS" sets
// RecordsChanged to 3 and closes the editor, so that the screen beneath
// loads everything again; "User Not Active" gives the account alert, any
// other answer "unknown Error"; either way the editor stays as it was.
core::SaveOptions EditorSave(const std::string& command, const std::string& body, std::string question = "",
                             std::string questionText = "");

}  // namespace careplan
