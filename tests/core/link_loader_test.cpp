// The deep-link loader against the demo home: each destination with its
// parameters, the last line of the file, and every way a link can fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "tests/support/driver.h"

namespace core {
namespace {

// Stands in for a destination: remembers what it was opened with.
struct Opened {
  std::string scene;
  Params params;
};
Opened& LastOpened() {
  static Opened opened;
  return opened;
}
class StandIn : public platform::Scene {
  // Drops every other kept scene, the loader included, so that only the destination remains.
  void Create(const Params&) override {
    for (const auto& name : platform::KeptScenes())
      if (name != Name()) platform::RemoveScene(name);
  }
  void Show(platform::Phase phase) override {
    // Show is called for more than one phase; recording waits for Did, when the screen has fully
    // arrived.
    if (phase != platform::Phase::Did) return;
    LastOpened() = {Name(), Parameters()};
    State().HaltNav = Value();
  }
};

// These are scene names, not the location names of a link: customMonitoringSimpleSingle, for
// example, opens cloud_SingleCustom_Template.
const std::vector<std::string> kDestinations = {
    "customMonitoringMulti",       "PreAssessment_Home", "recordCarePlanCommon2", "customMonitoringSingle",
    "cloud_SingleCustom_Template", "surveyHome2",        "residentSelectImages2"};

class LinkLoader : public ::testing::Test {
 protected:
  // One driver serves the whole suite and is deleted after its last test. Tests therefore share
  // it, and StartTest in SetUp begins each of them afresh.
  static void SetUpTestSuite() { drive_ = new driver::Driver(); }
  static void TearDownTestSuite() { delete drive_; }
  void SetUp() override {
    drive_->StartTest();
    LastOpened() = {};
  }
  void TearDown() override {
    // Only names that were stood in are unregistered, so a real screen keeps its registration.
    // Scripts and WorkingOffline are reset as well, because they would otherwise carry over into
    // the next test.
    for (const auto& name : StoodIn()) platform::UnregisterScene(name);
    StoodIn().clear();
    drive_->Home()->ClearScripts();
    State().WorkingOffline = 0;
  }
  // Destinations that this build has keep their own screens, which are
  // read by what they were opened with.
  static std::vector<std::string>& StoodIn() {
    static std::vector<std::string> names;
    return names;
  }
  static void StandInForDestinations() {
    for (const auto& name : kDestinations) {
      // Skips screens that are already registered, which also makes a second call harmless.
      if (platform::IsSceneRegistered(name)) continue;
      platform::RegisterScene(name, [] { return std::make_unique<StandIn>(); });
      StoodIn().push_back(name);
    }
  }
  // Writes the link file and opens the loader on it. LastOpened must be empty beforehand: a
  // leftover record would be taken for this link's result.
  void Follow(const std::string& file) {
    platform::WriteFile("loader.txt", platform::Folder::Documents, file);
    drive_->Open("loader");
    // A real screen does not fill the record, so its name and parameters are read from the driver
    // and the session. If the loader is still the current scene, no destination was reached and
    // the record stays empty, which the failure tests rely on.
    if (LastOpened().scene.empty() && drive_->Scene() != "loader") LastOpened() = {drive_->Scene(), State().Params};
  }
  // Compares as text, so a parameter may hold the number 14 or the string "14".
  std::string Param(const std::string& key) { return platform::Field(LastOpened().params, key).Text(); }

