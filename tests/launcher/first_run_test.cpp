// A new device, from its first start to its sign-in pad: the code, the
// device's name, the registration and the restart.
#include "core/files/local_files.h"
#include "launcher/registration.h"
#include "platform/device.h"
#include "platform/files.h"
#include "tests/demo/wire.h"
#include "tests/launcher/fixture.h"

namespace launcher {
using namespace core;
namespace {

// The first-run panels' fields stand under these lines of their text.
constexpr const char* kCodePrompt = "Enter your One Time Code or the Site Code";
constexpr const char* kNamePrompt =
    "To complete registration you must register this device.  Every device must have a unique name for a "
    "particular Tendwick System.";

class FirstRun : public LauncherTest {
 protected:
  // Code entry as a new device reaches it.
  void AtCodeEntry() {
    DeleteSettingsFile();
    OpenFresh("launcher.screen1_begin");
    ASSERT_EQ(Drive().Scene(), "launcher.screen1_begin");
  }
  void EnterCode(const std::string& code) {
    TypeInto(kCodePrompt, code);
    Drive().Tap("Continue >");
  }
};

TEST_F(FirstRun, ANewDeviceIsRegisteredAndStartsAtItsSignInPad) {
  DeleteSettingsFile();
  Drive().Open("splash");
  ASSERT_TRUE(Drive().Tap("Continue  >"));
  ASSERT_EQ(Drive().Scene(), "launcher.screen1_begin");
  EXPECT_EQ(State().PageLoaded.Text(), "firstPage");

  // A one-time code, typed in lower case, stands for the home's site code.
  TypeInto(kCodePrompt, "one4821holly");
  Drive().Tap("Continue >");
  ASSERT_EQ(Drive().Scene(), "launcher.screen2_device");
  EXPECT_EQ(Home().RequestsFor("directme.aspx").at(0).Field("UserCode"), "ONE4821HOLLY");
  EXPECT_EQ(PostBody("VerifyUser"), "SiteCode=SIT-DEMO&DeviceName=Device1&SystemCode=TWLau");
  EXPECT_EQ(State().OneCode.Text(), "ONE4821HOLLY");
  EXPECT_EQ(State().UseSSL.Text(), "s");
  EXPECT_FALSE(SettingsFileExists()) << "nothing is stored before the server registers the device";

  TypeInto(kNamePrompt, "Dining Room 2");
  Drive().Tap("Continue >");
  ASSERT_TRUE(SeesAlert("Registration Complete",
                        "Registration of this device has been completed.  The system will now restart."));
  EXPECT_EQ(PostBody("RegisterDevice2"),
            "SiteCode=SIT-DEMO&DeviceName=DINING%20ROOM%202&SystemCode=TWLau&DeviceID=" + platform::DeviceIdentifier() +
                "&Model=" + platform::DeviceModel() + "&Platform=Linux&OneCode=ONE4821HOLLY");
  // The settings are on disk before the alert is answered.
  EXPECT_EQ(platform::ReadFile("settings.txt", platform::Folder::Documents).value_or(""),
            "SiteCode:SIT-DEMO;DeviceName:DINING ROOM 2;LocalIPAddress:0;IPAddress:127.0.0.1;PortNumber:" +
                std::to_string(Home().HttpsPort()) + ";HomePage:home2;PinchZoom:No;AutoSignIn:0;FacialSupport:0\n");
  EXPECT_EQ(Home().Query("SELECT UsedOn IS NOT NULL FROM OneTimeCode WHERE Code = 'ONE4821HOLLY'").at(0).at(0), "1");

  Drive().Tap("OK");
  ASSERT_EQ(Drive().Scene(), "splash");
  Home().ClearRequests();
  ASSERT_TRUE(Drive().Tap("Continue  >"));
  auto started = Commands();
  started.resize(std::min<size_t>(started.size(), 4));
  EXPECT_EQ(started, (std::vector<std::string>{"directme.aspx", "CheckMobileVersion", "GetSystemSetting",
                                               "CheckDeviceEnabled"}));
  EXPECT_EQ(Home().RequestsFor("CheckDeviceEnabled").at(0).Device(), "DINING ROOM 2");
  EXPECT_EQ(Drive().Scene(), "login");
}

// What the platform says of the device goes out as it stands, but for the
// characters that would cut a field short or split it, and the home keeps
// it whole.
TEST_F(FirstRun, TheDevicesModelReachesTheHomeWholeWhateverItHolds) {
  const RegisteredDevice device{
      .id = "5f3c-77a1", .model = "R&D unit: Tab A7 + Pen", .platform = "Linux=6", .oneCode = "ONE4821HOLLY"};
  std::string body = RegisterDeviceBody(device);
  EXPECT_EQ(body, "DeviceID=5f3c-77a1&Model=R%26D unit: Tab A7 %2B Pen&Platform=Linux%3D6&OneCode=ONE4821HOLLY");
  auto reply = demo::Wire(Home()).http().Post("/Tendwick/twSave2.aspx?Command=RegisterDevice2",
                                              "SiteCode=SIT-DEMO&DeviceName=LAB%20TABLET&SystemCode=TWLau&" + body,
                                              "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "Device Registered");
  EXPECT_EQ(Home().Query("SELECT PlatformDeviceID, Model, Platform FROM DeviceRegistration WHERE DeviceName = "
                         "'LAB TABLET'"),
            (demo::Rows{{"5f3c-77a1", "R&D unit: Tab A7 + Pen", "Linux=6"}}));
}

TEST_F(FirstRun, CodesOfTheWrongShapeAreRefusedBeforeAnythingIsSent) {
  AtCodeEntry();
  for (const char* code : {"SIT12345678", "SIT1234567890", "FF1234567890", "XYZ123456789", ""}) {
    SCOPED_TRACE(code);
    EnterCode(code);
    EXPECT_TRUE(SeesAlert("Invalid Code",
                          "The code you are entering is not correct.  Please check your emails to get the correct "
                          "code."));
    Drive().Tap("OK");
  }
  EXPECT_TRUE(Commands().empty());
}

TEST_F(FirstRun, ACodeTheDirectoryCannotPlaceSendsNoVerification) {
  AtCodeEntry();
  // Unknown, used and expired codes, and a reply that names no server.
  Home().Script("directme.aspx", {.text = "127.0.0.1;443;SIT-DEMO;Hollybrook House", .times = 1});
  for (const char* code : {"ONE4821HOLLY", "SITNOSUCHONE", "ONE1177HOLLY", "ONE0930HOLLY"}) {
    SCOPED_TRACE(code);
    EnterCode(code);
    EXPECT_TRUE(SeesAlert("Invalid Code", "We cannot find the code you have entered in our systems."));
    Drive().Tap("OK");
    EXPECT_EQ(Drive().Scene(), "launcher.screen1_begin");
  }
  EXPECT_EQ(Count("directme.aspx"), 4u);
  EXPECT_EQ(Count("VerifyUser"), 0u);
}

TEST_F(FirstRun, TheServersAnswerDecidesWhereAVerifiedCodeLeads) {
  struct Case {
    std::string reply, scene, title, text;
  };
  const std::vector<Case> cases = {
      {"Valid Site Code; Business", "launcher.screen2_device", "", ""},
      // An organisation's code goes on to the business registration.
      {"Business", "existingReg3", "", ""},
      {"Failed: no such site", "launcher.screen1_begin", "Error Registering Device",
       "The following error occurred during registraion: Failed: no such site"},
      {"FAILED", "launcher.screen1_begin", "unknown Error",
       "There was an unknown error saving your record.  Please contact support."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    AtCodeEntry();
    std::string port = std::to_string(Home().HttpsPort());
    Home().Script("directme.aspx",
                  {.text = "127.0.0.1;" + port + ";BUSHOLLY0001;Hollybrook Care Group;;127.0.0.1;" + port, .times = 1});
    Home().Script("VerifyUser", {.text = c.reply, .times = 1});
    // A business code: the reply decides, not the prefix.
    EnterCode("BUSHOLLY0001");
    Home().ClearScripts();
    EXPECT_EQ(Drive().Scene(), c.scene);
    if (!c.title.empty()) {
      EXPECT_TRUE(SeesAlert(c.title, c.text));
    }
    ClearDialogs();
  }
}

// The demo's organisation: the directory places its code and the home says
// "Business", so the device goes on to register at business level.
TEST_F(FirstRun, AnOrganisationsCodeLeadsToItsBusinessRegistration) {
  AtCodeEntry();
  EnterCode("bushollygrp1");
  EXPECT_EQ(Drive().Scene(), "existingReg3");
  EXPECT_EQ(State().SiteCode.Text(), "BUSHOLLYGRP1");
}

TEST_F(FirstRun, NamingChecksTheNameAndAnswersEveryRefusal) {
  AtCodeEntry();
  EnterCode("sitqrvmplk47");
  ASSERT_EQ(Drive().Scene(), "launcher.screen2_device");
  EXPECT_EQ(State().SiteCode.Text(), "SITQRVMPLK47");
  EXPECT_EQ(State().OneCode.Text(), "");
  for (const char* name : {"Tab1", "Device1"}) {
    TypeInto(kNamePrompt, name);
    Drive().Tap("Continue >");
    EXPECT_TRUE(Drive().Sees("Invalid Device Name")) << name;
    Drive().Tap("OK");
  }
  EXPECT_EQ(Count("RegisterDevice2"), 0u);

  // The home already has a device of this name, in any letter case.
  TypeInto(kNamePrompt, "lounge tablet");
  Drive().Tap("Continue >");
  EXPECT_TRUE(SeesAlert("Error Registering Device",
                        "The device name you have chosen is not unique for this system.  "
                        "Please chose another name."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "launcher.screen2_device");

  struct Case {
    std::string reply, text, after;
  };
  const std::vector<Case> cases = {
      {"One time code is invalid", "The one time code used is not valid.", "launcher.screen1_begin"},
      {"Auto registration not enabled",
       "Auto registration is not enabled and this device name is not awaiting registration.  Speak to your "
       "Administrator.",
       "launcher.screen1_begin"},
      {"Failed: locked", "The following error occurred during registraion: Failed: locked", "launcher.screen1_begin"},
      {"Server busy", "There was an unkown error.  Please contact support.", "launcher.screen2_device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    OpenFresh("launcher.screen2_device");
    Home().Script("RegisterDevice2", {.text = c.reply, .times = 1});
    TypeInto(kNamePrompt, "Garden Room");
    Drive().Tap("Continue >");
    EXPECT_TRUE(Drive().Sees(c.text));
    Drive().Tap("OK");
    EXPECT_EQ(Drive().Scene(), c.after);
    EXPECT_FALSE(SettingsFileExists());
  }

  // A reply that holds both words registers the device; so does a name
  // that differs from "Device1" in letter case.
  OpenFresh("launcher.screen2_device");
  Home().Script("RegisterDevice2", {.text = "Device Registered (Failed to send the e-mail)", .times = 1});
  TypeInto(kNamePrompt, "device1");
  Drive().Tap("Continue >");
  EXPECT_TRUE(Drive().Sees("Registration Complete"));
  EXPECT_EQ(State().TabletName.Text(), "DEVICE1");
  EXPECT_TRUE(SettingsFileExists());
}

TEST_F(FirstRun, RestartGoesBackToAnEmptyCodeField) {
  AtCodeEntry();
  EnterCode("ONE5306HOLLY");
  ASSERT_EQ(Drive().Scene(), "launcher.screen2_device");
  Drive().Tap("< Restart");
  EXPECT_EQ(Drive().Scene(), "launcher.screen1_begin");
  EXPECT_EQ(platform::FocusedTextField().Text(), "");
}

}  // namespace
}  // namespace launcher
