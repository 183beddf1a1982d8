// Connecting a device again: the set-up menu's existing registration, the
// organisation's re-registration and the old configuration screen.
#include "core/files/local_files.h"
#include "platform/files.h"
#include "tests/launcher/fixture.h"

namespace launcher {
using namespace core;
namespace {

// Each test drives the real screens against the demo home that LauncherTest sets up, then checks
// three things: the scene reached, the requests the home received, and the settings file on disk.
class Reconnecting : public LauncherTest {
 protected:
  // A settings file that does not exist reads as an empty string, so a search in it finds nothing
  // instead of throwing.
  std::string Settings() const { return platform::ReadFile("settings.txt", platform::Folder::Documents).value_or(""); }
};

// The code has twelve characters and the SIT prefix, just like the accepted SITQRVMPLK47, so only
// the characters ; and % can be what gets it refused.
TEST_F(Reconnecting, AScannedCodeMustFollowTheFieldsCharacterRule) {
  OpenFresh("existingReg");
  // Scanned text stands in the field as it came, and is judged on "Continue ...".
  Drive().Run({"scan", "SIT;DROP%TAB"});
  Drive().Tap("scanCode.png");
  EXPECT_TRUE(Drive().Sees("SIT;DROP%TAB"));
  Drive().Tap("Continue ...");
  EXPECT_TRUE(SeesAlert("Invalid Code",
                        "The code you are entering is not correct.  Please check your emails to get "
                        "the correct code."));
  // The fixture points the directory at the home as well, so an empty list shows that neither a
  // directory lookup nor a verification went out.
  EXPECT_TRUE(Commands().empty());
  Drive().Tap("OK");

  // A lower-case prefix passes: it is compared upper-cased.
  Drive().Run({"scan", "sitqrvmplk47"});
  Drive().Tap("scanCode.png");
  Drive().Tap("Continue ...");
  EXPECT_EQ(Drive().Scene(), "existingReg2");
  EXPECT_EQ(Home().RequestsFor("directme.aspx").at(0).Field("UserCode"), "SITQRVMPLK47");
}

TEST_F(Reconnecting, LocalSetUpTalksToTheTypedAddressWithoutTheDirectory) {
  OpenFresh("existingReg");
  TypeInto("Site, Business or One Time Code:", "SITQRVMPLK47");
  Drive().Tap("Local Setup");
  EXPECT_TRUE(Drive().Sees("Local Set-up"));
  struct Case {
    std::string code, address, port, title;
  };
  // Each row breaks one rule and keeps to those checked before it. "127.0." has six characters and
  // fails the address check; "127.0.0" has seven, gets past it, and so reaches the complaint about
  // the empty port.
  const std::vector<Case> refused = {
      {"ONE4821HOLLY", "127.0.0.1", "80", "A One Time Code cannot be used for local set-up."},
      {"SITQRVMPLK47", "127.0.", "80", "The IP Address you have entered cannot be valid."},
      {"SITQRVMPLK47", "127.0.0", "", "Enter a valid Port Code."},
  };
  // The screen stays open between rows, so all three fields are typed again each time; TypeInto
  // empties a field first, and nothing carries over from the row before.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.title);
    TypeInto("Site, Business or One Time Code:", c.code);
    TypeInto("IP Address:", c.address);
    TypeInto("Port Number:", c.port);
    Drive().Tap("Continue ...");
    EXPECT_TRUE(Drive().Sees(c.title));
    Drive().Tap("OK");
  }
  EXPECT_TRUE(Commands().empty());

  // Seven characters pass, the address is not otherwise checked, and a port
  // of 0 is a port. The home's plain HTTP port is what is typed here.
  TypeInto("Site, Business or One Time Code:", "SITQRVMPLK47");
  TypeInto("IP Address:", "127.0.0.1");
  TypeInto("Port Number:", std::to_string(Home().HttpPort()));
  Drive().Tap("Continue ...");
  EXPECT_EQ(Drive().Scene(), "existingReg2");
  // The typed address takes the place of the directory's answer, so no lookup may be sent even
  // though the code itself is one the directory knows.
  EXPECT_EQ(Count("directme.aspx"), 0u);
  // This is a flag held as text, not the address.
  EXPECT_EQ(State().UserLocalIPAddress.Text(), "1");

