// The administrator's home: who may open it, the order of its loads and
// where its panels lead.
#include <ctime>
#include <optional>
#include <string>

#include "platform/clock/calendar_clock.h"
#include "platform/files.h"
#include "tests/launcher/fixture.h"
#include "tests/support/touch_checks.h"

namespace admin {
using namespace core;
namespace {

// Nobody is signed in here by default: a test calls Administrator() or, like the first two,
// arrives without the right, so that the refusal and the real sign-in can be tried as well.
class AdminHome : public launcher::LauncherTest {
 protected:
  // Puts the signed-in state in place directly, without the sign-in screens. It has to run before
  // adminMenu is opened, because the right is checked on opening; 104 is also the staff number the
  // panels' requests are expected to carry.
  void Administrator() {
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
  }
};

TEST_F(AdminHome, WithoutAdministratorRightsTheAdministratorSignInOpensInstead) {
  launcher::StandIn previous("test.previous");
  Drive().Open("test.previous");
  // A staff member is signed in but AdminFlag is not raised, so being signed in is shown not to be
  // enough.
  State().StaffIndex = 101;
  Drive().Open("adminMenu");
  EXPECT_EQ(Drive().Scene(), "adminLogin");
  EXPECT_EQ(State().AdminFlag.Text(), "0");
  // The refusal comes before the first load, so nothing about the home is asked for on behalf of
  // someone without the right.
  EXPECT_EQ(Count("GetMedAdminHome"), 0u);
  EXPECT_EQ(GetPreviousScreen(), "test.previous") << "going back skips the refused screen";

  // The same refusal leads to another sign-in screen once the PIN length is 6, so the length has
  // to be set before the screen is opened again.
  State().PinLength = 6;
  OpenFresh("adminMenu");
  EXPECT_EQ(Drive().Scene(), "adminLogin6");
}

TEST_F(AdminHome, TheShortestWayToTheHomeScreenGoesThroughTheAdministration) {
  Drive().Open("login", platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}}));
  // The pad's own notice comes first.
  for (int i = 0; i < 3 && ShownDialog(); ++i) Drive().Tap("OK");
  ASSERT_TRUE(Drive().Tap("logo.png"));
  ASSERT_EQ(Drive().Scene(), "adminLogin");
  // Each digit is asserted by itself, so a missing key stops the test there and not later at the
  // password.
  for (const char* digit : {"9", "0", "5", "1"}) ASSERT_TRUE(Drive().Tap(digit));
  ASSERT_TRUE(driver::TapField(Drive(), "Enter your Administration Password: "));
  Drive().Type("Marsh!Admin24");
  Drive().Tap("OK");
  Drive().Tap("Continue...");
  ASSERT_EQ(Drive().Scene(), "adminMenu");
  EXPECT_EQ(State().StaffName.Text(), "Helen Marsh");
  EXPECT_TRUE(Drive().Sees("Your Site Details: Hollybrook House"));
  Drive().Tap("User Home");
  // Either outcome passes: the scene is home2 where the device has it, and otherwise the notice
  // that names home2 shows that the tap asked for the right screen.
  EXPECT_TRUE(Drive().Scene() == "home2" || Drive().Sees("This screen (home2) is not available on this device."));
}

// However long the home's details run, they stay on their one line, whole.
TEST_F(AdminHome, LongSiteDetailsStayOnTheirLineUncut) {
  Administrator();
  // Appends to the stored value instead of replacing it, so the text still begins with the home's
  // name. The 600 letters hold no space, which leaves no natural place to break the line.
  Home().Query("UPDATE SiteDetail SET Value = Value || ?1 WHERE Value = 'Hollybrook House'",
               {", " + std::string(600, 'A')});
  Drive().Open("adminMenu");
  std::optional<driver::Seen> details =
      driver::FindText(Drive(), "Your Site Details: Hollybrook House, " + std::string(600, 'A'));
  ASSERT_TRUE(details);
  // The right edge may reach 747 at most, and the height below 30 rules out a second line. Since
  // the search above was for the full string, the text must fit by some means other than being
  // shortened.
  EXPECT_LE(details->x + details->w, 46 + 700 + 1);
  EXPECT_LT(details->h, 30);
  EXPECT_TRUE(driver::CutTexts(driver::InTopLayer).empty());
}

