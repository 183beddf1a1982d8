// The system settings: the presets read from the home's values and the
// device's files, nothing changed before "Yes" (and nothing after "No"),
// the exact post, the checks, and the reset of the device.
#include "admin/system_settings_rules.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/widget_text.h"
#include "tests/admin/admin_settings_fixture.h"

namespace admin {
using namespace core;
namespace {

using platform::Folder;

// The text shown, the second field of the preset, is a whole number of weeks worked out from days
// kept as text.
TEST(SystemSettingsRules, TheRotaReachInDaysPresetsItsWeeks) {
  struct Case {
    const char* days;
    const char* shown;
  };
  // 84 days are 12 x 7 and show "12 Weeks", while 10 days fill no whole number of weeks. 6993 is
  // 999 x 7 and still shows "Forever", so dividing evenly by 7 isn't enough. Zero, a word and an
  // empty value end at "Forever" too.
  for (const Case& c : {Case{"7", "1 Week"}, Case{"14", "2 Weeks"}, Case{"84", "12 Weeks"}, Case{"0", "Forever"},
                        Case{"10", "Forever"}, Case{"6993", "Forever"}, Case{"two", "Forever"}, Case{"", "Forever"}})
    EXPECT_EQ(WeeksAheadPreset(c.days)[1].Text(), c.shown) << c.days;
}

TEST(SystemSettingsRules, TheDisplayModeComesFromTheLastLineOfTheConfiguration) {
  EXPECT_EQ(ReadZoomMode(""), 1) << "no file";
  EXPECT_EQ(ReadZoomMode("ZoomMode:letterbox;\n"), 1);
  EXPECT_EQ(ReadZoomMode("ZoomMode:zoomStretch;\n"), 2);
  // Two lines that disagree: the later letterbox line decides, so the result is 1 although the
  // first line alone gives 2.
  EXPECT_EQ(ReadZoomMode("ZoomMode:zoomStretch;\nZoomMode:letterbox;"), 1);
  // The value has to match as a whole: one that merely begins with "letterbox" isn't taken for it.
  EXPECT_EQ(ReadZoomMode("ZoomMode:letterbox_x;"), 2) << "any other value stretches";
}

class SystemSettings : public AdminSettingsTest {};

TEST_F(SystemSettings, NoChangesNothingAndYesWritesTheDeviceThenPosts) {
  // Set before the screen opens, because its presets come from here: "home2" shows as "User Home
  // Screen" and group 2 as "Nursing".
  State().HomePage = "home2";
  State().CSGID = 2;
  Drive().Open("adminMenu");
  // Drops what the menu may have asked, so that Commands() holds the settings' own two requests.
  Home().ClearRequests();
  Drive().Open("systemSettings");
  ASSERT_EQ(Commands(), (std::vector<std::string>{"GetMobileSystemSettings", "GetCareServicesGroups"}));
  EXPECT_TRUE(Drive().Sees("User Home Screen") && Drive().Sees("Nursing")) << "the start screen and group preset";
  // The three device files as they stand before any choice, to compare with after "No".
  const std::string settings = File("settings.txt"), csg = File("csglocation.txt"), config = File("config.txt");

  PickShown("User Home Screen", "Kitchen Orders Screen");
  Drive().Tap("Clear");
  Drive().Tap("Save");
  ASSERT_TRUE(SeesAlert("Continue?", "Are you sure the information entered is correct?"));
  Drive().Tap("No");
  EXPECT_EQ(State().HomePage.Text(), "home2");
  EXPECT_EQ(State().CSGID.Text(), "2");
  EXPECT_EQ(File("settings.txt"), settings);
  EXPECT_EQ(File("csglocation.txt"), csg);
  EXPECT_EQ(File("config.txt"), config);
  EXPECT_EQ(Count("SaveMobileSystemSettings"), 0u);

  // Nothing is picked again: the choices outlive the "No" on the screen, and this second save is
  // the one that writes them.
  Drive().Tap("Save");
  Drive().Tap("Yes");
  EXPECT_EQ(State().HomePage.Text(), "orders");
  EXPECT_EQ(State().CSGID.Text(), "-1") << "cleared";
  EXPECT_NE(File("settings.txt").find("HomePage:orders;"), std::string::npos);
  EXPECT_NE(File("settings.txt").find("AutoSignIn:0;"), std::string::npos) << "staff still sign in";
  // The group's id is the first field of the file, up to the semicolon; the rest isn't compared
  // here.
  EXPECT_EQ(File("csglocation.txt").substr(0, 3), "-1;");
  EXPECT_EQ(File("config.txt"), "ZoomMode:letterbox;\n");
  // Read from the home's own record, so the expected post follows whatever date the demo home
  // holds.
  std::string rotaWeek = Home().Query("SELECT Value FROM MobileSystemSetting WHERE SortOrder = 12")[0][0];
  // Fields nobody touched, the master password among them, go back as the home stores them. The
  // reach of the rota is posted in weeks, here 4, though the home keeps it in days.
  EXPECT_EQ(Fields("SaveMobileSystemSettings", "txtSiteName"),
            "txtSiteName=" + Esc("Hollybrook House") + "&txtAdd1=" + Esc("14 Beckside Lane") + "&txtAdd2=Pannal" +
                "&txtAdd3=Harrogate&txtAdd4=" + Esc("North Yorkshire") + "&txtPostCode=" + Esc("HG2 7QT") +
                "&txtField1=" + Esc("NHS Number") + "&txtField2=" + Esc("TEP Form on File") +
                "&txtField3=" + Esc("Preferred Name") + "&txtField4=" + Esc("GP Surgery") +
                "&txtField5=Religion&MessagesOn=1" + "&txtFirstDay=Monday&txtRotaFirstWeek=" + Esc(rotaWeek) +
                "&txtWeeksAhead=4&txtPassword=" + Esc("Hollybrook 2026") +
                "&signIn=Pin or QR Code&logIn=Pin or QR Code");
  EXPECT_EQ(Drive().Scene(), "adminMenu");
}

// A stored method outside the list goes back as it came, but a "&", "=",
// "%" or "+" in it can no longer add or break a field of the post.
TEST_F(SystemSettings, AStoredMethodGoesBackWithItsDelimitersEscaped) {
  // The value holds a plus, an ampersand and an equals sign, each of which has a meaning of its
  // own in a form post.
  Home().Query("UPDATE SiteSetting SET Value = 'Pin+QR & Fob=1' WHERE Name = 'SignInMethod'");
  Drive().Open("systemSettings");
  Drive().Tap("Save");
  Drive().Tap("Yes");
  std::string body = Fields("SaveMobileSystemSettings", "signIn");
  // The plus goes as %2B, the ampersand as %26 and the equals sign as %3D, while the spaces stay
  // as they are. The next check reads the same text back from the home, so nothing is lost or
  // escaped twice.
  EXPECT_EQ(body, "signIn=Pin%2BQR %26 Fob%3D1&logIn=Pin or QR Code");
  EXPECT_EQ(Home().Query("SELECT Value FROM SiteSetting WHERE Name = 'SignInMethod'")[0][0], "Pin+QR & Fob=1");
}

// One value at a time is broken, refused and mended, so each alert can come from a single fault.
TEST_F(SystemSettings, ChecksRunInOrderAndTheHomesChoicesAreKept) {
  Drive().Open("systemSettings");
  Retype("Hollybrook House", "Holl");
  Drive().Tap("Save");
  EXPECT_TRUE(SeesAlert("Missing Information", "Please enter a valid care home name."));
  Drive().Tap("OK");
  Retype("Holl", "Hollybrook Hall");
  std::string rotaWeek = Home().Query("SELECT Value FROM MobileSystemSetting WHERE SortOrder = 12")[0][0];
  // April has 30 days, so this date is well formed but doesn't exist. 29/02/2020, typed next, is a
  // true leap day and passes.
  Retype(rotaWeek, "31/04/2005");
  Drive().Tap("Save");
  EXPECT_TRUE(SeesAlert("Missing or Invalid First Rota Week Date"));
  Drive().Tap("OK");
  Retype("31/04/2005", "29/02/2020");
  // The field is found by its mask, which is eight asterisks whatever the length: after "abc" the
  // same text finds it again.
  Retype("********", "abc");
  Drive().Tap("Save");
  EXPECT_TRUE(SeesAlert("Invalid Master Password"));
  Drive().Tap("OK");
  Retype("********", "Beckside9");
  PickShown("4 Weeks", "2 Weeks");
  Drive().Tap("Save");
  Drive().Tap("Yes");
  // The choice of 2 weeks comes to 2 x 7 = 14 days in the home's table.
  EXPECT_EQ(Home().Query("SELECT Value FROM MobileSystemSetting WHERE SortOrder = 16")[0][0], "14") << "kept in days";
  EXPECT_EQ(Home().Query("SELECT Value FROM MobileSystemSetting WHERE SortOrder = 12")[0][0], "29/02/2020");
  EXPECT_EQ(Home().Query("SELECT Value FROM MobileSystemSetting WHERE SortOrder = 1")[0][0], "Hollybrook Hall");
  EXPECT_EQ(Home().Query("SELECT Value FROM SiteSetting WHERE Name = 'LoginMethod'")[0][0], "Pin or QR Code");
}

TEST_F(SystemSettings, ResettingTheDeviceDeletesItsSetUpAndStartsAgain) {
  // The files are written first, so that their absence afterwards shows a deletion and not that
  // they were never there.
  platform::WriteFile("consoleMode.txt", Folder::Documents, "Mode:x;\n");
  platform::WriteFile("csglocation.txt", Folder::Documents, "2;1\n");
  platform::WriteFile("config.txt", Folder::Documents, "ZoomMode:zoomStretch;\n");
  Drive().Open("systemSettings");
  EXPECT_TRUE(Drive().Sees("Stretched:"));
  Reach("You can reset this device by touching the button below: -");
  Down();
  ASSERT_TRUE(Drive().Tap("Reset Device", 2)) << "the button, under its heading";
  for (const char* name : {"settings.txt", "consoleMode.txt", "csglocation.txt"})
    EXPECT_FALSE(platform::FileExists(name, Folder::Documents)) << name;
  // The display mode isn't part of the device's set-up and outlives the reset.
  EXPECT_TRUE(platform::FileExists("config.txt", Folder::Documents));
  EXPECT_NE(Drive().Scene(), "systemSettings");
}

}  // namespace
}  // namespace admin
