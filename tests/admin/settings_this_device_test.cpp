// The device's medication settings: the form filled from the home's eight
// records, the three posts exactly as sent, the home's answers, the
// demonstration site that keeps its password, and the reset of the device.
#include "core/config.h"
#include "tests/admin/admin_settings_fixture.h"

namespace admin {
using namespace core;
namespace {

class MedicationSettings : public AdminSettingsTest {
 protected:
  // The administrator's home sends loads of its own when it opens. They are cleared before the
  // form is opened, so that the first test can expect the form's single request and nothing else.
  void SetUp() override {
    AdminSettingsTest::SetUp();
    Drive().Open("adminMenu");
    Home().ClearRequests();
    OpenFresh("settingsThisDevice");
  }
  // Reads one setting straight from the home's table by its row number. The column name is joined
  // into the statement because a bound parameter can stand only for a value; the row must exist,
  // since the first result is taken unchecked.
  static std::string Setting(int row, const char* column = "DisplayValue") {
    return Home().Query(std::string("SELECT ") + column +
                        " FROM MedicationSetting WHERE SortOrder = " + std::to_string(row))[0][0];
  }
};

TEST_F(MedicationSettings, TheRecordsFillTheFormAndSaveChangesPostsTheChoices) {
  EXPECT_EQ(Commands(), (std::vector<std::string>{"GetThisDeviceSettings"}));
  for (const char* shown :
       {"Control Advanced Settings", "Use this screen to manage the advanced settings for your system.",
        "Current Status", "Medication Users", "11 staff may administer medication", "Last Stock Check", "Core Settings",
        "Who can record creams", "All Care Staff", "Administration window", "60 minutes", "Expiry warning",
        "120 minutes", "PRN warning", "240 minutes"})
    EXPECT_TRUE(Drive().Sees(shown)) << shown;
  Reach("Red flag period");
  EXPECT_TRUE(Drive().Sees("2 Days"));
  // Both states count as free: the flag may never have been set, or it may have been set and
  // cleared again.
  EXPECT_TRUE(State().HaltNav.IsEmpty() || !State().HaltNav.Truthy()) << "the form frees the header";

  // The lowest setting is changed first because the form is already scrolled down to it; the drag
  // then brings the upper ones back into reach.
  PickShown("2 Days", "5 Days");
  Drive().Drag(500, 340, 500, 640);
  Drive().Wait(1500);
  PickShown("All Care Staff", "Only Medication Administrators");
  PickShown("60 minutes", "90 minutes");
  Home().ClearRequests();
  Reach("Save Changes");
  ASSERT_TRUE(Drive().Tap("Save Changes"));
  // All five values are posted though only three were changed: 120 and 240 go back as they were
  // loaded. The entries are sent as bare values, so "90 minutes" becomes 90, "5 Days" becomes 5
  // and "Only Medication Administrators" becomes 0.
  EXPECT_EQ(Fields("SaveMedicationSettings", "StaffID"),
            "StaffID=104&txtCreams=0&txtAdminWindow=90&txtAdminExpire=120&txtPrnWarning=240&txtRedFlag=5");
  // The form opens with GetThisDeviceSettings but refreshes with GetMedSystemSetting, so a change
  // to one request does not cover the other.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"SaveMedicationSettings", "GetMedSystemSetting"}))
      << "no question, and the settings read again";
  EXPECT_TRUE(SeesAlert("Settings Updated", "Your System Settings have been updated."));
  EXPECT_EQ(Setting(3), "0");
  EXPECT_EQ(Setting(4), "90");
  // The home keeps a text beside the value, and the form shows that text, so both have to follow
  // the save.
  EXPECT_EQ(Setting(7, "DisplayText"), "5 Days");
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Only Medication Administrators") && Drive().Sees("90 minutes"))
      << "what the home now keeps";
}

TEST_F(MedicationSettings, ResetClearsTheMedicationUsers) {
  Home().ClearRequests();
  ASSERT_TRUE(Drive().Tap("Reset"));
  EXPECT_EQ(Fields("ResetMedicationUsers", "StaffID"), "StaffID=104");
  EXPECT_TRUE(SeesAlert("Settings Updated"));
  Drive().Tap("OK");
  // The line comes from the settings read again after the reset, not from the form's earlier
  // contents.
  EXPECT_TRUE(Drive().Sees("No staff may administer medication"));
  EXPECT_EQ(Setting(1), "0");
}

// The password is typed into a masked field that starts empty; the one the
// home keeps is never sent back nor shown.
TEST_F(MedicationSettings, UpdateSendsTheMaskedPasswordEscaped) {
  // The old password is placed in the home first and the form opened afresh, so the two checks
  // below run on a form that was loaded while one was stored.
  Home().Query("UPDATE MedicationSetting SET DisplayValue = 'Old Secret 1' WHERE SortOrder = 8");
  OpenFresh("settingsThisDevice");
  EXPECT_FALSE(Drive().Sees("Old Secret 1"));
  EXPECT_FALSE(Drive().Sees("********")) << "the field starts empty";
  Reach("Reset Device");
  ASSERT_TRUE(driver::TapField(Drive(), "Medication password"));
  Drive().Type("Blue Door 42");
  Drive().Tap("Continue");
  // Leaving the field must not uncover what was typed.
  EXPECT_FALSE(Drive().Sees("Blue Door 42"));
  Home().ClearRequests();
  ASSERT_TRUE(Drive().Tap("Update"));
  EXPECT_EQ(Fields("UpdateMedicationPassword", "StaffID"), "StaffID=104&AdminPassword=" + Esc("Blue Door 42"));
  // The password went out escaped, and the home has to store it with its plain spaces again.
  EXPECT_EQ(Setting(8), "Blue Door 42");
}

TEST_F(MedicationSettings, TheDemonstrationSiteKeepsItsPassword) {
  // The site code changes after the form has opened, so the test passes only if the code is looked
  // at when Update is tapped.
  State().SiteCode = GetConfig().adminDemoSiteCode;
  Reach("Reset Device");
  ASSERT_TRUE(driver::TapField(Drive(), "Medication password"));
  Drive().Type("Blue Door 42");
  Drive().Tap("Continue");
  Home().ClearRequests();
  ASSERT_TRUE(Drive().Tap("Update"));
  EXPECT_TRUE(SeesAlert("Demonstration Site",
                        "As you are using the Demonstration Site you cannot change this setting. If you need help "
                        "please contact Tendwick on " +
                            GetConfig().supportPhone + "."));
  // The device itself turns the change down: the alert appears without any request being sent.
  EXPECT_TRUE(Commands().empty());
}

// "FAILED" is tested before "COMPLETED"; either reads the settings again.
TEST_F(MedicationSettings, TheHomesAnswersAreToldInTheirOrder) {
  struct Case {
    const char* reply;
    const char* title;
    const char* text;
    bool readsAgain;
  };
  // "COMPLETED but FAILED" holds both words and must count as a failure, so "FAILED" is found even
  // at the end of a reply. "COMPLETED" inside a web page is not accepted, so that word may not
  // simply be searched for.
  for (const Case& c :
       {Case{"FAILED: stock check running", "Settings Updated Failed",
             "Your update failed with the following error: FAILED: stock check running", true},
        Case{"COMPLETED but FAILED", "Settings Updated Failed", "", true},
        Case{"COMPLETED", "Settings Updated", "Your System Settings have been updated.", true},
        Case{"User Not Active", "Account Not Active", "", false},
        Case{"OK", "Unkown Error", "There was an unkown error saving your record.  Please contact support.", false},
        Case{"<html><body>COMPLETED</body></html>", "Unkown Error", "", false}}) {
    OpenFresh("settingsThisDevice");
    // The scripted reply serves one request only, so each round gets its own answer and none is
    // left over for the next.
    Home().Script("ResetMedicationUsers", {.text = c.reply, .times = 1});
    Home().ClearRequests();
    ASSERT_TRUE(Drive().Tap("Reset")) << c.reply;
    EXPECT_TRUE(SeesAlert(c.title, c.text)) << c.reply;
    EXPECT_EQ(Count("GetMedSystemSetting"), c.readsAgain ? 1u : 0u) << c.reply;
    Drive().Tap("OK");
    EXPECT_TRUE(Drive().Sees("Core Settings")) << c.reply << ": the form stands";
    EXPECT_TRUE(Drive().Tap("Admin Home")) << c.reply;
    // After every answer, refusals and unknown replies included, the header must still work; a
    // lock left on would hold the user on this form.
    EXPECT_EQ(Drive().Scene(), "adminMenu") << c.reply;
  }
}

TEST_F(MedicationSettings, ResetDeviceForgetsTheSettingsAndStartsAgain) {
  Reach("You can reset this device by touching the button on the right.");
  Home().ClearRequests();
  ASSERT_TRUE(Drive().Tap("Reset Device", 2)) << "the button, beside its text";
  // Forgetting the device means that its settings file is gone, not merely emptied.
  EXPECT_FALSE(platform::FileExists("settings.txt", platform::Folder::Documents));
  EXPECT_NE(Drive().Scene(), "settingsThisDevice");
  // Resetting the device is a local matter and must not touch the medication users, which the
  // other button on this form clears for the whole home.
  EXPECT_EQ(Count("ResetMedicationUsers"), 0u);
}

}  // namespace
}  // namespace admin
