/*
 * Feeds reply texts straight to NavigatorReply and checks which screen is loaded, with which
 * parameters, and what is left in the shared State(). A recorder stands in for the host, so the
 * fixture's tests open no screen; the codes that need no lookup go through NavigatorStart with the
 * same recorder, and a last test runs the real scene against the demo home. SetUp leaves a back
 * stack of splash and test.opener, resident 3 and a set HaltNav, so a test can tell a chosen
 * resident, a released HaltNav and a return to the opener from the starting state.
 */
#include "core/navigation/navigator.h"

#include <gtest/gtest.h>

#include <set>

#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/http.h"
#include "tests/platform/fixture.h"
#include "tests/support/driver.h"

namespace core {
namespace {

using platform::Field;
using platform::MakeParams;

// Records what the navigator opens instead of opening it.
struct Loads {
  struct Load {
    std::string screen;
    LoadOptions options;
  };
  std::vector<Load> loads;
  std::set<std::string> missing;  // screens this client "lacks"

  // Both lambdas capture this, so the recorder must outlive the host it hands out. A missing
  // screen is still recorded when loaded; only available answers no for it.
  NavigatorHost Host() {
    return {.available = [this](const std::string& s) { return !missing.count(s); },
            .load =
                [this](const std::string& s, const LoadOptions& o) {
                  loads.push_back({s, o});
                }};
  }
  // Needs at least one recorded load, since back() on an empty vector is undefined. Tests that
  // cannot be sure of one assert it first.
  const Load& Last() const { return loads.back(); }
  // A key that was not passed reads as empty text, the same as one passed empty. Where the
  // difference matters the tests look at params->count as well.
  Value Param(const char* key) const { return Field(Last().options.params, key); }
};

class Navigator : public platform::StageTest {
 protected:
  // The fixture's values are written after InitVariables, so nothing it sets can replace them. The
  // opener is pushed last and so lies on top of splash. Resident 3 occurs in no reply below, so a
  // ClientID still reading 3 proves that no resident was chosen.
  void SetUp() override {
    StageTest::SetUp();
    State().InitVariables();
    ClearDialogs();
    State().BackStructure.clear();
    PushBackEntry("splash", nullptr);
    PushBackEntry("test.opener", opener_);
    State().ClientID = 3;
    State().HaltNav = 1;
  }
  void TearDown() override {
    ClearDialogs();
    StageTest::TearDown();
  }
  // Hands over a reply as if the lookup had just answered, with no request made. clientId is the
  // resident the opener passed along; left out, it is an empty Value.
  void Reply(const std::string& code, Value record, const std::string& text, Value clientId = Value()) {
    NavigatorReply({.recordId = record, .taskCode = code, .clientId = clientId}, {.response = text}, loads_.Host());
  }
  // The alert shown, as "title: caption".
  static std::string Alert() {
    std::vector<std::string> texts;
    // A std::function, so that the lambda can call itself. It takes an object's own text before
    // its children's, in child order, and the result below depends on that order: texts "C", "T",
    // "OK" give "T: C".
    std::function<void(platform::DisplayObject)> walk = [&](platform::DisplayObject o) {
      if (!o.Text().empty()) texts.push_back(o.Text());
      for (int i = 0; i < o.NumChildren(); ++i) walk(o.Child(i));
    };
    walk(ShownDialog());
    // The alert draws its caption, then its title, then "OK".
    return texts.size() < 2 ? "" : texts[1] + ": " + texts[0];
  }
  // A return counts only if it skips the push, which would put the opener on the stack a second
  // time, and hands back the parameters the opener was first given.
  bool WentBackToOpener() const {
    return !loads_.loads.empty() && loads_.Last().screen == "test.opener" && loads_.Last().options.skipPush &&
           loads_.Last().options.params == opener_;
  }

