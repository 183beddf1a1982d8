// Checklists on the demo home: a carer's list of runs, completing one and
// finding it completed, runs that are over, the QR scan that opens a run,
// and who may open what.
#include "tests/launcher/fixture.h"

namespace checklists {
using namespace core;
namespace {

// The tests run as Amy Holt unless they change StaffIndex and StaffName, which they do before
// opening the screen that reads them.
class Checklists : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 101;
    State().StaffName = "Amy Holt";
  }
  // The table that opens the list for one member of staff. The name in it is what the list's
  // headings and its empty message show.
  static platform::Params AmysList() {
    return platform::MakeParams({{"loadSource", "Staff"}, {"StaffIndex", 101}, {"StaffName", "Amy Holt"}});
  }
  // Submissions carry the id of a task within a run, not the id of the task itself. It is looked
  // up here so the expected text follows the demo data; the pair must exist, because the first row
  // is read unchecked.
  static std::string TaskInstance(int run, int task) {
    return Home().Query("SELECT TaskInstanceID FROM ChecklistTaskInstance WHERE InstanceID = ?1 AND TaskID = ?2",
                        {run, task})[0][0];
  }
  // Taps the tick box of the task at position n of the run.
  static bool TapTick(int n) {
    // Tick boxes carry no text, so they are found by object name, such as "tick2", and tapped at
    // their centre. The loop ends with the tap, as the positions it read may no longer hold
    // afterwards. False means that no such box is on screen.
    for (const auto& p : Drive().Pictures()) {
      if (p.object.Name() != "tick" + std::to_string(n)) continue;
      Drive().TapAt(p.x + p.w / 2, p.y + p.h / 2);
      return true;
    }
    return false;
  }
  static bool ShowsPicture(const std::string& name) {
    for (const auto& p : Drive().Pictures())
      if (p.text == name) return true;
    return false;
  }
};

TEST_F(Checklists, ACarerCompletesTonightsRoundAndFindsItCompleted) {
  OpenFresh("checklistSelect", AmysList());
  auto sent = Home().RequestsFor("CheckList_ActiveOnly");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Param(1), "Staff");
  EXPECT_EQ(sent[0].Param(2), "101");
  EXPECT_EQ(sent[0].Param(3), "101");
  EXPECT_TRUE(Drive().Sees("Active Checklists for Amy Holt"));
  ASSERT_TRUE(Drive().Tap("Night Safety Checks"));
  ASSERT_EQ(Drive().Scene(), "checklistInstance");
  EXPECT_EQ(Home().RequestsFor("Checklist_CheckStaffMember").at(0).Param(1), "7001");
  EXPECT_TRUE(Drive().Sees("Night Safety Checks - Amy Holt"));
  // One of the five tasks was already done on the server. It counts towards the progress but stays
  // out of sight while the run is unfinished.
  EXPECT_TRUE(Drive().Sees("Progress: 1 / 5"));
  EXPECT_FALSE(Drive().Sees("1. Check that every fire exit is clear and unlocked from inside")) << "done already";

  // The fridge needs its reading before it can be ticked.
  ASSERT_TRUE(TapTick(2));
  EXPECT_TRUE(SeesAlert("Alert", "Please enter a value for the 'Fridge temperature in degrees' data entry field!"));
  Drive().Tap("OK");
  ASSERT_TRUE(Drive().Tap("EditButtonSmall.png"));
  Drive().Type("4");
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Progress: 2 / 5"));
  ASSERT_TRUE(TapTick(3));
  // Task 4 is tapped three times in all: on, off and on again. It therefore ends ticked and must
  // appear exactly once in the submission.
  ASSERT_TRUE(TapTick(4));
  // A tick taken back is not sent.
  ASSERT_TRUE(TapTick(4));
  ASSERT_TRUE(TapTick(4));
  // Scrolled by a finger on the card, clear of the value's own box.
  Drive().Drag(760, 600, 760, 250);
  Drive().Wait(1500);
  ASSERT_TRUE(TapTick(5));
  // The five are the one done on the server, the fridge ticked by its value, and tasks 3, 4 and 5
  // ticked by hand.
  EXPECT_TRUE(Drive().Sees("Progress: 5 / 5"));

  ASSERT_TRUE(Drive().Tap("Submit"));
  // Each entry is the task's id in this run, "¿", its value and "»". The fridge carries its 4 and
  // the others an empty value. Task 101 is absent because it was submitted earlier, so the alert
  // below speaks of 4 tasks and not 5.
  EXPECT_EQ(PostBody("SaveCheckList"),
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&StaffID=101&"
            "SaveString=" +
                TaskInstance(7001, 102) + "¿4»" + TaskInstance(7001, 103) + "¿»" + TaskInstance(7001, 104) + "¿»" +
                TaskInstance(7001, 105) + "¿»");
  EXPECT_TRUE(SeesAlert("Checklist Submission", "4 task(s) have been submitted successfully!"));
  Drive().Tap("OK");
  // With everything submitted there is nothing left to send or to reveal: both buttons go, and the
  // tasks hidden until now, the first one included, are shown.
  EXPECT_TRUE(Drive().Sees("Checklist Complete"));
  EXPECT_FALSE(Drive().Sees("Submit"));
  EXPECT_FALSE(Drive().Sees("Show Completed"));
  EXPECT_TRUE(Drive().Sees("1. Check that every fire exit is clear and unlocked from inside"));
  // HaltNav has to be released after the submission, or the way back to the list would stay
  // blocked.
  EXPECT_FALSE(State().HaltNav.Truthy());

  // Read back: the list shows the run completed, and opening it again shows
  // who did each task.
  ASSERT_TRUE(Drive().Tap("Return to Checklist Selection"));
  ASSERT_EQ(Drive().Scene(), "checklistSelect");
  EXPECT_TRUE(ShowsPicture("Images/Checklist_Status_Completed.png"));
  ASSERT_TRUE(Drive().Tap("Night Safety Checks"));
  EXPECT_TRUE(Drive().Sees("Checklist Complete"));
  EXPECT_TRUE(Drive().Sees("Task completed by: Amy Holt"));
  EXPECT_TRUE(Drive().Sees("4"));
}

