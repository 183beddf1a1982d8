#pragma once
// The rows of a resident's medication profile as the home sends them, in
// both forms: the simple profile that the home keeps by hand, and the one it
// builds from the resident's prescriptions. And what the profile screens and
// the amend overlay decide from them: where the ended entries begin, the
// four dose slots, the checks of a new or changed entry and the bodies of
// its three saves.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace medication {

// One entry of the simple profile (GetMedicationProfile).
struct MedicationProfileRow {
  std::string ClientName, DOB, Status, StartDate, MedicationType, Medicine, Strength, DoseBreakfast, DoseLunch, DoseTea,
      DoseNight, PRN, Reason, EndDate, Active, PKIndex;

  static MedicationProfileRow From(const core::Row& row);
};

// One entry of the profile built from prescriptions (GetMedicationProfileMeds).
struct MedicationProfileMedsRow {
  std::string ClientName, DOB, Status, StartDate, MedicationType, Medicine, Strength, PrescriptionDetail, Reason, PRN,
      EndDate, Active, ProfileID, PrescriptionID, BodyMap;

  static MedicationProfileMedsRow From(const core::Row& row);
};

// The three types that an entry is given; any other type is shown as a cream.
inline constexpr const char* kControlledDrug = "Controlled Drug";
inline constexpr const char* kRegularMedication = "Regular Medication";
inline constexpr const char* kCream = "Cream";

// Whether a text reads as the number given ("1", " 1", "1.0").
bool ReadsAs(const std::string& text, double number);

// Where the historic entries begin: the first row whose Active reads as the
// number 0. The home sends every active entry first, so the rows before it
// are in force and the rest (whatever their own Active) are historic; the
// rows are never sorted here.
template <typename T>
size_t FirstHistoric(const std::vector<T>& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (ReadsAs(rows[i].Active, 0)) return i;
  return rows.size();
}

// The four dose slots: their caption, and the field their dose is posted
// in. The third slot is captioned "Tea" and posts as txtEvening, the fourth
// "Evening" and posts as txtNight, as the home has always had them.
struct DoseSlot {
  const char* caption;
  const char* field;
};
inline constexpr DoseSlot kDoseSlots[4] = {
    {"Morning", "txtMorning"}, {"Lunch", "txtLunch"}, {"Tea", "txtEvening"}, {"Evening", "txtNight"}};
// An entry's doses in slot order.
std::vector<std::string> Doses(const MedicationProfileRow& row);
// A slot with nothing in it is sent, and counted, as "0".
std::string DoseOrNought(const std::string& dose);

// What an amended or new entry holds when it is saved.
struct MedicationEntry {
  std::string startDate, type;
  // The medicine: a value of the home's list, or a name typed in.
  std::string medicine;
  bool typedMedicine = false;
  std::string strength;
  bool prn = false;
  std::vector<std::string> doses;  // four, in slot order
  std::string reason;
};

struct EntryProblem {
  std::string title, text;
  bool operator==(const EntryProblem&) const = default;
};
// The first check that the entry fails, in the order the form asks them;
// none when it may be saved. The start date and the medicine are checked
// for a new entry only; a medicine's name must be two characters or more
// when it was typed, while a value of the home's list is taken as it is. A
// medicine given as needed still needs one dose.
std::optional<EntryProblem> CheckEntry(const MedicationEntry& entry, bool isNew);

// The three saves' own fields, escaped, in the order the home reads them.
std::string AddMedicationBody(const std::string& clientId, const MedicationEntry& entry, const std::string& staffId);
std::string UpdateMedicationBody(const std::string& medicationId, const MedicationEntry& entry,
                                 const std::string& staffId);
std::string EndMedicationBody(const std::string& medicationId, const std::string& staffId);

}  // namespace medication
