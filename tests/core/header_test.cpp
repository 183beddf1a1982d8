/*
 * Builds standard headers and checks which buttons they carry and when they let a navigation go
 * ahead. A header may bring a leave check, which CheckAndDoNavigation consults before it runs the
 * action it was given. The check belongs to its header: it must survive an overlay with a header
 * of its own, yet end when its own header is removed. The session state is shared, so it is reset
 * before every test and again between blocking conditions.
 */
#include "core/toolkit/header.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

// An overlay that builds a header of its own, without a leave check.
class PlainOverlay : public platform::Scene {
  void Create(const Params&) override { View().Insert(CreateStandardHeader({.heading = "Overlay", .hideBack = true})); }
};
// Registration under this name is what lets OverlayShow find the scene.
platform::SceneRegistrar<PlainOverlay> overlay("test.headerOverlay");

class Header : public platform::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    State().InitVariables();
  }
};

TEST_F(Header, ButtonSetsChooseTheButtons) {
  struct Case {
    std::optional<int> code;
    std::vector<std::string> ids;
  } cases[] = {
      {std::nullopt, {"btnhelp"}},
      {1, {"btnhelp", "btn1", "btn3"}},
      {20, {"btn1", "btn3"}},
      {9, {"btnhelp", "btn9", "btn2", "btn3"}},
      {0, {}},
      {777, {}},
  };
  for (const auto& c : cases) {
    platform::DisplayObject header = CreateStandardHeader({.buttonSet = c.code, .staffName = "Sam Carer"});
    std::vector<std::string> ids;
    std::function<void(platform::DisplayObject)> walk = [&](platform::DisplayObject o) {
      // rfind with position 0 is a prefix test. A parent is visited before its children, in child
      // order, so the expected lists depend on the order of insertion too.
      if (o.Name().rfind("btn", 0) == 0) ids.push_back(o.Name());
      for (int i = 0; i < o.NumChildren(); ++i) walk(o.Child(i));
    };
    walk(header);
    // No code at all still gives the help button, while 0 and the unknown 777 give none. In a
    // failure message -1 stands for no code.
    EXPECT_EQ(ids, c.ids) << (c.code ? *c.code : -1);
    header.Remove();
  }
}

TEST_F(Header, TheLeaveCheckComesBackWhenAnOverlayEnds) {
  int asked = 0;
  platform::DisplayObject header =
      CreateStandardHeader({.buttonSet = 1, .staffName = "Sam Carer", .leaveCheck = [&](std::function<void()>) {
                              ++asked;  // declines: pending records stay
                            }});
  OverlayShow("test.headerOverlay", "fade");
  platform::AdvanceClock(300);
  platform::HideOverlay(platform::Effect::None, 0);
  // This flag blocks navigation by itself; left set, it would keep the leave check from being
  // reached.
  State().OverlayShow = false;
  bool left = false;
  CheckAndDoNavigation({.phase = platform::TouchPhase::Ended}, [&] { left = true; });
  EXPECT_EQ(asked, 1);
  // The check receives the way onward as a function and did not call it, so the action stays
  // undone.
  EXPECT_FALSE(left);
}

TEST_F(Header, ALeaveCheckEndsWithItsHeader) {
  // A screen's check holds the screen; once its header has gone with it, a
  // way back drawn by a screen without the standard header must not call it.
  auto asked = std::make_shared<int>(0);
  {
    platform::DisplayObject header = CreateStandardHeader(
        {.buttonSet = 1, .staffName = "Sam Carer", .leaveCheck = [asked](std::function<void()>) { ++*asked; }});
    bool left = false;
    CheckAndDoNavigation({.phase = platform::TouchPhase::Ended}, [&] { left = true; });
    EXPECT_EQ(*asked, 1);
    EXPECT_FALSE(left);
    header.Remove();  // as its screen's view goes when the screen ends
  }
  bool left = false;
  CheckAndDoNavigation({.phase = platform::TouchPhase::Ended}, [&] { left = true; });
  EXPECT_EQ(*asked, 1);
  EXPECT_TRUE(left);
}

TEST_F(Header, NavigationWaitsForRequestsOverlaysAndLoads) {
  CreateStandardHeader({.heading = "No check"}).Remove();
  int done = 0;
  // Resetting on each pass leaves exactly one flag set, so each has to block alone.
  for (auto block : {&SessionState::NetworkCallOn, &SessionState::OverlayShow, &SessionState::HaltNav}) {
    State().InitVariables();
    State().*block = 1;
    CheckAndDoNavigation({.phase = platform::TouchPhase::Ended}, [&] { ++done; });
  }
  State().InitVariables();
  // The state is clear here, so it is the phase that stops this call; the same call with Ended
  // goes through.
  CheckAndDoNavigation({.phase = platform::TouchPhase::Began}, [&] { ++done; });
  EXPECT_EQ(done, 0);
  CheckAndDoNavigation({.phase = platform::TouchPhase::Ended}, [&] { ++done; });
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace core
