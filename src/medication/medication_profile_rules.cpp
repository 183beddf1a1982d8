/*
 * Turns reply rows into typed entries, checks what was entered for a medication, and builds the
 * request bodies that add, update or end one. CheckEntry and the bodies read doses through the
 * same DoseOrNought, so a blank dose is judged and sent as 0.
 */
#include "medication/medication_profile_rules.h"

#include "core/link/builders.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/text_helpers.h"

namespace medication {
namespace {

// Counts characters and not bytes: "é" is two bytes in UTF-8 but counts once towards a minimum
// length.
size_t Characters(const std::string& text) { return core::Utf8Characters(text).size(); }

}  // namespace

// Fields are filled by position, starting at r[1], so their order in the struct must follow the
// reply's columns.
MedicationProfileRow MedicationProfileRow::From(const core::Row& r) {
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14], r[15], r[16]};
}

MedicationProfileMedsRow MedicationProfileMedsRow::From(const core::Row& r) {
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14], r[15]};
}

bool ReadsAs(const std::string& text, double number) { return core::ReadNumber<double>(text) == number; }

std::vector<std::string> Doses(const MedicationProfileRow& row) {
  return {row.DoseBreakfast, row.DoseLunch, row.DoseTea, row.DoseNight};
}

std::string DoseOrNought(const std::string& dose) { return dose.empty() ? "0" : dose; }

// Returns the first problem found, or nothing. An existing entry skips the date and medicine
// checks, since UpdateMedicationBody sends neither.
std::optional<EntryProblem> CheckEntry(const MedicationEntry& e, bool isNew) {
  if (isNew && !(e.startDate.size() == 10 && core::is_valid_date(e.startDate)))
    return EntryProblem{"Missing or Invalid Start Date", "Please enter a valid start date in the format dd/mm/yyyy."};
  // A typed name needs two characters; a chosen one need only not be empty.
  bool medicineMissing = e.medicine.empty() || (e.typedMedicine && Characters(e.medicine) < 2);
  if (isNew && medicineMissing) return EntryProblem{"Missing Information", "Please enter or select a medicine."};
  bool anyDose = false;
  // Doses of "", "0", "" and "1" pass because of the last.
  for (const std::string& dose : e.doses) anyDose = anyDose || !ReadsAs(DoseOrNought(dose), 0);
  if (!anyDose)
    return EntryProblem{"Missing Information", "You must enter at least 1 dose at some point during the day."};
  if (Characters(e.reason) < 3)
    return EntryProblem{"Missing Information", "Please enter a reason why this medication has been prescribed."};
  return std::nullopt;
}

namespace {

// All four fields are sent: a list holding only "1" goes out as 1, 0, 0, 0.
void AppendDoses(core::NetworkParamsBuilder& b, const MedicationEntry& e) {
  for (size_t i = 0; i < 4; ++i) b.Append(kDoseSlots[i].field, DoseOrNought(i < e.doses.size() ? e.doses[i] : ""));
}

}  // namespace

std::string AddMedicationBody(const std::string& clientId, const MedicationEntry& e, const std::string& staffId) {
  core::NetworkParamsBuilder b(true);
  b.Append("ClientID", clientId)
      .Append("txtStartDate", e.startDate)
      .Append("txtMedType", e.type)
      .Append("txtMedicine", e.medicine)
      .Append("txtStrength", e.strength)
      .Append("txtPRN", e.prn ? "1" : "0");
  AppendDoses(b, e);
  b.Append("txtReason", e.reason).Append("txtStaffID", staffId);
  return b.postString();
}

// Only doses and reason can change here.
std::string UpdateMedicationBody(const std::string& medicationId, const MedicationEntry& e,
                                 const std::string& staffId) {
  core::NetworkParamsBuilder b(true);
  b.Append("MedicationID", medicationId);
  AppendDoses(b, e);
  b.Append("txtReason", e.reason).Append("txtStaffID", staffId);
  return b.postString();
}

std::string EndMedicationBody(const std::string& medicationId, const std::string& staffId) {
  core::NetworkParamsBuilder b(true);
  b.Append("MedicationID", medicationId).Append("txtStaffID", staffId);
  return b.postString();
}

}  // namespace medication
