// The demo home tells one story: a resident's weight and next of kin read
// the same on every screen that shows them, her medicines are one set
// wherever they are listed, and no record of the home lies ahead of the
// clock, whatever the hour the home is made at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/session.h"
#include "demo/home.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"

namespace driver {
namespace {

class OneStory : public DemoHomeTest {
 protected:
  demo::Home& home() { return *drive_->Home(); }
  std::string Sql(const std::string& sql) { return home().Query(sql).at(0).at(0); }

  static void SeniorCarer(int clientId) {
    auto& s = core::State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.BasicCareFlag = 1;
    s.StaffGuid = "b4e6f802-3c5d-4e7f-9012-3456789abc02";
    s.UsingMed = 1;
    s.ClientID = clientId;
    s.ClientName = "Edith Carr";
  }

  // Every drawn text that holds `part`.
  std::vector<std::string> TextsWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const Seen& t : drive_->Texts())
      if (t.text.find(part) != std::string::npos) found.push_back(t.text);
    return found;
  }
};

TEST_F(OneStory, EdithsWeightAndNextOfKinReadTheSameOnEveryScreen) {
  const std::string kg = Sql("SELECT printf('%.1f', LatestKg) FROM WeightSummary WHERE ClientID = 7");
  const std::string nextOfKin = Sql("SELECT Name FROM ResidentKeyContact WHERE ClientID = 7 AND Sort = 1");
  ASSERT_EQ(nextOfKin, "Susan Carr (daughter)");
  const std::string forename = "Susan";

  struct Screen {
    std::string scene;
    platform::Params params;
    std::vector<std::string> shows;  // what this screen must show of her
    bool hersAlone = true;           // false: every resident's weights
  };
  const std::vector<Screen> screens = {
      // Her summary: the fast facts' weight and the key contacts.
      {"carePlan_Summary", nullptr, {kg + " kg", nextOfKin}},
      // The handover's weights of the home.
      {"handoverWeight", nullptr, {kg}, false},
      // Her latest care review, where she was weighed.
      {"careReviewBegin",
       platform::MakeParams(
           {{"clientName", "Edith Carr"}, {"careReviewID", 9007}, {"careReviewIndex", "-1"}, {"readOnly", 1}}),
       {kg}},
      // Her key contacts, her daughter first.
      {"carePlan_keyContacts2", nullptr, {forename + " Carr"}},
      // What she says of herself.
      {"carePlan_AboutMe", nullptr, {}},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.scene);
    drive_->StartTest();
    SeniorCarer(7);
    drive_->Open(s.scene, s.params);
    ASSERT_EQ(drive_->Scene(), s.scene);
    for (const std::string& shown : s.shows) EXPECT_FALSE(TextsWith(shown).empty()) << shown;
    // No other weight of hers and no other name for her daughter.
    if (s.hersAlone) {
      for (const std::string& t : TextsWith(" kg")) EXPECT_NE(t.find(kg), std::string::npos) << t;
    }
    for (const char* other : {"Sarah", "Daughter-in-law", "daughter-in-law", "Graham Carr", "Peter"})
      EXPECT_TRUE(TextsWith(other).empty()) << other;
  }
  // About Me names the same children as her key contacts, in its own words.
  EXPECT_NE(
      Sql("SELECT Response FROM QuestionnaireAnswer WHERE ClientID = 7 AND QuestionID = 3").find("My daughter Susan"),
      std::string::npos);
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM Contact WHERE ClientID = 7 AND Forename = 'Susan' AND Notes LIKE 'Daughter.%'"),
            "1");
}

TEST_F(OneStory, EachResidentsMedicinesAreOneSetOnTheProfilesTheChartAndTheReport) {
  // The medicines in force of every resident with prescriptions, as each
  // list reads them: the simple profile, the profile built from the
  // prescriptions and the chart (both read Prescription), and the report.
  const std::string kChart =
      "SELECT group_concat(Name, '; ') FROM (SELECT DISTINCT m.Name FROM Prescription p JOIN Medicine m "
      "ON m.MedicineID = p.MedicineID JOIN PrescriptionTime t ON t.PrescriptionID = p.PrescriptionID "
      "WHERE p.ClientID = ?1 AND p.Status <> 'Historic' ORDER BY m.Name)";
  const std::string kProfile =
      "SELECT group_concat(Medicine, '; ') FROM (SELECT DISTINCT Medicine FROM MedicationProfileEntry "
      "WHERE ClientID = ?1 AND Active = 1 ORDER BY Medicine)";
  for (const auto& row : home().Query("SELECT DISTINCT ClientID FROM Prescription ORDER BY ClientID")) {
    SCOPED_TRACE("client " + row[0]);
    std::string chart = home().Query(kChart, {row[0]}).at(0).at(0);
    EXPECT_FALSE(chart.empty());
    EXPECT_EQ(home().Query(kProfile, {row[0]}).at(0).at(0), chart);
  }
  // Edith's controlled drugs are on her chart.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM Prescription p JOIN Medicine m ON m.MedicineID = p.MedicineID "
                "WHERE p.ClientID = 7 AND p.Status <> 'Historic' AND "
                "(m.MedicineType = 'Controlled Drug' OR p.SecondSig = 1)"),
            "2");
}

