// The developers' own screens: closed to every way in while the developer
// setting is off, and with it on the link trial, the statistics, the upload
// trial, the toolbar trial, the early options page and the debug launcher.
#include "platform/web_view.h"
#include "tests/developer/fixture.h"
#include "tests/support/page.h"

namespace developer {
namespace {

using core::State;
using launcher::StandIn;

// These tests run with the developer setting already on, because the inherited SetUp stores it
// with the test identity 101, Amy Holt, before each test; a test about the closed state has to
// turn it off itself. Drive() works the screens, Home() scripts replies and keeps the requests it
// received, and State() is read afterwards to see that nothing was left held. Requests add up
// during a test, so later checks look at the last one or compare counts.
class DeveloperScreens : public DeveloperTest {};

TEST_F(DeveloperScreens, WithTheSettingOffNoWayInOpensThem) {
  SetConfig([](core::Config& c) { c.developerScreens = false; });
  // A known scene has to be open first, because a refused screen is recognised by home2 still
  // being the current scene once its alert is closed.
  Drive().Open("home2");
  for (const char* scene : {"stats", "TestWeb1", "laucher", "template"}) {
    core::LoadScreen(scene, {.effect = "slideLeft"});
    Drive().Settle();
    EXPECT_TRUE(
        SeesAlert("Screen Not Available", std::string("This screen (") + scene + ") is not available on this device."))
        << scene;
    Drive().Tap("OK");
    EXPECT_EQ(Drive().Scene(), "home2") << scene;
    // Checked inside the loop so that a flag left set by one refusal is reported against that
    // scene and does not spoil the next attempt.
    EXPECT_FALSE(State().HaltNav.Truthy()) << scene;
  }
  // An overlay is another way in, so it must meet the same alert and leave no overlay name behind.
  core::OverlayShow("photoOverlay", "fade", nullptr);
  Drive().Settle();
  EXPECT_TRUE(SeesAlert("Screen Not Available"));
  EXPECT_EQ(Drive().OverlayName(), "");
  // "stats" was among the scenes tried above, so an empty list shows that the refusal comes before
  // the screen asks the home for anything.
  EXPECT_TRUE(Home().RequestsFor("GetStats").empty());

  // The overlay's alert is still up here and is closed by the next tap. Opening "stats" afterwards
  // shows that the setting alone made the difference.
  SetConfig([](core::Config& c) { c.developerScreens = true; });
  Drive().Tap("OK");
  Drive().Open("stats");
  EXPECT_EQ(Drive().Scene(), "stats");
}

TEST_F(DeveloperScreens, AServerMenuRowNamingOneOpensItOnlyWithTheSettingOn) {
  State().StaffIndex = 104;
  State().StaffName = "Helen Marsh";
  State().AdminFlag = 1;
  State().AdminMenuID = 0;
  // The administration menu as the home might send it: one row names the statistics.
  Home().Script("GetAdminMenuItems", {.text = "91çDatabase Statisticsçstatsçç0ç0çç0çÆ"});
  // Off has to come before on: the off pass expects no GetStats request at all and the on pass
  // exactly one. In the other order the recorded request would fail the emptiness check.
  for (bool on : {false, true}) {
    // The fixture's SetConfig takes a plain function pointer, and a lambda that captures `on`
    // cannot convert to one, so the copy is changed and stored here.
    core::Config c = core::GetConfig();
    c.developerScreens = on;
    core::SetConfig(c);
    Drive().Open("JumpPage");
    ASSERT_TRUE(Drive().Tap("showAdminSections.png"));
    ASSERT_TRUE(Drive().Tap("Database Statistics"));
    if (!on) {
      EXPECT_TRUE(SeesAlert("Screen Not Available", "This screen (stats) is not available on this device."));
      Drive().Tap("OK");
      EXPECT_NE(Drive().Scene(), "stats");
      EXPECT_FALSE(State().HaltNav.Truthy());
      EXPECT_TRUE(Home().RequestsFor("GetStats").empty());
    } else {
      EXPECT_EQ(Drive().Scene(), "stats");
      EXPECT_EQ(Home().RequestsFor("GetStats").size(), 1u);
    }
  }
}

TEST_F(DeveloperScreens, TheLinkTrialAsksForThePageAsTheTestIdentityAndShowsOnlyHosts) {
  // The session starts without a member of staff, so the 101 and Amy Holt checked further down
  // come from the developer identity in the configuration.
  State().StaffIndex = 0;
  State().StaffName = "";
  Drive().Open("TestWeb1");
  // Page description, then the two ids, each under its caption.
  auto type = [](const std::string& caption, const std::string& text) {
    // A failed ASSERT inside this lambda leaves the lambda only; the test itself goes on with the
    // next line.
    ASSERT_TRUE(driver::TapField(Drive(), caption));
    // The field is emptied before typing so that a second entry, such as "abc" after "ab", does
    // not depend on what was there.
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
    ASSERT_TRUE(Drive().Tap("OK"));
  };
  // Two characters are one short of the minimum, so they get the same alert as no address, the
  // scene stays and no link is asked for.
  type("Page Description:", "ab");
  Drive().Tap("Load Screen");
  EXPECT_TRUE(SeesAlert("No URL Entered", "Please enter a URL."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "TestWeb1");
  EXPECT_TRUE(Home().RequestsFor("TW2_BuildMagicLink").empty());

  // Three characters are enough, even with both ids left empty.
  type("Page Description:", "abc");
  Drive().Tap("Load Screen");
  ASSERT_EQ(Drive().Scene(), "TestWeb2");
  auto asked = Home().RequestsFor("TW2_BuildMagicLink");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "101");
  EXPECT_EQ(asked[0].Param(2), "SingleCustomForm");
  // Empty ids are still sent, each as an entry with an empty value, so the list keeps its two
  // names in the same order.
  EXPECT_EQ(asked[0].Param(3), R"([{"name":"ClientID","value":""},{"name":"MonitoringType","value":""}])");
  EXPECT_EQ(asked[0].Param(4), "");
  EXPECT_TRUE(Drive().Sees("Amy Holt"));
  // No form of that number on the web edition: the page says so itself.
  ASSERT_EQ(platform::OpenWebViews().size(), 1u);

  // The ids of a real form: the view under the header, and of every
  // address the page asks for, only its host.
  Drive().Tap("Images/backIcon.png");
  ASSERT_EQ(Drive().Scene(), "TestWeb1");
  type("Client ID:", "7");
  type("Custom ID:", "31");
  type("Page Description:", "Oral health");
  Drive().Tap("Load Screen");
  ASSERT_EQ(Drive().Scene(), "TestWeb2");
  // The request of the first part is still recorded, so the last one is the one made with 7 and
  // 31.
  EXPECT_EQ(Home().RequestsFor("TW2_BuildMagicLink").back().Param(3),
            R"([{"name":"ClientID","value":"7"},{"name":"MonitoringType","value":"31"}])");
  auto views = platform::OpenWebViews();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_NE(views[0].url.find("/Cloud/SingleCustomForm?token="), std::string::npos);
  EXPECT_EQ(views[0].width, 1024);
  EXPECT_GE(views[0].top, 60);
  // The address asked for carries the token in its query and a fragment after it; the page may
  // show only the scheme and host of it.
  platform::RequestInWebView(views[0].url + "#step2");
  Drive().Settle();
  EXPECT_TRUE(Drive().Sees("http://" + HomeHost()));
  // The whole display is searched, not just the line for the address, so a token appearing in
  // another text fails too.
  for (const auto& t : Drive().Texts()) EXPECT_EQ(t.text.find("token"), std::string::npos) << t.text;
  // Leaving the scene must also close its web view, which would otherwise stay open after the page
  // that made it.
  Drive().Tap("Images/backIcon.png");
  EXPECT_TRUE(platform::OpenWebViews().empty());
}

TEST_F(DeveloperScreens, ALinkRefusedOrMissingGivesItsAlertAndTheHeaderStillLeads) {
  struct Case {
    std::string reply, title;
  };
  // The replies cover three refusals in plain words, a well-formed answer whose link has a
  // javascript scheme, and a body that is not JSON. The bad scheme is treated like a missing link,
  // while the HTML page counts as a network failure.
  for (const Case& c : std::vector<Case>{{"PAGE URL DOES NOT EXIST", "URL NOT MATCHED"},
                                         {"User Not Active", "Account Not Active"},
                                         {"NO MAPPING TO ACTIVE USER", "No Link"},
                                         {R"js({"magicLinkUrl":"javascript:alert(1)"})js", "No Link"},
                                         {"<html><body>Server Error</body></html>", "Network Connection Error"}}) {
    // One use per reply keeps it to the request of this pass, so the next case starts with its own
    // answer.
    Home().Script("TW2_BuildMagicLink", {.text = c.reply, .times = 1});
    // The parameters that TestWeb1 would have gathered are handed over directly, which skips the
    // form and its length check.
    OpenFresh("TestWeb2", platform::MakeParams({{"url", "abc"}, {"clientId", "7"}, {"customId", "31"}}));
    EXPECT_TRUE(SeesAlert(c.title)) << c.reply;
    if (c.title == "URL NOT MATCHED") {
      EXPECT_TRUE(Drive().Sees("There is no match for that URL combination"));
    }
    EXPECT_TRUE(platform::OpenWebViews().empty()) << c.reply;
    Drive().Tap("OK");
    EXPECT_FALSE(State().HaltNav.Truthy()) << c.reply;
    EXPECT_FALSE(State().NetworkCallOn.Truthy()) << c.reply;
    EXPECT_TRUE(Drive().Sees("Home")) << c.reply;
  }
}

TEST_F(DeveloperScreens, TheWebViewTrialOpensTheConfiguredPageAndSaysWhenItCannot) {
  Drive().Open("webViewTest");
  auto views = platform::OpenWebViews();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].url, "http://" + HomeHost() + "/Cloud/test");
  EXPECT_EQ(views[0].width, 1000);
  EXPECT_EQ(views[0].height, 700);
  // The console hears of each address the page asks for by its host alone.
  testing::internal::CaptureStderr();
  // The query holds a made-up token so that its absence from the console can be checked by value.
  platform::RequestInWebView("http://" + HomeHost() + "/Cloud/next?token=5f2a");
  Drive().Settle();
  std::string console = testing::internal::GetCapturedStderr();
  // The line break right after the host is part of the check: a path or query printed behind it
  // would make the search fail.
  EXPECT_NE(console.find("webViewTest: request http://" + HomeHost() + "\n"), std::string::npos) << console;
  EXPECT_EQ(console.find("5f2a"), std::string::npos) << console;

