// The allocation builder's stages through the driver: a shift chosen and
// handed on, staff tiles dragged into the working slots, residents linked
// to staff and groups on stage 2, and its information overlays.
#include "core/toolkit/day_stepper.h"
#include "rota/allocation_look.h"
#include "rota/allocation_rules.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

// Strips spaces only, at both ends. " Edith Carr " gives a = 1 and b = 10, so ten characters from
// index 1. An empty or all-space text finds no first character and returns "" before b, which
// would be npos too, is used.
std::string TrimmedName(const std::string& t) {
  size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

class AllocationStagesTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
  }
  // A tile's square on stage 1: its All Staff cell, five to a row.
  static void DragTile(int tile, double x, double y) {
    // The drag starts at the tile's own cell, so it only picks up a tile that is lying there and
    // not in a slot. Tile 7 gives i = 6, column 1 of row 1, and starts at (220, 340).
    int i = tile - 1;
    Drive().Drag(120 + 100 * (i % 5), 240 + 100 * (i / 5), x, y);
  }
  static void DragSlot(int slot, double x, double y) {
    // Slots stand three to a row. Slot 2 starts at (820, 240) and slot 5 at (820, 340). The number
    // names the slot, whichever tile is in it.
    int i = slot - 1;
    Drive().Drag(720 + 100 * (i % 3), 240 + 100 * (i / 3), x, y);
  }
  // The top of the first shown text, or -1.
  static double TopOf(const std::string& text) {
    for (const auto& t : Drive().Texts())
      if (t.text == text) return t.y;
    return -1;
  }
};

TEST_F(AllocationStagesTest, TheLastTickedShiftIsHandedOnAndNoneIsRefused) {
  launcher::StandIn next("manageAllocation1");
  OpenFresh("manageAllocation0");
  EXPECT_EQ(Home().RequestsFor("CheckQRCode").back().Param(1), "fl");
  EXPECT_FALSE(Drive().Sees("QR Scan Required"));
  std::string tomorrow = CivilDate::Today().AddDays(1).Format("%d/%m/%Y");
  ASSERT_TRUE(Drive().Sees("Late 14:00 - 21:30"));
  // The tick boxes at the rows' right edge: today's late, then tomorrow's.
  auto tickLate = [](int nth) { driver::TapOnRow(Drive(), "Late 14:00 - 21:30", -1, nth); };
  // One row at most is ticked. Ticking tomorrow's late unticks today's, so the second tap on
  // tomorrow's leaves nothing to hand on, although today's was ticked first.
  tickLate(1);
  tickLate(2);
  tickLate(2);
  Drive().Tap("Continue...");
  EXPECT_TRUE(Drive().Sees("No Shift Selected")) << "unticking the only ticked row leaves none";
  Drive().Tap("OK");
  // Both are ticked again, today's before tomorrow's; the date, shift and handover ID handed on
  // must all come from the later tick.
  tickLate(1);
  tickLate(2);
  Drive().Tap("Continue...");
  ASSERT_TRUE(next.WasOpened());
  EXPECT_EQ(next.Param("date").Text(), tomorrow);
  EXPECT_EQ(next.Param("shift").Text(), "Late 14:00 - 21:30");
  EXPECT_EQ(next.Param("handoverID").Text(), "5");
  EXPECT_EQ(next.Param("Source").Text(), "Normal");
}

TEST_F(AllocationStagesTest, InQrModeTheScannerIsOfferedYetATapStillChoosesAShift) {
  launcher::StandIn next("manageAllocation1");
  // Scripted before the scene opens, because the scene sends this request while opening.
  Home().Script("CheckQRCode", {.text = "1"});
  OpenFresh("manageAllocation0");
  ASSERT_TRUE(Drive().Sees("QR Scan Required"));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Tap("QRCodeIcon.png"));
  Drive().Tap("OK");
  // Taps the shift's text, where the test above taps the box at the row's edge; either way chooses
  // the row.
  Drive().Tap("Night 21:00 - 07:30");
  Drive().Tap("Continue...");
  ASSERT_TRUE(next.WasOpened());
  EXPECT_EQ(next.Param("shift").Text(), "Night 21:00 - 07:30");
  EXPECT_EQ(next.Param("handoverID").Text(), "3");
}

