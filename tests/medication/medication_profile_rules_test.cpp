// The checks of a new or amended profile entry, in the order the form asks
// them, and where the ended entries begin.
#include "medication/medication_profile_rules.h"

#include <gtest/gtest.h>

namespace medication {
namespace {

// The starting point of the check cases, an entry that passes as a new one, so a refusal can be
// put down to the one change a case makes. 2028 is a leap year, which makes this also the proof
// that a real 29th of February is accepted.
MedicationEntry Valid() {
  return {.startDate = "29/02/2028",
          .type = kRegularMedication,
          .medicine = "3007",
          .doses = {"1", "0", "0", "0"},
          .reason = "Memory"};
}

TEST(MedicationEntryCheck, EachCheckRefusesWhatItShouldAndTheFirstFailingOneSpeaks) {
  const std::string date = "Please enter a valid start date in the format dd/mm/yyyy.";
  const std::string medicine = "Please enter or select a medicine.";
  const std::string dose = "You must enter at least 1 dose at some point during the day.";
  const std::string reason = "Please enter a reason why this medication has been prescribed.";
  struct Case {
    const char* what;
    std::function<void(MedicationEntry&)> change;
    bool isNew;
    std::string refusal;  // "" for none
  };
  // Refusals are compared by their whole text. The accented capital is one character but two bytes
  // in UTF-8, so its refusal shows that typed names are measured in characters. The last case
  // fails several checks at once and must name the date.
  const std::vector<Case> cases = {
      {"as valid", [](MedicationEntry&) {}, true, ""},
      {"no leading zero", [](MedicationEntry& e) { e.startDate = "1/12/2026"; }, true, date},
      {"31st of April", [](MedicationEntry& e) { e.startDate = "31/04/2026"; }, true, date},
      {"29th of February, no leap year", [](MedicationEntry& e) { e.startDate = "29/02/2027"; }, true, date},
      {"31st of December", [](MedicationEntry& e) { e.startDate = "31/12/2026"; }, true, ""},
      {"an existing entry's date is not checked", [](MedicationEntry& e) { e.startDate = ""; }, false, ""},
      {"no medicine", [](MedicationEntry& e) { e.medicine = ""; }, true, medicine},
      {"one typed letter", [](MedicationEntry& e) { e.medicine = "A", e.typedMedicine = true; }, true, medicine},
      {"two typed letters", [](MedicationEntry& e) { e.medicine = "Ab", e.typedMedicine = true; }, true, ""},
      {"a listed medicine of one character", [](MedicationEntry& e) { e.medicine = "7"; }, true, ""},
      {"a typed name of two characters, one of them not ASCII",
       [](MedicationEntry& e) { e.medicine = "É", e.typedMedicine = true; }, true, medicine},
      {"no dose",
       [](MedicationEntry& e) {
         // Four blank slots count as no dose, and so does the mix of "0" and blank in the next
         // case, where being given as needed changes nothing.
         e.doses = {"", "", "", ""};
       },
       true, dose},
      {"no dose, given as needed",
       [](MedicationEntry& e) {
         e.doses = {"0", "", "0", "0"}, e.prn = true;
       },
       true, dose},
      {"a dose at night only",
       [](MedicationEntry& e) {
         // One slot is enough, even the last of the four.
         e.doses = {"0", "0", "0", "2"};
       },
       false, ""},
      {"a reason of two characters", [](MedicationEntry& e) { e.reason = "OA"; }, false, reason},
      {"a reason of three", [](MedicationEntry& e) { e.reason = "Hip"; }, false, ""},
      {"the date before the rest", [](MedicationEntry& e) { e = {.startDate = "x", .doses = {}}; }, true, date},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MedicationEntry entry = Valid();
    c.change(entry);
    std::optional<EntryProblem> problem = CheckEntry(entry, c.isNew);
    // An accepted entry gives no problem, which compares as "", so an unexpected refusal prints
    // its text here.
    EXPECT_EQ(problem ? problem->text : "", c.refusal);
  }
}

TEST(MedicationEntrySaves, EmptyDosesGoAsNoughtAndTheThirdAndFourthSlotsKeepTheirOldNames) {
  MedicationEntry e = Valid();
  // Four different values show which slot lands in which field: the third, "2", goes out as
  // txtEvening and the fourth, "3", as txtNight. The ampersand in the reason must become %26, or
  // it would start a new field.
  e.doses = {"", "1", "2", "3"};
  e.reason = "Pain & stiffness";
  EXPECT_EQ(UpdateMedicationBody("6101", e, "102"),
            "MedicationID=6101&txtMorning=0&txtLunch=1&txtEvening=2&txtNight=3&txtReason=Pain%20%26%20stiffness&"
            "txtStaffID=102");
  EXPECT_EQ(EndMedicationBody("6101", "102"), "MedicationID=6101&txtStaffID=102");
}

TEST(MedicationProfileSplit, TheFirstEntryThatReadsAsNoughtBeginsTheHistoricOnes) {
  struct Case {
    std::vector<std::string> active;
    size_t first;
  };
  // The result is an index, or the number of rows when none reads as nought: {"1", "1"} gives 2.
  // Blank and "x" are not nought but " 0" is, hence 2 in the fourth case. A "1" after the first
  // nought does not move the split.
  for (const Case& c :
       {Case{{"1", "1"}, 2}, Case{{"0", "1"}, 0}, Case{{"1", "0", "1"}, 1}, Case{{"", "x", " 0"}, 2}, Case{{}, 0}}) {
    std::vector<MedicationProfileMedsRow> rows;
    for (const std::string& a : c.active) rows.push_back({.Active = a});
    EXPECT_EQ(FirstHistoric(rows), c.first);
  }
}

}  // namespace
}  // namespace medication