  // Hiding the block forgets what was typed in it.
  OpenFresh("existingReg");
  // The taps show, hide and show the block again. An odd number is needed, because the port field
  // can only be tapped while the block is on show.
  Drive().Tap("Local Setup");
  Drive().Tap("Local Setup");
  Drive().Tap("Local Setup");
  // TapField only gives the field the focus; TypeInto would empty it before its content could be
  // read.
  ASSERT_TRUE(driver::TapField(Drive(), "Port Number:"));
  EXPECT_EQ(platform::FocusedTextField().Text(), "80");
}

TEST_F(Reconnecting, TheSitesAutoRegistrationSettingShapesTheNamingForm) {
  struct Case {
    std::string value;
    bool asksDevices;
    std::string prompt;
  };
  // An empty setting is a case of its own: it prompts for a unique name as "1" does, yet asks for
  // no device status, as with "0".
  const std::vector<Case> cases = {{"1", true, "Enter unique name for this device: -"},
                                   {"0", false, "Enter known device name: -"},
                                   {"", false, "Enter unique name for this device: -"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("value \"" + c.value + "\"");
    Home().ClearRequests();
    // The reply must be scripted before the screen opens, since the setting is asked for during
    // opening.
    Home().Script("GetSystemSetting", {.text = c.value, .times = 1});
    OpenFresh("existingReg2");
    EXPECT_EQ(Count("GetDeviceStatus"), c.asksDevices ? 1u : 0u);
    EXPECT_TRUE(Drive().Sees(c.prompt));
    // Comparing the two booleans checks both directions: the notice must show for "0" and must be
    // absent for the other values.
    EXPECT_EQ(Drive().Sees("Auto Registration is Off"), c.value == "0");
  }
}

TEST_F(Reconnecting, TenTouchesOnTheNameLabelPrepareADeviceForCopying) {
  OpenFresh("existingReg2");
  // Nine touches must change nothing, which pins the threshold at exactly the tenth.
  for (int i = 0; i < 9; ++i) Drive().Tap("This Device Name:");
  EXPECT_FALSE(Drive().Sees("Auto Config Mode"));
  Drive().Tap("This Device Name:");
  ASSERT_TRUE(SeesAlert("Auto Config Mode", "Auto config is set.  Register your device now."));
  Drive().Tap("OK");
  TypeInto("This Device Name:", "Copy Master");
  Drive().Tap("Continue ...");
  EXPECT_TRUE(SeesAlert("Close Down", "Shut down app now before backing up device."));
  EXPECT_EQ(platform::ReadFile("AutoConfig.txt", platform::Folder::Documents).value_or(""), "AutoConfig = 1\n");
  // The name was typed as "Copy Master"; this screen stores it in capitals.
  EXPECT_NE(Settings().find("DeviceName:COPY MASTER;"), std::string::npos);
  Drive().Tap("OK");
  // An ordinary registration ends in a restart at splash. In this mode the screen stays where it
  // is, so the device can be shut down and copied.
  EXPECT_EQ(Drive().Scene(), "existingReg2");
}

TEST_F(Reconnecting, AConnectionThatFailsTwiceIsToldAsOneAndWhatWasTypedStays) {
  struct Case {
    std::string scene, label, typed, command;
  };
  // The first two screens verify the code before they register, so the failure is placed on
  // VerifyUser; the naming form goes straight to RegisterDevice2.
  const std::vector<Case> cases = {
      {"existingReg", "Site, Business or One Time Code:", "SITQRVMPLK47", "VerifyUser"},
      {"keyringReg", "One Time Code:", "ONE5306HOLLY", "VerifyUser"},
      {"existingReg2", "This Device Name:", "Lounge Tablet 2", "RegisterDevice2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    OpenFresh(c.scene);
    // Opening a screen may send requests of its own, so the log is cleared after opening and
    // before the counted command.
    Home().ClearRequests();
    // Two drops cover the first attempt and its one repeat. With a single drop the repeat would
    // get through and no alert would appear.
    Home().Script(c.command, {.drop = true, .times = 2});
    TypeInto(c.label, c.typed);
    Drive().Tap("Continue ...");
    EXPECT_EQ(Count(c.command), 2u) << "sent once more after the first failure";
    EXPECT_TRUE(SeesAlert("Network Connection Error",
                          "There seems to be a problem connecting to Tendwick.  Check your internet connection."));
    // A lost connection must not also be treated as an unrecognised reply, whichever spelling the
    // screen uses for that title.
    EXPECT_FALSE(Drive().Sees("unknown Error") || Drive().Sees("Unkown Error"));
    Drive().Tap("OK");
    EXPECT_EQ(Drive().Scene(), c.scene);
    EXPECT_TRUE(Drive().Sees(c.typed)) << "what was typed is kept for another try";
  }
}

TEST_F(Reconnecting, ACodeTypedOnAPairedDeviceIsVerifiedAsTyped) {
  // The start-up of a device paired with the home read the home's GUID; the
  // organisation's code typed now is what the home is asked about.
  State().SiteGUID = Home().Query("SELECT SiteGUID FROM Site WHERE SiteID = 1").at(0).at(0);
  OpenFresh("existingReg");
  TypeInto("Site, Business or One Time Code:", "BUSHOLLYGRP1");
  Drive().Tap("Continue ...");
  // With a GUID in the state, other posts send it as SiteCode, as the advert confirmation does;
  // here the typed code must go out instead.
  EXPECT_EQ(PostBody("VerifyUser"), "SiteCode=BUSHOLLYGRP1&DeviceName=Device1&SystemCode=TWLau");
  EXPECT_EQ(Drive().Scene(), "existingReg3");

  // The home's own code verifies as a site, also when it is asked by GUID
  // no more.
  OpenFresh("existingReg");
  TypeInto("Site, Business or One Time Code:", "SITQRVMPLK47");
  Drive().Tap("Continue ...");
  EXPECT_EQ(Drive().Scene(), "existingReg2");
  // Verifying a typed code clears the GUID read at start-up, so later requests cannot name the
  // earlier site.
  EXPECT_EQ(State().SiteGUID.Text(), "");
}

TEST_F(Reconnecting, ReRegistrationKeepsTheNameAndTakesTheHomesCodeFromTheDirectory) {
  // The start-up read the site's GUID and the device is on a typed address.
  State().SiteGUID = "6f1c2a9e-4b7d-4e21-9a3c-0d5e8f7b2c14";
  OpenFresh("keyringReg", platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}}));
  // Both codes have the right length, and the first is accepted on existingReg, but this screen
  // takes only one-time codes.
  for (const char* code : {"SITQRVMPLK47", "BUSHOLLY0001"}) {
    TypeInto("One Time Code:", code);
    Drive().Tap("Continue ...");
    EXPECT_TRUE(Drive().Sees("Invalid Code")) << code;
    Drive().Tap("OK");
  }
  EXPECT_TRUE(Commands().empty());

