/*
 * Checks the toolkit's covers, group helpers, table printer, delayed calls and tap handler on a
 * simulated stage. Touches go in at stage coordinates and the clock moves by hand, so outcomes
 * depend on neither real input nor real time. Results are read back from counters in the callbacks
 * or from the display tree itself. Handles to removed objects stay in use on purpose, since Exists
 * is how a test sees that a helper took something away.
 */
#include "core/toolkit/groups.h"

#include <gtest/gtest.h>

#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "platform/widget_scroll.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

using platform::DisplayObject;
using platform::TouchPhase;

class Groups : public platform::StageTest {
 protected:
  // The touch id is fixed at 1, so successive phases belong to one finger and form a single
  // gesture.
  static void Touch(TouchPhase phase, double x, double y) { platform::DispatchTouch(phase, 1, x, y); }
};

TEST_F(Groups, TheFadeCoverKeepsEveryTouchFromWhatLiesBeneath) {
  int beneath = 0, heard = 0;
  DisplayObject button = platform::NewRect(300, 300, 100, 100);
  button.OnTouch([&](const platform::TouchEvent&) { return ++beneath, true; });
  button.OnTap([&](const platform::TouchEvent&) { return ++beneath, true; });
  DisplayObject cover = FadeScreen({.comment = "Loading..."});
  Tap(300, 300);
  Tap(420, 300);  // on the comment
  EXPECT_EQ(beneath, 0);
  cover.Remove();
  cover = FadeScreen({.listener = [&](const platform::TouchEvent&) { return ++heard, false; }});
  Tap(300, 300);
  // One tap brings the listener two events, hence 2 and not 1.
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(beneath, 0);  // what the listener answers, the cover still claims the touch
  cover.Remove();
  Tap(300, 300);
  // With the cover gone the button hears again, which shows the zeros above came from the cover
  // and not from a tap that missed.
  EXPECT_GT(beneath, 0);
}

TEST_F(Groups, TheLoadingCoverIsOneAtATimeAndClearsSafely) {
  ClearLoadingStatus();  // nothing shown yet: nothing happens
  DisplayLoadingStatus("Getting Monitoring Lists...");
  DisplayObject first = DisplayLoading();
  // Showing the cover again replaces the one on screen, so a handle kept from the earlier call
  // goes dead.
  DisplayObject second = DisplayLoading();
  EXPECT_FALSE(first.Exists());
  ASSERT_TRUE(second.Exists());
  DisplayLoadingStatus("Getting Monitoring Lists...");
  DisplayLoadingStatus("Getting Monitoring Data...");
  // A new status replaces the old line: two were set since this cover appeared, yet the count is 2
  // and not 3.
  ASSERT_EQ(second.NumChildren(), 2);  // the picture and one status line
  EXPECT_EQ(second.Child(1).Child(0).Text(), "Getting Monitoring Data...");
  ClearLoadingStatus();
  EXPECT_EQ(second.NumChildren(), 1);
  ClearLoading();
  ClearLoading();
  EXPECT_FALSE(second.Exists());
}

TEST_F(Groups, FindObjectGivesTheFirstChildOfThatId) {
  DisplayObject group = platform::NewGroup();
  DisplayObject a = platform::NewRect(0, 0, 1, 1), b = platform::NewRect(0, 0, 2, 2);
  a.SetName("row");
  b.SetName("row");
  // The unnamed group goes in first, so the search has to pass a child that does not match before
  // it meets the first of the two rows.
  group.Insert(platform::NewGroup()).Insert(a).Insert(b);
  EXPECT_TRUE(FindObject(group, "row") == a);
  EXPECT_FALSE(FindObject(group, "column"));
  // The old group is removed and an empty one returned, so a caller must go on with the returned
  // handle.
  DisplayObject renewed = RefreshGroup(group);
  EXPECT_FALSE(group.Exists());
  EXPECT_TRUE(renewed.Exists());
  EXPECT_EQ(renewed.NumChildren(), 0);
  ClearGroup(group);  // already gone: nothing happens
  ClearGroup(renewed);
  EXPECT_FALSE(renewed.Exists());
}

