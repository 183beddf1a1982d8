// The demo home tells one story: a resident's weight and next of kin read
// the same on every screen that shows them, her medicines are one set
// wherever they are listed, and no record of the home lies ahead of the
// clock, whatever the hour the home is made at.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/state/session.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace driver {
namespace {

class OneStory : public DemoHomeTest {
 protected:
  demo::Home& home() { return *drive_->Home(); }
  std::string Sql(const std::string& sql) { return home().Query(sql).at(0).at(0); }

  static void SeniorCarer(int clientId, const std::string& name = "Edith Carr") {
    auto& s = core::State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.BasicCareFlag = 1;
    s.StaffGuid = "b4e6f802-3c5d-4e7f-9012-3456789abc02";
    s.UsingMed = 1;
    s.ClientID = clientId;
    s.ClientName = name;
  }

  // Every drawn text that holds `part`.
  std::vector<std::string> TextsWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const Seen& t : drive_->Texts())
      if (t.text.find(part) != std::string::npos) found.push_back(t.text);
    return found;
  }

  // The "Current Medication" report on screen, as the manager runs it for
  // one resident: chosen by name in the resident filter's list.
  void RunCurrentMedicationFor(const std::string& name) {
    core::State().StaffIndex = 104;
    core::State().StaffName = "Helen Marsh";
    drive_->Open("reports");
    ASSERT_EQ(drive_->OverlayName(), "reportOverlay");
    ASSERT_TRUE(drive_->Tap("Current Medication"));
    ASSERT_TRUE(drive_->Tap("FurtherOptions.png"));
    ASSERT_TRUE(TapField(*drive_, "Resident:"));
    // The list's row, in the picker over the table that shows the name
    // too, scrolled to it.
    double pickerRow = 0;
    for (int i = 0; i < 10 && pickerRow == 0; ++i) {
      for (const Seen& t : drive_->Texts())
        if (t.text == name && t.x > 180 && t.x < 260 && t.y > 190 && t.y < 600) pickerRow = t.y + t.h / 2;
      if (pickerRow == 0) {
        drive_->Drag(500, 560, 500, 330);
        drive_->Wait(1500);
      }
    }
    ASSERT_GT(pickerRow, 0) << name << " in the resident filter's list";
    drive_->TapAt(400, pickerRow);
    ASSERT_TRUE(drive_->Tap("Reload Report"));
    ASSERT_TRUE(drive_->Sees("Report Name: Current Medication"));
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

// Edith's medicines in force as each screen that lists them shows them: both
// medication profiles (the simple one and the one built from prescriptions),
// her chart's regular and topical pages (a homely remedy named by its icon's
// window), and the "Current Medication" report run for her. Each list is scrolled to its foot; a profile's historic
// entries, below their heading, are not in force.
TEST_F(OneStory, EdithsMedicinesAreOneSetOnBothProfilesTheChartAndTheReport) {
  std::set<std::string> medicines;
  for (const auto& row : home().Query("SELECT Name FROM Medicine")) medicines.insert(row.at(0));
  // The medicine names on show, scrolled by drags at x down to the foot, up
  // to the first text that reads `stop`.
  auto listed = [&](double x, const std::string& stop = "") {
    std::set<std::string> seen;
    bool stopped = false;
    for (int still = 0, i = 0; still < 3 && i < 30 && !stopped; ++i) {
      double stopY = 1e9;
      for (const Seen& t : drive_->Texts())
        if (!stop.empty() && t.text == stop) stopY = t.y, stopped = true;
      size_t before = seen.size();
      for (const Seen& t : drive_->Texts())
        if (medicines.count(t.text) && t.y < stopY) seen.insert(t.text);
      still = seen.size() == before ? still + 1 : 0;
      drive_->Drag(x, 600, x, 480);
      drive_->Wait(1500);
    }
    return seen;
  };
  auto text = [](const std::set<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += n + "; ";
    return all;
  };

  std::vector<std::pair<std::string, std::set<std::string>>> lists;
  for (const char* scene : {"carePlan_MedicationProfileNew", "carePlan_MedicationProfileMeds"}) {
    drive_->StartTest();
    SeniorCarer(7);
    drive_->Open(scene);
    ASSERT_EQ(drive_->Scene(), scene);
    lists.emplace_back(scene, listed(500, "Historic Medication for this Resident"));
  }

  drive_->StartTest();
  SeniorCarer(7);
  drive_->Open("carePlan_Emar");
  ASSERT_EQ(drive_->Scene(), "carePlan_Emar");
  std::set<std::string> chart = listed(200);
  // A homely remedy's row shows its icon, which names it in a small window.
  bool tapped = false;
  for (int i = 0; i < 8 && !(tapped = drive_->Tap("EMarHome.png")); ++i) drive_->Drag(600, 700, 600, 300);
  if (tapped) {
    ASSERT_EQ(drive_->OverlayName(), "homelyRemedyView");
    for (const Seen& t : drive_->Texts())
      if (medicines.count(t.text)) chart.insert(t.text);
    ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  }
  ASSERT_TRUE(TapOnRow(*drive_, "Topical Medication:"));
  drive_->Wait(1500);
  for (const std::string& n : listed(200)) chart.insert(n);
  lists.emplace_back("chart", chart);

  // The report, as the manager runs it for Edith alone.
  drive_->StartTest();
  SeniorCarer(7);
  ASSERT_NO_FATAL_FAILURE(RunCurrentMedicationFor("Edith Carr"));
  lists.emplace_back("report", listed(500));

  // One answer: every list the same set, with her controlled drugs on it.
  ASSERT_FALSE(lists[0].second.empty());
  for (const auto& [where, names] : lists) EXPECT_EQ(text(names), text(lists[0].second)) << where;
  for (const auto& row : home().Query("SELECT m.Name FROM Prescription p JOIN Medicine m ON m.MedicineID = "
                                      "p.MedicineID WHERE p.ClientID = 7 AND p.Status <> 'Historic' AND "
                                      "(m.MedicineType = 'Controlled Drug' OR p.SecondSig = 1)"))
    EXPECT_TRUE(lists[0].second.count(row.at(0))) << row.at(0);
}

// A resident's room, wing and the trolley of that wing read the same on
// every screen that shows them: the summary, the list of residents, the
// personal details, a prescription opened from the chart, and the "Current
// Medication" report. One resident on each wing, and then one of them moved
// to the other wing in the resident's file alone: every screen follows.
TEST_F(OneStory, EachResidentsWingRoomAndTrolleyReadTheSameOnEveryScreen) {
  struct Resident {
    int id;
    std::string name;
    std::string move;  // what changes in the resident's file first
  };
  auto check = [&](const Resident& r) {
    SCOPED_TRACE(r.name + " " + r.move);
    auto fresh = [&] {
      drive_->StartTest();
      SeniorCarer(r.id, r.name);
      if (!r.move.empty()) home().Query(r.move);
    };
    fresh();
    const auto file = home().Query(
        "SELECT Room, (SELECT RoomSuffix FROM Resident WHERE ClientID = ?1) FROM "
        "ResidentCard WHERE ClientID = ?1",
        {std::to_string(r.id)});
    const std::string room = file.at(0).at(0), wing = file.at(0).at(1), trolley = "Medication trolley, " + wing;
    // Every trolley named on screen is that of the resident's wing.
    auto onlyHerTrolley = [&](const std::string& where) {
      std::vector<std::string> trolleys = TextsWith("trolley");
      EXPECT_FALSE(trolleys.empty()) << where;
      for (const std::string& t : trolleys) EXPECT_EQ(t, trolley) << where;
    };

    drive_->Open("carePlan_Summary");
    EXPECT_TRUE(drive_->Sees(room)) << "the summary";
    for (const std::string& t : TextsWith("Room ")) EXPECT_EQ(t, room) << "the summary";

    // The list of residents names the room beside the name.
    fresh();
    drive_->Open("carePlan");
    for (int i = 0; i < 10 && !drive_->Sees(r.name); ++i) drive_->Drag(830, 600, 830, 300);
    double nameY = -1;
    for (const Seen& t : drive_->Texts())
      if (t.text == r.name) nameY = t.y;
    ASSERT_GE(nameY, 0) << r.name << " in the list of residents";
    bool roomBeside = false;
    for (const Seen& t : drive_->Texts()) roomBeside |= t.text == room && std::abs(t.y - nameY) < 40;
    EXPECT_TRUE(roomBeside) << room << " beside the name";

    fresh();
    drive_->Open("carePlan_personalDetails");
    EXPECT_TRUE(drive_->Sees(wing)) << "the personal details";

    // The chart's first prescription, opened by its icon, is kept on the
    // trolley.
    fresh();
    drive_->Open("carePlan_Emar");
    ASSERT_TRUE(drive_->Tap("EMarInfo.png"));
    ASSERT_EQ(drive_->OverlayName(), "prescriptionView");
    onlyHerTrolley("the prescription");

    fresh();
    ASSERT_NO_FATAL_FAILURE(RunCurrentMedicationFor(r.name));
    onlyHerTrolley("the report");
  };
  ASSERT_EQ(Sql("SELECT RoomSuffix FROM Resident WHERE ClientID = 19"), "Rowan Wing");
  ASSERT_EQ(Sql("SELECT RoomSuffix FROM Resident WHERE ClientID = 15"), "Willow Wing");
  check({19, "Arthur Bellamy", ""});
  check({15, "Ivy Marchetti", ""});
  check({19, "Arthur Bellamy", "UPDATE Resident SET RoomSuffix = 'Willow Wing', RoomNumber = '3' WHERE ClientID = 19"});
}

// A move made in the personal details, as a senior makes it with taps,
// lands in the resident's file: the summary names the new room and the
// prescriptions are on the new wing's trolley.
TEST_F(OneStory, ARoomChangedInThePersonalDetailsIsTheRoomAndTrolleyOfEveryScreen) {
  SeniorCarer(19, "Arthur Bellamy");
  drive_->Open("carePlan_personalDetails2");
  ASSERT_TRUE(drive_->Tap("Edit Details"));
  bool roomTapped = false;
  for (const Seen& t : drive_->Texts())
    if (!roomTapped && t.text == "6" && t.x > 700 && t.y < 260) {
      drive_->TapAt(t.x + t.w / 2, t.y + t.h / 2);
      roomTapped = true;
    }
  ASSERT_TRUE(roomTapped) << "the room number's field";
  ASSERT_TRUE(platform::FocusedTextField().Exists());
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(drive_->Type("3"));
  ASSERT_TRUE(drive_->Tap("Continue"));
  ASSERT_TRUE(drive_->Tap("Rowan Wing"));
  ASSERT_TRUE(drive_->Tap("Willow Wing"));
  ASSERT_TRUE(drive_->Tap("Save Changes"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  EXPECT_EQ(Sql("SELECT Room FROM ResidentCard WHERE ClientID = 19"), "Room 3, Willow Wing");

  drive_->Open("carePlan_Summary");
  EXPECT_TRUE(drive_->Sees("Room 3, Willow Wing"));
  EXPECT_TRUE(TextsWith("Rowan Wing").empty());
  drive_->Open("carePlan_Emar");
  ASSERT_TRUE(drive_->Tap("EMarInfo.png"));
  EXPECT_TRUE(drive_->Sees("Medication trolley, Willow Wing"));
}

// Every other resident's medicines in force are one set too: the simple
// profile is made from the same prescriptions as the chart.
TEST_F(OneStory, EachResidentsProfileHoldsTheMedicinesOfTheirChart) {
  const std::string kChart =
      "SELECT COALESCE(group_concat(Name, '; '), '') FROM (SELECT DISTINCT m.Name FROM Prescription p JOIN Medicine m "
      "ON m.MedicineID = p.MedicineID JOIN PrescriptionTime t ON t.PrescriptionID = p.PrescriptionID "
      "WHERE p.ClientID = ?1 AND p.Status <> 'Historic' ORDER BY m.Name)";
  const std::string kProfile =
      "SELECT COALESCE(group_concat(Medicine, '; '), '') FROM (SELECT DISTINCT Medicine FROM MedicationProfileEntry "
      "WHERE ClientID = ?1 AND Active = 1 ORDER BY Medicine)";
  // Everyone with a profile or a prescription.
  for (const auto& row : home().Query("SELECT ClientID FROM Prescription UNION SELECT ClientID FROM "
                                      "MedicationProfileEntry ORDER BY 1")) {
    SCOPED_TRACE("client " + row[0]);
    EXPECT_EQ(home().Query(kProfile, {row[0]}).at(0).at(0), home().Query(kChart, {row[0]}).at(0).at(0));
    EXPECT_NE(home().Query("SELECT COUNT(*) FROM Prescription WHERE ClientID = ?1", {row[0]}).at(0).at(0), "0")
        << "a profile without prescriptions";
  }
}

// What would lie ahead of the clock: a dose given, a note, a drink, a meal,
// a photo, a cream or a patch put on, a weighing, a message or an alert
// later than now; a note written before the time of what it tells; a care task's fluids over a span other than the
// fluid screen's; a note written in the evening about "this morning".
constexpr const char* kAhead = R"(
  SELECT 'dose ' || PrescriptionID || ' ' || TargetDate || ' ' || AdminTime FROM Administration
  WHERE AdminTime <> '' AND datetime(TargetDate || ' ' || AdminTime) > datetime('now', 'localtime')
  UNION ALL SELECT 'note ' || NoteID || ' ' || EnteredAt FROM HandoverNote
  WHERE EnteredAt > datetime('now', 'localtime') OR EventDate > date('now', 'localtime')
  UNION ALL SELECT 'note ' || NoteID || ' written before what it tells: ' || NoteText FROM HandoverNote
  WHERE EnteredAt < datetime(EventDate || ' ' || EventTime)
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

// Every date or time held in the home's tables (ISO text) that lies after
// now, as "table.column value", but for the columns that hold what is to
// come: a due time, a target day, an appointment, an expiry, a planned end.
// `site` names one of the organisation's homes ("" for Hollybrook).
std::vector<std::string> DatedAhead(demo::Home& home, std::string_view site = "") {
  static const std::set<std::string> kToCome = {"AbsenceRecord.StartDate",
                                                "AbsenceRecord.EndDate",
                                                "AdvanceTask.DueAt",
                                                "AgencyRecord.ExpiresOn",
                                                "Administration.TargetDate",
                                                "CalendarEntry.EndsAt",
                                                "CalendarEntry.StartsAt",
                                                "CareTask.DueAt",
                                                "ChecklistInstance.TargetOn",
                                                "DependencyMatrix.EffectiveFrom",
                                                "HolidayBooking.EndDate",
                                                "InductionTask.TargetOn",
                                                "HolidayBooking.StartDate",
                                                "InductionTask.TargetOn",
                                                "LiveShift.OnDate",
                                                "MakerMessage.ShowUntil",
                                                "MenuDayChange.OnDate",
                                                "OneTimeCode.ExpiresOn",
                                                "Prescription.EndDate",
                                                "ResidentMenuChoice.MealDate",
                                                "StaffTask.DueAt",
                                                "Supervision.TargetOn",
                                                "SupervisionAction.TargetOn"};
  std::vector<std::string> ahead;
  for (const auto& table : home.QuerySite(site, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
    for (const auto& column : home.QuerySite(site, "SELECT name FROM pragma_table_info(?1)", {table[0]})) {
      if (kToCome.count(table[0] + "." + column[0])) continue;
      const std::string c = "\"" + column[0] + "\"";
      for (const auto& row :
           home.QuerySite(site, "SELECT " + c + " FROM \"" + table[0] + "\" WHERE typeof(" + c + ") = 'text' AND " + c +
                                    " GLOB '[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]*' AND CASE WHEN length(" + c +
                                    ") = 10 THEN " + c + " > date('now', 'localtime') ELSE " + c +
                                    " > datetime('now', 'localtime') END LIMIT 3"))
        ahead.push_back(table[0] + "." + column[0] + " " + row[0]);
    }
  }
  return ahead;
}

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
    // Hollybrook House, and the organisation's other two homes made from it.
    for (const char* site : {"", "SIT-FERN", "SIT-MILL"}) {
      for (const auto& row : made.QuerySite(site, kAhead)) ADD_FAILURE() << site << " " << row.at(0);
      for (const std::string& what : DatedAhead(made, site)) ADD_FAILURE() << site << " " << what;
    }
    // The chart still has doses to come and doses given before now.
    EXPECT_NE(made.Query("SELECT COUNT(*) FROM Administration WHERE Status = 'Due'").at(0).at(0), "0");
    EXPECT_NE(made.Query("SELECT COUNT(*) FROM Administration WHERE Status = 'Given'").at(0).at(0), "0");
  }
}

TEST_F(OneStory, TheAdministrationsCoverFiguresCountTheRotasShiftsThatNeedCover) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
  drive_->Open("adminMenu");
  drive_->Wait(3000);
  // The tiles of the coming days, "Wed 30: 1", from today.
  std::vector<std::string> tiles;
  for (const Seen& t : drive_->Texts())
    if (size_t colon = t.text.rfind(": "); colon != std::string::npos && t.text.size() > colon + 2 &&
                                           t.text.find_first_not_of("0123456789", colon + 2) == std::string::npos &&
                                           t.text.find(' ') == 3)
      tiles.push_back(t.text.substr(colon + 2));
  ASSERT_GE(tiles.size(), 7u);
  int needed = 0;
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    // Each day opened afresh, from another screen.
    drive_->Open("adminMenu");
    drive_->Open("absences", platform::MakeParams({{"InitialDate", day}}));
    drive_->Wait(1600);
    // A shift drawn red, as needing cover, shows no role beside its worker.
    std::optional<Seen> role, shift;
    for (const Seen& t : drive_->Texts()) {
      if (t.text == "Role") role = t;
      if (t.text == "Shift") shift = t;
    }
    ASSERT_TRUE(role && shift);

    int red = 0;
    for (const Seen& t : drive_->Texts()) {
      if (std::abs(t.x - shift->x) > 2 || t.y <= shift->y + 5) continue;
      bool hasRole = false;
      for (const Seen& u : drive_->Texts()) hasRole |= std::abs(u.x - role->x) <= 2 && std::abs(u.y - t.y) <= 5;
      red += !hasRole;
    }
    EXPECT_EQ(tiles[day], std::to_string(red));
    needed += red;
  }
  EXPECT_GT(needed, 0) << "the week has shifts that need cover";
}

