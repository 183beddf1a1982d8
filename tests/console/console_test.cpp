// The organisation console over the demo's three homes: a device of
// Hollybrook Care Group (business code BUSHOLLYGRP1) verified and routed by
// its console mode, registered as a shared device or an administrator's own
// console, attached to a home, comparing the homes and loading one with the
// administrator signed in there; and the multi-site board.
#include <set>

#include "console/auto_login.h"
#include "console/console_rules.h"
#include "core/config.h"
#include "core/files/local_files.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/widget_text.h"
#include "tests/launcher/fixture.h"

namespace console {
using namespace core;
namespace {

using launcher::StandIn;
using platform::Folder;

// Stands for the organisation in SiteCode and in GUID alike. It is compared exactly, capitals
// included, so a test that starts from the lower-case spelling passes only if the device takes
// over this one.
constexpr const char* kBusiness = "BUSHOLLYGRP1";
// A home has a code and a GUID, and the two are not interchangeable: "SIT-FERN" is what a shared
// device registers with, while this is what a loaded home leaves in SiteGUID and what its sign-in
// is sent with.
constexpr const char* kFernhillGuid = "b1d7e3a2-6c4f-4a19-8e52-3f0a9c7d1e26";
constexpr const char* kMillbrookGuid = "c2e8f4b3-7d50-4b2a-9f63-4a1b0d8e2f37";

// Starts each test with a device that belongs to the organisation and not yet to a home. The
// helpers are static, so a fatal assertion inside one ends that helper only; the test goes on to
// its next line.
class Console : public launcher::LauncherTest {
 protected:
  // The base runs first, so that the values set here are the ones that stand. This happens once
  // per test: a body that calls Drive().Pair() later has to put the organisation's codes back
  // itself.
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = State();
    s.SiteCode = kBusiness;
    s.GUID = kBusiness;
    s.TabletName = "RECEPTION CONSOLE";
  }
  // A missing file reads as "", the same as an empty one, so a test that must tell them apart
  // needs FileExists.
  static std::string ConsoleFile() { return platform::ReadFile("consoleMode.txt", Folder::Documents).value_or(""); }
  // Puts the device in the individual mode, which the dashboard and board tests set before they
  // open their screen.
  static void OwnConsole() { CreateConsoleFile(GetConfig().individualConsoleMode); }
  // Taps the text drawn last of those that read `text` (the overlay's).
  static bool TapTopmost(const std::string& text) {
    // Counts the exact matches and taps the one with that number, counting from 1. With "Fernhill
    // Court" on the dashboard and again in the overlay's field, n is 2 and the second is tapped.
    // With no match nothing is tapped and the result is false.
    int n = 0;
    for (const auto& t : Drive().Texts()) n += t.text == text;
    return n > 0 && Drive().Tap(text, n);
  }
  // Scrolls the dashboard's figures to their foot, as a finger does.
  static void ToTheFoot() {
    // Three drags of 440 upwards, 1320 in all. The wait after each lets the movement come to rest,
    // so that the next drag or tap does not land on moving content.
    for (int i = 0; i < 3; ++i) {
      Drive().Drag(500, 640, 500, 200);
      Drive().Wait(1500);
    }
  }
  // The splash screen's intro, through to the start-up.
  static void PastTheSplash() {
    ASSERT_EQ(Drive().Scene(), "splash");
    ASSERT_TRUE(Drive().Tap("Continue  >"));
  }
  // Looks before it waits, then up to 40 times in steps of 500, 20000 in all. Running out of time
  // is no failure here, so the caller has to check the scene afterwards.
  static void WaitFor(const std::string& scene) {
    for (int i = 0; i < 40 && Drive().Scene() != scene; ++i) Drive().Wait(500);
  }
  // Finds the field by the text it shows now, so a second change must name the text typed before.
  // The field is emptied first, as the new text is to replace the old one, and "Continue" ends the
  // entry.
  static void TypeInto(const std::string& shown, const std::string& text) {
    ASSERT_TRUE(TapTopmost(shown)) << "no \"" << shown << "\"";
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(Drive().Type(text));
    ASSERT_TRUE(Drive().Tap("Continue"));
  }
};

// Each case puts one consoleMode.txt in place, opens the verification and checks where it leads. A
// missing file goes the way of the individual mode; a file whose mode cannot be used sends the
// device to setup and costs it settings.txt.
TEST_F(Console, AVerifiedBusinessGoesOnByItsConsoleMode) {
  struct Case {
    std::string file;  // "" for none
    std::string scene;
    bool settingsKept;
  };
  // Taken from the configuration, so the table still holds if the mode strings change there.
  const std::string individual = GetConfig().individualConsoleMode, shared = GetConfig().sharedStaffAccessMode;
  const std::vector<Case> cases = {
      {"", "consoleDashboardNew", true},
      {"ConsoleMode:" + individual + ";SiteCode:;SiteName:\n", "consoleDashboardNew", true},
      // The site named in the file does not matter here.
      {"ConsoleMode:" + shared + ";SiteCode:SIT-FERN;SiteName:Fernhill Court\n", "siteSelector", true},
      {"ConsoleMode:not-a-mode;SiteCode:;SiteName:\n", "setup", false},
      {"nothing to read\n", "setup", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    StandIn dashboard("consoleDashboardNew"), sites("siteSelector"), setup("setup");
    // Removed before the conditional write, so that "" means no file at all and not an empty one,
    // and no case sees the file of the case before.
    platform::RemoveFile("consoleMode.txt", Folder::Documents);
    if (!c.file.empty()) platform::WriteFile("consoleMode.txt", Folder::Documents, c.file);
    // Lower case on purpose: the check for the capitals below could pass without any rewriting if
    // the code were already spelt that way.
    State().SiteCode = "bushollygrp1";
    OpenFresh("verifyEmail");
    EXPECT_EQ(Drive().Scene(), c.scene);
    EXPECT_EQ(State().SiteCode.Text(), kBusiness) << "the business code, as the home gives it";
    EXPECT_EQ(State().GUID.Text(), kBusiness);
    EXPECT_EQ(platform::FileExists("settings.txt", Folder::Documents), c.settingsKept);
    // The refused cases have deleted settings.txt and every case may have moved the device on, so
    // it is paired afresh and pointed at the organisation for the next.
    Drive().Pair();
    State().SiteCode = kBusiness;
  }
}

// The address is unverified in the home's own data, so only a scripted reply can open the way to
// the dashboard later in this test.
TEST_F(Console, AnUnverifiedAddressKeepsThePromptAndOnlyANonZeroNumberVerifies) {
  Home().Query("UPDATE Organisation SET EmailVerified = 0");
  StandIn dashboard("consoleDashboardNew"), setup("setup");
  OpenFresh("verifyEmail");
  EXPECT_TRUE(Drive().Sees("Verify Your Email"));
  EXPECT_FALSE(SeesAlert("Email not Verified")) << "no alert before Continue";

  ASSERT_TRUE(Drive().Tap("Continue"));
  EXPECT_TRUE(SeesAlert("Email not Verified",
                        "You have not verified your email.  Please verify your email and then try and continue."));
  ClearDialogs();
  // One request from opening the screen and one from "Continue". The first one's refusal is
  // silent; only the tap raises the alert.
  EXPECT_EQ(Count("GetBusinessStatus"), 2u);

  ASSERT_TRUE(Drive().Tap("Resend Email"));
  EXPECT_TRUE(SeesAlert("Email Sent", "Your email has been resent."));
  ClearDialogs();
  // Read from the home's data, so the resend must have reached it; the alert alone would not show
  // that.
  EXPECT_EQ(Home().Query("SELECT EmailsSent FROM Organisation")[0][0], "2");
  // With times set to 1 only the next request gets this reply; after that the home answers from
  // its own data again.
  Home().Script("ResendEmail", {.text = "Failed", .times = 1});
  ASSERT_TRUE(Drive().Tap("Resend Email"));
  EXPECT_TRUE(SeesAlert("unknown Error"));
  ClearDialogs();

  // Replies that say neither verified nor unverified never let the device in.
  for (const std::string& reply :
       {std::string(""), std::string(kBusiness) + "çyesÆ", std::string("ç1Æ"), std::string(kBusiness) + "çÆ"}) {
    SCOPED_TRACE(reply);
    // "ç" parts the fields and "Æ" ends a row. In turn: no row at all, a status "yes" that is no
    // number, a row without a second field, and an empty status. Each must count as unverified.
    Home().Script("GetBusinessStatus", {.text = reply, .times = 1});
    ASSERT_TRUE(Drive().Tap("Continue"));
    EXPECT_EQ(Drive().Scene(), "verifyEmail");
    EXPECT_TRUE(SeesAlert("Email not Verified"));
    EXPECT_TRUE(Drive().Sees("Start Over")) << "the prompt is back, with its way off";
    ClearDialogs();
  }
  // The last row decides.
  Home().Script("GetBusinessStatus", {.text = std::string(kBusiness) + "ç0Æ" + kBusiness + "ç1Æ", .times = 1});
  // The first row says 0 and the second 1. Were the first to decide, the device would stay at the
  // prompt.
  ASSERT_TRUE(Drive().Tap("Continue"));
  // This test writes no consoleMode.txt, so the verified device takes the missing file's route, to
  // the dashboard.
  EXPECT_TRUE(dashboard.WasOpened());

  // "Start Over" leaves the device's settings as they are.
  OpenFresh("verifyEmail");
  ASSERT_TRUE(Drive().Tap("Start Over"));
  // A file with an unknown mode ends at setup as well, but there the settings are deleted; here
  // the user chose to leave and they must survive.
  EXPECT_TRUE(setup.WasOpened());
  EXPECT_TRUE(platform::FileExists("settings.txt", Folder::Documents));
}

// Registers twice: first with the choices the screen offers by itself, then as an administrator's
// own console.
TEST_F(Console, BusinessRegistrationNamesTheDeviceAndWritesItsMode) {
  StandIn splash("splash");
  // Planted so that its removal can be seen: registration has to clear this cached picture.
  platform::WriteFile("image7.jpg", Folder::Temporary, "cached");
  Drive().Open("existingReg3");
  EXPECT_TRUE(Drive().Sees("Register at a Business Level"));
  // Seven characters, one short of the eight required. "Reception 1" below has eleven and passes.
  TypeAt(500, 244, "Recept1");
  ASSERT_TRUE(Drive().Tap("Continue ..."));
  EXPECT_TRUE(SeesAlert("Invalid Device Name", "The device name should be at least 8 characters long."));
  ClearDialogs();
  EXPECT_FALSE(splash.WasOpened());

  TypeAt(500, 244, "Reception 1");
  ASSERT_TRUE(Drive().Tap("Continue ..."));
  ASSERT_TRUE(splash.WasOpened());
  // The name is stored in capitals, whatever was typed, and settings.txt gets the same form.
  EXPECT_EQ(State().TabletName.Text(), "RECEPTION 1");
  // The two site fields stay empty, as no home has been chosen yet; the site selector fills them
  // in later.
  EXPECT_EQ(ConsoleFile(), "ConsoleMode:" + GetConfig().sharedStaffAccessMode + ";SiteCode:;SiteName:\n")
      << "shared staff access unless the other is chosen";
  std::string settings = platform::ReadFile("settings.txt", Folder::Documents).value_or("");
  // A search backwards from position 0 can match only at the very start, so this is a test of the
  // prefix. What follows the device name is left open.
  EXPECT_EQ(settings.rfind("SiteCode:BUSHOLLYGRP1;DeviceName:RECEPTION 1;", 0), 0u) << settings;
  EXPECT_FALSE(platform::FileExists("image7.jpg", Folder::Temporary));
  EXPECT_EQ(Count("RegisterDevice2"), 0u) << "nothing is registered here";
  EXPECT_EQ(Count("GetDeviceStatus"), 1u) << "the home registers devices by itself";

  Drive().Pair();
  State().SiteCode = kBusiness;
  // The first round asked for the device status once. The record is emptied so that the zero
  // expected below speaks of this opening only.
  Home().ClearRequests();
  // With "0" as the setting's value the screen must not ask for the device status, which it did in
  // the first round.
  Home().Script("GetSystemSetting", {.text = "0", .times = 1});
  Drive().Open("existingReg3");
  EXPECT_EQ(Count("GetDeviceStatus"), 0u);
  TypeAt(500, 244, "Area Manager");
  ASSERT_TRUE(Drive().Tap("Individual Console Access"));
  ASSERT_TRUE(Drive().Tap("Continue ..."));
  EXPECT_EQ(ConsoleFile(), "ConsoleMode:" + GetConfig().individualConsoleMode + ";SiteCode:;SiteName:\n");
}

// The choice of a home is written to consoleMode.txt and the device is registered there. If the
// home refuses, file and site code must be as before, or the next start would go by a choice that
// failed.
TEST_F(Console, ASharedDeviceRegistersWithTheSiteItChoosesAndARefusalPutsTheFileBack) {
  CreateConsoleFile(GetConfig().sharedStaffAccessMode);
  const std::string before = ConsoleFile();
  StandIn splash("splash");
  Drive().Open("siteSelector");
  EXPECT_TRUE(Drive().Sees("Organisation: Hollybrook Care Group"));
  for (const char* home : {"Hollybrook House", "Fernhill Court", "Millbrook View"}) EXPECT_TRUE(Drive().Sees(home));

  Home().Script("RegisterDevice2", {.text = "Device Name Already Exists", .times = 1});
  State().OneCode = "ONE&Code=1";  // a device value that would add a field
  // The second button belongs to the second home listed, Fernhill Court, as the code SIT-FERN in
  // the accepted request shows.
  ASSERT_TRUE(Drive().Tap("Load Site >>", 2));
  // "&" becomes %26 and "=" becomes %3D, so the value stays one field. Sent raw, the body would
  // end with a further field, Code=1.
  EXPECT_NE(PostBody("RegisterDevice2").find("&OneCode=ONE%26Code%3D1"), std::string::npos)
      << PostBody("RegisterDevice2");
  State().OneCode = "";
  EXPECT_TRUE(SeesAlert("Error Registering Device",
                        "The device name you have chosen is not unique for this system.  Please chose another name."));
  ClearDialogs();
  EXPECT_EQ(ConsoleFile(), before) << "the next start does not go to a site that refused the device";
  EXPECT_EQ(State().SiteCode.Text(), kBusiness);
  EXPECT_FALSE(splash.WasOpened());

  // Emptied between the two attempts, so that the body compared next is that of the accepted one.
  sent_.clear();
  ASSERT_TRUE(Drive().Tap("Load Site >>", 2));
  ASSERT_TRUE(splash.WasOpened());
  // Compared as one string, so the order of the fields counts too, and an empty OneCode is still
  // sent with its name.
  EXPECT_EQ(PostBody("RegisterDevice2"), "SiteCode=SIT-FERN&DeviceName=RECEPTION%20CONSOLE&SystemCode=TWLau&DeviceID=" +
                                             platform::DeviceIdentifier() + "&Model=" + platform::DeviceModel() +
                                             "&Platform=" + platform::PlatformName() + "&OneCode=");
  EXPECT_EQ(ConsoleFile(),
            "ConsoleMode:" + GetConfig().sharedStaffAccessMode + ";SiteCode:SIT-FERN;SiteName:Fernhill Court\n");
  // Fernhill Court's own data holds the device; Hollybrook's does not.
  EXPECT_EQ(Home().QuerySite("SIT-FERN", "SELECT COUNT(*) FROM Device WHERE Name = 'RECEPTION CONSOLE'")[0][0], "1");
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM Device WHERE Name = 'RECEPTION CONSOLE'")[0][0], "0");
}

// One request goes out for each of the three homes, and the figures checked are those each home
// holds itself.
TEST_F(Console, TheDashboardComparesTheHomesFromTheirOwnData) {
  OwnConsole();
  Drive().Open("consoleDashboardNew");
  EXPECT_TRUE(Drive().Sees("Organisation Dashboard: Hollybrook Care Group"));
  EXPECT_EQ(Home().RequestsFor("GetConsoleSiteData").size(), 3u);
  for (const char* home : {"Hollybrook House", "Fernhill Court", "Millbrook View"}) EXPECT_TRUE(Drive().Sees(home));
  // Counted from the home's data at run time, so this figure follows the test data if residents
  // are added. Fernhill Court's 8 below is fixed and would need changing by hand.
  std::string hollybrook = Home().Query("SELECT COUNT(*) FROM Resident WHERE Status = 1")[0][0];
  EXPECT_TRUE(Drive().Sees(hollybrook));
  EXPECT_TRUE(Drive().Sees("8")) << "Fernhill Court's residents";
  // No sign-in has been kept in this test, and this is how the dashboard says so.
  EXPECT_TRUE(Drive().Sees("Not Set"));
  ToTheFoot();
  EXPECT_TRUE(Drive().Sees("Tomasz Nowak")) << "Millbrook View's manager, from its own data";
  EXPECT_TRUE(Drive().Sees("Load Site >>"));
  EXPECT_FALSE(Drive().Sees("Next >>")) << "three homes fit one page";
}

// Covers the kept sign-in from entry to use: a PIN that is too short, saving, resetting, saving
// again, and then loading a home with it.
TEST_F(Console, ALoadedHomeSignsTheAdministratorInThereWithTheKeptSignIn) {
  OwnConsole();
  StandIn adminMenu("adminMenu"), login6("login6"), adminLogin6("adminLogin6");
  Drive().Open("consoleDashboardNew");
  ASSERT_TRUE(Drive().Tap("Change"));
  ASSERT_EQ(Drive().OverlayName(), "autoLoginSet");
  // Finds a field by the caption to its left, since an empty field has no text to tap by: 440 to
  // the right and halfway down the caption. It stops at the first match; getting past the loop
  // means that the caption is not on the screen.
  auto typeBeside = [](const std::string& caption, const std::string& text) {
    for (const auto& t : Drive().Texts())
      if (t.text == caption) {
        TypeAt(t.x + 440, t.y + t.h / 2, text);
        ASSERT_TRUE(Drive().Tap("Continue"));
        return;
      }
    ADD_FAILURE() << "no \"" << caption << "\"";
  };
  // Three digits are refused and the window stays open. Only the PIN is typed again before the
  // next save, so the password entered here must outlast the refusal.
  typeBeside("Admin Pin Number:", "905");
  typeBeside("Admin Password:", "Marsh!Admin24");
  ASSERT_TRUE(Drive().Tap("Save Changes"));
  EXPECT_TRUE(SeesAlert("Pin Number"));
  ClearDialogs();
  typeBeside("Admin Pin Number:", "9051");
  ASSERT_TRUE(Drive().Tap("Save Changes"));
  EXPECT_TRUE(Drive().Sees("Set"));
  // The file shows that a sign-in is kept without holding it: it must have some content, but
  // neither the PIN nor any part of the password.
  std::string marker = platform::ReadFile("autoLogin.txt", Folder::Documents).value_or("");
  EXPECT_FALSE(marker.empty());
  EXPECT_EQ(marker.find("9051"), std::string::npos) << "the PIN lives in the keyring only";
  EXPECT_EQ(marker.find("Marsh"), std::string::npos) << "so does the password";
  // Opened again, the fields hold what is kept; "Reset" forgets it at once.
  ASSERT_TRUE(Drive().Tap("Change"));
  ASSERT_TRUE(Drive().Tap("Reset"));
  // Checked without a tap on "Save Changes": the reset takes effect by itself, on the display and
  // on the marker file.
  EXPECT_TRUE(Drive().Sees("Not Set"));
  EXPECT_FALSE(platform::FileExists("autoLogin.txt", Folder::Documents));
  // The reset has emptied both fields, so both are typed again; the load below needs a kept
  // sign-in.
  ASSERT_TRUE(Drive().Tap("Change"));
  typeBeside("Admin Pin Number:", "9051");
  typeBeside("Admin Password:", "Marsh!Admin24");
  ASSERT_TRUE(Drive().Tap("Save Changes"));
  EXPECT_TRUE(Drive().Sees("Set"));

  // Fernhill Court, loaded from its column: Helen Marsh signs in there.
  ToTheFoot();
  ASSERT_TRUE(Drive().Tap("Load Site >>", 2));
  ASSERT_EQ(Drive().OverlayName(), "consoleSiteView");
  ASSERT_TRUE(Drive().Tap("Load Site..."));
  ASSERT_TRUE(adminMenu.WasOpened());
  EXPECT_EQ(State().SiteCode.Text(), "SIT-FERN");
  EXPECT_EQ(State().SiteGUID.Text(), kFernhillGuid);
  EXPECT_EQ(State().StaffName.Text(), "Helen Marsh");
  EXPECT_EQ(State().CompanyName.Text(), "Fernhill Court");
  // The field called SiteCode carries the home's GUID here, not SIT-FERN as in a registration,
  // because the sign-in has to be answered by the home and not by the organisation.
  EXPECT_EQ(PostBody("AdminLogin"), std::string("SiteCode=") + kFernhillGuid +
                                        "&DeviceName=RECEPTION%20CONSOLE&SystemCode=TWLau&PinNumber=9051&AP=" +
                                        platform::EscapeForServer("Marsh!Admin24"));
}

// Two choices decide where a load ends: whether a sign-in is kept, and how many digits the home's
// PINs have. None kept leads to the staff's pad; one kept but refused leads to the administrator's
// pad.
TEST_F(Console, OnlyAStaffIdSignsInAndARefusalGoesToTheSitesPad) {
  OwnConsole();
  StandIn adminMenu("adminMenu"), adminLogin("adminLogin"), adminLogin6("adminLogin6"), login6("login6");
  // Without the kept sign-in, a six-digit home opens its six-digit pad.
  Drive().Open("consoleDashboardNew");
  ASSERT_TRUE(Drive().Tap("Millbrook View"));
  ASSERT_TRUE(Drive().Tap("Load Site..."));
  ASSERT_TRUE(login6.WasOpened());
  EXPECT_EQ(State().PinLength.NumberOr(0), 6);
  EXPECT_EQ(State().SiteGUID.Text(), kMillbrookGuid);

  // Whatever the reply that names nobody, Fernhill Court's own pad takes
  // over, as after a refusal.
  StoreAutoLogin("9051", "Marsh!Admin24");
  // The last reply is the hardest: it has fields like a real answer, but a name stands where the
  // staff id belongs. Having several fields is therefore not enough to sign in.
  for (const std::string& reply : {std::string("FAILED!!!"), std::string(""), std::string("User Not Active"),
                                   std::string("<html>error</html>"), std::string("Helen MarshçHelen Marshç1ç1")}) {
    SCOPED_TRACE(reply);
    // Each round ends with the device pointed at Fernhill Court, so pairing and both codes are
    // renewed before the dashboard opens again.
    Drive().Pair();
    State().SiteCode = kBusiness;
    State().GUID = kBusiness;
    Drive().Open("consoleDashboardNew");
    Home().Script("AdminLogin", {.text = reply, .times = 1});
    ASSERT_TRUE(Drive().Tap("Fernhill Court"));
    ASSERT_TRUE(Drive().Tap("Load Site..."));
    EXPECT_FALSE(adminMenu.WasOpened());
    EXPECT_TRUE(SeesAlert("Invalid Login Details", "The information you entered is invalid.  Please try again."));
    ASSERT_EQ(Drive().Scene(), "adminLogin");
    EXPECT_EQ(adminLogin.Param("Console").NumberOr(0), 1);
    // Still 0, so a refused reply leaves nobody signed in while the pad is open.
    EXPECT_EQ(State().StaffIndex.NumberOr(0), 0);
    EXPECT_EQ(State().SiteGUID.Text(), kFernhillGuid) << "the pad signs in at the home";
    ClearDialogs();
  }

  // A home whose PINs are of no length the console knows has no pad: the
  // console stays, pointed at the organisation again, and loads homes.
  Home().Query("UPDATE OrganisationSite SET PinLength = 5 WHERE Name = 'Fernhill Court'");
  // The pads seen in this test are the plain one and the six-digit one; a length of 5 has neither
  // to go to.
  Drive().Pair();
  State().SiteCode = kBusiness;
  State().GUID = kBusiness;
  Drive().Open("consoleDashboardNew");
  Home().Script("AdminLogin", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(Drive().Tap("Fernhill Court"));
  ASSERT_TRUE(Drive().Tap("Load Site..."));
  EXPECT_TRUE(SeesAlert("Invalid Login Details"));
  ClearDialogs();
  ASSERT_EQ(Drive().Scene(), "consoleDashboardNew");
  // All three values must go back together. A SiteCode, GUID or SiteGUID left from the home would
  // send the console's next requests in the wrong name.
  EXPECT_EQ(State().SiteCode.Text(), kBusiness);
  EXPECT_EQ(State().GUID.Text(), kBusiness);
  EXPECT_EQ(State().SiteGUID.Text(), "");
  // Emptied so that the list request found below can only come from the refresh.
  Home().ClearRequests();
  ASSERT_TRUE(Drive().Tap("Refresh.png"));
  ASSERT_FALSE(Home().RequestsFor("GetSiteList").empty());
  EXPECT_EQ(Home().RequestsFor("GetSiteList").back().Site(), kBusiness);
  EXPECT_TRUE(Drive().Sees("Millbrook View")) << "the organisation's homes, read again";
  ASSERT_TRUE(Drive().Tap("Millbrook View"));
  EXPECT_EQ(Home().RequestsFor("GetSiteDetails").back().Param(1), kBusiness);
  ASSERT_TRUE(Drive().Tap("Load Site..."));
  // The refusal at one home has not used up the kept sign-in: it is sent again, this time to
  // Millbrook View.
  EXPECT_EQ(Home().RequestsFor("AdminLogin").back().Site(), kMillbrookGuid);
  ClearDialogs();
  // Millbrook View's PINs have six digits: Helen's four are refused there.
  Drive().Pair();
  State().SiteCode = kBusiness;
  State().GUID = kBusiness;
  Drive().Open("consoleDashboardNew");
  // Each online home shows this word, so the third one is Millbrook View's, the third home in the
  // list.
  ASSERT_TRUE(Drive().Tap("Online", 3)) << "an online home's status opens it too";
  ASSERT_TRUE(Drive().Tap("Load Site..."));
  EXPECT_TRUE(SeesAlert("Invalid Login Details"));
  // The same home opened login6 at the start of this test, when no sign-in was kept; after a
  // refused one it is the administrator's six-digit pad.
  EXPECT_TRUE(adminLogin6.WasOpened());
  EXPECT_EQ(adminLogin6.Param("Console").NumberOr(0), 1);
}

// Follows one view through a refused name, a declined question and an accepted update, and then
// tries to load a home that has been suspended.
TEST_F(Console, TheSiteViewChecksCorrectsAndPostsTheDetails) {
  OwnConsole();
  Drive().Open("consoleDashboardNew");
  ASSERT_TRUE(Drive().Tap("Fernhill Court"));
  bool framed = false;
  // Name and width must match on the same picture; one such picture among all those drawn is
  // enough.
  for (const auto& p : Drive().Pictures()) framed |= p.text == "Images/consoleEditSite.png" && p.w == 760;
  EXPECT_TRUE(framed) << "the window is the site's own picture, at the window's size";
  // The refused name stays in the field, which is why the next entry looks for "Fern" and not for
  // the home's full name.
  TypeInto("Fernhill Court", "Fern");
  ASSERT_TRUE(Drive().Tap("Update Site"));
  EXPECT_TRUE(SeesAlert("Missing Information", "Please enter a valid site name."));
  ClearDialogs();
  // The field takes letters, digits and blanks only: the "&" typed goes.
  TypeInto("Fern", "Fernhill Court & Lodge");
  ASSERT_TRUE(Drive().Tap("Update Site"));
  ASSERT_TRUE(Drive().Tap("No"));
  // "No" sends nothing and leaves the view open with its text, so the button can be tapped again
  // straight away.
  EXPECT_EQ(Count("UpdateSite"), 0u);
  ASSERT_TRUE(Drive().Tap("Update Site"));
  ASSERT_TRUE(Drive().Tap("Yes"));
  EXPECT_TRUE(SeesAlert("Site Updated", "Your site has been updated."));
  ClearDialogs();
  // Taking out the "&" leaves the blanks on both sides of it, hence two %20 in a row and the
  // double blank on the dashboard. The empty fourth address line is posted as well.
  EXPECT_EQ(PostBody("UpdateSite"),
            "SiteCode=BUSHOLLYGRP1&DeviceName=RECEPTION%20CONSOLE&SystemCode=TWLau&txtSiteID=12&txtSiteName=Fernhill%"
            "20Court%20%20Lodge&txtAdd1=2%20Abbey%20Road&txtAdd2=Knaresborough&txtAdd3=North%20Yorkshire&txtAdd4=&"
            "txtPostCode=HG5%208HX&txtTelephone=01632960418&txtEmail=" +
                platform::EscapeForServer("manager@fernhill.example"));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(Drive().Sees("Fernhill Court  Lodge")) << "the dashboard loads again";

  // A home that is not online cannot be loaded.
  Home().Query("UPDATE OrganisationSite SET Status = 'Suspended' WHERE SiteID = 13");
  // The dashboard was drawn while this home was still online. The refusal shows that the status is
  // read afresh when the view opens, not taken from the list.
  ASSERT_TRUE(Drive().Tap("Millbrook View"));
  ASSERT_TRUE(Drive().Tap("Load Site..."));
  EXPECT_TRUE(SeesAlert("Site Not Active", "You cannot load a site that is not active."));
  EXPECT_EQ(State().SiteCode.Text(), kBusiness) << "nothing is changed";
}

// Each request must carry its own home's GUID although they are under way at the same time and
// share one State().
TEST_F(Console, TheBoardAsksEachHomesSummaryInItsOwnName) {
  OwnConsole();
  StandIn login("login"), login6("login6");
  Drive().Open("multiple");
  EXPECT_TRUE(Drive().Sees("Hollybrook Care Group - Your Business Console"));
  EXPECT_FALSE(Drive().Sees("Loading..."));
  auto summaries = Home().RequestsFor("GetHomeSummary");
  // The number is checked before the names because a set hides repeats: three requests and three
  // different names together mean one for each home.
  ASSERT_EQ(summaries.size(), 3u);
  // They go out side by side, so they may arrive in any order.
  std::set<std::string> names;
  for (const auto& r : summaries) names.insert(r.Field("IDCode"));
  EXPECT_EQ(names, (std::set<std::string>{"6f1c2a9e-4b7d-4e21-9a3c-0d5e8f7b2c14", kFernhillGuid, kMillbrookGuid}));
  // The three pictures count alike, so this fixes how many lights are drawn and not which state
  // they show.
  int lights = 0;
  for (const auto& p : Drive().Pictures())
    lights +=
        p.text == "Images/goodIcon.png" || p.text == "Images/ongoingIcon.png" || p.text == "Images/overdueIcon.png";
  EXPECT_EQ(lights, 12);
  EXPECT_EQ(State().GUID.Text(), kMillbrookGuid) << "until the organisation is put back";

  // Millbrook View, loaded from the board: its six-digit sign-in.
  ASSERT_TRUE(Drive().Tap("Millbrook View"));
  // The business code is sent here although GUID held Millbrook View's a moment ago: the
  // organisation has to be put back before the details are asked for.
  EXPECT_EQ(Home().RequestsFor("GetSiteDetails").back().Query("Param1"), kBusiness);
  ASSERT_TRUE(Drive().Tap("Load Site..."));
  EXPECT_TRUE(login6.WasOpened());
  EXPECT_FALSE(login.WasOpened());
}

// Seven is the smallest number that needs a second page, since a page holds six.
TEST_F(Console, SevenHomesTakeTwoPagesAndARefreshStartsAtTheFirst) {
  OwnConsole();
  std::string list;
  // Semicolons part the fields and "|" ends a home. The first one reads "Home 1;SIT-H1;Hollybrook
  // Care Group;Online;21|".
  for (int i = 1; i <= 7; ++i)
    list += "Home " + std::to_string(i) + ";SIT-H" + std::to_string(i) + ";Hollybrook Care Group;Online;" +
            std::to_string(20 + i) + "|";
  // No limit on the uses here, unlike the one-time replies elsewhere: the refresh must get the
  // same seven homes.
  Home().Script("GetSiteList", {.text = list});
  Home().Script("GetConsoleSiteData", {.text = "1çStaffçActiveç5Æ"});
  Drive().Open("consoleDashboardNew");
  // Seven and not six: the home on the second page is asked for at once too, which is why turning
  // pages needs no request.
  EXPECT_EQ(Home().RequestsFor("GetConsoleSiteData").size(), 7u) << "all figures at once";
  EXPECT_TRUE(Drive().Sees("Home 6"));
  EXPECT_FALSE(Drive().Sees("Home 7"));
  EXPECT_FALSE(Drive().Sees("<< Previous"));
  ASSERT_TRUE(Drive().Tap("Next >>"));
  EXPECT_TRUE(Drive().Sees("Home 7"));
  EXPECT_FALSE(Drive().Sees("Home 1"));
  EXPECT_FALSE(Drive().Sees("Next >>"));
  EXPECT_EQ(Home().RequestsFor("GetConsoleSiteData").size(), 7u) << "paging asks for nothing";
  ASSERT_TRUE(Drive().Tap("<< Previous"));
  EXPECT_TRUE(Drive().Sees("Home 1"));
  ASSERT_TRUE(Drive().Tap("Next >>"));
  // Tapped from the second page on purpose, so that the return to the first can be seen.
  ASSERT_TRUE(Drive().Tap("Images/Refresh.png"));
  // The first 7 and another 7: a refresh reads every home's figures again.
  EXPECT_EQ(Home().RequestsFor("GetConsoleSiteData").size(), 14u);
  EXPECT_EQ(Home().RequestsFor("GetBusinessDetails").size(), 1u) << "the name is not asked for again";
  EXPECT_TRUE(Drive().Sees("Home 1"));
  EXPECT_TRUE(Drive().Sees("Next >>"));
  EXPECT_FALSE(Drive().Sees("<< Previous"));
  Home().ClearScripts();
}

// Two refusals of the same request end differently: an inactive user keeps the board and can try
// again, while an invalid organisation sends the device to the start screen.
TEST_F(Console, ARefusedBoardSaysSoAndAnInvalidOrganisationGoesToTheStart) {
  OwnConsole();
  StandIn splash("splash");
  Home().Script("GetSiteList", {.text = "User Not Active", .times = 1});
  Drive().Open("multiple");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  ClearDialogs();
  EXPECT_FALSE(splash.WasOpened());
  Home().Script("GetSiteList", {.text = "Failed: Invalid organisation", .times = 1});
  ASSERT_TRUE(Drive().Tap("Refresh Page"));
  EXPECT_TRUE(splash.WasOpened());
}

// The start screen itself, not a stand-in: the administrator reads why the
// console closed, over it, for as long as it takes.
TEST_F(Console, AnInvalidOrganisationsAlertStaysOverTheStartScreenUntilTouched) {
  OwnConsole();
  Home().Script("GetSiteList", {.text = "Failed: Invalid organisation", .times = 1});
  Drive().Open("multiple");
  EXPECT_EQ(Drive().Scene(), "splash");
  // Long enough for an alert that closed by itself to be gone, and for the start screen to have
  // moved on beneath it.
  Drive().Wait(20000);
  EXPECT_TRUE(SeesAlert("Account Not Active",
                        "Your account is not active.  Please check with your administrator "
                        "with regards access through the Tendwick Portal."));
  ASSERT_TRUE(Drive().Tap("OK"));
  EXPECT_FALSE(Drive().Sees("Account Not Active"));
  EXPECT_EQ(Drive().Scene(), "splash");
}

TEST(ConsoleRules, PicturesAreBareNamesAndPagesHoldSixSites) {
  struct Cell {
    std::string value;
    CellKind kind;
  };
  // The ending parts the two picture kinds: .jpg has a count beside it, .png has none. Anything
  // with a path in it is refused, and so is "a jpg file", which is not passed on as text.
  for (const Cell& c : std::vector<Cell>{{"goodIcon.jpg", CellKind::CountedPicture},
                                         {"overdueIcon.png", CellKind::Picture},
                                         {"../settings.png", CellKind::Refused},
                                         {"https://x.example/a.jpg", CellKind::Refused},
                                         {"Images/goodIcon.png", CellKind::Refused},
                                         {"a jpg file", CellKind::Refused},
                                         {"24", CellKind::Text},
                                         {"", CellKind::Empty}}) {
    EXPECT_EQ(KindOf(c.value), c.kind) << c.value;
  }
  EXPECT_EQ(CellText("Occupancy is at 57 percent"), "Occupancy is at");

  // The pairs are the first and last site of a page, counted from 0 and both included: seven sites
  // give {0, 5} and {6, 6}.
  struct Paging {
    size_t sites;
    std::vector<std::pair<size_t, size_t>> pages;
  };
  for (const Paging& p : std::vector<Paging>{{6, {{0, 5}}}, {7, {{0, 5}, {6, 6}}}, {12, {{0, 5}, {6, 11}}}}) {
    SitePage page = FirstPage(p.sites);
    for (size_t i = 0; i < p.pages.size(); ++i) {
      EXPECT_EQ(page.first, p.pages[i].first) << p.sites;
      EXPECT_EQ(page.last, p.pages[i].second) << p.sites;
      EXPECT_EQ(page.HasNext(p.sites), i + 1 < p.pages.size());
      // This also runs after the last page, so the step back below starts from a NextPage that had
      // nowhere to go. Had it moved on from {6, 6} to 12, the page before would begin at 6 and not
      // at 0.
      page = NextPage(page, p.sites);
    }
    if (p.pages.size() > 1) {
      EXPECT_EQ(PreviousPage(page, p.sites).first, 0u);
    }
  }

  // Categories come once for consecutive rows; counts are no rows; a row
  // without a category is not shown.
  FigureMatrix m;
  // Two columns, of which only column 1 gets a reply; column 0 stays empty for the last check.
  m.Resize(2);
  Rows reply;
  // The fields are a number, a category, a name and a value. The matrix counts rows from 0, so the
  // row numbered "4" here is row 3 in the checks.
  const std::vector<std::vector<std::string>> rows = {{"1", "Today", "Sign In", "goodIcon.jpg"},
                                                      {"2", "Today", "Tasks", "x.png"},
                                                      {"3", "", "Hidden", "1"},
                                                      {"4", "Today", "A", "1"},
                                                      {"5", "Today", "B", "1"},
                                                      {"6", "", "", "3"},
                                                      {"7", "", "", "0"},
                                                      {"8", "", "", ""},
                                                      {"9", "", "", ""},
                                                      {"10", "", "", ""},
                                                      {"11", "Staff", "Active", "5"},
                                                      {"12", "Staff", "Agency", "1"}};
  for (const auto& r : rows) reply.Add(Row(r));
  m.Take(1, reply);
  std::vector<std::pair<size_t, bool>> shown;
  for (const auto& s : m.ShownRows()) shown.push_back({s.row, s.categoryFirst});
  // "Today" opens a group at row 0 and again at row 3, because row 2, which has no category, comes
  // between. Rows 5 to 9 carry counts and are left out, so "Staff" begins at row 10.
  EXPECT_EQ(shown, (std::vector<std::pair<size_t, bool>>{
                       {0, true}, {1, false}, {3, true}, {4, false}, {10, true}, {11, false}}));
  // The row comes first, then the site's column. The 3 can only be the value of reply row 5, the
  // first of the five count rows, and it belongs to the picture in row 0.
  EXPECT_EQ(m.Count(0, 1), 3);
  EXPECT_EQ(m.Count(1, 1), std::nullopt) << "a count of 0 shows the picture alone";
  EXPECT_EQ(m.Value(0, 0), "") << "a site whose reply has not come keeps an empty column";
}

}  // namespace
}  // namespace console

namespace console {
namespace {

// The console as an organisation sets it up: registered at business level,
// started from the splash screen, verified, and then either attached to a
// home as a shared device (whose staff then sign in there) or used as the
// administrator's own console, which loads a home with its administrator
// signed in there.
TEST_F(Console, SetUpFromTheSplashScreenToAHomeOfTheOrganisation) {
  // The real screens run here and move on by themselves, so each step passes the splash screen and
  // then waits for the next scene by name.
  Drive().Open("existingReg3");
  TypeAt(500, 244, "Reception 1");
  ASSERT_TRUE(Drive().Tap("Continue ..."));
  PastTheSplash();
  WaitFor("siteSelector");
  ASSERT_EQ(Drive().Scene(), "siteSelector") << "the splash screen, the verification, then the homes";
  EXPECT_TRUE(Drive().Sees("Please select a site from the list below:"));
  ASSERT_TRUE(Drive().Tap("Load Site >>", 2));
  PastTheSplash();
  WaitFor("login");
  // A shared device ends at the staff's sign-in; the administrator's console further down goes
  // straight to the menu.
  EXPECT_EQ(Drive().Scene(), "login") << "Fernhill Court's own sign-in";
  EXPECT_EQ(State().SiteCode.Text(), "SIT-FERN");
  EXPECT_EQ(Home().QuerySite("SIT-FERN", "SELECT COUNT(*) FROM Device WHERE Name = 'RECEPTION 1'")[0][0], "1");
  // The header's site picture: back to the list of homes, to choose another.
  ClearDialogs();
  ASSERT_TRUE(Drive().Tap("Images/siteIcon.png"));
  PastTheSplash();
  WaitFor("siteSelector");
  EXPECT_EQ(Drive().Scene(), "siteSelector");
  // Going back to the list clears the home from the file but keeps the mode, so the device is
  // still a shared one and asks for a home again.
  EXPECT_EQ(ConsoleFile(), "ConsoleMode:" + GetConfig().sharedStaffAccessMode + ";SiteCode:;SiteName:\n");

  // The administrator's own console (the sign-in's statement of the home put away).
  ClearDialogs();
  Drive().Pair();
  State().SiteCode = kBusiness;
  State().GUID = kBusiness;
  Drive().Open("existingReg3");
  TypeAt(500, 244, "Area Manager");
  ASSERT_TRUE(Drive().Tap("Individual Console Access"));
  ASSERT_TRUE(Drive().Tap("Continue ..."));
  PastTheSplash();
  WaitFor("consoleDashboardNew");
  ASSERT_EQ(Drive().Scene(), "consoleDashboardNew");
  // Kept only after the dashboard has opened, and still used: the sign-in is looked up when a home
  // is loaded.
  StoreAutoLogin("9051", "Marsh!Admin24");
  ToTheFoot();
  ASSERT_TRUE(Drive().Tap("Load Site >>", 2));
  ASSERT_TRUE(Drive().Tap("Load Site..."));
  WaitFor("adminMenu");
  EXPECT_EQ(Drive().Scene(), "adminMenu");
  EXPECT_EQ(State().StaffName.Text(), "Helen Marsh");
  EXPECT_EQ(State().CompanyName.Text(), "Fernhill Court");
}

}  // namespace
}  // namespace console
