/*
 * Turns the replies' rows into named records, builds the form bodies that the editors post, and
 * sets out what follows a save. Rows are read purely by field position. Every id in a body passes
 * through PostedId and every free text through the server escaping, so a new field should take one
 * of the same two ways.
 */
#include "careplan/medical_history_rules.h"

#include "core/state/session.h"
#include "messages/look.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace careplan {

using messages::look::PostedId;

MedicalDiagnosesRow MedicalDiagnosesRow::From(const core::Row& r) { return {r[1], r[2]}; }

// The values fill the struct in the order its members are declared. All are strings, so reordering
// the members would mix up the fields without a compile error.
MedicalHistoryRow MedicalHistoryRow::From(const core::Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6]}; }

std::vector<MedicalHistoryRow> MedicalHistory(const core::Rows& rows) {
  std::vector<MedicalHistoryRow> history;
  // The reply's order is kept, and a reply without rows gives an empty history.
  for (const core::Row& row : rows) history.push_back(MedicalHistoryRow::From(row));
  return history;
}

std::string SaveMedicalDiagnosesBody(const std::string& staffIndex, const std::string& clientId,
                                     const std::string& diagnoses) {
  // The staff index is posted as StaffID here, but as StaffIndex in the two history posts.
  // Unescaped, an & typed in the diagnoses would start a new field.
  return "StaffID=" + PostedId(staffIndex) + "&ClientID=" + PostedId(clientId) +
         "&Diagnoses=" + platform::EscapeForServer(diagnoses);
}

std::string SaveMedicalHistoryBody(const std::string& staffIndex, const std::string& clientId, const HistoryEntry& e) {
  // An entry left with its default id posts MedicalHistoryID=0.
  return "MedicalHistoryID=" + PostedId(e.medicalHistoryID) + "&StaffIndex=" + PostedId(staffIndex) +
         "&ClientID=" + PostedId(clientId) + "&DateDescription=" + platform::EscapeForServer(e.dateDescription) +
         "&MedicalDetails=" + platform::EscapeForServer(e.details) +
         "&BestDate=" + platform::EscapeForServer(e.bestDate);
}

std::string RemoveMedicalHistoryBody(const std::string& medicalHistoryID, const std::string& staffIndex) {
  return "MedicalHistoryID=" + PostedId(medicalHistoryID) + "&StaffIndex=" + PostedId(staffIndex);
}

core::SaveOptions EditorSave(const std::string& command, const std::string& body, std::string question,
                             std::string questionText) {
  return {.questionTitle = std::move(question),
          .questionText = std::move(questionText),
          .command = command,
          .postData = body,
          .savedTitle = "",
          .goBack = false,
          .onSaved =
              [](const std::string&) {
                // Both values are set before the overlay starts to hide, so that whatever runs on
                // its closing already finds them.
                core::State().RecordsChanged = 3;
                core::State().OverlayShow = false;
                platform::HideOverlay(platform::Effect::Fade, 250);
              },
          .failedTitle = "unknown Error",
          .failedText = "There was an unknown error saving your record.  Please contact support."};
}

}  // namespace careplan
