// The resident panels of the allocation builder: residents sorted by their
// staff count, staff given and taken off in a resident's window, the panel
// changed on closing, and every picture counted, arrived or not.
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

// Edith with nobody, Walter with two listed, Ivy with a count that is no
// number, Frank whose count and list disagree.
constexpr const char* kResidents =
    "7çEdith Carrç0çRowan WingççÆ"
    "12çWalter Fennç2çRowan Wingç102;104çÆ"
    "15çIvy MarchettiççWillow WingççÆ"
    "10çFrank Whitlowç2çWillow Wingç102çÆ";

class AllocationBuilderTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    Home().Script("GetAllocationResidents", {.text = kResidents});
    OpenFresh("allocationBuilder_ResidentSelect");
  }
  // Which panel (1 to 3, 4 for staff) a tile's name stands in.
  static int PanelOf(const std::string& name) {
    for (const auto& t : Drive().Texts()) {
      if (t.text != name || t.x > 900) continue;
      if (t.x >= 600) return 4;
      return t.y < 356 ? 1 : t.y < 546 ? 2 : 3;
    }
    return 0;
  }
  // A tile's picture stands over its name.
  static void TouchPicture(const std::string& name, int panel) {
    for (const auto& t : Drive().Texts())
      if (t.text == name && PanelAt(t) == panel) return (void)driver::TapPictureAbove(Drive(), t);
    FAIL() << "no tile of " << name;
  }
  static int PanelAt(const driver::Seen& t) {
    if (t.x >= 600) return 4;
    return t.y < 356 ? 1 : t.y < 546 ? 2 : 3;
  }
};

TEST_F(AllocationBuilderTest, ResidentsSitByTheirCountAndEveryPictureIsCounted) {
  EXPECT_EQ(Home().RequestsFor("GetAllocationResidents").back().Param(2), "3");
  EXPECT_EQ(Home().RequestsFor("GetAllocationStaff").back().Param(1), "104");
  EXPECT_FALSE(Drive().Sees("Loading Images...")) << "staff without a picture still count as ended";
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(PanelOf("Edith Carr"), 1);
  EXPECT_EQ(PanelOf("Walter Fenn"), 3);
  EXPECT_EQ(PanelOf("Ivy Marchetti"), 3);
  EXPECT_EQ(PanelOf("Amy Holt"), 4);
  int placeholders = 0;
  for (const auto& p : Drive().Pictures()) placeholders += p.text == "Images/allocationNoPicture.png";
  EXPECT_GE(placeholders, 2) << "the two members of staff the home has no picture of";
  // A placeholder takes touches as a picture does.
  TouchPicture("Amy Holt", 4);
  Drive().Wait(1100);
  EXPECT_TRUE(Drive().Sees("Care Assistant"));
  Drive().Tap("closeWindow.png");
  EXPECT_FALSE(Drive().Sees("Care Assistant"));
}

TEST_F(AllocationBuilderTest, AResidentsWindowListsItsStaffAndClosingMovesItsTile) {
  TouchPicture("Walter Fenn", 3);
  Drive().Wait(1100);
  ASSERT_TRUE(Drive().Sees("Staff Allocated:"));
  EXPECT_TRUE(Drive().Sees("Daniel Okafor"));
  EXPECT_TRUE(Drive().Sees("Helen Marsh"));
  Drive().Tap("minusIconSmall.png");
  Drive().Wait(700);
  Drive().Tap("minusIconSmall.png");
  Drive().Wait(700);
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(PanelOf("Walter Fenn"), 1) << "everyone taken off";

  TouchPicture("Edith Carr", 1);
  Drive().Wait(400);
  TouchPicture("Amy Holt", 4);  // during the flight
  Drive().Wait(700);
  EXPECT_TRUE(Drive().Sees("Allocation Group:"));
  EXPECT_EQ(PanelOf("Amy Holt"), 4);
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(PanelOf("Edith Carr"), 2);
  TouchPicture("Edith Carr", 2);
  Drive().Wait(1100);
  TouchPicture("Priya Nair", 4);
  TouchPicture("Priya Nair", 4);
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(PanelOf("Edith Carr"), 3) << "the same member twice counts twice";
}

TEST_F(AllocationBuilderTest, ACountAtOddsWithItsListStaysInThePanelOfItsCount) {
  TouchPicture("Frank Whitlow", 3);
  Drive().Wait(1100);
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(PanelOf("Frank Whitlow"), 3);
}

TEST_F(AllocationBuilderTest, LeavingDropsWhatWasMade) {
  TouchPicture("Edith Carr", 1);
  Drive().Wait(1100);
  TouchPicture("Amy Holt", 4);
  Drive().Tap("closeWindow.png");
  ASSERT_EQ(PanelOf("Edith Carr"), 2);
  OpenFresh("allocationBuilder_ResidentSelect");
  EXPECT_EQ(PanelOf("Edith Carr"), 1);
}

TEST_F(AllocationBuilderTest, ARefusedReplyBuildsNoPanelsAndTheHeaderWorks) {
  Home().Script("GetAllocationStaff", {.text = "User Not Active"});
  OpenFresh("allocationBuilder_ResidentSelect");
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Care staff you can select"));
  EXPECT_TRUE(Drive().Tap("Home"));
  EXPECT_NE(Drive().Scene(), "allocationBuilder_ResidentSelect");
}

}  // namespace
}  // namespace rota
