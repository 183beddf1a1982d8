// The maintenance home: the counts of new and open issues by priority, each
// opening the list of its issues, and the way to log a new one.
#include "tests/launcher/fixture.h"

namespace maintenance {
namespace {

using launcher::StandIn;

class MaintenanceHome : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = core::State();
    s.StaffIndex = 101;
    s.StaffName = "Amy Holt";
  }
  // The count written on the badge of the tile whose button is at y.
  static std::string CountBeside(const std::string& caption) {
    double y = -1;
    for (const auto& t : Drive().Texts())
      if (t.text == caption) y = t.y + t.h / 2;
    for (const auto& t : Drive().Texts())
      if (t.x < 400 && std::abs(t.y + t.h / 2 - y) < 4) return t.text;
    return "?";
  }
};

TEST_F(MaintenanceHome, ShowsEachCountAsTheHomeSentItAndEachTileOpensItsList) {
  OpenFresh("maintenanceIssues");
  EXPECT_EQ(Home().RequestsFor("Maintenance_LoadHome").back().Param(1), "101");
  // The demo home: three new (no response yet), and one open issue of each
  // priority but medium, which has two.
  EXPECT_EQ(CountBeside("New Issues!"), "3");
  EXPECT_EQ(CountBeside("Urgent Priority"), "1");
  EXPECT_EQ(CountBeside("Medium Priority"), "2");
  EXPECT_TRUE(Drive().Sees("Priority Breakdown"));

  Home().Script("Maintenance_LoadHome", {.text = "3|0|1|2|0|"});
  OpenFresh("maintenanceIssues");
  const char* expected[][2] = {{"New Issues!", "3"},
                               {"Urgent Priority", "0"},
                               {"High Priority", "1"},
                               {"Medium Priority", "2"},
                               {"Low Priority", "0"}};
  for (const auto& e : expected) EXPECT_EQ(CountBeside(e[0]), e[1]) << e[0];

  // The badge and the button of a tile open the same list.
  for (bool badge : {false, true}) {
    StandIn list("maintenanceIssuesView");
    OpenFresh("maintenanceIssues");
    if (badge) {
      ASSERT_TRUE(Drive().Tap("Images/maintCountBadge.png", 3));
    } else {
      ASSERT_TRUE(Drive().Tap("High Priority"));
    }
    ASSERT_TRUE(list.WasOpened());
    EXPECT_EQ(list.Param("FilterOption").Text(), "High Issues");
  }
  StandIn log("maintenanceLogIssue");
  OpenFresh("maintenanceIssues");
  Drive().Tap("New Issue");
  EXPECT_TRUE(log.WasOpened());
}

TEST_F(MaintenanceHome, ARefusedAccountLeavesTheHeaderToLeaveBy) {
  Home().Script("Maintenance_LoadHome", {.text = "User Not Active"});
  OpenFresh("maintenanceIssues");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("New Issues!"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_TRUE(Drive().Sees("Home"));
}

}  // namespace
}  // namespace maintenance