// What would lie ahead of the clock: a dose given, a note, a drink, a meal,
// a photo, a cream or a patch put on, a weighing, a message or an alert
// later than now; a care task's fluids over a span other than the fluid
// screen's; a note written in the evening about "this morning".
constexpr const char* kAhead = R"(
  SELECT 'dose ' || PrescriptionID || ' ' || TargetDate || ' ' || AdminTime FROM Administration
  WHERE AdminTime <> '' AND datetime(TargetDate || ' ' || AdminTime) > datetime('now', 'localtime')
  UNION ALL SELECT 'note ' || NoteID || ' ' || EnteredAt FROM HandoverNote
  WHERE EnteredAt > datetime('now', 'localtime') OR EventDate > date('now', 'localtime')
  UNION ALL SELECT 'note ' || NoteID || ' in the evening: ' || NoteText FROM HandoverNote
  WHERE NoteText LIKE '%this morning%' AND time(EnteredAt) >= '12:00'
  UNION ALL SELECT 'drink ' || IntakeID FROM FluidIntake WHERE TakenAt > datetime('now', 'localtime')
  UNION ALL SELECT 'meal ' || IntakeID FROM FoodIntake
  WHERE EnteredAt > datetime('now', 'localtime') OR MealDate > date('now', 'localtime')
  UNION ALL SELECT 'photo note ' || NoteID FROM PhotoNote WHERE EnteredWhen > datetime('now', 'localtime')
  UNION ALL SELECT 'cream ' || ProfileID FROM CreamApplication WHERE EnteredAt > datetime('now', 'localtime')
  UNION ALL SELECT 'patch ' || PrescriptionID FROM PatchPlacement WHERE AppliedAt > datetime('now', 'localtime')
  UNION ALL SELECT 'weight ' || ReadingID FROM WeightReading WHERE WeighedOn > date('now', 'localtime')
  UNION ALL SELECT 'stock ' || ChangeID FROM StockChange WHERE UpdatedAt > datetime('now', 'localtime')
  UNION ALL SELECT 'alert ' || AlertID FROM CareAlert WHERE RaisedAt > datetime('now', 'localtime')
  UNION ALL SELECT 'fluids task ' || t.TaskID || ': ' || t.Task FROM CareTaskShown t JOIN FluidSummary f
    ON f.ClientID = t.ClientID
  WHERE t.TaskCode = 'FL' AND t.Task LIKE '% ml taken%' AND t.Task NOT LIKE f.SinceSevenAm || ' of %')";

TEST_F(OneStory, NoRecordLiesAheadOfTheClockAtAnyHourOfAnyDay) {
  struct Instant {
    int year, month, day, hour, minute;
  } instants[] = {{2026, 12, 30, 2, 55}, {2026, 12, 30, 7, 30},  {2026, 12, 30, 23, 58}, {2027, 3, 1, 2, 55},
                  {2027, 6, 13, 7, 30},  {2027, 10, 31, 23, 58}, {2028, 2, 29, 0, 5}};
  for (const Instant& at : instants) {
    SCOPED_TRACE(std::to_string(at.year) + "-" + std::to_string(at.month) + "-" + std::to_string(at.day) + " " +
                 std::to_string(at.hour) + ":" + std::to_string(at.minute));
    Driver::SetCalendar(at.year, at.month, at.day, at.hour, at.minute);
    demo::Home made;  // its data made at that instant
    for (const auto& row : made.Query(kAhead)) ADD_FAILURE() << row.at(0);
    // The chart still has doses to come and doses given before now.
    EXPECT_NE(made.Query("SELECT COUNT(*) FROM Administration WHERE Status = 'Due'").at(0).at(0), "0");
    EXPECT_NE(made.Query("SELECT COUNT(*) FROM Administration WHERE Status = 'Given'").at(0).at(0), "0");
  }
}

}  // namespace
}  // namespace driver