  Params opener_ = MakeParams({{"tab", 2}});
  Loads loads_;
};

TEST_F(Navigator, TheTaskCodeChoosesTheScreenAndWhatItIsGiven) {
  struct Case {
    std::string code;
    Value record;
    std::string reply;
    std::string screen;
    // clientId is the expected ClientID parameter, whose source depends on the code: the record
    // for BC (5001), the resident for ME (8), the reply's first field for CON (31), and for HI the
    // record 705010 turned into 5010. realClientId is the resident, from the reply's fourth field.
    // An empty type means that no Type may be passed.
    std::string clientId, realClientId, name, type;
  } cases[] = {
      {"BC", 5001, "¬Edith Carr¬Female¬7", "bowel", "5001", "7", "Edith Carr", ""},
      {"BE", 5001, "9¬Edith Carr¬Female¬7", "behaviour", "5001", "7", "Edith Carr", ""},
      {"ME", 5008, "¬Walter Pryce¬Male¬8", "mealType", "8", "8", "Walter Pryce", ""},
      {"ZR", 5003, "4¬Edith Carr¬Female¬7", "carePlan_riskAssessments_GenericEdit", "7", "7", "Edith Carr", "4"},
      {"MBX", 5009, "2¬Edith Carr¬Female¬7", "carePlan_Memories", "7", "7", "Edith Carr", "2"},
      {"CON", 5007, "31¬Margaret Osei¬Female¬9", "consent1", "31", "9", "Margaret Osei", ""},
      {"HI", 705010, "¬Walter Pryce¬Male¬8", "reviewHealthIssue", "5010", "8", "Walter Pryce", ""},
      {"CV", 77, "¬Walter Pryce¬Male¬8", "covid19", "77", "8", "Walter Pryce", ""},
      // Of two rows the last one counts.
      {"WE", 5010, "¬Edith Carr¬Female¬7|¬Margaret Osei¬Female¬9", "weight", "5010", "9", "Margaret Osei", ""},
  };
  // The recorder is not emptied between cases, so it is the change of screen name that shows a
  // case made its own load. Give a new case another screen than the one before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A task's resident is a real one: a pre-admission assessment still
    // open is left.
    State().AssessmentMode = 1;
    Reply(c.code, c.record, c.reply);
    ASSERT_FALSE(loads_.loads.empty());
    EXPECT_EQ(State().AssessmentMode.Text(), "0");
    EXPECT_EQ(loads_.Last().screen, c.screen);
    EXPECT_EQ(loads_.Last().options.effect, "slideLeft");
    EXPECT_FALSE(loads_.Last().options.skipPush);
    EXPECT_EQ(loads_.Param("ClientID").Text(), c.clientId);
    EXPECT_EQ(loads_.Param("RealClientID").Text(), c.realClientId);
    EXPECT_EQ(loads_.Param("ClientName").Text(), c.name);
    EXPECT_EQ(loads_.Param("Source").Text(), "Home");
    EXPECT_EQ(loads_.Param("UserType").Text(), "ServiceUser");
    EXPECT_EQ(loads_.Last().options.params->count("Type"), c.type.empty() ? 0u : 1u);
    EXPECT_EQ(loads_.Param("Type").Text(), c.type);
    // State() takes the resident, not the ClientID parameter: for CON that is 9, while the
    // parameter is 31.
    EXPECT_EQ(State().ClientID.Text(), c.realClientId);
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
  // The health issue's id is text, as that screen compares it.
  Reply("HI", 705010, "¬Walter Pryce¬Male¬8");
  EXPECT_TRUE(loads_.Param("ClientID").IsText());
}

// With an empty reply the resident 9 given by the opener fills both RealClientID and
// State().ClientID. ClientName is left out altogether, as there is no row to take it from.
TEST_F(Navigator, WithoutARowTheOpenersResidentIsUsed) {
  Reply("BC", 5001, "", 9);
  EXPECT_EQ(loads_.Last().screen, "bowel");
  EXPECT_EQ(loads_.Param("RealClientID").Text(), "9");
  EXPECT_EQ(loads_.Last().options.params->count("ClientName"), 0u);
  EXPECT_EQ(State().ClientID.Text(), "9");
}

// Among the replies tried, the third and fourth fields decide the form: both filled opens the
// single one, both empty the multi one. A resident without the third field, as in "12¬Odd Form¬¬7"
// in the next test, opens neither.
TEST_F(Navigator, CustomFormsChooseByKindAndLeaveTheResidentAlone) {
  Reply("XX", 5004, "12¬Single Form¬Female¬7");
  EXPECT_EQ(loads_.Last().screen, "customMonitoringSingle2");
  EXPECT_EQ(loads_.Param("MCID").Text(), "5004");
  EXPECT_EQ(loads_.Param("CustMonitoringID").Text(), "12");
  EXPECT_EQ(loads_.Param("ClientID").Text(), "7");
  EXPECT_EQ(loads_.Param("ClientName").Text(), "Single Form");
  EXPECT_EQ(loads_.Param("Source").Text(), "Normal");
  EXPECT_EQ(loads_.Param("TryItFirst").Text(), "0");
  // The same reply now opens another screen. The switch stays on for the multi form below, which
  // is not affected by it.
  State().Cloud_SCF_On = "1";
  Reply("XX", 5004, "12¬Single Form¬Female¬7");
  EXPECT_EQ(loads_.Last().screen, "cloud_SingleCustom_Template");
  Reply("XX", 5005, "13¬Multi Form¬¬");
  EXPECT_EQ(loads_.Last().screen, "customMonitoringMulti");
  // The exact count shows that none of the single form's resident or source parameters are passed
  // along.
  EXPECT_EQ(loads_.Last().options.params->size(), 2u);
  EXPECT_EQ(loads_.Param("CustMonitoringID").Text(), "13");
  EXPECT_EQ(State().ClientID.Text(), "3");
}

TEST_F(Navigator, NothingToOpenSaysSoAndGoesBackToTheOpener) {
  struct Case {
    std::string code;
    std::string reply;
    std::string alert;
  } cases[] = {
      {"BC", "User Not Active", "Account Not Active"},
      {"QQ", "¬Edith Carr¬Female¬7", "Task Not Available"},
      {"XX", "12¬Odd Form¬¬7", "Task Not Available"},
      {"XX", "", "Task Not Available"},
      // A page of the server's own, not a row of this home.
      {"BC", "<html><body>Server Error</body></html>", "Resident Not Found"},
      {"BC", "¬Edith Carr¬Female¬0", "Resident Not Found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code + " " + c.reply);
    // Emptied for each case so that the count of 1 below means the return to the opener was the
    // only load. HaltNav is set again for the same reason: each case has to release it itself.
    loads_.loads.clear();
    State().HaltNav = 1;
    Reply(c.code, 5001, c.reply);
    // Only the start is compared, because Alert() puts the title first and the caption after it.
    EXPECT_EQ(Alert().substr(0, c.alert.size()), c.alert);
    EXPECT_TRUE(WentBackToOpener());
    EXPECT_EQ(loads_.loads.size(), 1u);
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_EQ(State().ClientID.Text(), "3");
    ClearDialogs();
  }
}

TEST_F(Navigator, AScreenThisClientLacksIsNamedThenTheOpenerReturns) {
  loads_.missing = {"bowel"};
  Reply("BC", 5001, "¬Edith Carr¬Female¬7");
  ASSERT_EQ(loads_.loads.size(), 2u);
  EXPECT_EQ(loads_.loads[0].screen, "bowel");  // the load that says it is not there
  EXPECT_TRUE(WentBackToOpener());
  // Reply named resident 7, but with no screen to show them the choice is not kept.
  EXPECT_EQ(State().ClientID.Text(), "3");
  // Opened by a plain load, the navigator's own entry is dropped first.
  PushBackEntry("navigator", nullptr);
  Reply("BC", 5001, "¬Edith Carr¬Female¬7");
  EXPECT_TRUE(WentBackToOpener());
  EXPECT_EQ(GetCurrentScreen(), "test.opener");
}

TEST_F(Navigator, TheDirectCodesSendNothing) {
  platform::Lifetime owner;
  NavigatorStart(owner.guard(), {.recordId = 41, .taskCode = "OtherTask"}, loads_.Host());
  EXPECT_EQ(loads_.Last().screen, "taskAction");
  EXPECT_EQ(loads_.Param("taskid").Text(), "41");
  NavigatorStart(owner.guard(), {.recordId = 104, .taskCode = "COVID", .furtherDetail = "Helen Marsh"}, loads_.Host());
  EXPECT_EQ(loads_.Last().screen, "covid19");
  EXPECT_EQ(loads_.Param("StaffIndex").Text(), "104");
  EXPECT_EQ(loads_.Param("StaffName").Text(), "Helen Marsh");
  EXPECT_EQ(loads_.Param("UserType").Text(), "StaffMember");
  // Record 104 is a staff member here and goes to StaffIndex, so the resident is 0.
  EXPECT_EQ(loads_.Param("RealClientID").Text(), "0");
  EXPECT_EQ(LinkRequestsInFlight(), 0);
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(Navigator, BulkRecordingUndoesAnotherSitesIdentityEvenAfterTheResidentPickerWasClosed) {
  auto& s = State();
  s.StoredSiteGUID = "home-site";
  s.SiteGUID = "home-site";
  s.StaffIndex = 17;
  // The resident picker: a resident of another site is chosen...
  StoreExternalSiteUser();
  ResetExternalSiteUser();
  s.SiteGUID = "other-site";
  s.ExternalClient = true;
  // The own index 17 has to be saved before 42 replaces it; the other way round, 42 would be
  // stored and the check for 17 below would fail.
  s.StoredStaffIndex = s.StaffIndex;
  s.StaffIndex = 42;
  // ...then the picker is opened again and closed without a choice.
  StoreExternalSiteUser();
  RestoreExternalSiteUser();
  // Makes sure of the starting point: closing the picker without a choice leaves the other site's
  // identity in force, and that is what the reply has to undo.
  ASSERT_EQ(s.StaffIndex.Text(), "42");
  ASSERT_TRUE(s.ExternalClient.Truthy());
  PushBackEntry("test.picker", nullptr);

  Reply("PC", 5006, "¬Margaret Osei¬Female¬9");
  EXPECT_EQ(s.SiteGUID.Text(), "home-site");
  EXPECT_EQ(s.StaffIndex.Text(), "17");
  EXPECT_FALSE(s.ExternalClient.Truthy());
  EXPECT_EQ(GetCurrentScreen(), "test.opener");  // the picker's entry is gone
  EXPECT_EQ(loads_.Last().screen, "personal");
  EXPECT_EQ(loads_.Last().options.time, 800);
  EXPECT_EQ(loads_.Last().options.effect, "slideLeft");
  // No parameters go to this screen, so the resident is looked for in State() instead.
  EXPECT_FALSE(loads_.Last().options.params);
  EXPECT_EQ(s.ClientID.Text(), "9");
}

TEST_F(Navigator, BulkRecordingOnTheHomeSiteKeepsTheStack) {
  Reply("SC", 5006, "");
  EXPECT_EQ(loads_.Last().screen, "sleep");
  EXPECT_EQ(GetCurrentScreen(), "test.opener");
  EXPECT_EQ(State().ClientID.Text(), "3");  // no resident named: none chosen
}

// A stand-in for a screen that opens the navigator.
class Opener : public platform::Scene {
  // Runs before the scene appears, on the first opening and again on the return, and releases
  // HaltNav.
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Will) State().HaltNav = Value();
  }
};
platform::SceneRegistrar<Opener> opener("test.navigatorOpener");

TEST(NavigatorScene, AsksTheHomeThenNamesTheScreenItCannotOpenAndReturns) {
  // The test relies on surveyHome2 being absent, so it is skipped once that screen is registered.
  if (platform::IsSceneRegistered("surveyHome2")) GTEST_SKIP() << "this build has every screen a task can name";
  driver::Driver drive;
  drive.Pair();
  std::vector<platform::HttpRequest> sent;
  platform::SetHttpObserver([&](const platform::HttpRequest& r) { sent.push_back(r); });
  PushBackEntry("splash", nullptr);
  Params table = MakeParams({{"tab", 2}});
  drive.Open("test.navigatorOpener", table);
  // A kind of record whose screen this build does not have yet.
  platform::GotoScene("navigator", {.params = MakeParams({{"paramData1", 5012}, {"paramData2", "QS"}})});
  drive.Settle();
  // The observer holds a reference to the local sent, so it must be removed before the test ends.
  platform::SetHttpObserver(nullptr);
  ASSERT_EQ(sent.size(), 1u);
  // The record and the code become Param1 and Param2; Param3 is empty because no third value was
  // given to the scene.
  EXPECT_NE(sent[0].url.find("&Command=NavigatorLookup&Param1=5012&Param2=QS&Param3=&"), std::string::npos);
  EXPECT_TRUE(drive.Sees("This screen (surveyHome2) is not available on this device."));
  EXPECT_EQ(drive.Scene(), "test.navigatorOpener");
  EXPECT_EQ(platform::CurrentScene()->Parameters(), table);
  EXPECT_EQ(State().ClientID.Text(), "0");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  ClearDialogs();
  platform::ResetScenes();
}

}  // namespace
}  // namespace core
