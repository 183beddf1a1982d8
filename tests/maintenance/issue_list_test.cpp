// The list of maintenance issues: its photos fetched once into the cache,
// the filter, choosing an issue and the issues handed on below it.
#include "tests/launcher/fixture.h"

namespace maintenance {
namespace {

using launcher::StandIn;

class IssueList : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = core::State();
    s.StaffIndex = 101;
    s.StaffName = "Amy Holt";
  }
  static void OpenList(const std::string& filter) {
    OpenFresh("maintenanceIssuesView", platform::MakeParams({{"FilterOption", filter}}));
  }
};

TEST_F(IssueList, ChoosingAnIssueHandsOnItAndTheIssuesBelowIt) {
  StandIn issue("maintenanceViewIssue");
  OpenList("All Issues");
  auto asked = Home().RequestsFor("Maintenance_GetIssues").back();
  EXPECT_EQ(asked.Param(1), "All Issues");
  EXPECT_EQ(asked.Param(2), "101");
  EXPECT_TRUE(Drive().Sees("Willow Wing corridor") && Drive().Sees("All Issues"));
  // Two of the issues have photos; each is fetched into the cache once.
  EXPECT_EQ(Home().RequestsFor("ShowImage.ashx").size(), 2u);
  OpenList("All Issues");
  EXPECT_EQ(Home().RequestsFor("ShowImage.ashx").size(), 2u);

  Drive().Tap("Continue");
  EXPECT_TRUE(SeesAlert("No Item Selected", "Please touch an item in the list to view the details."));
  Drive().Tap("OK");
  // A touch chooses, a second touch unchooses.
  ASSERT_TRUE(Drive().Tap("Willow Wing corridor"));
  ASSERT_TRUE(Drive().Tap("Willow Wing corridor"));
  Drive().Tap("Continue");
  EXPECT_TRUE(SeesAlert("No Item Selected"));
  Drive().Tap("OK");
  // The urgent fire door stands first: the five issues after it go on.
  ASSERT_TRUE(Drive().Tap("Willow Wing corridor"));
  Drive().Tap("Continue");
  ASSERT_TRUE(issue.WasOpened());
  EXPECT_EQ(issue.Param("ItemSelectedID").Text(), "15");
  EXPECT_EQ(issue.Param("IssueList").Text(), "7;24;18;12;21;");
}

TEST_F(IssueList, AFilterWithNothingSaysSoAndLeavesTheFilterToChooseAgain) {
  Home().Script("Maintenance_GetIssues", {.text = "", .times = 1});
  OpenList("New Issues");
  EXPECT_TRUE(SeesAlert("No Maintenance Issues", "You have no maintenance issues matching your filter options."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Filter Options:") && Drive().Sees("New Issues"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  // An issue without a photo shows the stock picture.
  ASSERT_TRUE(Drive().Tap("New Issues"));
  ASSERT_TRUE(Drive().Tap("Closed Issues"));
  EXPECT_EQ(Home().RequestsFor("Maintenance_GetIssues").back().Param(1), "Closed Issues");
  EXPECT_TRUE(Drive().Sees("Garden room") && Drive().Sees("Images/noImage.png"));
  EXPECT_FALSE(Drive().Sees("Willow Wing corridor"));
}

}  // namespace
}  // namespace maintenance
