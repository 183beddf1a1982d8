// The hand-over to the web hub after a sign-in, the session kept alive, and
// the launcher's sign-out.
#include "launcher/sign_out.h"
#include "platform/app.h"
#include "platform/loop.h"
#include "tests/launcher/fixture.h"

namespace launcher {
using namespace core;
namespace {

// Tests put the signed-in person straight into the session with SignedIn; only the PIN test goes
// through the login screen.
class HubLauncher : public LauncherTest {
 protected:
  void SignedIn(int staff = 101, const std::string& name = "Amy Holt") {
    State().StaffIndex = staff;
    State().StaffName = name;
    State().StaffStatus = 1;
  }
  // Fetches an address over HTTPS as the browser would.
  std::string Fetch(const std::string& url, int* status = nullptr) {
    // The callback writes here by reference. The owner that guards the request is declared after
    // body and so is destroyed before it.
    std::string body;
    platform::Lifetime owner;
    platform::SendHttp(owner.guard(), {.url = url}, [&](const platform::HttpEvent& e) {
      body = e.response;
      // The status is optional, as most callers want only the body.
      if (status) *status = e.status;
    });
    // The reply arrives through the event loop, so body is still empty until this has run.
    Drive().Settle();
    return body;
  }
};

TEST_F(HubLauncher, TheOneTimeLinkOpensInTheBrowserOnceAndTheHubSaysWhatItIs) {
  SignedIn();
  Drive().Open("launcher.screen2_cloud");
  auto asked = Home().RequestsFor("BuildMagicLinkLauncher");
  // One request in all: a second would mean a second one-time link was made for the same opening.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "101");
  EXPECT_EQ(asked[0].Param(2), "Cloud_MyHub");
  EXPECT_EQ(asked[0].Param(3), "[]");
  EXPECT_EQ(asked[0].Param(4), "embeddedmobile");
  // The five settings are asked for in one call, and the reply gives their values in this order;
  // the sign-out test at the end scripts such a reply.
  EXPECT_EQ(Home().RequestsFor("GetSystemSetting").at(0).Param(1),
            "AllocationOn;ForceMessageReadonSignOut;SignInMethod;BiometricTaskList;StaffMenu_Access");
  EXPECT_TRUE(Drive().Sees("we have lift off!"));
  EXPECT_TRUE(Drive().Sees("Amy Holt"));
  // One keep-alive at once, under the hub user name.
  ASSERT_EQ(Count("KeepTW2SessionGoing"), 1u);
  EXPECT_EQ(Home().RequestsFor("KeepTW2SessionGoing")[0].Param(1), "amy.holt@hollybrook.example");

  ASSERT_EQ(NewlyOpened().size(), 1u);
  std::string link = NewlyOpened()[0];
  // rfind from position 0 can match only at the very start, so this is a "starts with" test. The
  // token after it differs from link to link and is not compared.
  EXPECT_EQ(link.rfind("https://127.0.0.1:" + std::to_string(Home().HttpsPort()) + "/Hub/Cloud_MyHub?token=", 0), 0u);
  // This first fetch uses the link up, which is why the same address answers 410 below.
  EXPECT_NE(Fetch(link).find("The web hub is not part of this client"), std::string::npos);
  int status = 0;
  Fetch(link, &status);
  EXPECT_EQ(status, 410) << "a one-time link opens once";
}

// A device without a browser cannot open the hub: the page says so, with
// the hub's address but not the link's one-time token.
TEST_F(HubLauncher, WithNoBrowserThePageSaysSoAndGivesTheHubsAddress) {
  SignedIn();
  // The browser is taken away before the screen opens, because the link is opened without any
  // further touch.
  Drive().SetBrowser(false);
  Drive().Open("launcher.screen2_cloud");
  EXPECT_TRUE(NewlyOpened().empty());
  const std::string hub = "https://127.0.0.1:" + std::to_string(Home().HttpsPort()) + "/Hub/Cloud_MyHub";
  std::string said;
  // The whole text is kept and compared below. If no text matches, said stays empty and the
  // comparison fails.
  for (const auto& t : Drive().Texts())
    if (t.text.find("No web browser could be opened") != std::string::npos) said = t.text;
  EXPECT_EQ(said, "No web browser could be opened on this device, so the web hub has not opened. The hub is at " + hub +
                      ". Once a browser is installed, touch \"Relaunch\" for a new link (a link opens once).");
  // The token would let whoever reads the screen use the link, so not even the word may appear.
  EXPECT_EQ(said.find("token"), std::string::npos);
  // With a browser, Relaunch opens a fresh link.
  Drive().SetBrowser(true);
  ASSERT_TRUE(Drive().Tap("Relaunch"));
  // A size of 1 also shows that the opening tried without a browser was not counted as one.
  ASSERT_EQ(NewlyOpened().size(), 1u);
  EXPECT_EQ(NewlyOpened()[0].rfind(hub + "?token=", 0), 0u);
  EXPECT_FALSE(Drive().Sees(said)) << "the page is drawn afresh";
}

TEST_F(HubLauncher, APinOnThePadLeadsThroughTheMakersMessageToTheHub) {
  Drive().Open("login", platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}}));
  // Closes whatever dialogs stand in the way, up to three; the limit keeps a dialog that never
  // closes from hanging the test.
  for (int i = 0; i < 3 && ShownDialog(); ++i) Drive().Tap("OK");
  for (const char* digit : {"2", "5", "8", "0"}) ASSERT_TRUE(Drive().Tap(digit));
  for (int i = 0; i < 3 && ShownDialog(); ++i) Drive().Tap("OK");
  // Asserted, as the Continue button tapped next belongs to this screen.
  ASSERT_EQ(Drive().Scene(), "twAdvert");
  Drive().Tap("Continue");
  ASSERT_EQ(Drive().Scene(), "launcher.screen2_cloud");
  EXPECT_TRUE(Drive().Sees("Amy Holt"));
  ASSERT_EQ(NewlyOpened().size(), 1u);
  EXPECT_NE(NewlyOpened()[0].find("/Hub/Cloud_MyHub?token="), std::string::npos);
}