  // An empty address and one with a file scheme must end alike, with the alert and no web view,
  // and the back icon must still lead away.
  for (const char* url : {"", "file:///etc/passwd"}) {
    std::string set = url;
    core::Config c = core::GetConfig();
    c.webViewTestUrl = set;
    core::SetConfig(c);
    OpenFresh("webViewTest");
    EXPECT_TRUE(SeesAlert("Error!")) << url;
    EXPECT_TRUE(platform::OpenWebViews().empty()) << url;
    Drive().Tap("OK");
    ASSERT_TRUE(Drive().Tap("Images/backIcon.png")) << url;
    EXPECT_NE(Drive().Scene(), "webViewTest") << url;
  }
}

TEST_F(DeveloperScreens, StatisticsShowEveryRowInOrderUnderTheHeadings) {
  // Æ ends a row and ç parts its name from its value. The first name arrives percent-encoded and
  // the second with an HTML entity, and both must be shown decoded. The last row has no ç at all,
  // so it has a name without a value and must still be listed.
  Home().Script("GetStats", {.text = "Residents%20in%20the%20homeç31ÆCare notes &amp; picturesç1,204ÆEmpty"});
  Drive().Open("stats");
  EXPECT_TRUE(Drive().Sees("Your database statistics..."));
  std::vector<std::string> column;
  // Only texts left of 400 and below 150 are kept, which picks out the name column with its
  // heading and leaves out the values and the page title. The comparison that follows then checks
  // the order as well as the contents.
  for (const auto& t : Drive().Texts())
    if (t.x < 400 && t.y > 150) column.push_back(t.text);
  EXPECT_EQ(column,
            (std::vector<std::string>{"Statistic Name", "Residents in the home", "Care notes & pictures", "Empty"}));
  EXPECT_TRUE(Drive().Sees("Statistic Value"));
  EXPECT_TRUE(Drive().Sees("1,204"));
  EXPECT_FALSE(State().HaltNav.Truthy());

  // The home's own figures; an empty reply leaves the headings alone.
  Home().ClearScripts();
  OpenFresh("stats");
  EXPECT_TRUE(Drive().Sees("Visits in the visitor book"));
  Home().Script("GetStats", {.text = ""});
  OpenFresh("stats");
  EXPECT_TRUE(Drive().Sees("Statistic Name"));
  EXPECT_FALSE(Drive().Sees("Staff records"));

  Home().ClearScripts();
  // Here the reply is a refusal instead of rows, so unlike the empty reply above it must not leave
  // even the headings on show.
  Home().Script("GetStats", {.text = "User Not Active"});
  OpenFresh("stats");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Statistic Name"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_TRUE(Drive().Sees("Home"));
}

