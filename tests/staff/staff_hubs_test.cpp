// The staff hubs: what each person is offered, where each option leads, and
// how an important document is opened.
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace staff {
using namespace core;
namespace {

class StaffHubs : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    // The plain case: a member with no flags. Tests that need more sign in again before opening a
    // hub.
    SignIn(101, "Amy Holt", 0, 0, 0);
  }
  // All three flags are given each time, so none is carried over from the sign-in before.
  static void SignIn(int id, const std::string& name, int senior, int kitchen, int admin) {
    State().StaffIndex = id;
    State().StaffName = name;
    State().SeniorFlag = senior;
    State().KitchenFlag = kitchen;
    State().AdminFlag = admin;
  }
  // Changes a setting that is already there; a name with no row is passed over silently.
  static void Setting(const std::string& name, const std::string& value) {
    Home().Query("UPDATE SiteSetting SET Value = ?1 WHERE Name = ?2", {value, name});
  }
  static bool SeesPicture(const std::string& name) {
    return driver::SeesPicture(Drive(), name, driver::PictureMatch::Whole);
  }
  // The large buttons of the staff menu, top to bottom.
  static std::vector<std::string> LargeButtons() {
    // The result follows the order of the captions in the loop, not their places on the screen, so
    // the expected lists must be written in that order.
    std::vector<std::string> shown;
    for (const char* caption : {"Care Management", "Kitchen Management", "Your Form Drafts"})
      if (Drive().Sees(caption)) shown.push_back(caption);
    return shown;
  }
};

TEST_F(StaffHubs, FlagsChooseTheLargeButtonsAndTheSettingTheSupervisions) {
  struct Case {
    int senior, kitchen, admin;
    std::string supervisions;
    std::vector<std::string> large;
    bool offered;
  };
  // The supervisions show for "Both" and "Mobile" and not for "mobile", "Web" or an empty setting:
  // the case of the letters counts. The admin flag alone brings both management buttons, while the
  // senior and kitchen flags bring one each.
  for (const Case& c : {
           Case{0, 0, 0, "Both", {"Your Form Drafts"}, true},
           Case{1, 0, 0, "Mobile", {"Care Management", "Your Form Drafts"}, true},
           Case{0, 1, 0, "mobile", {"Kitchen Management", "Your Form Drafts"}, false},
           Case{0, 0, 1, "", {"Care Management", "Kitchen Management", "Your Form Drafts"}, false},
           Case{0, 0, 0, "Web", {"Your Form Drafts"}, false},
       }) {
    SCOPED_TRACE(testing::Message() << c.senior << c.kitchen << c.admin << " '" << c.supervisions << "'");
    // The same person throughout; only the flags differ, so a change in the buttons comes from
    // them.
    SignIn(104, "Helen Marsh", c.senior, c.kitchen, c.admin);
    Setting("Supervision_Apps", c.supervisions);
    OpenFresh("staff2");
    EXPECT_EQ(LargeButtons(), c.large);
    EXPECT_EQ(Drive().Sees("Your Supervisions"), c.offered);
    EXPECT_TRUE(Drive().Sees("Book Holidays")) << "the other options keep their places";
    EXPECT_TRUE(!State().HaltNav.Truthy()) << "navigation is released";
  }
}

