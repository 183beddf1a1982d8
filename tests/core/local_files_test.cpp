/*
 * Writes the tablet's small text files into a temporary data folder and checks what the loaders
 * make of them, mostly by reading the shared State() afterwards. Each test gets an empty folder
 * and reset state, in that order, and the folder is deleted at the end. Besides plain round trips,
 * the tests pin down how short, malformed and out-of-range lines are read.
 */
#include "core/files/local_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/state/session.h"
#include "platform/files.h"

namespace core {
namespace {

class LocalFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's files.
    root_ = (std::filesystem::temp_directory_path() / ("tw_files_" + std::to_string(getpid()))).string();
    platform::SetDataRoot(root_);
    // State() outlives a test, so values loaded by the one before are reset here.
    State().InitVariables();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  static void Settings(const std::string& line) {
    platform::WriteFile("settings.txt", platform::Folder::Documents, line + "\n");
  }
  std::string root_;
};

// When the file holds several lines the last one wins, so OLD is never seen. The site code also
// fills GUID, the AutoSignIn field lands in AdminSignIn, and a home page of "home" is read as
// "home2".
TEST_F(LocalFiles, SettingsLineIsReadByPosition) {
  Settings(
      "SiteCode:OLD;DeviceName:x\nSiteCode:SIT-1;DeviceName:Lounge;LocalIPAddress:1;IPAddress:10.0.0.5;PortNumber:"
      "8080;HomePage:home;PinchZoom:Yes;AutoSignIn:17;FacialSupport:1");
  LoadSettingsFile();
  auto& s = State();
  EXPECT_EQ(s.SiteCode.Text(), "SIT-1");  // the last line counts
  EXPECT_EQ(s.GUID.Text(), "SIT-1");
  EXPECT_EQ(s.TabletName.Text(), "Lounge");
  EXPECT_EQ(s.PortNumber.Text(), "8080");
  EXPECT_EQ(s.HomePage.Text(), "home2");
  EXPECT_EQ(s.PinchMode.Text(), "Yes");
  EXPECT_EQ(s.AdminSignIn.Number(), 17);
  EXPECT_EQ(s.FacialSignIn.Number(), 1);
}

// Fields missing at the end take defaults: No for pinch zoom and 0 for both sign-in settings. Only
// the first colon parts a name from its value, so "IPAddress:fe80::1" gives the whole address.
TEST_F(LocalFiles, ShortAndEmptyFieldsKeepTheirRules) {
  // An older client wrote six fields; an empty home page stays empty; a
  // value holding colons is read whole.
  Settings("SiteCode:SIT-1;DeviceName:Lounge;LocalIPAddress:1;IPAddress:fe80::1;PortNumber:80;HomePage:");
  LoadSettingsFile();
  auto& s = State();
  EXPECT_EQ(s.PinchMode.Text(), "No");
  EXPECT_EQ(s.AdminSignIn.Number(), 0);
  EXPECT_EQ(s.FacialSignIn.Number(), 0);
  EXPECT_TRUE(s.HomePage.IsEmpty());
  EXPECT_EQ(s.IPAddress.Text(), "fe80::1");
}

TEST_F(LocalFiles, SettingsRoundTripAndAutoSignIn) {
  auto& s = State();
  s.SiteCode = "SIT-9";
  s.TabletName = "Hall";
  s.UserLocalIPAddress = 0;
  s.IPAddress = "home.example";
  s.PortNumber = 443;
  s.StaffIndex = 12;
  // With 0 as the first argument the current StaffIndex, 12, is written as AutoSignIn; the second
  // argument becomes FacialSupport. Called without arguments, as below, both read back as 0.
  CreateSettingsFile(platform::Value(0), platform::Value(1));
  EXPECT_EQ(*platform::ReadFile("settings.txt", platform::Folder::Documents),
            "SiteCode:SIT-9;DeviceName:Hall;LocalIPAddress:0;IPAddress:home.example;PortNumber:443;HomePage:home2;"
            "PinchZoom:No;AutoSignIn:12;FacialSupport:1\n");
  CreateSettingsFile();
  LoadSettingsFile();
  EXPECT_EQ(s.AdminSignIn.Number(), 0);
  EXPECT_EQ(s.FacialSignIn.Number(), 0);
}

// The console file is laid over the settings: an empty site code leaves BUS-1 in place, while
// SIT-7 replaces it and brings its company name along.
TEST_F(LocalFiles, ConsoleFileOverridesTheSiteOnlyWhenItNamesOne) {
  Settings("SiteCode:BUS-1;DeviceName:Office;LocalIPAddress:0;IPAddress:x;PortNumber:80;HomePage:home2");
  CreateConsoleFile("{mode}", "", "");
  LoadSettingsFile();
  EXPECT_EQ(State().SiteCode.Text(), "BUS-1");
  CreateConsoleFile("{mode}", "SIT-7", "Rose House");
  LoadSettingsFile();
  EXPECT_EQ(State().SiteCode.Text(), "SIT-7");
  EXPECT_EQ(State().CompanyName.Text(), "Rose House");
}

// A group that is not a number is read as -1 without spoiling the location after it. With no
// attempts file, or after ClearAttempts, the count is 0.
TEST_F(LocalFiles, CareServiceGroupAndAttempts) {
  platform::WriteFile("csglocation.txt", platform::Folder::Documents, "abc;7\n");
  LoadCSGLocationID();
  EXPECT_EQ(State().CSGID.Number(), -1);
  EXPECT_EQ(State().LocationID.Text(), "7");
  EXPECT_EQ(GetAttempts(), 0);
  LogAttempts(3);
  EXPECT_EQ(GetAttempts(), 3);
  ClearAttempts();
  EXPECT_EQ(GetAttempts(), 0);
  // A count the client never writes: twenty digits were cast out of an
  // int's range (found with the file-reader fuzz target).
  for (auto [line, count] : {std::pair{"Attempts:99999999999999999999", 1000000},
                             {"Attempts:-4", 0},
                             {"Attempts:2.9", 2},
                             {"Attempts:", 0}}) {
    platform::WriteFile("attempts.txt", platform::Folder::Documents, std::string(line) + "\n");
    EXPECT_EQ(GetAttempts(), count) << line;
  }
  // The mode may come as text or as a number: "1" is written as letterbox and 2 as zoomStretch.
  CreateConfigFile(platform::Value("1"));
  EXPECT_EQ(*platform::ReadFile("config.txt", platform::Folder::Documents), "ZoomMode:letterbox;\n");
  CreateConfigFile(platform::Value(2));
  EXPECT_EQ(*platform::ReadFile("config.txt", platform::Folder::Documents), "ZoomMode:zoomStretch;\n");
}

// The result is a code, not a truth value: 1 means the source could not be copied and 2 that it
// was, so testing it for non-zero would take a failure for success.
TEST_F(LocalFiles, CopyFileReportsItsOutcome) {
  EXPECT_EQ(copyFile(root_ + "/nowhere.mov", "copy.mov", platform::Folder::Temporary), 1);
  std::string source = root_ + "/source.bin";
  platform::SetDataRoot(root_);
  // fopen creates no folders, so the root has to exist before the source file is written into it.
  std::filesystem::create_directories(root_);
  {
    FILE* f = fopen(source.c_str(), "wb");
    fputs("video", f);
    fclose(f);
  }
  EXPECT_EQ(copyFile(source, "copy.mov", platform::Folder::Temporary), 2);
  EXPECT_EQ(*platform::ReadFile("copy.mov", platform::Folder::Temporary), "video");
  // An empty name is a caller's mistake and throws, where a missing source file above is merely
  // reported.
  EXPECT_THROW(fileExists(""), std::invalid_argument);
}

}  // namespace
}  // namespace core
