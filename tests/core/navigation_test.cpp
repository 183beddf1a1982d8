/*
 * Loads small registered scenes by name and checks how the back stack, the load guard and the
 * scene on show move together. The stack and the flags live in the global session state, so every
 * test starts by resetting it and pushing one base entry. Refused loads, going back, the password
 * gate and the swap of site details are each judged by the state they leave behind.
 */
#include "core/navigation/navigation.h"

#include <gtest/gtest.h>

#include "core/toolkit/alerts.h"
#include "platform/scene.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

// A screen that clears the load guard once it has built itself.
class Plain : public platform::Scene {
  // While HaltNav is set, further loads are dropped. A scene that never cleared it would block all
  // navigation after its first showing.
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Will) State().HaltNav = platform::Value();
  }
};
// One class serves under three names, since these tests tell screens apart by registered name
// alone.
platform::SceneRegistrar<Plain> a("test.navA"), b("test.navB"), c("test.navC");

class Navigation : public platform::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    State().InitVariables();
    ClearDialogs();
    // Gives the stack a bottom entry, so the first screen a test loads has something to go back
    // to.
    PushBackEntry("splash", nullptr);
  }
  void TearDown() override {
    ClearDialogs();
    StageTest::TearDown();
  }
  static std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const auto& e : State().BackStructure) names.push_back(e.ScreenName);
    return names;
  }
};

TEST_F(Navigation, ASecondLoadBeforeTheFirstIsReadyIsDropped) {
  State().HaltNav = 1;  // a screen is still loading
  LoadScreen("test.navA");
  EXPECT_EQ(Stack(), std::vector<std::string>{"splash"});
  State().HaltNav = platform::Value();
  State().RefList = "3,";
  LoadScreen("test.navA");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"splash", "test.navA"}));
  // A load that goes through also empties RefList.
  EXPECT_EQ(State().RefList.Text(), "");
  EXPECT_EQ(platform::CurrentSceneName(), "test.navA");
}

TEST_F(Navigation, GoBackReopensWithTheSameTable) {
  Params p = platform::MakeParams({{"ClientID", 7}});
  LoadScreen("test.navA", {.params = p});
  LoadScreen("test.navB");
  // With skipPush the scene shows but gets no entry, so the current screen by the stack is still
  // test.navB, and going back leads to test.navA.
  LoadScreen("test.navC", {.skipPush = true});
  EXPECT_EQ(Stack(), (std::vector<std::string>{"splash", "test.navA", "test.navB"}));
  EXPECT_EQ(GetCurrentScreen(), "test.navB");
  EXPECT_EQ(GetPreviousScreen(), "test.navA");
  // A running request blocks going back; the same call succeeds once the flag is cleared.
  State().NetworkCallOn = true;
  EXPECT_FALSE(GoBack());
  State().NetworkCallOn = false;
  EXPECT_TRUE(GoBack());
  EXPECT_EQ(platform::CurrentSceneName(), "test.navA");
  EXPECT_EQ(platform::CurrentScene()->Parameters(), p);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"splash", "test.navA"}));
}

TEST_F(Navigation, LoadingTheScreenShowingLeavesNavigationFree) {
  LoadScreen("test.navA");
  LoadScreen("test.navA");
  // Loading the screen already on show must not leave the guard set, or the next load would be
  // dropped.
  EXPECT_FALSE(State().HaltNav.Truthy());
  LoadScreen("test.navB");
  EXPECT_EQ(platform::CurrentSceneName(), "test.navB");
}

TEST_F(Navigation, AStackOfOneGivesNoCurrentScreenAndNoWayBack) {
  // The one entry is splash, yet no current screen is reported: that takes at least two entries.
  EXPECT_EQ(GetCurrentScreen(), "");
  EXPECT_EQ(GetPreviousScreen(), "");
  EXPECT_FALSE(GoBack());
  ClearBackHistory("home2");
  EXPECT_EQ(Stack(), std::vector<std::string>{"home2"});
}

TEST_F(Navigation, AnUnknownScreenGivesAnAlertAndLeavesNoTrace) {
  LoadScreen("test.navA");
  // A failed load has to leave the scene, the stack and the guard as they were, or the user would
  // be stuck after the alert.
  LoadScreen("screenTheServerMadeUp");
  EXPECT_EQ(platform::CurrentSceneName(), "test.navA");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"splash", "test.navA"}));
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_TRUE(ShownDialog());
  OverlayShow("noSuchOverlay");
  EXPECT_FALSE(State().OverlayShow.Truthy());
}

TEST_F(Navigation, ThePasswordGatePushesNothingForItself) {
  bool real = platform::IsSceneRegistered("passwordCheck");
  if (!real) platform::RegisterScene("passwordCheck", [] { return std::make_unique<Plain>(); });
  LoadScreenPassword("adminMenu");
  EXPECT_EQ(Stack(), std::vector<std::string>{"splash"});
  EXPECT_EQ(platform::CurrentSceneName(), "passwordCheck");
  // The gate receives its destination as a parameter; neither it nor the destination is on the
  // stack yet.
  EXPECT_EQ(platform::Field(platform::CurrentScene()->Parameters(), "Location").Text(), "adminMenu");
  platform::ResetScenes();
  if (!real) platform::UnregisterScene("passwordCheck");
}

TEST_F(Navigation, ExternalSiteSwapRoundTrips) {
  auto& s = State();
  s.StoredSiteGUID = "home-guid";
  s.SiteGUID = "other-guid";
  s.StaffIndex = 5;
  s.ExternalClient = true;
  // Storing keeps the visiting details aside and puts the home site in their place; restoring
  // brings them back.
  StoreExternalSiteUser();
  EXPECT_EQ(s.SiteGUID.Text(), "home-guid");
  RestoreExternalSiteUser();
  EXPECT_EQ(s.SiteGUID.Text(), "other-guid");
  EXPECT_EQ(s.StaffIndex.Number(), 5);
  EXPECT_TRUE(s.ExternalClient.Truthy());
  ResetExternalSiteUser();
  EXPECT_EQ(s.SiteGUID.Text(), "home-guid");
  s.StaffIndex = 8;
  // The reset also dropped the kept details, so StaffIndex stays 8 and does not return to 5.
  RestoreExternalSiteUser();  // nothing kept: no change
  EXPECT_EQ(s.StaffIndex.Number(), 8);
}

}  // namespace
}  // namespace core
