#include "platform/device.h"
#include "platform/widgets.h"
#include "tests/platform/fixture.h"

namespace platform {
namespace {

using ButtonWidgets = StageTest;

TEST_F(ButtonWidgets, ADisabledButtonLetsTouchesThroughAndAFingerThatSlidesOffDoesNotRelease) {
  int releases = 0, beneath = 0;
  DisplayObject under = NewRect(100, 100, 200, 200);
  under.OnTouch([&](const TouchEvent& e) { return beneath += e.phase == TouchPhase::Began, true; });
  Button button(
      {.left = 50, .top = 50, .width = 100, .height = 100, .onRelease = [&](const TouchEvent&) { ++releases; }});
  DispatchTouch(TouchPhase::Began, 1, 100, 100);
  DispatchTouch(TouchPhase::Moved, 1, 300, 300);
  DispatchTouch(TouchPhase::Ended, 1, 300, 300);
  EXPECT_EQ(releases, 0);
  button.SetEnabled(false);
  Tap(100, 100);
  EXPECT_EQ(releases, 0);
  EXPECT_EQ(beneath, 1);
}

TEST_F(ButtonWidgets, RadioSwitchesOfOneGroupExcludeEachOther) {
  DisplayObject group = NewGroup();
  std::vector<bool> changes;
  std::vector<Switch> radios;
  for (int i = 0; i < 3; ++i) {
    radios.emplace_back(SwitchOptions{
        .left = 100.0 * i, .top = 0, .style = SwitchStyle::Radio, .initialState = i == 0, .onChange = [&](bool on) {
          changes.push_back(on);
        }});
    group.Insert(radios.back().View());
  }
  Switch elsewhere({.left = 0, .top = 100, .style = SwitchStyle::Radio, .initialState = true});
  Tap(114, 14);
  EXPECT_FALSE(radios[0].IsOn());
  EXPECT_TRUE(radios[1].IsOn());
  EXPECT_TRUE(elsewhere.IsOn());
  Tap(114, 14);  // on already: stays on, no change
  EXPECT_TRUE(radios[1].IsOn());
  EXPECT_EQ(changes, std::vector<bool>{true});

  Switch box({.left = 0, .top = 200, .style = SwitchStyle::Checkbox});
  Tap(14, 214);
  Tap(14, 214);
  EXPECT_FALSE(box.IsOn());
}

// A dialog's button that takes a touch and closes the dialog on its end: the
// switch that lay beneath it must not take the same touch as a tap, or the
// answer to a question would also tick the row under it.
TEST_F(ButtonWidgets, ATouchThatAnObjectAboveTookIsNoTapForASwitchBeneath) {
  Switch tick({.left = 0, .top = 0, .style = SwitchStyle::Checkbox});
  DisplayObject dialogButton = NewRect(50, 50, 200, 200);
  dialogButton.OnTouch([&](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) dialogButton.Remove();
    return true;
  });
  Tap(14, 14);
  EXPECT_FALSE(tick.IsOn());
  Tap(14, 14);  // nothing above it now: the switch takes the tap
  EXPECT_TRUE(tick.IsOn());
}

TEST_F(ButtonWidgets, AToastShowsAboveEverythingFadesAndIsReplacedByTheNext) {
  ShowToast("Saved", 1000);
  ShowToast("Sent", 1000);
  DisplayObject root = StageRoot();
  DisplayObject toast = root.Child(root.NumChildren() - 1);
  ASSERT_EQ(toast.Name(), "toast");
  int toasts = 0;
  for (int i = 0; i < root.NumChildren(); ++i) toasts += root.Child(i).Name() == "toast";
  EXPECT_EQ(toasts, 1);
  EXPECT_EQ(toast.Child(1).Text(), "Sent");
  EXPECT_NEAR(toast.ContentBounds().xMin + toast.ContentBounds().xMax, kCanvasWidth, 1);
  EXPECT_GT(toast.ContentBounds().yMin, kCanvasHeight / 2);
  EXPECT_EQ(PendingOneShots(), 0);
  AdvanceClock(900);
  EXPECT_TRUE(toast.Exists());
  AdvanceClock(1000);
  EXPECT_FALSE(toast.Exists());
}

}  // namespace
}  // namespace platform