TEST_F(DeveloperScreens, TheUploadTrialSendsTheSignatureAndSaysHowItWent) {
  State().StaffIndex = 101;
  Drive().Open("fileUploadIssue");
  // No sig.png has been captured yet, so the button must stop at the alert without a request.
  Drive().Tap("Upload 1");
  EXPECT_TRUE(SeesAlert("Nothing to Upload"));
  Drive().Tap("OK");
  EXPECT_EQ(Count("twSaveImage.aspx"), 0u);

  // A filled rectangle stands for the signature. It is only needed on the canvas while it is
  // captured; the trial then works from sig.png in the temporary folder.
  platform::DisplayObject sig = platform::NewRect(100, 40, 200, 80);
  sig.SetFill(platform::Color::Rgb(120, 0, 4));
  ASSERT_TRUE(sig.Capture(platform::PathOf("sig.png", platform::Folder::Temporary)));
  sig.Remove();
  struct Case {
    demo::Scripted answer;
    std::string title;
  };
  // The first case has an empty answer, which the check below leaves unscripted, so the home
  // replies by itself. The other two are used once each and cover a refusal and a dropped
  // connection.
  for (const Case& c : std::vector<Case>{{{}, "Worked"},
                                         {{.text = "User Not Active", .times = 1}, "Account Not Active"},
                                         {{.drop = true, .times = 1}, "Network Connection Error"}}) {
    if (c.answer.text || c.answer.drop) Home().Script("twSaveImage.aspx", c.answer);
    // Uploads of earlier passes stay recorded, so each pass compares with its own starting count:
    // 0 to 1, then 1 to 2, then 2 to 3. A retry after the dropped connection would give one too
    // many.
    size_t before = Count("twSaveImage.aspx");
    Drive().Tap("Upload 1");
    EXPECT_TRUE(SeesAlert(c.title)) << c.title;
    if (c.title == "Worked") {
      EXPECT_TRUE(Drive().Sees("Upload Worked"));
    }
    EXPECT_FALSE(State().NetworkCallOn.Truthy()) << c.title;
    auto sent = Home().RequestsFor("twSaveImage.aspx");
    ASSERT_EQ(sent.size(), before + 1) << "an upload is sent once: " << c.title;
    EXPECT_EQ(sent.back().Query("ImageType"), "Consent");
    EXPECT_EQ(sent.back().Query("ImageID"), "1");
    EXPECT_EQ(sent.back().Query("StaffIndex"), "101");
    Drive().Tap("OK");
  }
}

