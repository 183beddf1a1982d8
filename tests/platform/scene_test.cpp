/*
 * Drives scene changes, overlays, named events and a hosted scene on the test stage, and compares
 * the callbacks they cause with an expected sequence. One recording scene, registered under four
 * names, appends each callback to a shared journal with its own name in front, so a single list
 * shows the order across scenes. The fixture empties the journal before each test, but the
 * registrations last for the whole run, so a test that registers a name takes it away again.
 */
#include "platform/scene.h"

#include "tests/platform/fixture.h"

namespace platform {
namespace {

std::vector<std::string> journal;

class Recorder : public Scene {
 public:
  void Create(const Params& p) override {
    // A missing n reads as empty text: a scene made without parameters logs "create:" with nothing
    // after the colon, one given n = 1 logs "create:1".
    journal.push_back(Name() + ":create:" + Field(p, "n").Text());
    DisplayObject r = NewRect(512, 384, 1024, 768);
    View().Insert(r);
    // A timer that outlives the scene must never fire.
    After(guard(), 10000, [] { journal.push_back("late timer"); });
  }
  void Show(Phase phase) override { journal.push_back(Name() + (phase == Phase::Will ? ":willShow" : ":didShow")); }
  void Hide(Phase phase) override { journal.push_back(Name() + (phase == Phase::Will ? ":willHide" : ":didHide")); }
  void Destroy() override { journal.push_back(Name() + ":destroy"); }
  void OverlayEnded(const std::string& o) override { journal.push_back(Name() + ":ended:" + o); }
  void Event(const std::string& name, const Params&) override { journal.push_back(Name() + ":event:" + name); }
};

SceneRegistrar<Recorder> a("test.sceneA"), b("test.sceneB"), o1("test.overlay1"), o2("test.overlay2");

class Scenes : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    journal.clear();
  }
};

TEST_F(Scenes, GotoRunsTheHandlersInOrderAndEffectsOnTheClock) {
  ASSERT_TRUE(GotoScene("test.sceneA", {.effect = Effect::None, .params = MakeParams({{"n", 1}})}));
  ASSERT_TRUE(GotoScene("test.sceneB", {.effect = Effect::SlideLeft, .time = 400}));
  // The name changes at once, before the 400 ms slide has run; the 500 ms step then passes its
  // end, so both did phases are logged.
  EXPECT_EQ(CurrentSceneName(), "test.sceneB");
  AdvanceClock(500);
  EXPECT_EQ(journal, (std::vector<std::string>{"test.sceneA:create:1", "test.sceneA:willShow", "test.sceneA:didShow",
                                               "test.sceneB:create:", "test.sceneA:willHide", "test.sceneB:willShow",
                                               "test.sceneA:didHide", "test.sceneB:didShow"}));
  // Leaving sceneA only hid it; its destroy is logged when this call drops it.
  RemoveHiddenScenes();
  EXPECT_EQ(KeptScenes(), std::vector<std::string>{"test.sceneB"});
  EXPECT_EQ(journal.back(), "test.sceneA:destroy");
  // Both scenes set a 10000 ms timer when created, so this step passes both due times; a second
  // entry would mean that sceneA's timer had outlived its guard.
  AdvanceClock(20000);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "late timer"), 1);  // sceneB's, still alive
}

TEST_F(Scenes, AnUnregisteredNameChangesNothing) {
  GotoScene("test.sceneA", {.effect = Effect::None});
  EXPECT_FALSE(GotoScene("noSuchScreen"));
  EXPECT_FALSE(ShowOverlay("noSuchOverlay"));
  EXPECT_EQ(CurrentSceneName(), "test.sceneA");
  EXPECT_EQ(OverlayName(), "");
}

// A stand-in covers a real screen for a while; taking it away brings the
// real one back rather than leaving the name unregistered.
TEST_F(Scenes, AStandInCoversARegistrationUntilItIsTakenAway) {
  class StandIn : public Scene {
    void Create(const Params&) override { journal.push_back("stand-in"); }
  };
  RegisterScene("test.sceneA", [] { return std::make_unique<StandIn>(); });
  GotoScene("test.sceneA", {.effect = Effect::None});
  UnregisterScene("test.sceneA");
  GotoScene("test.sceneB", {.effect = Effect::None});
  RemoveHiddenScenes();
  GotoScene("test.sceneA", {.effect = Effect::None});
  EXPECT_EQ(journal.front(), "stand-in");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "test.sceneA:create:"), journal.end());
  RegisterScene("test.only", [] { return std::make_unique<StandIn>(); });
  UnregisterScene("test.only");
  EXPECT_FALSE(IsSceneRegistered("test.only"));
}

TEST_F(Scenes, OverlaysAreModalReplaceEachOtherAndReportTheirEnd) {
  GotoScene("test.sceneA", {.effect = Effect::None});
  int beneath = 0;
  DisplayObject button = NewRect(100, 100, 50, 50);
  CurrentScene()->View().Insert(button);
  button.OnTap([&](const TouchEvent&) { return ++beneath, true; });
  ShowOverlay("test.overlay1", {.effect = Effect::None});
  // The overlay's own content is elsewhere; the blocker swallows the tap.
  Tap(100, 100);
  EXPECT_EQ(beneath, 0);
  ShowOverlay("test.overlay2", {.effect = Effect::Fade, .time = 200});
  EXPECT_EQ(OverlayName(), "test.overlay2");
  // Hidden before any of its 200 ms entry fade has run; 300 ms then outlasts the 250 ms exit, and
  // the button can be tapped again.
  HideOverlay(Effect::Fade, 250);
  AdvanceClock(300);
  Tap(100, 100);
  EXPECT_EQ(beneath, 1);
  std::vector<std::string> ended;
  for (auto& j : journal)
    if (j.find(":ended:") != std::string::npos) ended.push_back(j);
  // Nothing hid overlay1: showing overlay2 ended it, so the scene beneath hears of two ends, in
  // order.
  EXPECT_EQ(ended, (std::vector<std::string>{"test.sceneA:ended:test.overlay1", "test.sceneA:ended:test.overlay2"}));
}

TEST_F(Scenes, NamedEventsReachTheCurrentScene) {
  GotoScene("test.sceneB", {.effect = Effect::None});
  DispatchSceneEvent("addRecord");
  EXPECT_EQ(journal.back(), "test.sceneB:event:addRecord");
}

TEST_F(Scenes, AHostCanRunASceneInsideAGroupOfItsOwn) {
  GotoScene("test.sceneA", {.effect = Effect::None});
  auto inner = MakeScene("test.sceneB");
  ASSERT_TRUE(inner);
  DisplayObject group = NewGroup();
  CurrentScene()->View().Insert(group);
  // Attach comes before Create, which logs the scene's name, inserts into its view and reads n
  // from its parameters.
  inner->Attach("test.sceneB", group, MakeParams({{"n", 7}}));
  inner->Create(inner->Parameters());
  EXPECT_EQ(journal.back(), "test.sceneB:create:7");
  EXPECT_EQ(CurrentSceneName(), "test.sceneA");  // the form is never the current scene
}

}  // namespace
}  // namespace platform
