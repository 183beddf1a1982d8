// The saves of the home's monitoring set-up.
#include "tests/walk/save_rows.h"

namespace driver::saves {

// Builds the table of monitoring saves, where each row names a scene, the steps that fill it, the
// steps that save it, the command concerned and a database check. Nothing touches the driver while
// the table is built: the lambdas act only when a caller runs them. A row's fill and save steps
// share no variables, so whatever fill selects or types must still be on screen when save starts.
// Several rows change the same monitoring tables, and their restore statements put the changed
// values back so that other rows find them as before.
std::vector<SaveRow> MonitoringRows() {
  // Designated initializers must follow the order in which SaveRow declares its fields, so a new
  // field goes into a row at its declared place. A field left out takes SaveRow's own default,
  // which is why an explicit empty notice is not the same as no notice line. The count queries are
  // written to rise with success: for a removal, "4 - COUNT(*)" gives 0 while four defaults exist
  // and 1 once three are left.
  return {
      // Edith Carr starts on catheter output, from its default, in both
      // generations of the instance editor.
      {.scene = "manageMonitoringSetup",
       .fill = [](Driver& d) { KitText(d, "Reason for starting this monitoring", "New catheter fitted"); },
       .save = Taps({"Start Monitoring", "Yes"}),
       .command = "ManageMonitoring",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE StartReason = 'New catheter fitted'",
       .restore = kNoCatheterMonitoring},
      {.scene = "manageMonitoringSetup2",
       .fill = [](Driver& d) { KitText(d, "Reasons for Starting Monitoring:", "New catheter fitted"); },
       .save = Taps({"Start Monitoring", "Yes"}),
       .command = "ManageMonitoring",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE StartReason = 'New catheter fitted'",
       .restore = kNoCatheterMonitoring},
      // The home's weight default for new residents, saved as loaded.
      {.scene = "manageMonitoringDefSetup",
       .fill =
           [](Driver& d) {
             // The typed reason has a comma where the restored one has "and" and a full stop. That
             // difference lets the query tell the new text from the old, so the typed text and the
             // query must be changed together.
             KitText(d, "Default Reason for starting monitoring (will be used in residents Care Plan:",
                     "Weight on admission, then every six weeks");
           },
       .save = Taps({"Save Default", "Yes"}),
       .command = "ManageMonitoringDefault",
       .filedQuery = "SELECT COUNT(*) FROM SiteDefaultArea WHERE StartReason = 'Weight on admission, then every six "
                     "weeks'",
       .restore = "UPDATE SiteDefaultArea SET StartReason = 'Weight on admission and then every six weeks.' "
                  "WHERE ListID = 3"},
      // The fluid default removed; the typical set loaded; the defaults given
      // to residents who lack them.
      {.scene = "manageMonitoringDefaults",
       .fill = Taps({"Fluid Intake"}),
       .save = Taps({"Remove Default", "Yes"}),
       .command = "ManageMonitoringDefRemove",
       .notice = "The process was successful.",
       .filedQuery = "SELECT 4 - COUNT(*) FROM SiteDefaultArea",
       .restore =
           "INSERT OR IGNORE INTO SiteDefaultArea (ListID, TypeID, FreqDays, FreqHours, TargetShift, "
           "StartReason) VALUES (1, 101, '1', '2', 3, 'Fluids offered through the day for every new resident.')"},
      {.scene = "manageMonitoringDefaults",
       .fill = [](Driver&) {},
       .save = Taps({"Use Typical Monitoring Defaults", "Load Defaults"}),
       .command = "ManageMonitoringDefLoadTypical",
       .notice = "The process was successful.",
       .filedQuery = "SELECT COUNT(*) FROM SiteDefaultArea WHERE TypeID = 108"},
      {.scene = "manageMonitoringDefaults",
       .fill = [](Driver&) {},
       .save = Taps({"Apply Any Missing Defaults", "Continue"}),
       .command = "ManageMonitoringMissDefaults",
       .notice = "The process was successful.",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE MCID = 1033",
       .prepare = [](Driver& d) { d.Home()->Query("DELETE FROM MonitoringSchedule WHERE MCID = 1033"); }},
      // All of Edith Carr's monitoring stopped for a stay in hospital.
      // The home manager brings the hourly comfort round back, puts the
      // night checks away while nobody has them, and deletes the draft of
      // the skin inspection.
      // The skin areas gain the ears.
      {.scene = "listEdit",
       .fill =
           [](Driver& d) {
             d.Wait(1200);
             // This tap brings up the entry for a new value. The save step taps the same caption
             // again to file it, so the two taps are not duplicates.
             ASSERT_TRUE(d.Tap("Add Record"));
             // The value's box starts left of its caption's end and reaches up
             // to its line: it is tapped below the caption, in the box's middle.
             std::optional<Seen> caption = FindText(d, "List Item Value:");
             // The check must come before the caption is used: a failed ASSERT returns from the
             // lambda, so an empty optional is never dereferenced below.
             ASSERT_TRUE(caption) << Shown(d);
             // The offset of 390 counts from the caption's left edge, not from its end. A caption
             // at x 100, y 200 with height 30 gives a tap at 490, 250.
             d.TapAt(caption->x + 390, caption->y + caption->h + 20);
             // A tap at a bare position does not show what it hit, so the focus is checked before
             // any text is set.
             ASSERT_TRUE(platform::FocusedTextField().Exists()) << Shown(d);
             // Emptied first, so that the value becomes exactly "Ears" and is not added to text
             // already in the box.
             platform::FocusedTextField().SetText("");
             ASSERT_TRUE(d.Type("Ears"));
             ASSERT_TRUE(d.Tap("Continue"));
           },
       .save = Taps({"Add Record"}),
       .command = "UpdateListValue",
       .notice = "",
       .filedIn = "LookupListValue",
       .looksSaved = [](const Driver& d) { return !d.Sees("Cancel"); }},
      // The drinks round's description, shown at the top of its screen.
      {.scene = "customMonitoring",
       .fill = Taps({"At the top of the Screen: "}),
       .save =
           [](Driver& d) {
             ASSERT_TRUE(d.Tap("Save Progress"));
             // Taps alone could press the button; the lambda is here for this pause, which gives
             // the screen time to change before it is looked at again.
             d.Wait(600);
           },
       .command = "SaveCustomMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM CustomMonitoring WHERE CustMonitoringID = 55 AND MessageBox = 0",
       .looksSaved = [](const Driver& d) { return DesignerSaved(d); },
       .restore = "UPDATE CustomMonitoring SET MessageBox = 1 WHERE CustMonitoringID = 55"},
      {.scene = "customMonitoring",
       .fill = [](Driver&) {},
       .save = Taps({"Activate", "Yes"}),
       .command = "ActivateCustomMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringType WHERE TypeID = 55 AND State = 1",
       .looksSaved = [](const Driver& d) { return d.Scene() == "monitoringManager"; },
       .restore = "UPDATE MonitoringType SET State = 0 WHERE TypeID = 55"},
      // The observations move from set times to every four hours.
      {.scene = "frequencyOverlay",
       .fill = Taps({"In Hours"}),
       .save = Taps({"Save Changes"}),
       .command = "MonitoringSaveFrequencyData",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringType WHERE TypeID = 105 AND FreqHours = '2'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "UPDATE MonitoringType SET FreqHours = '-1' WHERE TypeID = 105"},
      {.scene = "monitoringManager",
       .fill =
           [](Driver& d) {
             // The round starts in State 2 and the query looks for State 1, so the list is
             // switched to the deactivated records before the round is tapped by name. The space
             // at the end of the caption is part of the text.
             ASSERT_TRUE(d.Tap("Deactive Only: "));
             ASSERT_TRUE(d.Tap("Hourly Comfort Round"));
             // The record needs time to open, since the save step taps a button on it. The row
             // also counts as saved when that button is gone, which means something only if it was
             // shown first.
             d.Wait(1000);
           },
       .save = Taps({"Activate Record"}),
       .command = "ActivateMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringType WHERE TypeID = 51 AND State = 1",
       .looksSaved = [](const Driver& d) { return !d.Sees("Activate Record"); },
       .restore = "UPDATE MonitoringType SET State = 2 WHERE TypeID = 51"},
      {.scene = "monitoringManager",
       .fill =
           [](Driver& d) {
             // Drags upwards by 400, from y 650 to y 250 at a fixed x, to bring rows further down
             // the list into view; y grows down the screen.
             d.Drag(500, 650, 500, 250);
             // Lets the list come to rest, so that the tap by name does not aim at a row that is
             // still moving.
             d.Wait(1000);
             ASSERT_TRUE(d.Tap("Night Checks"));
             d.Wait(1000);
           },
       .save = Taps({"Deactivate Record"}),
       .command = "DeactivateMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringType WHERE TypeID = 41 AND State = 2",
       .looksSaved = [](const Driver& d) { return !d.Sees("Deactivate Record"); },
       .restore = "UPDATE MonitoringType SET State = 1, DeactivatedBy = NULL, DeactivatedAt = NULL WHERE TypeID = 41"},
      {.scene = "monitoringManager",
       .fill =
           [](Driver& d) {
             // The inspection is looked for among the drafts. Its query turns the deletion into a
             // count: 1 - 1 = 0 while type 50 exists, and 1 - 0 = 1 once its row is gone.
             ASSERT_TRUE(d.Tap("Draft Only: "));
             ASSERT_TRUE(d.Tap("Skin Inspection"));
             d.Wait(1000);
           },
       .save = Taps({"Delete Record", "Yes"}),
       .command = "DeleteMonitoringRecord",
       .notice = "",
       .filedQuery = "SELECT 1 - COUNT(*) FROM MonitoringType WHERE TypeID = 50",
       .looksSaved = [](const Driver& d) { return !d.Sees("Delete Record"); }},
      {.scene = "monitoringBulkStartStop",
       .fill = [](Driver& d) { KitText(d, "Reason for stopping ALL monitoring:", "Gone to hospital"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "BulkStopMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE MCID = 1007 AND EndReason = 'Gone to hospital'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .restore = "UPDATE MonitoringSchedule SET EndDate = NULL, EndReason = '', StoppedInBulk = 0 "
                  "WHERE EndReason = 'Gone to hospital'"},
      // And restarted once she is back.
      {.scene = "monitoringBulkStartStop",
       .fill = [](Driver& d) { KitText(d, "Reason for restarting monitoring:", "Back from hospital"); },
       .save = Taps({"Process...", "Yes"}),
       .command = "BulkStartMonitoring",
       .notice = "",
       .filedQuery = "SELECT COUNT(*) FROM MonitoringSchedule WHERE MCID = 1007 AND StartReason = 'Back from hospital'",
       .looksSaved = [](const Driver& d) { return d.OverlayName().empty(); },
       .params =
           [] {
             // The same scene serves stopping and restarting. This row passes its own parameters,
             // with ActionID 2, to get the restart form, while the stopping row above passes none.
             return platform::MakeParams({{"ClientID", 7}, {"ActionID", 2}, {"ClientName", "Edith Carr"}});
           },
       .prepare =
           [](Driver& d) {
             // Puts schedule 1007 into the stopped state that a restart needs, with an end date
             // and the bulk flag set. The row therefore does not rely on the stopping row having
             // run, whose restore clears both again.
             d.Home()->Query(
                 "UPDATE MonitoringSchedule SET EndDate = '01/12/2026', StoppedInBulk = 1 WHERE MCID = 1007");
           },
       .restore = "UPDATE MonitoringSchedule SET StartReason = 'To make sure fluids are offered.' "
                  "WHERE StartReason = 'Back from hospital'"},
  };
}

}  // namespace driver::saves
