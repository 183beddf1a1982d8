#include "core/toolkit/scroll_cue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/toolkit/replies.h"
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

// The lines as a reader would break them: word by word, a word that does
// not fit starting the next line.
std::vector<std::string> WordByWord(const std::string& text, double width, double size, const std::string& font) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : split(text + "\n", "\n")) {
    std::string line;
    for (const std::string& word : split(paragraph + " ", " ")) {
      std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && platform::MeasureText({.text = longer, .font = font, .size = size}).x > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

// The lines found by measuring a few candidates are those of going word by
// word: long and short words, double and leading blanks, a word wider than
// the box, line breaks, nothing at all, in narrow and wide boxes.
TEST_F(ScrollCue, WrappedLinesAreThoseOfGoingWordByWord) {
  const std::vector<std::string> texts = {
      "Letter from the memory clinic after the review: diagnosis confirmed, no change to medication, next review "
      "in twelve months, or sooner should her memory or mood change.",
      "Edith  likes her tea   weak with one sugar,  and  a biscuit at eleven; she dislikes porridge.",
      " Leading blank, then a wordthatisfartoolongtofitanyboxatall and short ones: a b c d e f g h i j k l m n.",
      "First line\nSecond line, a little longer than the first\n\nAfter an empty line. ",
      "",
      "I",
  };
  struct Face {
    const char* font;
    double size;
  };
  int lines = 0;
  for (const Face& face : {Face{"Arial", 16}, Face{"Poppins-Regular", 13}, Face{"Arial-Bold", 20}})
    for (double width : {40.0, 120.0, 260.0, 480.0, 2000.0})
      for (const std::string& text : texts) {
        std::vector<std::string> wrapped = WrapLines(text, width, face.size, face.font);
        EXPECT_EQ(wrapped, WordByWord(text, width, face.size, face.font))
            << face.font << " " << face.size << " in " << width << ": " << text;
        lines += static_cast<int>(wrapped.size());
      }
  EXPECT_GT(lines, 300) << "the narrow boxes break the texts into many lines";
}

}  // namespace
}  // namespace core