  TypeInto("One Time Code:", "ONE5306HOLLY");
  Drive().Tap("Continue ...");
  // SiteCode is the one the directory returned for the one-time code, neither the typed code nor
  // the GUID set above. The typed code travels separately, as OneCode in the registration.
  EXPECT_EQ(PostBody("VerifyUser"), "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau");
  EXPECT_NE(PostBody("RegisterDevice2").find("&OneCode=ONE5306HOLLY"), std::string::npos);
  EXPECT_EQ(Drive().Scene(), "splash");
  // The whole file is compared: the name keeps its letter case, and LocalIPAddress 0 with the
  // HTTPS port shows that the directory's server has replaced the typed address.
  EXPECT_EQ(Settings(), "SiteCode:SIT-DEMO;DeviceName:Lounge Tablet;LocalIPAddress:0;IPAddress:127.0.0.1;PortNumber:" +
                            std::to_string(Home().HttpsPort()) +
                            ";HomePage:home2;PinchZoom:No;AutoSignIn:0;FacialSupport:0\n");
}

TEST_F(Reconnecting, ReRegistrationHasNoBusinessPathAndStaysAfterARefusal) {
  OpenFresh("keyringReg");
  // The same reply leads existingReg to the business registration; here it falls through to the
  // unknown error.
  Home().Script("VerifyUser", {.text = "Business", .times = 1});
  TypeInto("One Time Code:", "ONE4821HOLLY");
  Drive().Tap("Continue ...");
  EXPECT_TRUE(Drive().Sees("unknown Error"));
  Drive().Tap("OK");
  Home().Script("RegisterDevice2", {.text = "Device Name Already Exists", .times = 1});
  std::string before = Settings();
  // The code is still in the field, so nothing is typed again. The scripted Business reply is used
  // up, so the home answers the verification itself and the registration is reached.
  Drive().Tap("Continue ...");
  EXPECT_TRUE(
      Drive().Sees("The device name you have chosen is not unique for this system.  Please chose another name."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "keyringReg");
  // A refused registration must leave the stored settings untouched, or the device would lose its
  // working connection.
  EXPECT_EQ(Settings(), before);
}

TEST_F(Reconnecting, TheOldConfigurationScreenJudgesFailedBeforeBusiness) {
  struct Case {
    std::string reply, text;
  };
  // "Failed Business" holds both words and must be reported as a failure; testing for Business
  // first would show the second row's text instead.
  const std::vector<Case> cases = {
      {"Failed Business", "The following error occurred during registraion: Failed Business"},
      {"Business", "You cannot use a business code with this app."},
      {"Nothing known", "There was an unknown error saving your record.  Please contact support."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    OpenFresh("configuration");
    Home().Script("VerifyUser", {.text = c.reply, .times = 1});
    Drive().Tap("Register");
    EXPECT_TRUE(Drive().Sees(c.text));
    Drive().Tap("OK");
  }
  // A code the directory does not know gives no address to use.
  OpenFresh("configuration");
  // The loop above sent verifications of its own, which would spoil the zero count below.
  Home().ClearRequests();
  TypeInto("Enter Site Code:", "SITNOSUCHONE");
  Drive().Tap("Register");
  EXPECT_TRUE(SeesAlert("Invalid Code", "We cannot find the code you have entered in our systems."));
  EXPECT_EQ(Count("VerifyUser"), 0u);
}

TEST_F(Reconnecting, TheDemonstrationSystemIsRegisteredAsTypedAndRestarts) {
  OpenFresh("configuration");
  Drive().Tap("Demo System");
  EXPECT_TRUE(SeesAlert("Demo Account Set-up", "Simply touch Register to load the demonstration system."));
  Drive().Tap("OK");
  Drive().Tap("Register");
  EXPECT_EQ(Drive().Scene(), "splash");
  EXPECT_EQ(Home().RequestsFor("directme.aspx").at(0).Field("UserCode"), "SITQRVMPLK47");
  // The directory's servers are reached over HTTPS.
  EXPECT_TRUE(Home().RequestsFor("VerifyUser").at(0).https);
  // The typed code is stored here, whereas re-registration stores the SIT-DEMO that the directory
  // returns.
  EXPECT_NE(Settings().find("SiteCode:SITQRVMPLK47;DeviceName:TABLET1;LocalIPAddress:0;"), std::string::npos);
}

TEST_F(Reconnecting, TheOldConfigurationTakesATypedAddressAsItStands) {
  OpenFresh("configuration");
  Drive().Tap("Advanced");
  EXPECT_TRUE(Drive().Sees("Local IP Address:"));
  // Typing an empty text just clears the field, which brings up the missing-address alert.
  TypeInto("Local IP Address:", "");
  Drive().Tap("Register");
  EXPECT_TRUE(SeesAlert("No IP Address Entered", "Please enter a valid IP Address for your Tendwick System."));
  Drive().Tap("OK");
  TypeInto("Local IP Address:", "127.0.0.1");
  TypeInto("Enter Device Name:", "office pc");
  Drive().Tap("Register");
  EXPECT_EQ(Drive().Scene(), "splash");
  EXPECT_EQ(Count("directme.aspx"), 0u);
  // LocalIPAddress 1 marks a typed address, and the name stays in lower case, unlike on the naming
  // form.
  EXPECT_NE(Settings().find(";DeviceName:office pc;LocalIPAddress:1;IPAddress:127.0.0.1;"), std::string::npos);
}

}  // namespace
}  // namespace launcher
