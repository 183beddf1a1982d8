// The older home screen: which tiles each person sees, where they lead and
// how its sign-out ends.
#include "tests/launcher/fixture.h"

namespace oldhome {
using namespace core;
namespace {

// Each test starts with staff member 102 signed in; the rights and the task status are set by the
// test itself before it opens the home screen.
class OlderHome : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 102;
    State().StaffName = "Daniel Okafor";
  }
  // Reads the tiles off the drawn pictures, keeping the order in which the driver reports them. A
  // picture counts when its name starts with "Images/" and it stands below y 100; the YourOptions
  // picture is left out by name.
  static std::vector<std::string> Tiles() {
    std::vector<std::string> names;
    for (const auto& p : Drive().Pictures())
      if (p.text != "Images/YourOptions.png" && p.text.find("Images/") == 0 && p.y > 100) names.push_back(p.text);
    return names;
  }
  static bool Shows(const std::string& picture) {
    auto tiles = Tiles();
    return std::find(tiles.begin(), tiles.end(), picture) != tiles.end();
  }
};

TEST_F(OlderHome, RightsDecideTheTilesAndStatusTheTaskTile) {
  struct Case {
    int senior, kitchen, admin;
    double status;
    std::vector<std::string> extra;  // the tiles after the six everyone has
  };
  // The senior right adds the care management tile and the kitchen right the kitchen tile, while
  // the admin right alone brings both of these and its own. Statuses 1, 2 and 3 each have their
  // own task picture, 0 and -1 share the one for no allocation, and 4 shows no task tile at all.
  const std::vector<Case> cases = {
      {0, 0, 0, 1, {"Images/taskOK.png"}},
      {1, 0, 0, 2, {"Images/careManagementOptions.png", "Images/taskOngoing.png"}},
      {0, 1, 0, 3, {"Images/kitchenOptions.png", "Images/taskOverdue.png"}},
      {0,
       0,
       1,
       0,
       {"Images/careManagementOptions.png", "Images/kitchenOptions.png", "Images/adminOptions.png",
        "Images/noAllocation.png"}},
      {0, 0, 0, -1, {"Images/noAllocation.png"}},
      {0, 0, 0, 4, {}},
  };
  const std::vector<std::string> always = {"Images/signOutButton.png",    "Images/HandoverButton.png",
                                           "Images/imgStuffForStaff.png", "Images/imgRecordCarePlan.png",
                                           "Images/imgResNotes.png",      "Images/imgHomeStatus.png"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "senior " << c.senior << " kitchen " << c.kitchen << " admin " << c.admin
                                    << " status " << c.status);
    State().SeniorFlag = c.senior;
    State().KitchenFlag = c.kitchen;
    State().AdminFlag = c.admin;
    State().StaffStatus = c.status;
    OpenFresh("home");
    std::vector<std::string> want = always;
    // The whole vectors are compared, so order counts as well as presence: first the six common
    // tiles, then those the rights add, and the task tile last.
    want.insert(want.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(Tiles(), want);
    EXPECT_FALSE(State().HaltNav.Truthy()) << "the tiles work once the page is built";
  }
}

TEST_F(OlderHome, TilesOpenTheirScreens) {
  // The admin right shows the care management and kitchen tiles too, so one person can reach every
  // tile in the table.
  State().AdminFlag = 1;
  struct Case {
    std::string tile, screen;
  };
  for (const Case& c : std::vector<Case>{{"Images/HandoverButton.png", "handover"},
                                         {"Images/imgStuffForStaff.png", "staff"},
                                         {"Images/imgRecordCarePlan.png", "recordCarePlanCommon"},
                                         {"Images/imgHomeStatus.png", "HomeScreen"},
                                         {"Images/careManagementOptions.png", "careManagerMenu"},
                                         {"Images/kitchenOptions.png", "kitchenMenu"},
                                         {"Images/imgResNotes.png", "carePlan"}}) {
    SCOPED_TRACE(c.tile);
    // A client is chosen before every tile so that the check on imgResNotes means something: the 7
    // must have become 0 by the time carePlan is asked for.
    State().ClientID = 7;
    OpenFresh("home");
    ASSERT_TRUE(Drive().Tap(c.tile));
    NotAvailable(c.screen);
    if (c.screen == "carePlan") {
      EXPECT_EQ(State().ClientID.Text(), "0");
    }
    // A dialog still open would stand over the home screen of the next pass.
    if (ShownDialog()) Drive().Tap("OK");
  }
  OpenFresh("home");
  ASSERT_TRUE(Drive().Tap("Images/adminOptions.png"));
  // The password gate passes straight on, and going back skips it.
  EXPECT_EQ(Drive().Scene(), "adminMenu");
  EXPECT_EQ(GetPreviousScreen(), "home");
}

TEST_F(OlderHome, TheTaskTileAndTheSignOutFollowTheTaskStatus) {
  State().StaffStatus = 1;
  OpenFresh("home");
  Drive().Tap("Images/taskOK.png");
  EXPECT_TRUE(SeesAlert("No Outstanding Tasks", "You do not have any outstanding tasks to view."));
  Drive().Tap("OK");
  State().StaffStatus = 0;
  OpenFresh("home");
  Drive().Tap("Images/noAllocation.png");
  EXPECT_TRUE(SeesAlert("No Allocation"));
  Drive().Tap("OK");

  // With outstanding tasks the sign-out leads to the task list instead.
  State().StaffStatus = 3;
  OpenFresh("home");
  Drive().Tap("Images/signOutButton.png");
  // Either outcome shows where the tap led: the task list itself, or the notice that names it as
  // the screen that could not be opened.
  EXPECT_TRUE(Drive().Scene() == "taskList" || Drive().Sees("This screen (taskList) is not available on this device."));
  EXPECT_EQ(Count("SignOut"), 0u);
  if (ShownDialog()) Drive().Tap("OK");

  // Without, the person is signed out and the start screen opens under the notice.
  State().StaffStatus = 1;
  OpenFresh("home");
  Drive().Tap("Images/signOutButton.png");
  // The count also guards the [0] below. The earlier tap, made with tasks outstanding, sent no
  // request, so this one comes from the second tap.
  ASSERT_EQ(Count("SignOut"), 1u);
  // The request has to carry the person's number from before it is cleared: 102 goes out here, yet
  // StaffIndex reads 0 at the end.
  EXPECT_EQ(Home().RequestsFor("SignOut")[0].Param(1), "102");
  EXPECT_EQ(Home().RequestsFor("SignOut")[0].Param(2), "0");
  EXPECT_EQ(Drive().Scene(), "splash");
  EXPECT_TRUE(SeesAlert("Sign Out Completed", "Thank you for signing out of work."));
  EXPECT_EQ(State().StaffIndex.Text(), "0");
}

}  // namespace
}  // namespace oldhome
