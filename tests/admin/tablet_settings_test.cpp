// The connection settings: the kind of connection the site code names,
// the home's description, a device name that is kept only by saving, the
// site's passwords, and the way to set-up.
#include "platform/files.h"
#include "platform/widget_text.h"
#include "tests/admin/admin_settings_fixture.h"

namespace admin {
using namespace core;
namespace {

// Fixture for the connection settings. The password fields show the same mask, so a test tells
// them apart by position: 1 is the tablet's, 2 the admin's and 3 the business console's, as the
// post in the save test bears out.
class ConnectionSettings : public AdminSettingsTest {
 protected:
  // Types into the nth masked password field.
  static void Password(int nth, const std::string& text) {
    // Brings the password fields on show before they are counted. A failed ASSERT below leaves
    // this helper only, and the calling test goes on.
    Reach("Password for Business Console");
    ASSERT_TRUE(Drive().Tap("********", nth));
    // Emptied first, because typing adds to the text that is already there.
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
    Drive().Tap("Continue");
  }
};

TEST_F(ConnectionSettings, TheCodeNamesTheConnectionAndTheNameIsNotKept) {
  // The whole file is kept, both to prove that nothing was written and to build the business
  // console's version from it.
  std::string settings = platform::ReadFile("settings.txt", platform::Folder::Documents).value_or("");
  ASSERT_FALSE(settings.empty());
  Drive().Open("adminMenu");
  Home().ClearRequests();
  Drive().Open("tabletSettings");
  EXPECT_EQ(Commands(), (std::vector<std::string>{"GetGlobalSecurity", "GetSystemDescription"}));
  EXPECT_TRUE(Drive().Sees("Site Specific"));
  EXPECT_TRUE(Drive().Sees("Hollybrook House - 14 Beckside Lane, Harrogate HG2 7QT (42 beds)"));
  EXPECT_FALSE(Drive().Sees("Harrogate 7781")) << "no password is shown";
  std::string name = State().TabletName.Text();
  ASSERT_TRUE(Drive().Tap(name));
  platform::FocusedTextField().SetText("");
  Drive().Type("Quiet Lounge");
  Drive().Tap("Continue");
  EXPECT_TRUE(Drive().Sees("Quiet Lounge"));
  // The typed name lived on the screen alone, so a fresh opening reads the stored one again and
  // the file is unchanged to the byte.
  OpenFresh("tabletSettings");
  EXPECT_TRUE(Drive().Sees(name)) << "the stored name again";
  EXPECT_EQ(platform::ReadFile("settings.txt", platform::Folder::Documents).value_or(""), settings);

  // A business code in lower case is a business console.
  std::string bus = settings;
  // "SiteCode:" is 9 characters long, so the code starts 9 past it and runs to the first
  // semicolon. With "SiteCode:SIT-DEMO;" at the start of the file that is 17 - 0 - 9 = 8
  // characters. The sum holds only while the site code is the file's first field, since the search
  // for the semicolon begins at the top.
  bus.replace(bus.find("SiteCode:") + 9, bus.find(';') - bus.find("SiteCode:") - 9, "bus-hbh01");
  platform::WriteFile("settings.txt", platform::Folder::Documents, bus);
  OpenFresh("tabletSettings");
  EXPECT_TRUE(Drive().Sees("Business Console"));

  // Has to be in place before the tap, so that it is what opens as set-up and can report it.
  launcher::StandIn setup("setup");
  Drive().Tap("Change ...");
  EXPECT_TRUE(setup.WasOpened());
}

TEST_F(ConnectionSettings, SaveChecksAsksThenKeepsThePasswordsAndTheName) {
  Drive().Open("tabletSettings");
  std::string name = State().TabletName.Text();
  Reach("Password for Business Console");
  EXPECT_EQ(Shown("********"), 3) << "the three passwords, masked";
  for (const char* hidden : {"Beckside 4512", "Harrogate 7781", "Console 3090"}) EXPECT_FALSE(Drive().Sees(hidden));

  Retype(name, "Qu");
  Drive().Tap("Save");
  EXPECT_TRUE(SeesAlert("Invalid Device Name", "You device name is not long enough."));
  Drive().Tap("OK");
  Retype("Qu", "Quiet Lounge");
  Password(3, "abc");
  Drive().Tap("Save");
  EXPECT_TRUE(SeesAlert("Password Not Long Enough",
                        "If you are going to have a password, make sure it is longer than 3 characters long!"));
  Drive().Tap("OK");
  // An empty password passes where "abc" didn't: the length is checked only when there is a
  // password at all.
  Password(3, "");
  Password(1, "Tea Toast=9!");
  Drive().Tap("Save");
  ASSERT_TRUE(SeesAlert("Continue?", "Are you sure the information entered is correct?"));
  Drive().Tap("No");
  EXPECT_EQ(Count("SaveGlobalSettings"), 0u);

  // Taken after the "No", so any difference found later comes from the "Yes".
  std::string settings = File("settings.txt");
  Drive().Tap("Save");
  Drive().Tap("Yes");
  // The admin password was never touched and goes back as stored, and the emptied console password
  // is sent as an empty field, not left out.
  EXPECT_EQ(Fields("SaveGlobalSettings", "txtBusSiteCode"),
            "txtBusSiteCode=" + Esc("SIT-DEMO") + "&txtTabletPassword=" + Esc("Tea Toast=9!") +
                "&txtAdminPassword=" + Esc("Harrogate 7781") + "&txtConsolePassword=");
  EXPECT_EQ(Home().Query("SELECT PasswordDetail FROM GlobalSecurity WHERE PasswordName = 'Password for Tablet'")[0][0],
            "Tea Toast=9!");
  std::string renamed = settings;
  // "DeviceName:" is 11 characters long, and as many characters as the old name has are replaced.
  // This relies on the file and the session holding the same name.
  renamed.replace(renamed.find("DeviceName:") + 11, name.size(), "Quiet Lounge");
  EXPECT_EQ(File("settings.txt"), renamed) << "the name alone changes";
  EXPECT_NE(Drive().Scene(), "tabletSettings") << "the device starts again";
}

TEST_F(ConnectionSettings, ARefusedSaveKeepsTheNameAndTheScreen) {
  // The last reply contains the word "Completed" inside a page of HTML, and still must not count
  // as a success.
  for (const char* reply : {"Failed: Invalid", "User Not Active", "<html>Completed</html>"}) {
    OpenFresh("tabletSettings");
    std::string name = State().TabletName.Text(), settings = File("settings.txt");
    Retype(name, "Quiet Lounge");
    // Scripted for one request, so each round meets its own reply and none is left for the next.
    Home().Script("SaveGlobalSettings", {.text = reply, .times = 1});
    Drive().Tap("Save");
    Drive().Tap("Yes");
    EXPECT_TRUE(
        std::string(reply) == "User Not Active"
            ? SeesAlert("Account Not Active")
            : SeesAlert("unknown Error", "There was an unknown error saving your record.  Please contact support."))
        << reply;
    Drive().Tap("OK");
    EXPECT_EQ(Drive().Scene(), "tabletSettings") << reply;
    EXPECT_TRUE(Drive().Sees("Quiet Lounge")) << reply;
    EXPECT_EQ(File("settings.txt"), settings) << reply;
  }
}

}  // namespace
}  // namespace admin
