// The set-up menu, the old welcome page and the launcher's error page.
#include "core/config.h"
#include "tests/launcher/fixture.h"

namespace launcher {
using namespace core;
namespace {

using SetupScreens = LauncherTest;

TEST_F(SetupScreens, TheSetUpMenuDescribesTheChosenOptionAndOpensIt) {
  Drive().Open("setup");
  const std::string existing =
      "Use this option if you already have a Business or Site Code.  This option allows you to "
      "connect this tablet device to your existing site to immediately start to record "
      "information.";
  EXPECT_TRUE(Drive().Sees(existing));
  // The button depends on FFLoggedIn, which the next test sets.
  EXPECT_FALSE(Drive().Sees("Change FF PIN")) << "nobody is signed in as a relative";
  Drive().Tap("Set-up for Family & Friends");
  driver::TapTickBefore(Drive(), "Set-up for Family & Friends");
  // The new option's description takes the place of the old one, and Continue then follows the
  // ticked option.
  EXPECT_FALSE(Drive().Sees(existing));
  EXPECT_TRUE(
      Drive().Sees("Use this option if you have been given a Friends and Family code from a Care or Nursing "
                   "Home.  Simple click Continue and you will be prompted to enter your code."));
  Drive().Tap("Continue ...");
  EXPECT_EQ(Drive().Scene(), "friendsFamilyReg");
  Drive().Tap("<< Go Back");

  Drive().Tap("Read Documentation");
  EXPECT_EQ(NewlyOpened(), std::vector<std::string>{GetConfig().websiteUrl + "support/"});
  // Ticking the other option after coming back shows that Continue follows the latest choice, not
  // the first.
  driver::TapTickBefore(Drive(), "Existing Registration");
  Drive().Tap("Continue ...");
  EXPECT_EQ(Drive().Scene(), "existingReg");
}

TEST_F(SetupScreens, ARelativeSignedInMayChangeTheirPin) {
  StandIn pin("ffChangePin");
  State().FFLoggedIn = true;
  State().FFCode = "FFHOLLY00042";
  Drive().Open("setup");
  Drive().Tap("Change FF PIN");
  EXPECT_TRUE(pin.WasOpened());
  // The relative's code is handed over as a parameter of the screen.
  EXPECT_EQ(pin.Param("FFCode").Text(), "FFHOLLY00042");
}

TEST_F(SetupScreens, TheWelcomePageWaitsForItsSequenceThenTriesTheDemonstrationSystem) {
  StandIn login("login");
  // Loaded directly, so that the test can step through the fade-in itself.
  core::LoadScreen("firstPage");
  Advance(1200);
  QuickTap(512, 520);  // the second step's panel while it fades in: the place is the point
  // Now 1700 ms into the sequence, and the early touch has neither acted nor been kept for later.
  Advance(500);
  EXPECT_FALSE(login.WasOpened()) << "the panels react once every group has faded in";
  // Lets the remaining groups fade in, after which the same panel reacts.
  Drive().Wait(4000);
  Drive().Tap("Step 2 - Try the Demonstration System");
  ASSERT_TRUE(login.WasOpened());
  EXPECT_EQ(login.Param("paramData2").Text(), "None");
  // The directory is asked for the demonstration site first; the settings are then fetched over
  // HTTPS with the same code.
  EXPECT_EQ(Home().RequestsFor("directme.aspx").at(0).Field("UserCode"), "SITQRVMPLK47");
  auto settings = Home().RequestsFor("GetSystemSetting").at(0);
  EXPECT_EQ(settings.Param(1), "UsePicturesMobile;PinLength;Multiselect");
  EXPECT_EQ(settings.Device(), "DEMODEVICE1");
  EXPECT_EQ(settings.Query("UCode"), "SITQRVMPLK47");
  EXPECT_TRUE(settings.https);
  // PinLength is the second of the three settings asked for, and it must be stored before the
  // login screen needs it.
  EXPECT_EQ(State().PinLength.Number(), 4);
  EXPECT_EQ(State().PageLoaded.Text(), "");
}

TEST_F(SetupScreens, TheDemonstrationSiteMustBeKnownToTheDirectory) {
  // The directory refuses the code, so the start must end with the alert and never ask for
  // settings.
  Home().Script("directme.aspx", {.text = "FAILED"});
  Drive().Open("firstPage");
  Drive().Wait(4000);
  Drive().Tap("Step 2 - Try the Demonstration System");
  EXPECT_TRUE(SeesAlert("Invalid Code", "We cannot find the code you have entered in our systems."));
  EXPECT_EQ(Count("GetSystemSetting"), 0u);
  Drive().Tap("OK");
  // The failed attempt leaves the page usable: another step can still be chosen.
  Drive().Tap("Step 3 - Ready to start? Touch here!");
  EXPECT_EQ(Drive().Scene(), "setup");
}

TEST_F(SetupScreens, TheErrorPagePointsToTheGuideAndRestarts) {
  Drive().Open("launcher.screen_error");
  EXPECT_TRUE(
      Drive().Sees("Something went wrong, and we\u2019re unable to launch Tendwick Cloud for you. This is "
                   "usually related to your user account status. Please see our troubleshooting guide below "
                   "for more information."));
  Drive().Tap("View Troubleshooting");
  EXPECT_EQ(NewlyOpened(), std::vector<std::string>{GetConfig().helpUrl + "docs/launcher-troubleshooting/"});
  // The guide opens in the browser and the error page stays, so Reset can still be touched.
  EXPECT_EQ(Drive().Scene(), "launcher.screen_error");
  Drive().Tap("Reset!");
  EXPECT_EQ(Drive().Scene(), "splash");
  // Restarting from here sends no command to the home.
  EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace launcher
