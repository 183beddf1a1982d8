// The staff pickers: the list overlay's choice and its ways out, and the
// full staff list's tick and Continue.
#include "tests/launcher/fixture.h"

namespace staff {
using namespace core;
namespace {

// Signs in an administrator, so that both the list overlay and the full staff list can be opened.
class StaffPickers : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
  }
  static void OverList() {
    OpenFresh("staff2");
    // A marker tells an overlay that wrote nothing from one that wrote an empty choice. It is set
    // after the screen beneath has opened and before the overlay does.
    State().StaffListStaffID = "untouched";
    State().StaffListStaffName = "untouched";
    Drive().Overlay("StaffList", platform::MakeParams({{"posL", 362}, {"wid", 300}, {"posY", 260}}));
  }
};

TEST_F(StaffPickers, TheListOverlayHandsBackTheChosenNameDecoded) {
  // The first name needs two passes: "%2520" becomes "%20", then a space. The second needs its
  // angle entities decoded too.
  Home().Script("GetStaffList", {.text = "101¬Amy%2520Holt¬1|107¬Jo%20&lt;Bank&gt;¬1|"});
  OverList();
  EXPECT_EQ(Home().RequestsFor("GetStaffList").back().Param(1), "");
  ASSERT_TRUE(Drive().Sees("Jo <Bank>"));
  Drive().Tap("Amy Holt");
  EXPECT_EQ(State().StaffListStaffID.Text(), "101");
  EXPECT_EQ(State().StaffListStaffName.Text(), "Amy Holt");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_FALSE(State().OverlayShow.Truthy());
}

TEST_F(StaffPickers, AnEmptyOrRefusedListClosesTheOverlayWithoutAChoice) {
  for (const std::string reply : {"", "User Not Active", "<html>Bad Gateway</html>"}) {
    SCOPED_TRACE(reply);
    Home().Script("GetStaffList", {.text = reply});
    OverList();
    Drive().Tap("OK");
    EXPECT_EQ(Drive().OverlayName(), "");
    EXPECT_EQ(State().StaffListStaffID.Text(), "untouched");
    EXPECT_TRUE(Drive().Tap("Home")) << "the screen beneath can be left";
    // Takes the scripted reply away, so that the next pass starts with its own alone.
    Home().ClearScripts();
  }
}

TEST_F(StaffPickers, TheListOverlaysCloseLeavesWithoutAChoice) {
  OverList();
  ASSERT_TRUE(Drive().Sees("Amy Holt"));
  Drive().Tap("Images/closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(State().StaffListStaffID.Text(), "untouched");
}

TEST_F(StaffPickers, TheFullListTicksOneAndGoesOnToItsPicture) {
  launcher::StandIn picture("staffPicture");
  OpenFresh("fullStaffList");  // as the administration menu opens it: no parameters
  EXPECT_TRUE(Drive().Sees("Record Information"));
  // Emptied once the list is open, so that any entry found at the end was added from here on.
  State().BackStructure.clear();
  Drive().Tap("Continue >>");
  EXPECT_TRUE(SeesAlert("No Staff Member Selected", "You must select at least one staff member."));
  Drive().Tap("OK");
  EXPECT_FALSE(picture.WasOpened());
  Drive().Tap("Amy Holt");
  // The second tap moves the choice: Continue below must pass on 102 and not Amy's 101.
  Drive().Tap("Daniel Okafor");
  Drive().Tap("Continue >>");
  ASSERT_TRUE(picture.WasOpened());
  EXPECT_EQ(picture.Param("StaffID").Text(), "102");
  EXPECT_EQ(picture.Param("StaffName").Text(), "Daniel Okafor");
  for (const auto& entry : State().BackStructure) EXPECT_NE(entry.ScreenName, "staffPicture") << "no way back";
}

TEST_F(StaffPickers, TheFullListIsTitledAfterItsKind) {
  // The description goes between "Record" and "Information"; without parameters, as in the test
  // above, the two words stand alone.
  OpenFresh("fullStaffList", platform::MakeParams({{"MonType", "StaPic"}, {"MonDescription", "Staff Picture"}}));
  EXPECT_TRUE(Drive().Sees("Record Staff Picture Information"));
  EXPECT_TRUE(Drive().Sees("Available Staff Members - Please select one to continue:"));
}

}  // namespace
}  // namespace staff