TEST_F(StaffHubs, EachOptionOpensItsScreenByName) {
  struct Case {
    const char* hub;
    const char* tap;
    const char* scene;
    std::vector<std::pair<std::string, std::string>> params;
  };
  // The two hubs open checklistSelect differently: staff2 passes loadSource and StaffIndex, the
  // older hub is checked for StaffName. A case with no parameters checks only that the screen
  // opens.
  for (const Case& c : {
           Case{"staff2", "Your Staff Records", "staffView", {{"StaffIDParam", "101"}}},
           Case{"staff2", "Your Rota", "rota_StaffView", {}},
           Case{"staff2", "Your Supervisions", "supervisionsHome", {}},
           Case{"staff2", "Your Training Record", "staffTrainingPersonal", {}},
           Case{"staff2", "Your Form Drafts", "customMonitoring_drafts", {}},
           Case{"staff2", "Checklists", "checklistSelect", {{"loadSource", "Staff"}, {"StaffIndex", "101"}}},
           Case{"staff2", "Manage Visitors", "vBookLogActivity", {{"StaffLoad", "1"}}},
           Case{"staff", "Images/staffRecordButton.png", "staffView", {{"StaffIDParam", "101"}}},
           Case{"staff", "Images/supervisionsButton.png", "supervisionsHome", {}},
           Case{"staff", "Images/referScheme.png", "referral", {}},
           Case{"staff", "Images/checklistButton.png", "checklistSelect", {{"StaffName", "Amy Holt"}}},
       }) {
    SCOPED_TRACE(std::string(c.hub) + " " + c.tap);
    // Made before the hub is opened, and gone at the end of each turn, so the next case starts
    // with its own.
    launcher::StandIn stand(c.scene);
    OpenFresh(c.hub);
    ASSERT_TRUE(Drive().Tap(c.tap));
    ASSERT_TRUE(stand.WasOpened());
    // Only the listed keys are compared; a further parameter would pass unnoticed.
    for (const auto& [key, value] : c.params) EXPECT_EQ(stand.Param(key).Text(), value) << key;
  }
}

TEST_F(StaffHubs, TheOlderHubBuildsInStagesFromTheSettingsAndFlags) {
  SignIn(104, "Helen Marsh", 0, 0, 1);
  // With the setting on, the COVID button shows and the maintenance button does not; the second
  // half turns it off and expects the reverse.
  Setting("COVID_Check_On", "1");
  OpenFresh("staff");
  EXPECT_TRUE(SeesPicture("Images/btnCovid.png"));
  EXPECT_FALSE(SeesPicture("Images/maintenance.png"));
  EXPECT_TRUE(SeesPicture("Images/careManagementOptions.png"));
  EXPECT_TRUE(SeesPicture("Images/kitchenOptions.png"));
  EXPECT_EQ(Count("GetShortcutCheckLists"), 1u);
  EXPECT_TRUE(Drive().Sees("Staff Handbook 2026"));
  {
    launcher::StandIn covid("staffMemberSelect");
    Drive().Tap("Images/btnCovid.png");
    EXPECT_TRUE(covid.WasOpened());
  }
  SignIn(101, "Amy Holt", 0, 0, 0);
  Setting("COVID_Check_On", "0");
  OpenFresh("staff");
  EXPECT_TRUE(SeesPicture("Images/maintenance.png"));
  EXPECT_FALSE(SeesPicture("Images/btnCovid.png"));
  EXPECT_FALSE(SeesPicture("Images/careManagementOptions.png"));
  EXPECT_TRUE(SeesPicture("Images/referScheme.png"));
}

TEST_F(StaffHubs, ADocumentOpensOnlyAfterYesAndOnlyOverTheWeb) {
  struct Case {
    std::string path;
    std::string opened;  // "" when nothing may open
  };
  for (const Case& c : {
           Case{"https://docs.example.org/fire.pdf", "https://docs.example.org/fire.pdf"},
           Case{"docs.example.org/fire.pdf", "https://docs.example.org/fire.pdf"},
           Case{"javascript:alert(1)", ""},
           Case{"file:///etc/passwd", ""},
       }) {
    SCOPED_TRACE(c.path);
    // One document is an ID, a name and a path parted by ç and closed by Æ, with name and path
    // escaped. This one reads as 801, Fire Safety and the case's path.
    Home().Script("GetImportantDocs", {.text = "801çFire%20Safetyç" + platform::EscapeForServer(c.path) + "Æ"});
    OpenFresh("staff2");
    // Compared with the count afterwards, so links opened by earlier cases do not matter.
    size_t before = NewlyOpened().size();
    ASSERT_TRUE(Drive().Tap("Fire Safety"));
    EXPECT_TRUE(Drive().Sees("Do you want to try and view the document Fire Safety?"));
    Drive().Tap("No");
    EXPECT_EQ(Count("OpenedDocument"), 0u) << "No sends nothing";
    Drive().Tap("Fire Safety");
    Drive().Tap("Yes");
    // Yes is reported to the home in all four cases, even when the path is one that may not be
    // opened.
    ASSERT_EQ(Count("OpenedDocument"), 1u);
    EXPECT_EQ(Home().RequestsFor("OpenedDocument")[0].Param(1), "801");
    EXPECT_EQ(Home().RequestsFor("OpenedDocument")[0].Param(2), "101");
    auto opened = NewlyOpened();
    if (c.opened.empty())
      EXPECT_EQ(opened.size(), before);
    else
      EXPECT_EQ(opened.back(), c.opened);
    // Requests are cleared so that the next case counts from none: its check after No expects 0.
    Home().ClearRequests();
    Home().ClearScripts();
  }
}

