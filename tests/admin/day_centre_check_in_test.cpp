// The day-centre check-in: only the groups that the home marks as day
// centres are offered, and the action panel follows the chosen action once
// the old panel has faded.
#include "tests/admin/admin_settings_fixture.h"

namespace admin {
using namespace core;
namespace {

class DayCentre : public AdminSettingsTest {};

TEST_F(DayCentre, OnlyDayCentresAreOfferedAndThePanelFollowsTheAction) {
  Home().Script("GetCareServicesGroups", {.text = "1çResidentialç0çYesçYesççç12ç5ç0Æ"
                                                  "4çWillow Day Centreç3çNoçNoççç3ç0ç1Æ"
                                                  "6çGarden Roomç1çNoçNoççç1ç0çÆ"
                                                  "7çOaks Day Clubç0çNoçNoççç0ç0ç1.0"});
  Drive().Open("dayCentreCheckIn");
  EXPECT_EQ(Home().RequestsFor("GetCareServicesGroups").back().Param(1), "104");
  EXPECT_TRUE(Drive().Sees("Find a Resident: "));
  EXPECT_FALSE(State().HaltNav.Truthy());

  ASSERT_TRUE(driver::TapField(Drive(), "Select Day Centre: "));
  EXPECT_TRUE(Drive().Sees("Willow Day Centre") && Drive().Sees("Oaks Day Club"));
  EXPECT_FALSE(Drive().Sees("Residential") || Drive().Sees("Garden Room"));
  Drive().Tap("Willow Day Centre");
  EXPECT_EQ(GetListValue("DayCentre").Text(), "4");

  // The caption chooses as its radio does.
  Drive().Tap("Record a Check Out:");
  EXPECT_FALSE(Drive().Sees("Find a Resident: "));
  // A second choice while the panel changes is ignored.
  ASSERT_TRUE(QuickTap("Record a Check In:"));
  EXPECT_TRUE(State().HaltNav.Truthy());
  ASSERT_TRUE(QuickTap("Record a Check Out:"));
  Drive().Settle();
  EXPECT_TRUE(Drive().Sees("Find a Resident: ")) << "the check-out tapped mid-change was ignored";
  EXPECT_EQ(Count("SaveCSGAssignment") + Count("SaveCareServicesGroup2"), 0u) << "the screen records nothing";
}

TEST_F(DayCentre, ARefusedAccountBuildsNothingAndTheScreenCanBeLeft) {
  Drive().Open("adminMenu");
  Home().Script("GetCareServicesGroups", {.text = "User Not Active"});
  Drive().Open("dayCentreCheckIn");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Select Action: "));
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("Home");
  EXPECT_NE(Drive().Scene(), "dayCentreCheckIn");
}

}  // namespace
}  // namespace admin
