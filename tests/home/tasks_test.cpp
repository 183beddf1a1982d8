// Working through tasks: postponing a care task from the home screen's
// pane and from the task list, completing an "other" task with a response,
// and the task list's own sign-out.
#include "core/toolkit/dates.h"
#include "core/toolkit/multiline_edits.h"
#include "tests/home/fixture.h"
#include "tests/support/minutes.h"

namespace home {
using namespace core;
namespace {

using platform::MakeParams;

// The row joins the resident's name and the task with " - "; the overlay shows the two parts as
// separate texts, which the first test checks one by one.
constexpr const char* kBowelRow =
    "Margaret Ashworth - Bowel Chart: No movement recorded for three days: check and record";
constexpr const char* kFirstAidRow = "Health & Safety - Check the first aid box on Rowan Wing";

class Tasks : public HomeTest {
 protected:
  // The senior carer's postponement of a task by `days`, from the overlay.
  void Postpone(const std::string& days) {
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
    // checks still run afterwards.
    ASSERT_EQ(d().OverlayName(), "postponeTask");
    d().Tap("2. Postpone this task by");
    // The overlay starts with "1 Day". For "2 Days" the first tap opens the choice by its current
    // text and the second picks from it; for "1 Day" there is nothing to change.
    if (days != "1 Day") {
      d().Tap("1 Day");
      d().Tap(days);
    }
    d().Tap("Continue...");
  }
};

TEST_F(Tasks, APostponedTaskLeavesTheHomeScreensPaneWhenItReloads) {
  Senior();
  OpenFromSplash("home2");
  ASSERT_TRUE(d().Sees(kBowelRow));
  // Opening the screen already asked for the pane's tasks and the calendar. Forgetting those
  // requests makes the counts below, one for the pane and none for the calendar, speak of the
  // reload alone.
  home().ClearRequests();
  d().Tap(kBowelRow);
  ASSERT_EQ(home().RequestsFor("GetPostponeDays").size(), 1u);
  EXPECT_EQ(home().RequestsFor("GetPostponeDays")[0].Param(1), "6103");
  ASSERT_EQ(d().OverlayName(), "postponeTask");
  EXPECT_TRUE(d().Sees("Postpone Resident Care Task?"));
  EXPECT_TRUE(d().Sees("Margaret Ashworth"));
  EXPECT_TRUE(d().Sees("Bowel Chart: No movement recorded for three days: check and record"));

  Postpone("2 Days");
  ASSERT_EQ(Bodies("postponeTask").size(), 1u);
  EXPECT_EQ(Bodies("postponeTask")[0], Prefix() + "MCID=6103&DaysToPostpone=2");
  EXPECT_EQ(d().OverlayName(), "");
  // Postponing from the pane marks the records as changed; from the task list, in the next test,
  // the same act leaves this at 0.
  EXPECT_EQ(State().RecordsChanged.Number(), 1);
  EXPECT_EQ(Count("GetAllResidentTaskLists2"), 1u) << "only the pane reloads";
  EXPECT_EQ(Count("GetCalendarTwoWeeks"), 0u);
  EXPECT_FALSE(d().Sees(kBowelRow));
  EXPECT_TRUE(d().Sees("Walter Fenn - Personal Care: Morning wash, shave and help to dress"));
  EXPECT_EQ(Sql("SELECT PostponedDays FROM CareTask WHERE RecordID = '6103'"), "2");
}

TEST_F(Tasks, TheTaskListReloadsAfterAPostponementToo) {
  Senior();
  OpenFromSplash("taskList");
  const char* row = "Doris Okonkwo - Temperature, pulse and blood pressure (4-hourly)";
  ASSERT_TRUE(d().Sees(row));
  // No days left: the task opens at once.
  d().Tap(row);
  EXPECT_EQ(d().OverlayName(), "");
  // The task may end on the navigator, go on to the observations, or be told that the device has
  // no such screen; each ending shows that it opened without asking about postponement.
  EXPECT_TRUE(d().Scene() == "navigator" || d().Scene() == "observations" ||
              d().Sees("This screen (observations) is not available on this device."));

  // The first task may have left a message up and navigation halted. Both are reset, as they could
  // stand in the way of the second opening.
  ClearDialogs();
  State().HaltNav = platform::Value();
  OpenFromSplash("taskList");
  const char* food = "Ivy Marchetti - Record what was eaten at lunch";
  ASSERT_TRUE(d().Sees(food));
  home().ClearRequests();
  d().Tap(food);
  Postpone("1 Day");
  EXPECT_EQ(Bodies("postponeTask").back(), Prefix() + "MCID=6106&DaysToPostpone=1");
  // Counted since the requests were cleared, so this one is the reload after the postponement and
  // not the opening.
  EXPECT_EQ(Count("TaskList"), 1u);
  EXPECT_FALSE(d().Sees(food));
  EXPECT_EQ(State().RecordsChanged.Number(), 0);
}

TEST_F(Tasks, TheOverlayCarriesOnOrRefusesWhatTheServerDidNotSave) {
  Senior();
  OpenFromSplash("home2");
  d().Tap(kBowelRow);
  // The success word is "Success", in that letter case.
  home().Script("postponeTask", {.text = "SUCCESS", .times = 1});
  Postpone("1 Day");
  EXPECT_TRUE(SeesAlert("An Error Occured", "There seems to be a problem postponing this task."));
  CloseAlert();
  EXPECT_EQ(d().OverlayName(), "postponeTask") << "it can be sent again";
  // The scripted reply stands in for the server's own handling, so the stored count stays at 0.
  EXPECT_EQ(Sql("SELECT PostponedDays FROM CareTask WHERE RecordID = '6103'"), "0");

  d().Tap("1. Carry on and record information for this task");
  d().Tap("Continue...");
  EXPECT_EQ(d().OverlayName(), "");
  // Still the one refused attempt: carrying on sends no postponement but looks the task up by its
  // record id and its code.
  EXPECT_EQ(Bodies("postponeTask").size(), 1u);
  EXPECT_EQ(Count("NavigatorLookup"), 1u);
  EXPECT_EQ(home().RequestsFor("NavigatorLookup")[0].Param(1), "6103");
  EXPECT_EQ(home().RequestsFor("NavigatorLookup")[0].Param(2), "BC");
}

TEST_F(Tasks, AnOtherTaskIsCompletedWithItsResponse) {
  Carer();
  OpenFromSplash("home2");
  ASSERT_TRUE(d().Sees(kFirstAidRow));
  d().Tap(kFirstAidRow);
  ASSERT_EQ(d().Scene(), "taskAction");
  EXPECT_EQ(home().RequestsFor("TaskDetail").at(0).Param(1), "7301");
  EXPECT_TRUE(d().Sees("Check the first aid box on Rowan Wing"));
  EXPECT_TRUE(d().Sees("What needs restocking? (Required):"));

  // An empty required response is stopped on the device, so no UT request goes out.
  d().Tap("Continue >>");
  EXPECT_TRUE(SeesAlert("Response Required", "You have to enter a response in order to complete these task."));
  CloseAlert();
  EXPECT_TRUE(Bodies("UT").empty());

  d().Tap("EditButtonSmall.png");
  d().Type("Plasters, gauze & tape");
  d().Tap("OK");
  d().Tap("Continue >>");
  ASSERT_EQ(Bodies("UT").size(), 1u);
  // The comma travels as %2c, each space as %20 and the ampersand as %26. A bare "&" would end the
  // response field after "gauze". The query at the end shows the text stored in its plain form
  // again.
  EXPECT_EQ(Bodies("UT")[0],
            Prefix() + "StaffID=101&TaskID=7301&PostponeDays=0&response=Plasters%2c%20gauze%20%26%20tape");
  EXPECT_EQ(d().Scene(), "home2") << "back to the screen before, which loads its tasks afresh";
  EXPECT_FALSE(d().Sees(kFirstAidRow));
  EXPECT_EQ(Sql("SELECT Response FROM StaffTask WHERE TaskID = 7301 AND DoneBy = 101"), "Plasters, gauze & tape");
}

TEST_F(Tasks, AFailedSaveKeepsTheResponseForAnotherTry) {
  Carer();
  OpenFromSplash("home2");
  d().Tap(kFirstAidRow);
  d().Tap("EditButtonSmall.png");
  d().Type("Gloves");
  d().Tap("OK");
  // The failure is scripted for one request, so the second tap gets the server's own answer and
  // can succeed.
  home().Script("UT", {.text = "FAILED", .times = 1});
  d().Tap("Continue >>");
  EXPECT_TRUE(
      SeesAlert("Error Saving Task", "There was a problem saving your task.  Please contact technical support."));
  CloseAlert();
  EXPECT_EQ(d().Scene(), "taskAction");
  ASSERT_TRUE(d().Sees("Continue >>"));
  d().Tap("Continue >>");
  ASSERT_EQ(Bodies("UT").size(), 2u);
  // Equal bodies show that "Gloves" went out again without being typed anew.
  EXPECT_EQ(Bodies("UT")[1], Bodies("UT")[0]);
  EXPECT_EQ(d().Scene(), "home2");
}

TEST_F(Tasks, AClosedAccountOrALostConnectionIsToldAsSuchAndKeepsTheResponse) {
  Carer();
  OpenFromSplash("home2");
  d().Tap(kFirstAidRow);
  d().Tap("EditButtonSmall.png");
  d().Type("Gloves");
  d().Tap("OK");
  struct Case {
    demo::Scripted answer;
    const char* alert;
  } cases[] = {{{.text = "User Not Active", .times = 1}, "Account Not Active"},
               {{.drop = true, .times = 2}, "Not Saved"}};
  // Both cases run on the same open screen, so the second can pass only if the first left the
  // button usable.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alert);
    home().Script("UT", c.answer);
    d().Tap("Continue >>");
    EXPECT_TRUE(SeesAlert(c.alert));
    EXPECT_FALSE(d().Sees("Error Saving Task"));
    CloseAlert();
    EXPECT_EQ(d().Scene(), "taskAction");
    EXPECT_TRUE(d().Sees("Continue >>"));
  }
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM StaffTask WHERE TaskID = 7301 AND DoneBy = 101"), "0");
}

TEST_F(Tasks, PostponingAnOtherTaskStaysWithinItsLimit) {
  Carer();
  // The detail's fields are split by "¬": the fifth is the number of days allowed and the seventh
  // the days already used. Opening test.previous first gives the task screen a known place to go
  // back to.
  auto open = [this](const std::string& detail) {
    home().Script("TaskDetail", {.text = detail, .times = 1});
    d().Open("test.previous");
    d().Open("taskAction", MakeParams({{"taskid", 7302}}));
  };
  // Three days allowed and three used: only completion is offered.
  open("Training¬Fire safety e-learning¬About 40 minutes¬Normal¬3¬No¬3¬");
  // Three allowed less three used leaves none, so the choice to postpone is not offered.
  EXPECT_FALSE(d().Sees("Postpone this task a set number of days:"));
  // Scripting the save keeps the first half from completing task 7302 in the server's data, which
  // the second half goes on to postpone.
  home().Script("UT", {.text = "SUCCESS", .times = 1});
  d().Tap("Continue >>");
  EXPECT_EQ(d().Scene(), "test.previous");
  // Calling back() on an empty vector is undefined, so a missing request has to end the test
  // before the next line.
  ASSERT_FALSE(Bodies("UT").empty());
  EXPECT_EQ(Bodies("UT").back(), Prefix() + "StaffID=101&TaskID=7302&PostponeDays=0&response=");

  // One used: postponement runs from one day to two.
  open("Training¬Fire safety e-learning¬About 40 minutes¬Normal¬3¬Optional¬1¬Certificate number");
  d().Tap("Postpone this task a set number of days:");
  EXPECT_TRUE(d().Sees("1 Day"));
  // The count starts at 1 and may reach 3 - 1 = 2: the first tap takes it there and the second
  // changes nothing.
  d().Tap("+");
  d().Tap("+");
  EXPECT_TRUE(d().Sees("2 Days"));
  d().Tap("Mark this task as completed");
  EXPECT_FALSE(d().Sees("2 Days"));
  d().Tap("Postpone this task a set number of days:");
  EXPECT_TRUE(d().Sees("2 Days")) << "the count stays across choices";
  d().Tap("Continue >>");
  ASSERT_FALSE(Bodies("UT").empty());
  EXPECT_EQ(Bodies("UT").back(), Prefix() + "StaffID=101&TaskID=7302&PostponeDays=2&response=");
  // Two days were sent and three are stored, so the column keeps a running total rather than the
  // last request.
  EXPECT_EQ(Sql("SELECT PostponedDays FROM StaffTask WHERE TaskID = 7302"), "3");
}

TEST_F(Tasks, ARefusedTaskListLeavesTheHeaderUsable) {
  Carer();
  home().Script("TaskList", {.text = "User Not Active", .times = 1});
  OpenFromSplash("taskList");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  CloseAlert();
  EXPECT_EQ(d().Scene(), "taskList");
  // A halt left on here would keep the Home button from answering.
  EXPECT_FALSE(State().HaltNav.Truthy());
  d().Tap("Home");
  EXPECT_EQ(d().Scene(), "home2");

  // No tasks, or no allocation yet: the home page, with no message.
  home().Script("TaskList", {.text = "", .times = 1});
  OpenFromSplash("taskList");
  EXPECT_EQ(d().Scene(), "home2");
  EXPECT_FALSE(ShownDialog());
}

TEST_F(Tasks, TheTaskListAsksBeforeSigningOutWithTasksLeft) {
  Carer();
  State().StaffStatus = 2;
  // The settings come in one reply, joined by "Æ". It is scripted once, so the next opening gets
  // the server's own settings, under which the list asks instead of refusing.
  home().Script("GetSystemSetting", {.text = "0ÆPin or QR CodeÆ0", .times = 1});
  OpenFromSplash("taskList");
  d().Tap("signOutButton2.png");
  EXPECT_TRUE(SeesAlert("Outstanding tasks.", "You cannot sign out until your tasklist has been completed."));
  CloseAlert();

  OpenFromSplash("taskList");
  d().Tap("signOutButton2.png");
  ASSERT_TRUE(
      SeesAlert("Outstanding Tasks", "You have outstanding tasks.  Are you sure you want to sign out of work?"));
  d().Tap("No");
  EXPECT_EQ(Count("SignOut"), 0u);
  // After "No" the list is still there and the button asks again; the count of one below therefore
  // belongs to "Yes".
  d().Tap("signOutButton2.png");
  d().Tap("Yes");
  ASSERT_EQ(Count("SignOut"), 1u);
  EXPECT_EQ(home().RequestsFor("SignOut")[0].Param(1), "101");
  EXPECT_EQ(home().RequestsFor("SignOut")[0].Param(2), "0");
  // The minute can turn between the sign-out and this check, so the message is tried with the
  // current minute and with the one before.
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast([&](const std::string& t) {
    return SeesAlert("Sign Out Completed", "Thank you Amy Holt, you have signed out of work at " + t + ".");
  }));
  EXPECT_EQ(State().StaffIndex.Number(), 0);
  EXPECT_NE(d().Scene(), "taskList");
}

}  // namespace
}  // namespace home