TEST_F(Checklists, RunsThatAreOverOpenReadOnlyAndAScanClearsTheMark) {
  OpenFresh("checklistSelect", AmysList());
  // Switching the mode fetches the other list with a command of its own and turns the button into
  // "Show Active".
  ASSERT_TRUE(Drive().Tap("Show Historic"));
  EXPECT_EQ(Count("CheckList_HistoricOnly"), 1u);
  EXPECT_TRUE(Drive().Sees("Historic Checklists for Amy Holt"));
  EXPECT_TRUE(Drive().Sees("Show Active"));
  EXPECT_TRUE(Drive().Sees("Completed"));
  EXPECT_TRUE(Drive().Sees("Not Completed"));
  EXPECT_TRUE(Drive().Sees("Not Started"));
  EXPECT_TRUE(ShowsPicture("Images/Checklist_Status_Missed.png"));

  ASSERT_TRUE(Drive().Tap("The round the night before"));
  ASSERT_EQ(Drive().Scene(), "checklistInstance");
  // Opening a past run sets a read-only mark, seen here as the alert and the missing Submit
  // button. The scan further down checks that the mark does not outlive this visit.
  EXPECT_TRUE(SeesAlert("Historic Checklist", "Please note this is an historic checklist cannot be changed."));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Submit"));

  // Back on the list, a scan opens the run it names, no longer read-only.
  ASSERT_TRUE(GoBack());
  Drive().Settle();
  ASSERT_EQ(Drive().Scene(), "checklistSelect");
  // The code is split at its underscores into a name, the word Checklist, an id and a tag. Only
  // the last two, 2 and F4D9WM, are sent to the home, which answers with the run to open.
  Drive().Run({"scan", "Fire Doors_Checklist_2_F4D9WM"});
  ASSERT_TRUE(Drive().Tap("Scan Checklist"));
  ASSERT_EQ(Drive().Scene(), "scanLanding");
  ASSERT_TRUE(Drive().Tap("Scan QR Code"));
  auto asked = Home().RequestsFor("GetActiveChecklistInstanceID");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "2");
  EXPECT_EQ(asked[0].Param(2), "F4D9WM");
  ASSERT_EQ(Drive().Scene(), "checklistInstance");
  EXPECT_TRUE(Drive().Sees("Fire Door Inspection - Amy Holt"));
  // Submit is back, so the run opened by the scan did not inherit the historic run's mark.
  EXPECT_TRUE(Drive().Sees("Submit"));
}