TEST_F(AllocationStagesTest, AnEmptyShiftListOrARefusalLeavesAWayBack) {
  struct Case {
    std::string reply, alert;
  } cases[] = {{"", "No Active Residents"},
               {"User Not Active", "Account Not Active"},
               {"<html><body>Server Error</body></html>", "Network Connection Error"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alert);
    // Going through another scene makes the next open a new one, so the shift list is requested
    // again and meets this case's reply.
    Drive().Open("adminMenu");
    Home().Script("GetAllocationShifts", {.text = c.reply});
    Drive().Open("manageAllocation0");
    ASSERT_TRUE(Drive().Sees(c.alert));
    Drive().Tap("OK");
    // Dismissing the alert may itself leave the scene. Where it does not, the Home button has to
    // work, and the check after this block covers both ways out.
    if (Drive().Scene() == "manageAllocation0") {
      EXPECT_TRUE(Drive().Tap("Home"));
    }
    EXPECT_NE(Drive().Scene(), "manageAllocation0");
    Home().ClearScripts();
  }
}

TEST_F(AllocationStagesTest, TilesTakeTheLowestFreeSlotAndLeaveByTheEdges) {
  launcher::StandIn next("manageAllocation2");
  OpenFresh("manageAllocation1", platform::MakeParams({{"date", "30/12/2026"}, {"shift", "Early"}}));
  EXPECT_TRUE(Drive().Sees("Manage Allocations - Stage 1: Select Staff for 30/12/2026 (Early)"));
  Drive().Tap("Continue..");
  EXPECT_TRUE(Drive().Sees("No Staff Selected"));
  Drive().Tap("OK");
  // Where a tile is dropped decides only whether it is taken, not which slot it gets. Tile 3 takes
  // slot 1, tile 1 slot 2 and, on its second try, tile 7 slot 3.
  DragTile(3, 800, 150);  // above the panel, yet over the slots
  DragTile(1, 800, 400);
  DragTile(7, 800, 580);  // below them: back to its cell
  DragTile(7, 900, 500);
  DragSlot(2, 800, 400);  // tile 1 stays in the middle
  DragSlot(2, 600, 220);  // and leaves by the top edge
  // Slot 2 is empty again and is the lowest free one, so tile 5 goes between 3 and 7 and the text
  // reads "3,5,7,", not "3,7,5,".
  DragTile(5, 720, 300);
  Drive().Tap("Continue..");
  ASSERT_TRUE(next.WasOpened());
  EXPECT_EQ(next.Param("selected").Text(), "3,5,7,");
}

TEST_F(AllocationStagesTest, TheTasksStageCountsNoSlotTaken) {
  launcher::StandIn next("manageMonitoringSetup");
  // Stage 2 can hand on "0" for the selection, as the test without residents shows, so this stage
  // has to open with it and still refuse to continue.
  OpenFresh("manageAllocation3", platform::MakeParams({{"selected", 0}}));
  DragSlot(1, 300, 400);
  Drive().Tap("Continue..");
  EXPECT_TRUE(Drive().Sees("No Staff Selected"));
  EXPECT_FALSE(next.WasOpened());
}

class AllocationGroupsTest : public AllocationStagesTest {
 protected:
  // The selection text "3,1,7," yields three staff tiles, addressed as 1, 2 and 3. The function is
  // void because ASSERT_TRUE needs that; a failure there leaves this helper but not the test that
  // called it.
  void OpenStage2() {
    OpenFresh("manageAllocation2", platform::MakeParams({{"selected", "3,1,7,"}}));
    ASSERT_TRUE(Drive().Sees("Working Staff"));
    Drive().Tap("drawerClose.png");
  }
  // The tile's ground lies round its name; a tap on the name falls through to it.
  static void TapResident(const std::string& name) { ASSERT_TRUE(Drive().Tap(name)); }
  static void TapStaff(int id) { ASSERT_TRUE(Drive().Tap(PlaceholderStaffName(id))); }
  // The count stands at the tile's top right, above and right of its name.
  static std::string CountBeside(const std::string& name) {
    // Finds the count by position, since the labels have no tie to their tile. For a name centred
    // at x = 400 with its top at 300, it takes an all-digit text centred between 420 and 475 whose
    // top lies between 180 and 300.
    for (const auto& label : Drive().Texts()) {
      if (TrimmedName(label.text) != name) continue;
      double centre = label.x + label.w / 2;
      for (const auto& t : Drive().Texts()) {
        bool digits = !t.text.empty() && t.text.find_first_not_of("0123456789") == std::string::npos;
        double dx = t.x + t.w / 2 - centre, dy = label.y - t.y;
        if (digits && dx > 20 && dx < 75 && dy > 0 && dy < 120) return t.text;
      }
    }
    // No count can read "?", so a missing name or count fails the comparison and shows up in its
    // message.
    return "?";
  }
};

