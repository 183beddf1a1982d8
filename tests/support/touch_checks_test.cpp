// The walk's check of cut text, step by step: a list opened over a text
// hides it, and so it does when the page beneath makes that text again.
#include "tests/support/touch_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "platform/loop.h"
#include "platform/widget_scroll.h"
#include "tests/platform/fixture.h"

namespace driver {
namespace {

class ShownSteps : public platform::StageTest {};

TEST_F(ShownSteps, ATextMadeAgainUnderAnOpenListIsHiddenNotCut) {
  platform::DisplayObject page = platform::NewGroup();
  auto name = [&page] {
    platform::DisplayObject text =
        platform::NewText({.text = "Stanley Achebe", .x = 260, .y = 200, .font = "Arial", .size = 16});
    page.Insert(text);
    return text;
  };
  platform::DisplayObject first = name();
  ShownHistory shown;
  shown.Note();
  // A drop-down's list opens over the end of the name.
  platform::DisplayObject list = platform::NewRect(400, 240, 200, 160);
  list.SetFill(platform::colors::kWhite);
  list.OnTouch([](const platform::TouchEvent&) { return true; });
  shown.Note();
  EXPECT_TRUE(CutTextsSince(shown, InTopLayer).empty());

  // A tap on the page draws its row again, beneath the list that stays open.
  first.Remove();
  name();
  shown.Note();
  EXPECT_TRUE(CutTextsSince(shown, InTopLayer).empty());

  // A name drawn afresh somewhere the list lies over it is no text seen before.
  page.Insert(platform::NewText({.text = "Walter Fenn", .x = 280, .y = 230, .font = "Arial", .size = 16}));
  shown.Note();
  EXPECT_FALSE(CutTextsSince(shown, InTopLayer).empty());
}

TEST_F(ShownSteps, APageDraggedUnderAListOpenFromItsFootIsHiddenNotCut) {
  platform::ScrollView page({.left = 0, .top = 100, .width = 1024, .height = 500, .scrollHeight = 1500});
  for (int i = 0; i < 20; ++i)
    page.Content().Insert(platform::NewText(
        {.text = "Row " + std::to_string(i), .x = 300, .y = 30.0 + 60 * i, .font = "Arial", .size = 16}));
  ShownHistory shown;
  shown.Note();
  // The foot's drop-down opens its list upwards over the page.
  platform::DisplayObject list = platform::NewRect(400, 500, 200, 160);
  list.SetFill(platform::colors::kWhite);
  list.OnTouch([](const platform::TouchEvent&) { return true; });
  shown.Note();
  EXPECT_TRUE(CutTextsSince(shown, InTopLayer).empty());
  // Rows not yet seen come up under the list.
  page.ScrollToPosition({.y = -330, .time = 0});
  platform::ProcessEvents(5);
  shown.Note();
  EXPECT_TRUE(CutTextsSince(shown, InTopLayer).empty());
}

}  // namespace
}  // namespace driver
