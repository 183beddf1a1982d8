// The administration menu, the choice it hands to its host, and the jump
// page that turns a keyword into a screen.
#include <optional>

#include "tests/launcher/fixture.h"
#include "tests/support/touch_checks.h"

namespace admin {
using namespace core;
namespace {

class AdminMenu : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
    State().AdminMenuID = 0;
  }
  void OpenMenu() {
    if (Drive().Scene() != "JumpPage") Drive().Open("JumpPage");
    Drive().Tap("showAdminSections.png");
    ASSERT_EQ(Drive().OverlayName(), "adminOverlay");
  }
};

TEST_F(AdminMenu, FoldersOpenAndTheBackRowReturns) {
  OpenMenu();
  EXPECT_EQ(Home().RequestsFor("GetAdminMenuItems").at(0).Param(1), "0");
  EXPECT_TRUE(Drive().Sees("User Home"));
  EXPECT_FALSE(Drive().Sees("<< Back to Main Menu"));
  Drive().Tap("Staff");
  EXPECT_EQ(Home().RequestsFor("GetAdminMenuItems").back().Param(1), "10");
  EXPECT_TRUE(Drive().Sees("Manage Rota Models"));
  Drive().Tap("<< Back to Main Menu");
  EXPECT_TRUE(Drive().Sees("Residents"));
  EXPECT_EQ(State().AdminMenuID.Text(), "0");
}

// The staff folder holds nine options under its back row, one more than the
// menu shows: its foot fades and its bar stays until the last is in sight.
TEST_F(AdminMenu, AFolderLongerThanTheMenuSaysThatMoreLiesBelow) {
  OpenMenu();
  EXPECT_FALSE(driver::ScrollCueFadeShown()) << "the main menu fits";
  Drive().Tap("Staff");
  EXPECT_FALSE(Drive().Sees("Staff Training"));
  EXPECT_TRUE(driver::ScrollCueFadeShown());
  EXPECT_EQ(driver::UnmarkedHiddenRows([](platform::DisplayObject) { return true; }), std::vector<std::string>{});
  Drive().Drag(200, 650, 200, 300);
  Drive().Wait(1500);
  EXPECT_TRUE(Drive().Sees("Staff Training"));
  EXPECT_FALSE(driver::ScrollCueFadeShown());
}

// The menu is modal: its cover hides the host's fields while it shows and
// takes a tap outside the panel, the host's header included.
TEST_F(AdminMenu, ItsCoverHidesTheHostsFieldsAndTakesEveryTapOutsideThePanel) {
  Drive().Open("JumpPage");
  platform::TextField beneath({.left = 520, .top = 400, .width = 300, .height = 40, .text = "beneath"});
  platform::CurrentScene()->View().Insert(beneath.View());
  ASSERT_TRUE(beneath.IsOnShow());
  OpenMenu();
  EXPECT_FALSE(beneath.IsOnShow()) << "the host's field under the menu";
  // Where the host's "User Home" shows through the cover, and a touch on
  // the host's field beneath it: the place is the point.
  std::optional<driver::Seen> userHome;
  for (const auto& t : Drive().Texts())
    if (t.text == "User Home" && t.covered) userHome = t;
  ASSERT_TRUE(userHome);
  Drive().TapAt(userHome->x + userHome->w / 2, userHome->y + userHome->h / 2);
  Drive().TapAt(670, 420);
  EXPECT_EQ(Drive().OverlayName(), "adminOverlay");
  EXPECT_EQ(Drive().Scene(), "JumpPage");
  EXPECT_FALSE(platform::FocusedTextField().Exists()) << "the host's field took no focus";
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(beneath.IsOnShow()) << "shown again once the menu has gone";
  beneath.Remove();
}

