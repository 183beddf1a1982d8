#include "core/toolkit/scroll_cue.h"

#include <gtest/gtest.h>

#include "core/toolkit/scrolling_lines.h"
#include "platform/inspect.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

using ScrollCue = platform::StageTest;

// The fade at the foot of a box, when it shows.
bool FadeShown(platform::DisplayObject group) {
  for (int i = 0; i < group.NumChildren(); ++i)
    if (group.Child(i).Name() == "scrollCueFade") return group.Child(i).IsVisible();
  return false;
}

platform::ScrollArea AreaOf(platform::DisplayObject view) {
  for (const auto& a : platform::ScrollAreas())
    if (a.view == view) return a;
  return {};
}

// A description longer than its box fades at the foot and keeps its bar
// on show until it is scrolled to its end; one that fits shows neither.
TEST_F(ScrollCue, ShowsWhileTextLiesBelowTheFoot) {
  const std::string longText =
      "Letter from the memory clinic after the review: diagnosis confirmed, no change to medication, next review "
      "in twelve months, or sooner should her memory or mood change.";
  platform::DisplayObject box = ScrollingLines(longText, {.left = 20, .top = 20, .width = 280, .height = 66});
  platform::DisplayObject view = box.Child(box.NumChildren() - 1);
  EXPECT_TRUE(FadeShown(view));
  EXPECT_TRUE(AreaOf(view).barShown);
  EXPECT_GT(AreaOf(view).hiddenBelow, 0);

  platform::ScrollView scroller = platform::ScrollView({.width = 100, .height = 100});
  scroller.Content().Insert(platform::NewRect(50, 150, 100, 300));
  ShowScrollCue(scroller, platform::colors::kWhite);
  EXPECT_TRUE(FadeShown(scroller.View()));
  scroller.ScrollTo(platform::ScrollEdge::Bottom, 0);
  EXPECT_FALSE(FadeShown(scroller.View())) << "at its end nothing more lies below";
  EXPECT_TRUE(AreaOf(scroller.View()).barShown) << "the bar still tells where the reader is";

  platform::DisplayObject fits = ScrollingLines("Legal", {.left = 20, .top = 200, .width = 280, .height = 66});
  platform::DisplayObject fitsView = fits.Child(fits.NumChildren() - 1);
  EXPECT_FALSE(FadeShown(fitsView));
  EXPECT_FALSE(AreaOf(fitsView).barShown);
}

}  // namespace
}  // namespace core