TEST_F(Groups, PrintTableWritesOneLine) {
  EXPECT_EQ(printTable(platform::Value()), " nil");
  EXPECT_EQ(printTable("ward"), " ward");
  EXPECT_EQ(printTable(3), " 3");
  EXPECT_EQ(printTable(platform::MakeParams({{"1", "Edith"}})), " [1]->Edith");
  // List entries print under positions counted from 1, in the same form as a table's keys.
  EXPECT_EQ(printTable(platform::List{"Edith", true}), " [1]->Edith [2]->true");

  platform::Params inner = platform::MakeParams({{"x", 1}});
  // Both keys hold the same table, so its contents are written out under a, and b gets the short
  // mark.
  platform::Params outer = platform::MakeParams({{"a", inner}, {"b", inner}});
  std::string dump = printTable(outer);
  EXPECT_EQ(dump.find('\n'), std::string::npos);
  EXPECT_TRUE(dump.starts_with(" [a]->table: ")) << dump;
  EXPECT_NE(dump.find(" {" + std::string(10, ' ') + "[x]->1" + std::string(8, ' ') + "}"), std::string::npos) << dump;
  // The second way to the same table shows only that it was met.
  EXPECT_NE(dump.find(std::string(10, ' ') + "*table: "), std::string::npos) << dump;
}

TEST_F(Groups, PCallRunsOnceAfterItsDelay) {
  platform::Lifetime owner;
  int runs = 0;
  PCall(owner.guard(), [&] { ++runs; });
  // The default delay is 10: nothing at 9, one run at 10, and no repeat in the 100 after that.
  platform::AdvanceClock(9);
  EXPECT_EQ(runs, 0);
  platform::AdvanceClock(1);
  EXPECT_EQ(runs, 1);
  platform::AdvanceClock(100);
  EXPECT_EQ(runs, 1);
  PCall(
      owner.guard(), [&] { ++runs; }, 50);
  owner.End();
  platform::AdvanceClock(100);
  EXPECT_EQ(runs, 1);  // its owner went first
}

TEST_F(Groups, ATapEndsInsideWhereItBegan) {
  int taps = 0;
  AddTouchTapHandler(DisplayObject(), [&](const platform::TouchEvent&) { ++taps; });  // only a console line
  DisplayObject tile = platform::NewRect(200, 200, 100, 100);
  AddTouchTapHandler(tile, [&](const platform::TouchEvent&) { ++taps; });
  // The tile is centred on 200, 200 and reaches from 150 to 250 both ways, so 400 is well outside.
  // Leaving it does not cancel the tap; where the finger lifts decides.
  Touch(TouchPhase::Began, 200, 200);
  Touch(TouchPhase::Moved, 400, 400);
  Touch(TouchPhase::Ended, 400, 400);
  EXPECT_EQ(taps, 0);
  Touch(TouchPhase::Began, 200, 200);
  Touch(TouchPhase::Moved, 400, 400);
  Touch(TouchPhase::Moved, 250, 250);
  Touch(TouchPhase::Ended, 250, 250);  // the right edge counts as inside
  EXPECT_EQ(taps, 1);
  Tap(250, 200);
  EXPECT_EQ(taps, 2);
}

TEST_F(Groups, AScrollViewTakesOverADragOfTenUnits) {
  platform::ScrollView list({.left = 0, .top = 0, .width = 400, .height = 300, .scrollHeight = 900});
  DisplayObject tile = platform::NewRect(200, 100, 300, 80);
  list.Content().Insert(tile);
  int taps = 0;
  AddTouchTapHandler(tile, [&](const platform::TouchEvent&) { ++taps; },
                     {.scrollTarget = list, .verticalScroll = true});
  Touch(TouchPhase::Began, 200, 100);
  // A move from 100 to 91 is 9 units and still ends as a tap. The next gesture goes to 90, exactly
  // 10, and the list takes the touch.
  Touch(TouchPhase::Moved, 200, 91);
  Touch(TouchPhase::Ended, 200, 91);
  EXPECT_EQ(taps, 1);
  Touch(TouchPhase::Began, 200, 100);
  Touch(TouchPhase::Moved, 200, 90);
  Touch(TouchPhase::Moved, 200, 60);
  Touch(TouchPhase::Ended, 200, 60);
  EXPECT_EQ(taps, 1);
  EXPECT_LT(list.ContentPosition().y, 0);  // the list followed the finger
}

TEST_F(Groups, RestartFunctionsClosesTheDialogAndRunsTheEditorsSteps) {
  platform::Lifetime editor;
  int closed = 0;
  AddRestartStep(editor.guard(), [&] { ++closed; });
  {
    platform::Lifetime gone;
    // This owner ends at the closing brace, so its step must be skipped; had it run, closed would
    // be 101.
    AddRestartStep(gone.guard(), [&] { closed += 100; });
  }
  ShowSimpleAlert("Alert!", "Still open");
  RestartFunctions();
  EXPECT_FALSE(ShownDialog());
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace core