TEST_F(Checklists, TheListSaysWhereARunCannotOpenFromIt) {
  OpenFresh("checklistSelect", AmysList());
  // Outside its hours a run stays shut, whatever its manual flag.
  ASSERT_TRUE(Drive().Tap("Medication Room Temperatures"));
  // The hours are read from the database and not written out, so the expected message holds
  // whatever times the demo home gives run 7003.
  EXPECT_TRUE(SeesAlert("Not Correct Time",
                        "This checklist can only be completed between the hours of " +
                            Home().Query("SELECT StartTime FROM ChecklistInstance WHERE InstanceID = 7003")[0][0] +
                            " and " +
                            Home().Query("SELECT EndTime FROM ChecklistInstance WHERE InstanceID = 7003")[0][0] + "."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "checklistSelect");
  // A run that must be scanned goes to the scan, with the list's table.
  ASSERT_TRUE(Drive().Tap("Fire Door Inspection"));
  ASSERT_EQ(Drive().Scene(), "scanLanding");
  // The scan screen needs to know who sent it and for which run, so the list's table goes along
  // with callSource and chkid in it.
  platform::Params handed = platform::CurrentScene()->Parameters();
  EXPECT_EQ(platform::Field(handed, "callSource").Text(), "checklist");
  EXPECT_EQ(platform::Field(handed, "chkid").Text(), "7002");
  EXPECT_EQ(platform::Field(handed, "StaffName").Text(), "Amy Holt");

  // An empty reply says there is nothing, in the words of the mode.
  Home().Script("CheckList_ActiveOnly", {.text = "", .times = 1});
  OpenFresh("checklistSelect", AmysList());
  EXPECT_TRUE(Drive().Sees("There are no Active Checklists to display for Amy Holt"));
  EXPECT_TRUE(ShowsPicture("Images/Checklist_Icon_Alternative.png"));

  // A visiting resident's checklists are not offered.
  launcher::StandIn before("test.previous");
  // A scene is opened first because the refusal sends the person back, and the test needs
  // somewhere for that to lead.
  Drive().Open("test.previous");
  State().ExternalClient = true;
  Drive().Open("checklistSelect", AmysList());
  EXPECT_TRUE(SeesAlert("Day Centre Visit", "Checklists are currently not supported on visiting clients."));
  EXPECT_EQ(Drive().Scene(), "test.previous");
}

TEST_F(Checklists, ARunThePersonMayNotUseSendsThemBackAndARefusedSubmissionKeepsTheTicks) {
  launcher::StandIn before("test.previous");
  Drive().Open("test.previous");
  Drive().Open("checklistInstance", platform::MakeParams({{"chkid", 7008}}));
  EXPECT_TRUE(SeesAlert("No Permission", "Sorry, you do not have permission to access this Checklist."));
  EXPECT_EQ(Drive().Scene(), "test.previous");
  // Permission is asked for before the tasks, so a refused person's device never requests the
  // contents of the run.
  EXPECT_EQ(Count("GetChecklistByInstance"), 0u);
  Drive().Tap("OK");

  // Daniel may use run 7004. The session is changed before the run is opened, since the permission
  // check goes by the person signed in.
  State().StaffIndex = 102;
  State().StaffName = "Daniel Okafor";
  Drive().Open("checklistInstance", platform::MakeParams({{"chkid", 7004}}));
  ASSERT_TRUE(TapTick(1));
  // Only the first submission is refused. The tick must survive it, so that the second press sends
  // the same task again without any new input.
  Home().Script("SaveCheckList", {.text = "Failed", .times = 1});
  Drive().Tap("Submit");
  EXPECT_TRUE(SeesAlert("Error", "Your records have not been saved. Please contact support."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Progress: 1 / 5"));
  Drive().Tap("Submit");
  // Only the part from SaveString on is compared, leaving out the site and device fields. The
  // field must be present, as substr throws when find has found nothing.
  EXPECT_EQ(PostBody("SaveCheckList").substr(PostBody("SaveCheckList").find("SaveString=")),
            "SaveString=" + TaskInstance(7004, 101) + "¿»");
  EXPECT_TRUE(SeesAlert("Checklist Submission", "1 task(s) have been submitted successfully!"));
  Drive().Tap("OK");
  // With the submitted task out of sight, Submit with nothing ticked sends
  // an empty list.
  Drive().Tap("Submit");
  EXPECT_TRUE(PostBody("SaveCheckList").ends_with("&SaveString="));
  EXPECT_TRUE(SeesAlert("Checklist Submission", "0 task(s) have been submitted successfully!"));
}

TEST_F(Checklists, ASubmissionLostOnTheWayIsToldAsNotSavedAndKeepsTheTicks) {
  State().StaffIndex = 102;
  State().StaffName = "Daniel Okafor";
  Drive().Open("checklistInstance", platform::MakeParams({{"chkid", 7004}}));
  ASSERT_TRUE(TapTick(1));
  // Two requests are dropped so that a silent second attempt would be lost as well; with only one
  // dropped, such an attempt could succeed and hide the message.
  Home().Script("SaveCheckList", {.drop = true, .times = 2});
  Drive().Tap("Submit");
  EXPECT_TRUE(SeesAlert(
      "Not Saved",
      "Your record has not been saved.  There seems to be a problem connecting to Tendwick.  Please try again."));
  Drive().Tap("OK");
  // The tick is still counted after the failure, so the person can press Submit again without
  // redoing the work.
  EXPECT_TRUE(Drive().Sees("Progress: 1 / 5"));
  EXPECT_FALSE(State().HaltNav.Truthy()) << "the list can be left";
}

// An empty reply gives no tasks, and no tasks means none left to submit, in line with AllSubmitted
// being true for an empty list. The title falls back to its undefined wording, and the progress
// shows 0 / 0.
TEST_F(Checklists, ARunWithoutTasksCountsAsComplete) {
  Home().Script("GetChecklistByInstance", {.text = "", .times = 1});
  OpenFresh("checklistInstance", platform::MakeParams({{"chkid", 7001}}));
  EXPECT_TRUE(Drive().Sees("Checklist Undefined"));
  EXPECT_TRUE(Drive().Sees("Checklist Complete"));
  EXPECT_TRUE(Drive().Sees("Progress: 0 / 0"));
  EXPECT_TRUE(Drive().Sees("Return to Checklist Selection"));
  EXPECT_FALSE(Drive().Sees("Submit"));
  EXPECT_FALSE(Drive().Sees("Show Completed"));
}

TEST_F(Checklists, TheScanTakesOnlyACodeThatNamesAnOpenChecklist) {
  struct Case {
    std::string scanned, reply, alert;
  };
  // An empty scanned text means no code is handed to the camera, and an empty reply leaves the
  // demo home to answer by itself. The word Checklist must match in case and be the second part:
  // "Fire_Doors_Checklist_2_F4D9WM" has five parts with "Doors" in second place. The home's reply
  // is just as strict, so "completed;7002" is refused although "Completed;7006" is accepted below.
  const std::vector<Case> cases = {
      {"", "", "No QR Code can be found!"},
      {"Fire Doors_checklist_2_F4D9WM", "", "The QR Code has been changed. Please ask for an updated QR Code Image."},
      {"Fire_Doors_Checklist_2_F4D9WM", "", "The QR Code has been changed. Please ask for an updated QR Code Image."},
      {"Fire Doors_Checklist_2_WRONG", "", "No valid data can be found on this QR Code. Please try again."},
      {"Fire Doors_Checklist_2_F4D9WM", "completed;7002",
       "No valid data can be found on this QR Code. Please try again."},
      {"Fire Doors_Checklist_2_F4D9WM", "User Not Active",
       "No valid data can be found on this QR Code. Please try again."},
  };
  OpenFresh("scanLanding", platform::MakeParams({{"callSource", "checklist"}, {"origin", "home"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scanned + " / " + c.reply);
    // The scripted reply serves one request only, so it cannot leak into the next case.
    if (!c.reply.empty()) Home().Script("GetActiveChecklistInstanceID", {.text = c.reply, .times = 1});
    if (!c.scanned.empty()) Drive().Run({"scan", c.scanned});
    ASSERT_TRUE(Drive().Tap("Scan QR Code"));
    EXPECT_TRUE(Drive().Sees(c.alert));
    Drive().Tap("OK");
    // Every refusal must release HaltNav again; otherwise the scan screen would be left blocked
    // for the next attempt.
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
  EXPECT_EQ(Drive().Scene(), "scanLanding");
  // The run opened is the one in the home's reply, 7006, and not the 9 in the code. The name
  // before the first underscore plays no part either.
  Home().Script("GetActiveChecklistInstanceID", {.text = "Completed;7006", .times = 1});
  Drive().Run({"scan", "Anything_Checklist_9_TAG"});
  Drive().Tap("Scan QR Code");
  ASSERT_EQ(Drive().Scene(), "checklistInstance");
  EXPECT_TRUE(Drive().Sees("Weekly Room Check - Edith Carr"));
  platform::Params handed = platform::CurrentScene()->Parameters();
  EXPECT_EQ(platform::Field(handed, "chkid").Text(), "7006");
  EXPECT_EQ(platform::Field(handed, "origin").Text(), "home") << "the rest of the table is handed on";
}

}  // namespace
}  // namespace checklists