// The old hub's document rows are drawn 34 high and 40 apart: a finger in the gap
// between two of them still reaches one, the row whose centre is nearer.
TEST_F(StaffHubs, AFingerBetweenTwoDocumentsReachesTheNearerOne) {
  Home().Script("GetImportantDocs", {.text = "801çFire%20Safetyçhttps://a.example.org/1Æ"
                                             "802çFood%20Hygieneçhttps://a.example.org/2Æ"});
  OpenFresh("staff");
  // Gives the middle of the first text that matches exactly, or nothing when it is not on the
  // screen.
  auto centre = [this](const std::string& text) -> std::optional<std::pair<double, double>> {
    for (const auto& seen : Drive().Texts())
      if (seen.text == text) return std::pair{seen.x + seen.w / 2, seen.y + seen.h / 2};
    return std::nullopt;
  };
  auto first = centre("Fire Safety"), second = centre("Food Hygiene");
  ASSERT_TRUE(first && second);
  // The points below rest on this spacing; were the rows moved, the test stops here and not at a
  // puzzling tap.
  ASSERT_NEAR(second->second - first->second, 40, 0.5);
  // Past the first row's box (17 below its centre) and the second's (17 above
  // its own): the place of the finger is the point.
  const double x = first->first, gapTop = first->second + 19, gapFoot = second->second - 19;
  // With centres at 300 and 340 the boxes end at 317 and begin at 323. This tap is at 319, 19 from
  // the first and 21 from the second; the next, at 321, has the distances reversed.
  Drive().TapAt(x, gapTop);
  EXPECT_TRUE(Drive().Sees("Do you want to try and view the document Fire Safety?"));
  // The first question is closed before the second tap, so that the next one seen belongs to that
  // tap.
  Drive().Tap("No");
  Drive().TapAt(x, gapFoot);
  EXPECT_TRUE(Drive().Sees("Do you want to try and view the document Food Hygiene?"));
  Drive().Tap("No");
}

TEST_F(StaffHubs, FiveDocumentsShowFourAndTheFifthLiesOffTheCanvas) {
  Home().Script("GetImportantDocs",
                {.text = "1çDoc Oneçhttps://a/1Æ2çDoc Twoçhttps://a/2Æ3çDoc Threeçhttps://a/3Æ4çDoc "
                         "Fourçhttps://a/4Æ5çDoc Fiveçhttps://a/5Æ"});
  OpenFresh("staff2");
  for (const char* name : {"Doc One", "Doc Two", "Doc Three", "Doc Four"}) EXPECT_TRUE(Drive().Sees(name)) << name;
  EXPECT_FALSE(Drive().Sees("Doc Five"));
}

TEST_F(StaffHubs, ARefusedOrBrokenDocumentListLeavesAHubThatCanBeLeft) {
  // Both hubs meet both replies: a refused account and an error page in place of the list.
  for (const std::string hub : {"staff2", "staff"}) {
    for (const std::string reply : {"User Not Active", "<html><body>Server Error</body></html>"}) {
      SCOPED_TRACE(hub + " " + reply);
      Home().Script("GetImportantDocs", {.text = reply});
      // Emptied so that the screens visited in one case are not there to go back to in the next.
      State().BackStructure.clear();
      OpenFresh(hub);
      // The two replies need not bring the same alert, so only its OK button is looked for.
      EXPECT_TRUE(Drive().Sees("OK")) << "an alert";
      EXPECT_FALSE(Drive().Sees("Server Error"));
      Drive().Tap("OK");
      EXPECT_TRUE(!State().HaltNav.Truthy());
      // Tapping Home must really leave the hub, which shows that the header answers again once the
      // alert is gone.
      EXPECT_TRUE(Drive().Tap("Home"));
      EXPECT_NE(Drive().Scene(), hub);
      Home().ClearScripts();
    }
  }
}

}  // namespace
}  // namespace staff
