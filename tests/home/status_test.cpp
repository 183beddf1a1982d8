// The service status dashboard and its tutorial copy: the verdict and the
// category pictures, the minute-by-minute turn through the categories, the
// alert filter, and what a tapped row leads to.
#include "tests/home/fixture.h"
#include "tests/support/touch_checks.h"

namespace home {
using namespace core;
namespace {

// Rows as the server writes them: fields "¬", rows "|".
std::string StatusReply(const std::vector<std::vector<std::string>>& rows) {
  // Separators go between fields and between rows, with none at the end: {"a","b"} and {"c"}
  // become "a¬b|c". Nothing is escaped, so a field must contain neither sign.
  std::string text;
  for (const auto& row : rows) {
    if (!text.empty()) text += "|";
    for (size_t i = 0; i < row.size(); ++i) text += (i ? "¬" : "") + row[i];
  }
  return text;
}

class Status : public HomeTest {
 protected:
  // Counts the pictures on show whose name matches exactly, so a test can tell one category's
  // picture from several alike.
  int Pictures(const std::string& name) {
    int n = 0;
    for (const auto& p : d().Pictures()) n += p.text == name;
    return n;
  }
};

TEST_F(Status, TheVerdictIsTheWorstRowAndTheListTurnsEveryMinute) {
  Senior();
  // The fourth field is the severity, from 1 for good to 3 for urgent. Other Tasks holds a 1 and a
  // 2 and so shows Ongoing, Alerts shows Urgent, and the three categories without rows show Good.
  // The 3 decides the verdict.
  home().Script(
      "HomeStatus4",
      {.text = StatusReply({{"Other Tasks", "Training", "Fire safety", "1", "7302", "OtherTask", "0", ""},
                            {"Other Tasks", "Audit", "First aid box", "2", "7301", "OtherTask", "0", ""},
                            {"Alerts", "Falls", "Edith Carr - found on the floor", "3", "4001", "", "", ""}})});
  OpenFromSplash("HomeScreen");
  auto request = home().RequestsFor("HomeStatus4").at(0);
  EXPECT_EQ(request.Param(1), "102");
  EXPECT_EQ(request.Param(2), "-1");
  // The third parameter is the alert filter: 0 asks for all alerts, 1 leaves out the signed ones.
  EXPECT_EQ(request.Param(3), "0");
  EXPECT_TRUE(d().Sees("URGENT ISSUES"));
  EXPECT_EQ(Pictures("Images/Good.png"), 3);
  EXPECT_EQ(Pictures("Images/Ongoing.png"), 1);
  EXPECT_EQ(Pictures("Images/Urgent.png"), 1);
  EXPECT_TRUE(d().Sees("Staff Working Today"));

  d().Wait(60000);
  EXPECT_TRUE(d().Sees("Allocation Date/Shift"));
  // Two minutes at once pass over the third category and land on the fourth, Other Tasks. Alerts
  // follow at minute four, and minute five loads again and returns to the first.
  d().Wait(120000);
  EXPECT_TRUE(d().Sees("Type"));
  EXPECT_TRUE(d().Sees("First aid box"));
  d().Wait(60000);
  EXPECT_TRUE(d().Sees("Edith Carr - found on the floor"));
  EXPECT_FALSE(d().Sees("Hide Signed")) << "the turn shows alerts without their filter";
  d().Wait(60000);
  EXPECT_EQ(Count("HomeStatus4"), 2u) << "every fifth minute it loads again";
  EXPECT_TRUE(d().Sees("Staff Working Today"));

  // A category pressed stops the turn.
  d().Tap("Other Tasks");
  // Had the turn gone on, two minutes would have moved the list off Other Tasks.
  d().Wait(120000);
  EXPECT_TRUE(d().Sees("First aid box"));
  EXPECT_EQ(Count("HomeStatus4"), 2u);
}

TEST_F(Status, TheFilterHidesSignedAlertsAndLandsOnThem) {
  Senior();
  OpenFromSplash("HomeScreen");
  d().Tap("Alerts");
  // Ivy's weight-loss alert, signed off by everyone asked, in the figures of
  // her weighings.
  const std::string weightLoss =
      "Ivy Marchetti - " + home().Query("SELECT ShortName FROM CareAlert WHERE AlertID = 4100").at(0).at(0);
  EXPECT_NE(weightLoss.find(" kg in "), std::string::npos) << weightLoss;
  EXPECT_TRUE(d().Sees(weightLoss));
  d().Tap("Hide Signed");
  // Hiding is done by asking the home again with the filter set, not by dropping rows on the
  // screen.
  EXPECT_EQ(home().RequestsFor("HomeStatus4").back().Param(3), "1");
  EXPECT_TRUE(d().Sees("Show All"));
  EXPECT_TRUE(d().Sees("Edith Carr - Found on the floor beside her bed"));
  EXPECT_FALSE(d().Sees(weightLoss));

  launcher::StandIn signOff("AlertSignoff");
  d().Tap("Edith Carr - Found on the floor beside her bed");
  ASSERT_TRUE(signOff.WasOpened());
  EXPECT_EQ(signOff.Param("pid").Text(), "4102");
}

TEST_F(Status, RowsLeadByTheirCategoryAndCode) {
  Senior();
  // Both flags are cleared after Senior() has set them; the resident task below is refused to
  // staff like this.
  State().SeniorFlag = 0;
  State().BasicCareFlag = 0;
  home().Script("HomeStatus4",
                {.text = StatusReply({{"SignInStatus", "Amy Holt", "Signed in", "1", "101", "", "", ""},
                                      {"ResidentTasks", "Fluids", "Edith Carr", "2", "6101", "FL", "3", "6"},
                                      {"ResidentTasks", "Pain", "Ivy Marchetti", "3", "6120", "PK", "", ""},
                                      {"Other Tasks", "Fluids", "Walter Fenn", "2", "6102", "FL", "", ""}})});
  OpenFromSplash("HomeScreen");
  // The sign-in list is the category first on show, so its row can be tapped at once. It carries
  // no code, and the screen has nowhere to lead.
  d().Tap("Amy Holt");
  EXPECT_TRUE(
      SeesAlert("Cannot Deal with Issue",
                "You cannot presently deal with this issue on the mobile screen.  Use a main system terminal."));
  CloseAlert();

  d().Tap("Resident Care Tasks");
  EXPECT_EQ(Pictures("Images/ongoingIcon3.png"), 1);
  d().Tap("Edith Carr");
  EXPECT_TRUE(SeesAlert("Access Denied"));
  CloseAlert();
  d().Tap("Ivy Marchetti");
  EXPECT_TRUE(SeesAlert("PainChek"));
  CloseAlert();

  // The same code among the other tasks opens for anybody, with its detail.
  d().Tap("Other Tasks");
  d().Tap("Walter Fenn");
  // The count covers the whole test, so 1 also shows that the refused taps before it looked
  // nothing up.
  ASSERT_EQ(Count("NavigatorLookup"), 1u);
  EXPECT_EQ(home().RequestsFor("NavigatorLookup")[0].Param(1), "6102");
}

// A row is as high as its longer text: three lines of a task show whole.
TEST_F(Status, ARowGrowsToShowItsWholeTask) {
  Senior();
  const std::string task = "Margaret Ashworth - No movement recorded for three days: check and record";
  home().Script("HomeStatus4",
                {.text = StatusReply({{"ResidentTasks", "Bowel Chart", task, "3", "6101", "BC", "", ""},
                                      {"ResidentTasks", "Fluids", "Edith Carr", "2", "6102", "FL", "3", "6"}})});
  OpenFromSplash("HomeScreen");
  d().Tap("Resident Care Tasks");
  ASSERT_TRUE(d().Sees(task));
  // The filter accepts every object, so no text on the screen may be cut. Comparing with an empty
  // list makes a failure print the texts that were.
  EXPECT_EQ(driver::CutTexts([](platform::DisplayObject) { return true; }), std::vector<std::string>{});
}

TEST_F(Status, TheTutorialShowsItsCardOverTheStatuses) {
  Senior();
  // An empty reply means no rows, which leaves all four of the tutorial's categories and its
  // verdict good.
  home().Script("HomeStatus2", {.text = "", .times = 1});
  OpenFromSplash("tutorial_homeStatus");
  EXPECT_EQ(home().RequestsFor("HomeStatus2").at(0).Param(1), "102");
  // The tutorial puts its own title in the session's staff name, while the request still carried
  // the staff index of the senior carer.
  EXPECT_EQ(State().StaffName.Text(), "Tutorial - Service Status");
  EXPECT_EQ(Pictures("Images/Good.png"), 4);
  EXPECT_EQ(Pictures("Images/StatusGood.png"), 1);
  EXPECT_TRUE(d().Sees("Service Status Screen"));
  // The card takes every touch below the header; "End Tutorial" still leads out.
  d().Tap("Next >>");
  EXPECT_EQ(d().Scene(), "tutorial_homeStatus");
  d().Tap("End Tutorial");
  EXPECT_EQ(d().Scene(), "login");
}

}  // namespace
}  // namespace home