TEST_F(HubLauncher, TheSessionIsKeptAliveEveryFiveMinutes) {
  SignedIn();
  Drive().Open("launcher.screen2_cloud");
  // Finds the time of the next boost by its place on the page and its length of eight characters,
  // since its value changes with the clock. It gives an empty string if there is none.
  auto boostShown = [&] {
    for (const auto& t : Drive().Texts())
      if (t.y > 440 && t.y < 500 && t.text.size() == 8) return t.text;
    return std::string();
  };
  std::string first = boostShown();
  // The browser opened 1500 ms after the link came, with the first boost.
  Drive().Wait(297000);
  EXPECT_EQ(Count("KeepTW2SessionGoing"), 1u);
  Drive().Wait(2000);
  EXPECT_EQ(Count("KeepTW2SessionGoing"), 2u);
  EXPECT_NE(boostShown(), first) << "the next boost is five minutes after the last one";
  EXPECT_EQ(NewlyOpened().size(), 1u) << "the link is opened once";
}

TEST_F(HubLauncher, ALinkThatCannotBeMadeEndsOnTheErrorPage) {
  // The alerts; a failure to make the link is a short notice instead.
  struct Case {
    std::string reply, title;
  };
  // An empty title means that no alert is looked for, only the error page. The first reply is
  // refused for its user name although it carries a usable https address.
  const std::vector<Case> cases = {
      {R"({"username":"User Not Active","magicLinkUrl":"https://127.0.0.1/Hub/x"})", "Account Not Active"},
      {"NO MAPPING TO ACTIVE USER", "No Active Cloud User Account"},
      {"PAGE URL DOES NOT EXIST", "Area Not There"},
      {"{}", ""},
      {"The server is busy", ""},
      // Only a web address may reach the browser.
      {R"js({"username":"amy","magicLinkUrl":"javascript:alert(1)"})js", ""},
      {R"({"username":"amy","magicLinkUrl":"file:///etc/passwd"})", ""},
  };
  for (const auto& c : cases) {
    // Names the reply in the output of a failed check, as all the cases share the same lines.
    SCOPED_TRACE(c.reply);
    SignedIn();
    Home().Script("BuildMagicLinkLauncher", {.text = c.reply, .times = 1});
    OpenFresh("launcher.screen2_cloud");
    if (!c.title.empty()) {
      EXPECT_TRUE(Drive().Sees(c.title));
    }
    EXPECT_EQ(Drive().Scene(), "launcher.screen_error");
    EXPECT_FALSE(State().HaltNav.Truthy());
    // An alert left standing could satisfy the next case's check of its title.
    ClearDialogs();
  }
  // Checked after the loop, so it covers all the replies: none opened the browser, and none
  // started the keep-alive.
  EXPECT_TRUE(NewlyOpened().empty());
  EXPECT_EQ(Count("KeepTW2SessionGoing"), 0u);
  // A staff member without a hub account, as the home has one.
  SignedIn(103, "Marta Kowalczyk");
  // The scripted replies were each for one use, so here the demo home answers by itself.
  OpenFresh("launcher.screen2_cloud");
  EXPECT_TRUE(Drive().Sees("No Active Cloud User Account"));
}

TEST_F(HubLauncher, ALinkWithoutAUserNameStillOpens) {
  SignedIn();
  Home().Script("BuildMagicLinkLauncher",
                {.text = R"({"magicLinkUrl":"https://127.0.0.1/Hub/Cloud_MyHub?token=abc"})", .times = 1});
  Drive().Open("launcher.screen2_cloud");
  EXPECT_EQ(NewlyOpened(), std::vector<std::string>{"https://127.0.0.1/Hub/Cloud_MyHub?token=abc"});
  // The missing name goes out as an empty parameter; the keep-alive is not left out.
  EXPECT_EQ(Home().RequestsFor("KeepTW2SessionGoing").at(0).Param(1), "");
}

TEST_F(HubLauncher, RelaunchBeforeTheBrowserOpensReplacesTheLink) {
  SignedIn();
  // Two replies are scripted for the same call and are used in turn: the screen's own request gets
  // "old" and the one from Relaunch gets "new".
  Home().Script("BuildMagicLinkLauncher",
                {.text = R"({"username":"a","magicLinkUrl":"https://127.0.0.1/Hub/old"})", .times = 1});
  Home().Script("BuildMagicLinkLauncher",
                {.text = R"({"username":"a","magicLinkUrl":"https://127.0.0.1/Hub/new"})", .times = 1});
  // The screen's first link arrives; "Relaunch" is pressed before it opens,
  // once the first keep-alive has come back.
  core::LoadScreen("launcher.screen2_cloud");
  // Steps the clock by 20 ms and stops at the first moment Relaunch can be pressed, before the
  // 1500 ms to the opening are over. NetworkCallOn must be clear too, as the first keep-alive may
  // still be on its way. The limit is 200 steps, or 4000 ms.
  for (int i = 0; i < 200 && (!Drive().Sees("Relaunch") || State().NetworkCallOn.Truthy()); ++i) {
    platform::AdvanceClock(20);
    platform::ProcessEvents(5);
  }
  ASSERT_TRUE(Drive().Sees("Relaunch"));
  // Proves that the loop stopped in time; after the opening there would be nothing left to
  // replace.
  ASSERT_TRUE(NewlyOpened().empty());
  Drive().Tap("Relaunch");
  // Longer than the 1500 ms delay, so if the old link were still waiting it would have opened as
  // well.
  Drive().Wait(2000);
  EXPECT_EQ(NewlyOpened(), std::vector<std::string>{"https://127.0.0.1/Hub/new"});
  EXPECT_EQ(Count("GetSystemSetting"), 1u) << "the settings are not read again";
}

TEST_F(HubLauncher, ResetLeavesThePersonSignedIn) {
  SignedIn();
  Drive().Open("launcher.screen2_cloud");
  // With the earlier traffic forgotten, the check of Commands() at the end sees only what Reset
  // itself sent.
  Home().ClearRequests();
  Drive().Tap("Reset");
  EXPECT_EQ(Drive().Scene(), "splash");
  EXPECT_TRUE(Commands().empty());
}

TEST_F(HubLauncher, SignOutCompletesOnAnyReply) {
  SignedIn();
  Drive().Open("launcher.screen2_cloud");
  // Even an empty reply counts as signed out.
  Home().Script("SignOut", {.text = "", .times = 1});
  Drive().Tap("Sign Out");
  ASSERT_EQ(Count("SignOut"), 1u);
  EXPECT_EQ(Home().RequestsFor("SignOut")[0].Param(1), "101");
  EXPECT_EQ(Home().RequestsFor("SignOut")[0].Param(2), "0");
  ASSERT_TRUE(Drive().Sees("Sign Out Completed"));
  EXPECT_EQ(State().StaffIndex.Text(), "101") << "signed out on the server, still signed in here until OK";
  // This touch, not the server's reply, is what empties the session and leaves the screen.
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "splash");
  EXPECT_EQ(State().StaffName.Text(), "");
}

TEST_F(HubLauncher, TheSignOutRulesApplyInTheirOrder) {
  struct Case {
    std::string method;
    bool agency;
    double status;
    SignOutStep step;
  };
  // The rules are tried in the order listed and the first that applies decides. Biometric staff
  // with status 2 are stopped by the biometric rule before their tasks are looked at, while an
  // agency user passes it and reaches the task list. For facial recognition the tasks come first,
  // so status 2 gives the task list and status 1 the facial step. The last row shows that the
  // method is matched by exact case.
  const std::vector<Case> cases = {
      {"Biometric", false, 1, SignOutStep::BiometricRequired},
      {"Biometric", false, 2, SignOutStep::BiometricRequired},
      {"Biometric", true, 1, SignOutStep::SignOutHere},
      {"Biometric", true, 2, SignOutStep::TaskList},
      {"Facial Recognition", false, 2, SignOutStep::TaskList},
      {"Facial Recognition", false, 1, SignOutStep::FacialRequired},
      {"Pin Access", false, 1, SignOutStep::SignOutHere},
      {"biometric", false, 1, SignOutStep::SignOutHere},
  };
  for (const auto& c : cases) {
    SignOutFacts facts{.method = c.method, .agencyUser = c.agency, .staffStatus = c.status};
    EXPECT_EQ(DecideSignOut(
                  facts, {SignOutRule::BiometricForStaff, SignOutRule::OutstandingTasks, SignOutRule::FacialRequired}),
              c.step)
        << c.method << " agency " << c.agency << " status " << c.status;
  }
  // The home screen's rules send a face device to its terminal.
  SignOutFacts face{.method = "Facial Recognition", .faceDevice = true};
  // This list ends in FaceTerminal where the one above has FacialRequired, so the same method
  // leads to another step.
  EXPECT_EQ(DecideSignOut(face, {SignOutRule::BiometricForStaff, SignOutRule::OutstandingTasks,
                                 SignOutRule::ForcedReading, SignOutRule::FaceTerminal}),
            SignOutStep::FaceTerminal);

  // Through the screen: a site that signs out by face, a person with tasks.
  Home().Script("GetSystemSetting", {.text = "NoÆ0ÆFacial RecognitionÆ1Æ1"});
  // The scripted values stand in the order the settings are asked for, so the third, Facial
  // Recognition, is SignInMethod.
  SignedIn();
  State().StaffStatus = 1;
  Drive().Open("launcher.screen2_cloud");
  Drive().Tap("Sign Out");
  EXPECT_TRUE(SeesAlert("Facial Recognition Required", "Please sign out using a facial recognition terminal."));
  Drive().Tap("OK");
  // Only the status changes: outstanding tasks now come before the facial rule, as in the table
  // above.
  State().StaffStatus = 3;
  Drive().Tap("Sign Out");
  NotAvailable("taskList");
  // Neither press may tell the home that the person has left.
  EXPECT_EQ(Count("SignOut"), 0u);
}

}  // namespace
}  // namespace launcher
