// The start-up against the demo home, as a person starts the client.
#include <gtest/gtest.h>

#include "core/config.h"
#include "core/files/local_files.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/files.h"
#include "tests/support/suite.h"

namespace core {
namespace {

// Drives the client from the splash on. Tests script replies or change settings first, call
// Continue, then read the requests the home received, the scene reached and the session state.
class Startup : public driver::DemoHomeTest {
 protected:
  static std::vector<std::string> Commands() {
    std::vector<std::string> names;
    for (const auto& r : drive_->Home()->Requests()) names.push_back(r.command);
    return names;
  }
  // Plays the splash to its button and taps it.
  static void Continue() {
    drive_->Open("splash");
    ASSERT_TRUE(drive_->Tap("Continue  >"));
  }
};

TEST_F(Startup, ATypedAddressTalksHttpAndRoutesToTheSignIn) {
  Continue();
  // The sign-in pad asks for its own settings after these.
  auto commands = Commands();
  // Keeps the three start-up commands. The min matters when fewer arrived: a plain resize to 3
  // would pad the list with empty names.
  commands.resize(std::min<size_t>(commands.size(), 3));
  EXPECT_EQ(commands, (std::vector<std::string>{"CheckMobileVersion", "GetSystemSetting", "CheckDeviceEnabled"}));
  for (const auto& r : drive_->Home()->Requests()) EXPECT_FALSE(r.https);
  EXPECT_EQ(drive_->Home()->Requests()[0].Param(2), "Linux");
  EXPECT_EQ(drive_->Scene(), "login");
  EXPECT_EQ(State().ResidentNoun.Text(), "Resident");
  EXPECT_FALSE(State().SiteGUID.Text().empty());
}

TEST_F(Startup, ALookedUpServerIsReachedOverHttpsThroughTheDirectory) {
  auto& home = *drive_->Home();
  std::string settings = *platform::ReadFile("settings.txt", platform::Folder::Documents);
  // The search text is 16 characters long, so this swaps the flag 1 for 0 and leaves the rest of
  // the file alone. If the text were not found, replace would throw.
  settings.replace(settings.find("LocalIPAddress:1"), 16, "LocalIPAddress:0");
  platform::WriteFile("settings.txt", platform::Folder::Documents, settings);
  Config config = GetConfig();
  // The configuration outlives this test, so the copy is put back as soon as the start-up has run.
  Config before = config;
  // The directory address points at the demo home's own HTTPS port, so one server answers both the
  // lookup and the requests after it.
  config.directoryUrl = "https://127.0.0.1:" + std::to_string(home.HttpsPort()) + "/Director/";
  SetConfig(config);
  Continue();
  SetConfig(before);
  auto requests = home.Requests();
  // One directory lookup plus the three start-up commands make at least four.
  ASSERT_GE(requests.size(), 4u);
  EXPECT_EQ(requests[0].command, "directme.aspx");
  EXPECT_EQ(requests[0].Field("UserCode"), home.SiteCode());
  for (const auto& r : requests) EXPECT_TRUE(r.https) << r.command;
  EXPECT_EQ(State().UseSSL.Text(), "s");
  EXPECT_EQ(State().PortNumber.Text(), std::to_string(home.HttpsPort()));
}

TEST_F(Startup, AskMeNextTimeStillReadsTheHomesSettings) {
  drive_->Home()->Script("CheckMobileVersion", {.text = "Need Upgrade"});
  // The second value, 6, is the PIN length. It shows that the settings were read after the upgrade
  // was put off, and it leads to the six-digit pad, login6.
  drive_->Home()->Script("GetSystemSetting", {.text = "1Æ6Æ1ÆService UsersÆService UserÆ0Æ{g}ÆSupportÆ0Æ0Æ0"});
  Continue();
  ASSERT_TRUE(drive_->Sees("An Upgrade Exists"));
  drive_->Tap("Ask me next time");
  EXPECT_EQ(State().PinLength.Number(), 6);
  EXPECT_EQ(drive_->Scene(), "login6");
}

TEST_F(Startup, ARetiredDeviceIsSetUpAgain) {
  // Tapping OK on the alert deletes the settings file and empties the site's GUID, which leaves
  // the device as if never set up.
  drive_->Home()->Script("CheckDeviceEnabled", {.text = "NotActive"});
  Continue();
  ASSERT_TRUE(drive_->Sees("Device Not Active"));
  drive_->Tap("OK");
  EXPECT_FALSE(SettingsFileExists());
  EXPECT_TRUE(State().SiteGUID.Text().empty());
}

TEST_F(Startup, AnInactiveAccountStopsOnTheSplash) {
  drive_->Home()->Script("CheckMobileVersion", {.text = "User Not Active"});
  Continue();
  EXPECT_TRUE(drive_->Sees("Account Not Active"));
  // The first reply already ends the start-up, so neither the settings nor the device check is
  // requested.
  EXPECT_EQ(Commands(), std::vector<std::string>{"CheckMobileVersion"});
  EXPECT_EQ(drive_->Scene(), "splash");
}

TEST_F(Startup, ANewDeviceGoesToTheFirstRunSetUp) {
  // With no settings file there is no home to ask: the command list stays empty and the launcher's
  // first screen opens.
  DeleteSettingsFile();
  Continue();
  EXPECT_EQ(State().PageLoaded.Text(), "firstPage");
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(drive_->Scene(), "launcher.screen1_begin");
}

}  // namespace
}  // namespace core