TEST_F(AllocationGroupsTest, AllocateLinksEverySelectedPairOnce) {
  OpenStage2();
  EXPECT_EQ(Home().RequestsFor("GetResidentSelectList").back().Param(1), "2");
  EXPECT_EQ(Home().RequestsFor("GetResidentSelectList").back().Param(4), "104");
  ASSERT_TRUE(Drive().Sees(PlaceholderStaffName(3)));
  EXPECT_FALSE(Drive().Sees(PlaceholderStaffName(4))) << "three tiles, numbered by position";
  // The second round allocates the same six pairs again. Two residents with three staff must still
  // count 3 for each resident and 2 for each staff member; links kept twice would give 6 and 4.
  for (int round = 0; round < 2; ++round) {
    TapResident("Edith Carr");
    TapResident("Stanley Achebe");
    for (int id : {1, 2, 3}) TapStaff(id);
    Drive().Tap("Allocate");
  }
  EXPECT_EQ(CountBeside("Edith Carr"), "3");
  EXPECT_EQ(CountBeside("Stanley Achebe"), "3");
  EXPECT_EQ(CountBeside(PlaceholderStaffName(2)), "2");
  // The unassigned view leaves the linked residents out; "All" only retitles.
  Drive().Tap("drawerOpen.png");
  Drive().Tap("Unassigned Residents");
  EXPECT_TRUE(Drive().Sees("Residents - Unassigned Residents"));
  EXPECT_FALSE(Drive().Sees("Edith Carr"));
  EXPECT_TRUE(Drive().Sees("Ivy Marchetti"));
  Drive().Tap("All Residents");
  EXPECT_TRUE(Drive().Sees("Residents - All Residents"));
  EXPECT_FALSE(Drive().Sees("Edith Carr"));
}

TEST_F(AllocationGroupsTest, TheResidentOverlayTakesStaffOffAndTheStaffOverlayChangesNothing) {
  OpenStage2();
  TapResident("Edith Carr");
  TapStaff(1);
  TapStaff(2);
  Drive().Tap("Allocate");
  // The info icon stands at the tile's top left.
  auto openInfo = [](const std::string& name) {
    // Only the first label with this name is used. If there is none, nothing is tapped and the
    // overlay assertion after the call fails.
    for (const auto& t : Drive().Texts())
      if (rota::TrimmedName(t.text) == name) return (void)driver::TapPictureOver(Drive(), "allocationInfo", t);
  };
  openInfo("Edith Carr");
  ASSERT_EQ(Drive().OverlayName(), "manageAllocation2_Overlay");
  EXPECT_EQ(Home().RequestsFor("GetUpdateList").back().Param(1), "TWLau");
  EXPECT_TRUE(Drive().Sees("Assigned Staff:"));
  ASSERT_TRUE(Drive().Tap("minusIconSmall.png"));  // the first listed: staff member 1
  EXPECT_TRUE(Drive().Sees("1"));
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  // Edith was linked to staff 1 and 2. Taking off staff 1 must reach the tiles on both sides: her
  // count drops to 1, that of staff 1 to 0, and staff 2 keeps 1.
  EXPECT_EQ(CountBeside("Edith Carr"), "1");
  EXPECT_EQ(CountBeside(PlaceholderStaffName(1)), "0");
  EXPECT_EQ(CountBeside(PlaceholderStaffName(2)), "1");
  // The staff overlay's removals stay its own.
  for (const auto& t : Drive().Texts())
    if (t.text == PlaceholderStaffName(2)) driver::TapPictureOver(Drive(), "allocationInfo", t);
  ASSERT_EQ(Drive().OverlayName(), "manageAllocation2_StaffOverlay");
  EXPECT_TRUE(Drive().Sees("Assigned Residents:"));
  EXPECT_TRUE(Drive().Sees("res2"));
  Drive().Tap("minusIconSmall.png");
  EXPECT_FALSE(Drive().Sees("res2"));
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(CountBeside(PlaceholderStaffName(2)), "1");
  EXPECT_EQ(CountBeside("Edith Carr"), "1");
}

TEST_F(AllocationGroupsTest, NoResidentsLeavesTheScreenUsable) {
  launcher::StandIn next("manageAllocation3");
  Home().Script("GetResidentSelectList", {.text = ""});
  OpenFresh("manageAllocation2", platform::MakeParams({{"selected", "1,"}}));
  EXPECT_TRUE(Drive().Sees("No Residents Allocated"));
  Drive().Tap("OK");
  // With an empty resident list the stage stops loading before it asks for the groups.
  EXPECT_EQ(Count("GetAllocationGroups"), 0u);
  Drive().Tap("Continue..");
  ASSERT_TRUE(next.WasOpened());
  // The stage hands on "0" here, not the "1," it was opened with.
  EXPECT_EQ(next.Param("selected").Text(), "0");
}

}  // namespace
}  // namespace rota