TEST_F(AdminHome, ThePanelsLoadOneAfterAnotherAndLeadToTheirScreens) {
  Administrator();
  // With a logo already in the temporary folder the image request would not be sent, and the
  // sequence expected below would lack ShowImage.ashx.
  platform::RemoveFile("logo.jpg", platform::Folder::Temporary);
  Drive().Open("adminMenu");
  // Compares the whole list, so an additional request fails the test just as a missing or
  // misplaced one does.
  EXPECT_EQ(Commands(),
            (std::vector<std::string>{"GetMedAdminHome", "ShowImage.ashx", "HomeStatusSummary", "GetCalendarTwoWeeks",
                                      "GetCoverOverview", "GetIncidentData30Days", "GetRecentMessages"}));
  for (const char* command : {"HomeStatusSummary", "GetCalendarTwoWeeks", "GetRecentMessages"})
    EXPECT_EQ(Home().RequestsFor(command).at(0).Param(1), "104") << command;
  EXPECT_EQ(Home().RequestsFor("ShowImage.ashx").at(0).Query("ImageType"), "Logo");
  EXPECT_TRUE(Drive().Sees("Your Site Details: Hollybrook House"));
  EXPECT_TRUE(Drive().Sees("Edith Carr - Fall - found on floor"));
  EXPECT_TRUE(Drive().Sees("Daniel Okafor"));
  EXPECT_TRUE(Drive().Sees("Fire drill"));
  EXPECT_TRUE(Drive().Sees("Today"));
  // The header must be free again once the last panel has loaded.
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(State().cplanIndex.Text(), "1");

  // The fifteenth day of the rota cover, fourteen days on from today: its
  // tile reads the day's name and date, then its count.
  launcher::StandIn absences("absencesAdmin");
  // Days are counted from today as 0, so the fifteenth tile is 14 days on, and 14 is also the
  // InitialDate its screen is handed below.
  const std::time_t later = platform::CalendarTime() + 14 * 24 * 3600;
  std::tm day{};
  localtime_r(&later, &day);
  // The tile's text starts with a three-letter day name, so this piece must begin at position 3:
  // in "Mon 15: 2" the part " 15: " does. Asking for that exact position keeps out other texts
  // that merely contain the number.
  const std::string fifteenth = " " + std::to_string(day.tm_mday) + ": ";
  std::optional<driver::Seen> tile;
  for (const auto& t : Drive().Texts())
    if (t.text.find(fifteenth) == 3) tile = t;
  ASSERT_TRUE(tile) << "no tile for the day";
  Drive().TapAt(tile->x + tile->w / 2, tile->y + tile->h / 2);
  ASSERT_TRUE(absences.WasOpened());
  EXPECT_EQ(absences.Param("InitialDate").Text(), "14");

  // An incident row opens that incident; the logo is not asked for again.
  Home().ClearRequests();
  // The first opening left the logo in the temporary folder, so this second one can draw it
  // without a request.
  Drive().Open("adminMenu");
  EXPECT_EQ(Count("ShowImage.ashx"), 0u);
  launcher::StandIn incidents("IncidentAnalysis");
  Drive().Tap("Edith Carr - Fall - found on floor");
  ASSERT_TRUE(incidents.WasOpened());
  EXPECT_EQ(incidents.Param("IncidentID").Text(), "3301");
  EXPECT_EQ(incidents.Param("Origin").Text(), "1");
  EXPECT_EQ(incidents.Param("ResidentID").Text(), "0");
}

TEST_F(AdminHome, ARefusedLoadStopsTheSequenceAndLeavesTheScreenUsable) {
  Administrator();
  // The calendar is the fourth of the seven loads, so the refusal falls in mid-sequence, with
  // loads both before and after it.
  Home().Script("GetCalendarTwoWeeks", {.text = "User Not Active", .times = 1});
  Drive().Open("adminMenu");
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  EXPECT_EQ(Count("GetCoverOverview"), 0u);
  // The refusal ends the sequence early, so this path has to free the header itself; otherwise the
  // menu button tapped below would stay dead.
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("OK");
  Drive().Tap("showAdminSections.png");
  EXPECT_EQ(Drive().OverlayName(), "adminOverlay");
}

TEST_F(AdminHome, EmptyPanelsSaySoAndTheQuickButtonsOpenTheirScreens) {
  Administrator();
  // An empty reply is an answer and not a refusal: the calendar's is empty too, yet the incidents
  // and messages after it still load and show their own lines.
  Home().Script("GetIncidentData30Days", {.text = "", .times = 1});
  Home().Script("GetRecentMessages", {.text = "", .times = 1});
  Home().Script("GetCalendarTwoWeeks", {.text = "", .times = 1});
  Drive().Open("adminMenu");
  EXPECT_TRUE(Drive().Sees("No Incidents in Last 30 Days."));
  EXPECT_TRUE(Drive().Sees("No Recent Messages Received."));
  EXPECT_TRUE(Drive().Sees("You have nothing scheduled today."));
  // The line stands where an incident row would, but it has no incident behind it, so touching it
  // must lead nowhere.
  Drive().Tap("No Incidents in Last 30 Days.");
  EXPECT_EQ(Drive().Scene(), "adminMenu");

  // The record menu is a screen of this build: it opens itself.
  Drive().Tap("Record Information");
  ASSERT_EQ(Drive().Scene(), "recordCarePlanCommon2");
  EXPECT_EQ(platform::Field(State().Params, "testMode").Text(), "0");
}

}  // namespace
}  // namespace admin