TEST_F(OneStory, TheCareServiceGroupsHoldEachResidentOnce) {
  // Each resident who lives here is in one group, and that group is in use.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM Resident r WHERE r.Status = 1 AND NOT EXISTS "
                "(SELECT 1 FROM CareServiceGroup g WHERE g.CSGID = r.CSGID AND g.Active = 1)"),
            "0");
  const int living = std::stoi(Sql("SELECT COUNT(*) FROM Resident WHERE Status = 1"));
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
  drive_->Open("adminMenu");
  drive_->Open("careServices");
  drive_->Wait(1000);
  // The groups' figures, as the list shows them, add up to the home.
  std::optional<Seen> heading;
  for (const Seen& t : drive_->Texts())
    if (t.text == "No. Assigned") heading = t;
  ASSERT_TRUE(heading);
  int assigned = 0, groups = 0;
  for (const Seen& t : drive_->Texts())
    if (t.y > heading->y + 5 && std::abs(t.x - heading->x) <= 2 && !t.text.empty() &&
        t.text.find_first_not_of("0123456789") == std::string::npos) {
      assigned += std::stoi(t.text);
      ++groups;
    }
  EXPECT_EQ(groups, std::stoi(Sql("SELECT COUNT(*) FROM CareServiceGroup WHERE Active = 1")));
  EXPECT_EQ(assigned, living);
}