// The upload is out for two seconds: the link holds the screen until it
// ends, so a second touch does not send the signature again.
TEST_F(DeveloperScreens, AnUploadUnderWayHoldsTheScreenAndIsSentOnce) {
  State().StaffIndex = 101;
  Drive().Open("fileUploadIssue");
  platform::DisplayObject sig = platform::NewRect(100, 40, 200, 80);
  sig.SetFill(platform::Color::Rgb(120, 0, 4));
  ASSERT_TRUE(sig.Capture(platform::PathOf("sig.png", platform::Folder::Temporary)));
  sig.Remove();
  // The delay of 2000 ms outlasts the two 500 ms watches below, so the second tap falls while the
  // first upload is still out.
  Home().Script("twSaveImage.aspx", {.lateMs = 2000});
  ASSERT_TRUE(Drive().TapAndWatch("Upload 1", 500));
  EXPECT_TRUE(State().GuardUp()) << "held while the upload is out";
  // The tap itself must be reported as made; that it had no effect shows only in the count of one
  // upload below.
  ASSERT_TRUE(Drive().TapAndWatch("Upload 1", 500));
  Drive().Settle();
  EXPECT_TRUE(SeesAlert("Worked"));
  EXPECT_EQ(Count("twSaveImage.aspx"), 1u);
  Drive().Tap("OK");
  // The guard is read after the alert is closed, since the alert belongs to the same upload.
  EXPECT_FALSE(State().GuardUp()) << "free once it has ended";
}

