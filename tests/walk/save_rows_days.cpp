// The saves of the calendar, the tasks, the checklists and the rota.
#include "tests/walk/save_rows.h"

namespace driver::saves {

std::vector<SaveRow> DayRows() {
  return {
      {.scene = "sleep",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Walter Fenn"));
             Comment(d, "Settled and asleep");
           },
       .save = Taps({"Save Changes"}),
       .command = "SaveSleep"},
      // A visit put on the calendar: an entry that the home refused keeps
      // its form, and what was typed, for another try.
      {.scene = "calendarEntry",
       .fill =
           [](Driver& d) {
             Choose(d, 610, 160, "Visit");
             Comment(d, "Optician for Edith at ten");
           },
       .save = Taps({"Save Entry"}),
       .command = "AddAmendCalendarDetails",
       .notice = "",
       .filedIn = "CalendarEntry",
       .looksSaved = LeavesOn("calendar")},
      // The hairdresser's day taken off the calendar: the count of entries
      // falls, so its negative rises.
      {.scene = "calendar",
       .fill = Taps({"All day   Hairdresser"}),
       .save = Taps({"Remove Entry", "Yes"}),
       .command = "RemoveCalendarDetails",
       .notice = "",
       .filedQuery = "SELECT -COUNT(*) FROM CalendarEntry",
       .looksSaved = LeavesOn("calendar")},
      // Edith Carr's fluids put off by a day.
      {.scene = "postponeTask",
       .fill = [](Driver& d) { ASSERT_TRUE(TapTickBefore(d, "2. Postpone this task by")); },
       .save = Taps({"Continue..."}),
       .command = "postponeTask",
       .notice = "",
       .filedQuery = "SELECT PostponedDays FROM CareTask WHERE RecordID = '6101'",
       .looksSaved = LeavesOn("HomeScreen")},
      // The first aid box on Rowan Wing checked, with what needs restocking.
      {.scene = "taskAction",
       .fill = [](Driver& d) { Comment(d, "Plasters, gauze & tape"); },
       .save = Taps({"Continue >>"}),
       .command = "UT",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM StaffTask WHERE DoneAt IS NOT NULL",
       .looksSaved = LeavesOn("test.saveOpener")},
      {.scene = "AlertSignoff",
       .fill = [](Driver&) {},
       .save = Taps({"Sign Off Alert"}),
       .command = "SignOffAlert",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM CareAlertAssignee WHERE Status = 1",
       .looksSaved = LeavesOn("test.saveOpener")},
      // The front door and the garden gate locked.
      {.scene = "checklistInstance",
       .fill = [](Driver& d) { TapOnRow(d, "3. Lock the front door and the garden gate", -1); },
       .save = Taps({"Submit"}),
       .command = "SaveCheckList",
       .notice = "task(s) have been submitted successfully!",
       .filedQuery = "SELECT COUNT(*) FROM ChecklistTaskInstance WHERE CompletedAt IS NOT NULL"},
      // A task with a photo added to the night safety checks.
      {.scene = "checkList_AddTask",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Checklist Name:"));
             ASSERT_TRUE(d.Tap("Night Safety Checks"));
             ASSERT_TRUE(d.Tap("Edit"));
             ASSERT_TRUE(d.Type("Check the fridge seal"));
             ASSERT_TRUE(d.Tap("OK"));
             ASSERT_TRUE(TapField(d, "Task Priority:"));
             ASSERT_TRUE(d.Tap("Medium"));
             QueuePhoto(d);
             ASSERT_TRUE(TapField(d, "Add Image 1:"));
             ASSERT_TRUE(d.Tap("Take Photo"));
           },
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Add Task"));
             ASSERT_TRUE(d.Tap("Yes"));
             // The task goes once the half-second poll finds the photo's id.
             d.Wait(600);
           },
       .command = "Checklist_CreateTask",
       .notice = "Your task has been created.",
       .filedIn = "ChecklistTask",
       .looksSaved = LeavesOn("checklist")},
      {.scene = "checklist",
       .fill = [](Driver&) {},
       .save = Taps({"Sign Off Task"}),
       .command = "CheckListSignOff",
       .notice = "",
       .filedIn = "ChecklistSignOff",
       .looksSaved = [](const Driver& d) { return d.Scene() == "checklist" && !core::ShownDialog(); }},
      // Cover offered from the day's rota: the manager, off on the Sunday,
      // takes the shift a holiday left open.
      {.scene = "absences",
       .fill = [](Driver& d) { d.Wait(1100); },
       .save = Taps({"Daniel Okafor", "Yes"}),
       .command = "Absences_AutoBookCover",
       .notice = "Cover Booked",
       .filedQuery = "SELECT COUNT(*) FROM Absence WHERE CoverStatus = 2",
       .params =
           [] {
             return platform::MakeParams({{"InitialDate", 4}});
           },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "UPDATE Absence SET CoverStatus = 0, Unconfirmed = 1, CoverStaffID = 102 WHERE AbsenceID = 7005"},
      // Last week's sickness of Priya Nair cancelled from the historic
      // absences: the home deletes it.
      // A blank model made under a new name.
      {.scene = "newRotaModel",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Your Model Name:"));
             d.Type("Summer Rota");
           },
       .save = Taps({"Continue"}),
       .command = "CreateNewRotaModel",
       .notice = "",
       .resent = false,
       .filedIn = "RotaModel",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // The winter model removed from the list.
      {.scene = "Rota",
       .fill = [](Driver& d) { d.Tap("Winter Cover Rota"); },
       .save = Taps({"Remove Model", "Yes"}),
       .command = "RemoveRotaModel",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT 2 - COUNT(*) FROM RotaModel",
       .looksSaved = [](const Driver& d) { return !d.Sees("Winter Cover Rota"); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // The winter model, two weeks long, made the live rota from the first
      // Monday offered: its weeks 3 and 4 have no shifts.
      {.scene = "processRotaModel",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Select Start Date:"));
             for (const auto& t : d.Texts())
               if (t.text.rfind("Monday ", 0) == 0) return d.Tap(t.text), void();
           },
       .save = Taps({"Process Model", "Yes"}),
       .command = "ProcessModel",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) = 0 FROM LiveShift WHERE RotaWeek > 2 "
                     "AND OnDate >= date('now', 'localtime', 'weekday 1')",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // A row for Priya Nair added to week 2 of the main model.
      {.scene = "addRotaModelRow",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Select Staff Member:"));
             d.Tap("Amy Holt (Care Assistant)");
           },
       .save = Taps({"Add Row"}),
       .command = "AddRotaModelRow",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM RotaModelRow WHERE StaffID = 101 AND Week = 2",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "DELETE FROM RotaModelRow WHERE pkIndex = (SELECT MAX(pkIndex) FROM RotaModelRow)"},
      // Week 2 of the main model copied over week 4: its rows are made anew.
      {.scene = "copyRotaModelWeek",
       .fill =
           [](Driver& d) {
             d.Tap("Replace a Specific Week");
             ASSERT_TRUE(TapField(d, "Select Week:"));
             d.Tap("Rotal Week 4");
           },
       .save = Taps({"Continue", "Yes"}),
       .command = "CopyRotaWeek",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT NOT EXISTS (SELECT StaffID, D1, D2, D3, D4, D5, D6, D7 FROM RotaModelRow "
                     "WHERE ModelName = 'Hollybrook Main Rota' AND Week = 2 EXCEPT "
                     "SELECT StaffID, D1, D2, D3, D4, D5, D6, D7 FROM RotaModelRow "
                     "WHERE ModelName = 'Hollybrook Main Rota' AND Week = 4)",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // Amy Holt's Wednesday of week 2 turned into a night.
      {.scene = "rotaUpdateValue",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "New Shift:"));
             // The list's row, not the week's nights beneath the form.
             EXPECT_TRUE(TapLast(d, "Night 21:00 - 07:30")) << Shown(d);
           },
       .save = Taps({"Update Value"}),
       .command = "UpdateRotaModelShift",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM RotaModelRow WHERE pkIndex = 2 AND D3 = 'Night 21:00 - 07:30'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "UPDATE RotaModelRow SET D3 = 'Long Day 07:00 - 19:30' WHERE pkIndex = 2"},
      // Amy Holt's row of week 2 handed to Priya Nair.
      {.scene = "rotaUpdateStaff",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Change Staff Member:"));
             d.Tap("Priya Nair (Agency Care Assistant)");
           },
       .save = Taps({"Update"}),
       .command = "UpdateRotaModelRow",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM RotaModelRow WHERE pkIndex = 2 AND StaffID = 105",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "UPDATE RotaModelRow SET StaffID = 101 WHERE pkIndex = 2"},
      // A second row of Amy Holt's week 2.
      {.scene = "rotaUpdateStaff",
       .fill = [](Driver&) {},
       .save = Taps({"Duplicate"}),
       .command = "DuplicateRotaModelRow",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) - 1 FROM RotaModelRow WHERE ModelName = 'Hollybrook Main Rota' AND Week = 2 "
                     "AND StaffID = 101",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "DELETE FROM RotaModelRow WHERE pkIndex = (SELECT MAX(pkIndex) FROM RotaModelRow)"},
      // Amy Holt's row of week 2 taken out of the model.
      {.scene = "rotaUpdateStaff",
       .fill = [](Driver&) {},
       .save = Taps({"Remove", "Yes"}),
       .command = "RemoveRotaModelRow",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT 1 - COUNT(*) FROM RotaModelRow WHERE pkIndex = 2",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           },
       .restore = "INSERT OR IGNORE INTO RotaModelRow (pkIndex, ModelName, Week, GroupID, StaffID, AllocID, D1, D2, "
                  "D3, D4, D5, D6, D7) VALUES (2, 'Hollybrook Main Rota', 2, 1, 101, 1, 'Late 14:00 - 21:30', "
                  "'Late 14:00 - 21:30', 'Long Day 07:00 - 19:30', 'Long Day 07:00 - 19:30', "
                  "'Early 07:00 - 14:30', 'Early 07:00 - 14:30', '')"},
      {.scene = "absenceList",
       .fill = [](Driver& d) { TapOnRow(d, "Priya Nair"); },
       .save = Taps({"Cancel Absence", "Yes"}),
       .command = "CancelAbsence2",
       .notice = "",
       // The portal's posts are never sent twice.
       .resent = false,
       .filedQuery = "SELECT 1 - COUNT(*) FROM Absence WHERE AbsenceID = 7005",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false,
       .prepare =
           [](Driver&) {
             core::State().StaffIndex = 104;
             core::State().StaffName = "Helen Marsh";
           }},
      // A week's holiday from today for the care assistant, over a day off
      // already booked: the home records it as a request for the manager.
      {.scene = "bookHoliday2",
       .fill = Taps({"Next Step", "Run Check"}),
       .save = Taps({"Process", "Yes"}),
       .command = "ProcessHoliday",
       .notice = "Holiday Requested",
       .filedQuery = "SELECT COUNT(*) FROM HolidayRequest",
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); }},
      // The kitchen assistant's week from today, checked on the portal by
      // the manager: her contract books it at once.
      {.scene = "bookHoliday",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Staff Member:"));
             ASSERT_TRUE(d.Tap("Marta Kowalczyk (Kitchen Assistant)"));
           },
       .save = Taps({"Check Holiday"}),
       .command = "CheckHoliday",
       .notice = "Holiday Booked",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM HolidayBooking",
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); },
       .restore = "DELETE FROM HolidayBooking WHERE HolidayID > 7103"},
      // The care assistant's week over a day off already booked: the home
      // says why, and the dates go to the manager as a request.
      {.scene = "bookHoliday",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Staff Member:"));
             ASSERT_TRUE(d.Tap("Amy Holt (Care Assistant)"));
             ASSERT_TRUE(d.Tap("Check Holiday"));
           },
       .save = Taps({"Send Request"}),
       .command = "RecordHolidayRequest",
       .notice = "Holiday Request Sent",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM HolidayRequest"},
      // An early shift today for the senior carer, added from the jump page:
      // any answer the home gives means it was added.
      {.scene = "addShift",
       .fill =
           [](Driver& d) {
             for (const char* caption : {"Shift Owner:", "Shift Details:"}) {
               ASSERT_TRUE(TapField(d, caption));
               ASSERT_TRUE(d.Tap(std::string(caption) == "Shift Owner:" ? "Daniel Okafor (Senior Carer)"
                                                                        : "Early 07:00 - 14:30"));
             }
           },
       .save = Taps({"Add Extra Shift"}),
       .command = "AddShift",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM ExtraShift",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false,
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); }},
      // Today's sickness of the senior carer, recorded from the jump page:
      // any answer but the home's refusal of the dates means it was recorded.
      {.scene = "recordAbsence",
       .fill =
           [](Driver& d) {
             for (const char* caption : {"Staff Member:", "Reason Code:"}) {
               ASSERT_TRUE(TapField(d, caption));
               ASSERT_TRUE(
                   d.Tap(std::string(caption) == "Staff Member:" ? "Daniel Okafor (Senior Carer)" : "Sickness"));
             }
           },
       .save = Taps({"Record Absence"}),
       .command = "ProcessAbsence",
       .notice = "",
       .resent = false,
       .filedIn = "AbsenceRecord",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false,
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); }},
      // Tomorrow's sickness covered by the agency carer.
      {.scene = "updateCover",
       .fill =
           [](Driver& d) {
             ASSERT_TRUE(TapField(d, "Covered by:"));
             ASSERT_TRUE(d.Tap("Priya Nair (Agency Care Assistant)"));
           },
       .save = Taps({"Update Cover"}),
       .command = "UpdateCoverRecord",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT COUNT(*) FROM Absence WHERE AbsenceID = 7002 AND CoverStaffID = 105",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false,
       .prepare = [](Driver& d) { SetAsideTheRestOfTheTeam(*d.Home()); },
       .restore = "UPDATE Absence SET CoverStaffID = NULL, CoverStatus = 1 WHERE AbsenceID = 7002"},
      // The same absence cancelled, once asked.
      {.scene = "updateCover",
       .fill = [](Driver&) {},
       .save = Taps({"Cancel Absence", "Yes"}),
       .command = "CancelAbsence",
       .notice = "",
       .resent = false,
       .filedQuery = "SELECT 1 - COUNT(*) FROM Absence WHERE AbsenceID = 7002",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .judged = false},
  };
}

}  // namespace driver::saves