TEST_F(OneStory, TodaysTimesAreTimesOfTheWorkingDayAndNeverAheadOfNow) {
  // Visitors come in the day, and the home writes in its working hours:
  // whatever the hour the home is made at, none of these is at night, nor
  // at the minute the home was made, nor still to come.
  const char* kTimes = R"(
    SELECT 'visit ' || VisitID || ' ' || SignedInAt FROM Visit
    WHERE time(SignedInAt) NOT BETWEEN '08:00' AND '19:00'
       OR SignedInAt > datetime('now', 'localtime') OR SignedOutAt > datetime('now', 'localtime')
    UNION ALL SELECT 'open visit ' || VisitID || ' of another day' FROM Visit
    WHERE SignedOutAt IS NULL AND date(SignedInAt) <> date('now', 'localtime')
    UNION ALL SELECT 'message ' || MessageID || ' ' || SentOn FROM StaffMessage
    WHERE length(SentOn) > 10 AND time(SentOn) NOT BETWEEN '07:00' AND '19:30' OR SentOn > datetime('now', 'localtime')
    UNION ALL SELECT 'supervision log ' || LogID || ' ' || LoggedAt FROM SupervisionLog
    WHERE time(LoggedAt) NOT BETWEEN '08:00' AND '18:00' OR strftime('%H:%M', LoggedAt) = strftime('%H:%M', 'now', 'localtime')
    UNION ALL SELECT 'meal choice ' || ChoiceID || ' ' || EnteredAt FROM ResidentMenuChoice
    WHERE time(EnteredAt) NOT BETWEEN '07:00' AND '20:00' OR EnteredAt > datetime('now', 'localtime'))";
  for (int hour : {2, 7, 14, 23}) {
    SCOPED_TRACE(hour);
    Driver::SetCalendar(2026, 12, 30, hour, hour == 7 ? 20 : 7);
    demo::Home made;
    for (const auto& row : made.Query(kTimes)) ADD_FAILURE() << row.at(0);
    // In the afternoon the day's visitors are in.
    if (hour == 14) {
      EXPECT_EQ(made.Query("SELECT COUNT(*) FROM Visit WHERE SignedOutAt IS NULL").at(0).at(0), "3");
    }
  }
}

}  // namespace
}  // namespace driver