TEST_F(DeveloperScreens, TheToolbarTrialShowsItsIconOnlyForAResidentTheHomeKnows) {
  State().ClientID = 7;
  Drive().Open("quickToolbar");
  EXPECT_EQ(Home().RequestsFor("GetCarePlan_Client").back().Param(1), "7");
  // The position and size checks sit inside the loop and would pass unnoticed if the icon were
  // missing, so this flag makes sure that it was found.
  bool shown = false;
  for (const auto& p : Drive().Pictures())
    if (p.text == "Images/quickToolbar.png") {
      shown = true;
      EXPECT_NEAR(p.x, 15, 1);
      EXPECT_NEAR(p.w, 48, 1) << "half its size";
    }
  EXPECT_TRUE(shown);
  EXPECT_FALSE(State().HaltNav.Truthy());

  // An empty care plan reply stands for a resident the home does not know, and the icon must then
  // be absent.
  Home().Script("GetCarePlan_Client", {.text = ""});
  OpenFresh("quickToolbar");
  for (const auto& p : Drive().Pictures()) EXPECT_NE(p.text, "Images/quickToolbar.png");
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(DeveloperScreens, TheEarlyOptionsPageGoesToTheNotesWithoutABackEntry) {
  Drive().Open("client");
  // The size is taken once "client" is open, so the comparison covers only the step from there to
  // the notes.
  size_t entries = State().BackStructure.size();
  ASSERT_TRUE(Drive().Tap("Images/btnNotes.png"));
  EXPECT_EQ(Drive().Scene(), "notes");
  EXPECT_EQ(State().BackStructure.size(), entries);
}

TEST_F(DeveloperScreens, TheLauncherOpensTheKioskSurveyAsTheTestIdentity) {
  StandIn survey("surveyHome");
  // Starting from 0 makes the 1 at the end a value that the launcher has set.
  State().AdminFlag = 0;
  Drive().Open("laucher");
  ASSERT_TRUE(survey.WasOpened());
  EXPECT_EQ(survey.Param("SurveyID").Text(), "1");
  EXPECT_EQ(survey.Param("Source").Text(), "vBook");
  // The 3 matches the developerVisitIndex of the fixture, just as the staff index and name below
  // match its developer identity.
  EXPECT_EQ(survey.Param("LookupIndex").Text(), "3");
  EXPECT_EQ(survey.Param("NumberQuestions").Text(), "1");
  EXPECT_EQ(State().StaffIndex.Text(), "101");
  EXPECT_EQ(State().StaffName.Text(), "Amy Holt");
  EXPECT_EQ(State().AdminFlag.Text(), "1");
}

TEST_F(DeveloperScreens, ThePlaceholdersCanEachBeLeft) {
  // Opened first so that the back icon of "template" has a scene to return to.
  Drive().Open("home2");
  Drive().Open("template");
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(Drive().Tap("Images/backIcon.png"));
  EXPECT_EQ(Drive().Scene(), "home2");

  Drive().Overlay("advancedImageLibrary");
  ASSERT_EQ(Drive().OverlayName(), "advancedImageLibrary");
  ASSERT_TRUE(Drive().Tap("Images/closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");

  State().ClientID = 7;
  Drive().Open("playground");
  EXPECT_EQ(Home().RequestsFor("GetCarePlan_Client").back().Param(1), "7");
  EXPECT_TRUE(Drive().Sees("Edith Carr (Edie)"));
  EXPECT_TRUE(Drive().Sees("Room 4, Rowan Wing"));
}

}  // namespace
}  // namespace developer

namespace developer {
namespace {

// The start-up of a kiosk device, whose settings open the visitor book.
class DebugLauncherStart : public DeveloperTest {
 protected:
  // Starts the device as a kiosk and returns the scene it ends on. The settings file must exist
  // and hold a "HomePage:" entry closed by a semicolon. It can be called repeatedly, since a value
  // already replaced is simply written again.
  static std::string StartedAt() {
    std::string settings = *platform::ReadFile("settings.txt", platform::Folder::Documents);
    size_t at = settings.find("HomePage:");
    // The replaced stretch runs from the key up to, but not including, the semicolon, so
    // "HomePage:X;" becomes "HomePage:VisitorBook;" and the entries after it are untouched.
    settings.replace(at, settings.find(';', at) - at, "HomePage:VisitorBook");
    platform::WriteFile("settings.txt", platform::Folder::Documents, settings);
    Drive().Open("splash");
    // EXPECT is used because the ASSERT macros return without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(Drive().Tap("Continue  >"));
    return Drive().Scene();
  }
};

TEST_F(DebugLauncherStart, OnlyBothSettingsOpenTheLauncherAndThenBeforeTheKiosk) {
  // Both possible destinations are replaced, so the scene name tells which way the start went.
  launcher::StandIn kiosk("vBookLogActivity"), survey("surveyHome");
  EXPECT_EQ(StartedAt(), "vBookLogActivity") << "the launcher's own setting is off";
  // The first start ran with the screens on and the launcher off; this swaps the two, so each
  // setting is shown to be insufficient alone.
  SetConfig([](core::Config& c) {
    c.developerLauncher = true;
    c.developerScreens = false;
  });
  EXPECT_EQ(StartedAt(), "vBookLogActivity") << "the developer screens are off";
  // This must be asked before the third start, which does open the survey.
  EXPECT_FALSE(survey.WasOpened());
  SetConfig([](core::Config& c) { c.developerScreens = true; });
  EXPECT_EQ(StartedAt(), "surveyHome");
  EXPECT_EQ(survey.Param("Source").Text(), "vBook");
}

}  // namespace
}  // namespace developer
