// After every way in has been used, no PIN or password is found on the
// device's disk, in its log or on its console.
#include <filesystem>

#include "core/offline/offline.h"
#include "platform/widget_text.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Signs in by one route after another while capturing the console, then searches the device's
// folders and the captured text for the PINs and passwords used. The search comes after the last
// sign-in, so it covers what any of the journeys left behind. A secret typed in a new journey has
// to be added to the list at the end, or nothing looks for it.
class Secrets : public Journey {
 protected:
  static std::string Everything(const std::string& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      // File names are gathered along with contents, so a secret in a name is found too. A file
      // that can't be read counts as empty.
      all += entry.path().filename().string() + "\n" + platform::ReadPath(entry.path().string()).value_or("") + "\n";
    }
    return all;
  }
  void QueuePhoto() {
    std::string path = d().DataRoot() + "/camera.jpg";
    platform::DisplayObject face = platform::NewRect(100, 100, 200, 260).SetFill(platform::Color::Rgb(233, 194, 166));
    ASSERT_TRUE(face.Capture(path));
    face.Remove();
    d().Run({"photo", path});
  }
};

TEST_F(Secrets, NoPinOrPasswordIsLeftOnTheDiskInTheLogOrOnTheConsole) {
  // Capture begins before the first digit is typed. Fetching the text later ends it, so failures
  // of the checks print as usual.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // A PIN, a fob, a wrong PIN and a forced change.
  home().Query("UPDATE Staff SET MustChangePin = 1 WHERE StaffID = 103");
  Open("login");
  TypePin("9999");
  CloseAlerts();
  TypePin("1357");
  d().Reset();
  Open("login");
  d().Run({"scan", "HBH-FOB-3K7Q2A"});
  d().Tap("fobButton.png");
  d().Reset();
  Open("login");
  TypePin("4826");
  CloseAlerts();
  // The forced change replaces the PIN just typed, and the face terminal below is given the new
  // one.
  TypePin("6284");
  d().Tap("Update Pin");
  // The face terminal.
  d().Reset();
  FaceSite("80", "0", "0");
  Open("loginFace");
  TypePin("6284");
  QueuePhoto();
  d().Tap("faceScan.png");
  d().Tap("Confirm");
  // An agency worker and the administrator.
  d().Reset();
  Open("agencyLogin", nullptr);
  TypePin("3164");
  d().Reset();
  Open("adminLogin", nullptr);
  TypePin("9051");
  ASSERT_TRUE(driver::TapField(d(), kPasswordLabel));
  d().Type("Marsh!Admin24");
  d().Tap("OK");
  d().Tap("Continue...");
  // Offline, with the override password.
  d().Reset();
  s().StaffIndex = 101;
  s().StaffName = "Amy Holt";
  s().PinEntered = "2580";
  // Writes the lock from the three session fields set above, so they come first.
  core::WriteOfflineFile("Pre Assessment");
  core::StoreDataSet("GetSystemSettingsMob", "OverridePassword", core::Rows({core::Row({"Holly-Override-7342"})}));
  d().Reset();
  d().Open("splash");
  d().Tap("Continue  >");
  d().Tap("Override");
  d().Type("Holly-Override-7342\n");
  d().Reset();
  d().Open("splash");
  d().Tap("Continue  >");
  CloseAlerts();
  TypePin("2580");
  std::string console = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();

  EXPECT_EQ(s().StaffName.Text(), "Amy Holt") << "the journeys went through";
  // A journey that stopped early would leave nothing to find, so these counts show that the
  // requests were really made.
  EXPECT_GE(Count("UpdatePin"), 1u);
  EXPECT_GE(Count("twFaceCheck.aspx"), 1u);
  EXPECT_GE(Count("AdminLogin"), 1u);
  std::string disk = Everything(platform::FolderPath(platform::Folder::Documents)) +
                     Everything(platform::FolderPath(platform::Folder::Temporary));
  for (const std::string secret :
       {"9999", "1357", "4826", "6284", "3164", "9051", "2580", "Marsh!Admin24", "Holly-Override-7342"}) {
    EXPECT_EQ(disk.find(secret), std::string::npos) << secret << " on the disk";
    EXPECT_EQ(console.find(secret), std::string::npos) << secret << " on the console";
  }
}

}  // namespace
}  // namespace signin
