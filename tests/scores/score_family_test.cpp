// The score screens look like one family: the same title band under the
// header and the same save button at the right end of the bar along the
// foot, whoever's record each makes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

std::optional<Seen> TextOf(const Driver& d, const std::string& text) {
  for (const auto& t : d.Texts())
    if (t.text == text) return t;
  return std::nullopt;
}

// The picture of the button whose caption this is.
std::optional<Seen> ButtonUnder(const Driver& d, const Seen& caption) {
  double x = caption.x + caption.w / 2, y = caption.y + caption.h / 2;
  for (const auto& p : d.Pictures())
    if (p.x <= x && x <= p.x + p.w && p.y <= y && y <= p.y + p.h && p.h >= 44) return p;
  return std::nullopt;
}

TEST(ScoreFamily, EveryScoreScreenHasTheSameTitleBandAndSaveButton) {
  struct Case {
    std::string scene, title, save;
  };
  Driver drive;
  drive.StartTest();
  std::optional<Seen> firstSave;
  for (const Case& c : {Case{"mustRecording", "Must Assessment for Edith Carr", "Save MUST"},
                        Case{"waterlowRecording", "Waterlow Assessment for Edith Carr", "Save Waterlow"},
                        Case{"purposeT", "Pressure Ulcer Risk Assessment for Edith Carr", "Save PURPOSE T"},
                        Case{"news2", "Record NEWS2 Intake for Edith Carr", "Save"},
                        Case{"painRecording", "Pain Record for Edith Carr", "Save Assessment"}}) {
    SCOPED_TRACE(c.scene);
    const TourRow* row = FindTourRow(c.scene);
    ASSERT_NE(row, nullptr);
    OpenTourRow(drive, *row);
    auto title = TextOf(drive, c.title);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, 30);
    EXPECT_NEAR(title->y + title->h / 2, 83, 2);
    auto caption = TextOf(drive, c.save);
    ASSERT_TRUE(caption);
    auto save = ButtonUnder(drive, *caption);
    ASSERT_TRUE(save) << "no button of a finger's height under " << c.save;
    if (!firstSave) firstSave = save;
    // Right-aligned at one edge, at one height, in one picture; its caption
    // clear of both ends.
    EXPECT_EQ(save->text, firstSave->text);
    EXPECT_NEAR(save->x + save->w, firstSave->x + firstSave->w, 1);
    EXPECT_NEAR(save->y + save->h / 2, firstSave->y + firstSave->h / 2, 1);
    EXPECT_GE(caption->x - save->x, 12);
    EXPECT_GE(save->x + save->w - (caption->x + caption->w), 12);
  }
}

}  // namespace
}  // namespace driver