TEST_F(AdminMenu, AnOptionOpensOnTheHostWithABackEntry) {
  launcher::StandIn settings("systemSettings");
  OpenMenu();
  Drive().Tap("Settings");
  Drive().Tap("System Settings");
  ASSERT_TRUE(settings.WasOpened());
  EXPECT_EQ(GetCurrentScreen(), "systemSettings");
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
  // The menu opens again in the folder last shown, on any host.
  Drive().Open("JumpPage");
  OpenMenu();
  EXPECT_EQ(Home().RequestsFor("GetAdminMenuItems").back().Param(1), "40");
}

TEST_F(AdminMenu, AnOptionThisDeviceLacksKeepsTheMenuOpen) {
  OpenMenu();
  Drive().Tap("Settings");
  Drive().Tap("Medication Ordering");
  EXPECT_TRUE(SeesAlert("Option Not Available", "This administration option is not available on this device."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "adminOverlay");
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Drive().Scene(), "JumpPage") << "closing the menu opens nothing";
}

TEST_F(AdminMenu, ASearchListsOptionsAndItsCancelShowsTheFolderAgain) {
  OpenMenu();
  ASSERT_TRUE(driver::TapField(Drive(), "Search Menu Options:"));
  Drive().Type("absence");
  Drive().Tap("searchIcon.png");
  EXPECT_EQ(Home().RequestsFor("AdminMenuSearch").at(0).Param(1), "absence");
  EXPECT_TRUE(Drive().Sees("You search results for the keyword 'absence' is as follows:"));
  EXPECT_TRUE(Drive().Sees("Historic Absences"));
  Home().ClearRequests();
  Drive().Tap("cancel.png");
  EXPECT_TRUE(Drive().Sees("Staff"));
  EXPECT_TRUE(Commands().empty());

  // A found option that jumps: the jump page takes the keyword.
  launcher::StandIn overlay("absenceList");
  Drive().Tap("searchIcon.png");
  Drive().Tap("Historic Absences");
  EXPECT_EQ(Drive().Scene(), "JumpPage");
  EXPECT_TRUE(overlay.WasOpened());
}

TEST_F(AdminMenu, TheJumpPageOpensEachKeywordsScreenWithItsParameters) {
  launcher::StandIn picker("residentSelect"), notes("noteFiltering"), incidents("IncidentAnalysis"),
      absence("recordAbsence");
  struct Case {
    std::string keyword;
    launcher::StandIn* target;
    std::string key, value;
  };
  const std::vector<Case> cases = {
      {"RecordDeath", &picker, "MonDescription", "Resident Death"},
      {"ResidentLeaving", &picker, "MonType", "RLE"},
      {"ReactiveResident", &picker, "MonDescription", "Reactivate Resident"},
      {"NoteFiltering", &notes, "Origin", "1"},
      {"IncidentAnalysis", &incidents, "ResidentID", "0"},
      {"RecordAbsence", &absence, "staffid", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyword);
    OpenFresh("JumpPage", platform::MakeParams({{"paramData1", c.keyword}}));
    ASSERT_TRUE(c.target->WasOpened());
    EXPECT_EQ(c.target->Param(c.key).Text(), c.value);
    if (!Drive().OverlayName().empty()) Drive().Tap("closeWindow.png");
  }
  // Keywords are compared exactly.
  Home().ClearRequests();
  OpenFresh("JumpPage", platform::MakeParams({{"paramData1", "recorddeath"}}));
  EXPECT_EQ(Drive().Scene(), "JumpPage");
  EXPECT_FALSE(Drive().Sees("Screen Not Available"));
}

TEST_F(AdminMenu, AJumpChosenOnTheJumpPageEntersItAnewWithoutABackEntry) {
  launcher::StandIn host("test.host"), notes("noteFiltering");
  Drive().Open("test.host");
  Drive().Open("JumpPage");
  OpenMenu();
  Drive().Tap("Care Records");
  Drive().Tap("Note Filtering");
  ASSERT_TRUE(notes.WasOpened());
  EXPECT_EQ(notes.Param("ListName").Text(), "");
  EXPECT_EQ(GetPreviousScreen(), "JumpPage") << "the jump page was entered from the host";
}

}  // namespace
}  // namespace admin
