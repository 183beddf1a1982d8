// A device taken offline opens only for the person it is locked to, or with
// the site's override password.
#include "core/offline/offline.h"
#include "core/files/local_files.h"
#include "platform/widget_text.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Checks who can open a device that has been taken offline. LockTo fills the session with a person
// and writes the offline files from it, then Restart opens the client from the splash screen, so
// the lock has to come back from disk. From there a test tries a PIN or the override password and
// reads the session, the attempt count and the next screen.
class Offline : public Journey {
 protected:
  // Takes the device offline as a member of staff who signed in with `pin`.
  void LockTo(const std::string& name, const std::string& pin, const std::string& override = "") {
    // WriteOfflineFile is given only a task name, so the person has to be in the session before it
    // is called.
    s().StaffIndex = 101;
    s().StaffName = name;
    s().StaffStatus = 1;
    s().AdminFlag = 0;
    s().SeniorFlag = 0;
    s().CompanyName = "Hollybrook House";
    s().KitchenFlag = 0;
    s().PinEntered = pin;
    core::WriteOfflineFile("Pre Assessment");
    // An empty override stores nothing, which gives the case of a site without a password.
    if (!override.empty()) {
      ASSERT_EQ(core::StoreDataSet("GetSystemSettingsMob", "OverridePassword", core::Rows({core::Row({override})})), 0);
    }
    d().Settle();
  }
  // Starts the client again as far as the pad, as start-up opens it.
  void Restart() {
    d().Reset();
    // Cleared before the client opens, so that Commands() lists only what the restarted client
    // asks.
    home().ClearRequests();
    d().Open("splash");
    ASSERT_TRUE(d().Tap("Continue  >"));
  }
};

TEST_F(Offline, OnlyTheLockedPersonsPinOpensItAndOtherPinsCount) {
  LockTo("Amy Holt", "2580");
  Restart();
  ASSERT_EQ(d().Scene(), "login");
  EXPECT_TRUE(
      d().Sees("This device is currently working offline and is locked to the user Amy Holt.  This user must "
               "enter their pin number for the device to be unlocked. Alternatively you can enter the Override "
               "code to bypass this."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(Commands().empty()) << "nothing is asked of the server";
  EXPECT_TRUE(d().Sees("Override"));
  EXPECT_FALSE(d().Sees("Agency"));
  // Online this PIN admits staff 102. Here it is not the locked person's, so it is refused and
  // counted.
  TypePin("1357");
  EXPECT_TRUE(d().Sees("Your pin number is not correct."));
  EXPECT_EQ(core::GetAttempts(), 1);
  CloseAlerts();
  TypePin("2580");
  EXPECT_EQ(s().StaffIndex.Text(), "101");
  EXPECT_EQ(s().StaffName.Text(), "Amy Holt");
  EXPECT_EQ(s().BasicCareFlag.Number(), 1);
  EXPECT_EQ(s().AgencyUser.Number(), 0);
  EXPECT_FALSE(platform::FileExists("attempts.txt", platform::Folder::Documents));
  EXPECT_TRUE(Attempted("PreAssessment_Home"));
}

TEST_F(Offline, TheOverridePasswordSignsInTheLockedPersonNotWhoeverTypedIt) {
  LockTo("Amy Holt", "2580", "Holly-Override-7342");
  Restart();
  ASSERT_TRUE(d().Tap("Override"));
  ASSERT_EQ(d().OverlayName(), "overridePassword");
  // The newline submits the password, which differs from the stored one only in its last digit.
  d().Type("Holly-Override-7341\n");
  EXPECT_TRUE(d().Sees("The password you have entered is incorrect."));
  CloseAlerts();
  EXPECT_EQ(d().OverlayName(), "overridePassword");
  // The overlay keeps the refused text, and typing on would add to it.
  platform::FocusedTextField().SetText("");
  d().Type("Holly-Override-7342\n");
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(s().StaffName.Text(), "Amy Holt");
  EXPECT_EQ(s().RecordsChanged.Number(), 0);
  EXPECT_TRUE(Attempted("PreAssessment_Home"));
  EXPECT_EQ(core::GetAttempts(), 0) << "wrong passwords are not counted";
}

TEST_F(Offline, WithoutAStoredPasswordNothingOverridesAndClosingSignsNobodyIn) {
  LockTo("Amy Holt", "2580");
  Restart();
  CloseAlerts();
  ASSERT_TRUE(d().Tap("Override"));
  ASSERT_TRUE(d().Tap("Override")) << "the overlay's button lies above the key";
  // Nothing was typed and nothing is stored, and the two must not pass for a match.
  EXPECT_TRUE(d().Sees("Password Incorrect"));
  CloseAlerts();
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(s().StaffIndex.Number(), 0);
  EXPECT_EQ(d().Scene(), "login");
  EXPECT_TRUE(d().Sees("Override"));
  TypePin("2580");
  EXPECT_EQ(s().StaffName.Text(), "Amy Holt") << "the pad still takes the PIN";
}

TEST_F(Offline, ALockWithoutANameAndA6DigitPin) {
  LockTo("", "135791");
  Restart();
  EXPECT_TRUE(
      d().Sees("This device is currently working offline and is locked to the user Unknown.  This user must "
               "enter their pin number for the device to be unlocked. Alternatively you can enter the Override "
               "code to bypass this."));
  CloseAlerts();
  // The lock alone decides this, since the same pad draws four circles online.
  EXPECT_EQ(Circles(), 6) << "the pad takes the locked person's 6-digit PIN";
  TypePin("135791");
  EXPECT_EQ(s().StaffIndex.Text(), "101");
}

TEST_F(Offline, TheEighthWrongPinResetsTheDeviceOfflineToo) {
  LockTo("Amy Holt", "2580");
  // Seeded before the restart, so the pad opens with seven behind it and the PIN below is the
  // eighth.
  core::LogAttempts(7);
  Restart();
  CloseAlerts();
  TypePin("9999");
  EXPECT_FALSE(core::SettingsFileExists());
  EXPECT_EQ(d().Scene(), "splash");
}

}  // namespace
}  // namespace signin