  static driver::Driver* drive_;
};
driver::Driver* LinkLoader::drive_ = nullptr;

TEST_F(LinkLoader, EachLocationOpensItsScreenWithItsParameters) {
  StandInForDestinations();
  struct Case {
    std::string line, scene;
    std::vector<std::pair<std::string, std::string>> params;
  };
  // A line reads location;staff;arguments. In customMonitoringSingle;102;14;7;3 the arguments
  // become CustMonitoringID 14, ClientID 7 and MCID 3. The _Live location opens the same scene as
  // its plain form but turns TryItFirst and NoBack from 1 to 0.
  const std::vector<Case> cases = {
      {"customMonitoringMulti;101;14;;",
       "customMonitoringMulti",
       {{"CustMonitoringID", "14"}, {"TryItFirst", "1"}, {"NoBack", "1"}}},
      {"PreAssessment_Home;104", "PreAssessment_Home", {{"NoBack", "1"}}},
      {"recordCarePlanCommon2;104", "recordCarePlanCommon2", {{"testMode", "1"}, {"NoBack", "1"}}},
      {"customMonitoringSingle;102;14;7;3",
       "customMonitoringSingle",
       {{"CustMonitoringID", "14"}, {"ClientID", "7"}, {"MCID", "3"}, {"TryItFirst", "1"}, {"NoBack", "1"}}},
      {"customMonitoringSimpleSingle;102;14;7;3",
       "cloud_SingleCustom_Template",
       {{"CustMonitoringID", "14"}, {"ClientID", "7"}, {"MCID", "3"}, {"TryItFirst", "1"}, {"NoBack", "1"}}},
      {"customMonitoringSimpleSingle_Live;102;14;7;3",
       "cloud_SingleCustom_Template",
       {{"CustMonitoringID", "14"}, {"ClientID", "7"}, {"MCID", "3"}, {"TryItFirst", "0"}, {"NoBack", "0"}}},
      {"SurveyTest;101;6",
       "residentSelectImages2",
       {{"MonType", "SV"}, {"MonDescription", "TW Survey"}, {"LoadedSurveyID", "6"}}},
      // Two rows match the survey link: the last one counts.
      {"Survey;101;41;SV",
       "surveyHome2",
       {{"ClientID", "7"},
        {"RealClientID", "7"},
        {"Type", "7"},
        {"ClientName", "Edith Carr"},
        {"ClientSex", "Female"},
        {"Source", "Normal"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LastOpened() = {};
    Follow(c.line + "\n");
    EXPECT_EQ(LastOpened().scene, c.scene);
    for (const auto& [key, value] : c.params) EXPECT_EQ(Param(key), value) << key;
    // The count must match too, so a parameter that the table does not list fails the case.
    EXPECT_EQ(LastOpened().params ? LastOpened().params->size() : 0u, c.params.size());
    // The file is used up by the link; if it stayed, the next start of the loader would follow it
    // again.
    EXPECT_FALSE(platform::FileExists("loader.txt", platform::Folder::Documents));
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
  // Of all the lines followed above, only the Survey one asks the home for a lookup, passing its
  // third and fourth fields, 41 and SV.
  auto lookups = drive_->Home()->RequestsFor("NavigatorLookup");
  ASSERT_EQ(lookups.size(), 1u);
  EXPECT_EQ(lookups[0].Param(1), "41");
  EXPECT_EQ(lookups[0].Param(2), "SV");
}

// The first line names staff 101 and the last 104. Exactly one sign-in, for 104, shows that the
// earlier line is not acted on, and the closing line break does not count as an empty last line.
TEST_F(LinkLoader, TheLastLineSignsItsStaffMemberIn) {
  StandInForDestinations();
  Follow("customMonitoringMulti;101;14;;\nPreAssessment_Home;104;;;\n");
  EXPECT_EQ(LastOpened().scene, "PreAssessment_Home");
  auto signIns = drive_->Home()->RequestsFor("LoginViaIDSkipMessages");
  ASSERT_EQ(signIns.size(), 1u);
  EXPECT_EQ(signIns[0].Param(1), "104");
  auto& s = State();
  EXPECT_EQ(s.StaffIndex.Text(), "104");
  EXPECT_EQ(s.StaffName.Text(), "Helen Marsh");
  EXPECT_EQ(s.AdminFlag.Text(), "1");
  EXPECT_EQ(s.SeniorFlag.Text(), "1");
  EXPECT_EQ(s.CompanyName.Text(), "Hollybrook House");
  EXPECT_EQ(s.KitchenFlag.Text(), "0");
  EXPECT_TRUE(Is(s.BasicCareFlag, 1));
}

TEST_F(LinkLoader, AScreenThisDeviceLacksIsAttemptedThenTheSplashOpens) {
  // The web edition's forms need the web view: a build without it lacks the
  // screen that this link names.
  if (platform::IsSceneRegistered("cloud_SingleCustom_Template"))
    GTEST_SKIP() << "this build has every screen that a link can name";
  // The destinations are deliberately not stood in for here, since that would register the very
  // scene that has to be absent.
  platform::WriteFile("loader.txt", platform::Folder::Documents, "customMonitoringSimpleSingle;104;14;7;3\n");
  drive_->Open("loader");
  EXPECT_TRUE(drive_->Sees("Screen Not Available"));
  EXPECT_TRUE(drive_->Sees("This screen (cloud_SingleCustom_Template) is not available on this device."));
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Tap("OK"));
  drive_->Wait(500);
  EXPECT_EQ(drive_->Scene(), "splash");
}

// An empty reply leaves the demo home to answer the sign-in itself; otherwise the text is
// scripted. An answer that begins with OK is not enough: a staff field that is no number, or is 0,
// still counts as a failed sign-in.
TEST_F(LinkLoader, AFailedLinkSaysWhyAndStartsAgainAtTheSplash) {
  StandInForDestinations();
  struct Case {
    std::string line, reply, title;
  };
  const std::vector<Case> cases = {
      {"PreAssessment_Home;106", "", "Account Not Active"},
      {"PreAssessment_Home;999", "", "Sign In Failed"},
      {"PreAssessment_Home;abc", "", "Sign In Failed"},
      {"PreAssessment_Home;104", "OK;<html>Server Error</html>", "Sign In Failed"},
      {"PreAssessment_Home;104", "OK;0;Nobody", "Sign In Failed"},
      {"NoSuchScreen;104", "", "Link Not Recognised"},
      {"Survey;101;99;SV", "", "Resident Not Found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + " / " + c.reply);
    drive_->Pair();  // the splash screen of the case before reset the device's state
    // Without this the reply "OK;0;Nobody" would still answer the sign-in of the NoSuchScreen
    // case, which would then fail with the wrong title.
    drive_->Home()->ClearScripts();
    if (!c.reply.empty()) drive_->Home()->Script("LoginViaIDSkipMessages", {.text = c.reply});
    // Several cases in a row expect "Sign In Failed", so a dialog left from the case before could
    // satisfy the check by itself.
    ClearDialogs();
    Follow(c.line + "\n");
    EXPECT_EQ(LastOpened().scene, "");
    EXPECT_TRUE(drive_->Sees(c.title));
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_FALSE(platform::FileExists("loader.txt", platform::Folder::Documents));
    if (c.title != "Link Not Recognised" && c.title != "Resident Not Found") {
      EXPECT_TRUE(Is(State().StaffIndex, 0)) << "nobody is signed in";
    }
    ASSERT_TRUE(drive_->Tap("OK"));
    EXPECT_EQ(drive_->Scene(), "splash");
  }
  // Here the sign-in works and the lookup is refused, so the refusal comes one request later.
  // NetworkCallOn has to be off again by then as well.
  drive_->Pair();
  drive_->Home()->ClearScripts();
  drive_->Home()->Script("NavigatorLookup", {.text = "User Not Active"});
  Follow("Survey;101;41;SV\n");
  EXPECT_TRUE(
      drive_->Sees("Your account is not active.  Please check with your administrator with regards access "
                   "through the Tendwick Portal."));
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  ASSERT_TRUE(drive_->Tap("OK"));
  EXPECT_EQ(drive_->Scene(), "splash");
}

// Offline, the link fails before any request is sent, with the same dialog as a refused sign-in.
TEST_F(LinkLoader, OfflineTheLinkSignsNobodyIn) {
  StandInForDestinations();
  State().WorkingOffline = 1;
  Follow("PreAssessment_Home;104\n");
  EXPECT_EQ(drive_->Home()->Requests().size(), 0u);
  EXPECT_TRUE(drive_->Sees("Sign In Failed"));
  EXPECT_EQ(LastOpened().scene, "");
  EXPECT_TRUE(Is(State().StaffIndex, 0));
}

TEST_F(LinkLoader, WithoutAFileTheHomeScreenIsOpened) {
  StandInForDestinations();
  platform::RegisterScene("test.linkHome", [] { return std::make_unique<StandIn>(); });
  State().HomePage = "test.linkHome";
  // Makes sure that no link is waiting, so the loader has to fall back to HomePage.
  platform::RemoveFile("loader.txt", platform::Folder::Documents);
  drive_->Open("loader");
  EXPECT_EQ(LastOpened().scene, "test.linkHome");
  EXPECT_TRUE(drive_->Home()->Requests().empty());
  // This name was registered by hand and is not in StoodIn, so TearDown would not remove it.
  platform::UnregisterScene("test.linkHome");
}

}  // namespace
}  // namespace core
