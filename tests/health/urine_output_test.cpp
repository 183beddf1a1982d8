// The urine output: the bag's touch bands and the millilitres they give,
// the colour chart, and the exact save through the driver.
#include <gtest/gtest.h>

#include "core/toolkit/cooledit.h"
#include "health/urine_chart.h"
#include "platform/picture_file.h"
#include "tests/health/health_fixture.h"
#include "tests/support/page.h"

namespace health {
namespace {

TEST(UrineChart, TouchBandsPickLevelsAndLevelOneWinsWhereItMeetsTheEmptyBag) {
  struct Case {
    double x, y;
    std::optional<int> level;
  };
  const std::vector<Case> cases = {
      {315, 705, 1},  {315, 714, 1},  {315, 701, 1},  // level 1's band, also where the empty band lies under it
      {315, 716, 0},  {315, 759, 0},  {315, 761, std::nullopt},
      {315, 405, 13}, {315, 230, 13}, {315, 692, std::nullopt},  // the gap between levels 1 and 2
      {315, 680, 2},  {201, 705, 1},  {440, 705, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelAt(c.x, c.y), c.level) << c.x << ", " << c.y;
}

TEST(UrineChart, MillilitresAreRoundedHalfUpWithThousandsCommas) {
  EXPECT_EQ(OutputFor(1000, 13), "1,000");
  EXPECT_EQ(OutputFor(500, 7), "269");
  EXPECT_EQ(OutputFor(250, 6), "115");
  EXPECT_EQ(OutputFor(250, 1), "19");
  EXPECT_EQ(OutputFor(2000, 3), "462");
  EXPECT_EQ(OutputFor(0, 5), "0");
  EXPECT_EQ(UrineColourCode(1), 0);
  EXPECT_EQ(UrineColourCode(2), 9759472);
  EXPECT_EQ(UrineColourCode(9), 1056576);
}

// The bag as a carer sees it: clear above the urine, the urine inside the
// bag's rounded outline, at the lowest, a middle and the highest level.
TEST(UrineBag, TheBagIsClearAboveTheUrineAndTheUrineKeepsInsideItsOutline) {
  platform::DisplayObject stage = platform::NewGroup();
  // In the picture's own units: the body spans x 18 to 248 and y 220 to 578,
  // and level n's urine reaches up to y 525 - 25 (n - 1).
  auto urine = [](const platform::Color& c) { return c.a > 0.5 && c.b < 0.55 && c.r > 0.7; };
  auto clear = [](const platform::Color& c) { return c.a > 0.5 && c.r > 0.85 && c.g > 0.85 && c.b > 0.85; };
  for (int level : {1, 7, 13}) {
    SCOPED_TRACE(level);
    platform::DisplayObject bag = platform::NewImage("Images/level" + std::to_string(level) + "beaker2.png");
    bag.SetAnchor(0, 0).SetPosition(0, 0);
    stage.Insert(bag);
    std::string file = ::testing::TempDir() + "/bag" + std::to_string(level) + ".png";
    ASSERT_TRUE(bag.Capture(file));
    auto at = [&](int x, int y) { return platform::PixelAt(file, x, y).value_or(platform::Color{}); };
    double top = 525 - 25.0 * (level - 1);
    if (level < 13) {
      EXPECT_TRUE(clear(at(133, static_cast<int>(top) - 20))) << "just above the urine";
      EXPECT_TRUE(clear(at(60, 240))) << "near the bag's top";
    }
    EXPECT_TRUE(urine(at(133, static_cast<int>(top) + 12))) << "just below its top";
    EXPECT_TRUE(urine(at(133, 560)));
    // Just inside the corners of the bag's box, outside its rounded outline.
    for (int x : {20, 246}) {
      EXPECT_FALSE(urine(at(x, 576))) << x;
      if (level == 13) {
        EXPECT_FALSE(urine(at(x, 223))) << x;
      }
    }
    bag.Remove();
  }
  stage.Remove();
}

// The bag's touch bands and the chart's swatches show no text: the place
// on them is the level or the colour chosen.
constexpr double kBandX = 315, kChartX = 760, kChartTop = 242, kChartStep = 44;

class Output : public HealthTest {
 protected:
  void OpenOutput() {
    Open("output", platform::MakeParams({{"ClientID", 13012},
                                         {"ClientName", "Walter Fenn"},
                                         {"ClientSex", "Male"},
                                         {"Source", "Normal"},
                                         {"RealClientID", 12}}));
    ASSERT_EQ(drive_->Scene(), "output");
  }
  void TouchLevel(int level) { drive_->TapAt(kBandX, 705 - 25 * (level - 1)); }
  void BagSize(const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, "Catheter Bag Size:"));
    ASSERT_TRUE(TapFront(text)) << text;
  }
  void PickColour(int swatch) {
    ASSERT_TRUE(driver::TapField(*drive_, "Urine Colour:"));
    ASSERT_EQ(drive_->OverlayName(), "urinePickerOverlay");
    drive_->TapAt(kChartX, kChartTop + kChartStep * (swatch - 0.5));
    EXPECT_EQ(drive_->OverlayName(), "");
  }
  std::string Sent(const std::string& key) { return drive_->Home()->RequestsFor("SaveFluidOutput").back().Field(key); }
};

TEST_F(Output, StartingValuesSaveAsTheyStand) {
  OpenOutput();
  EXPECT_TRUE(drive_->Sees("Record Urine Output for Walter Fenn"));
  EXPECT_TRUE(drive_->Sees("500ml"));
  ASSERT_TRUE(drive_->Tap("Save Output"));
  ASSERT_TRUE(drive_->Sees("Save Urine Output?"));
  drive_->Tap("Yes");
  auto posts = Posts("SaveFluidOutput");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&MCID=13012&DateValue=" + Today() +
                          "&Time=" + Escaped(drive_->Home()->RequestsFor("SaveFluidOutput").at(0).Field("Time")) +
                          "&Fluid=0&BagSize=500&BagChanged=No&UrineColour=0"
                          "&HealthIssueID=-1&Comment=");
  // The saved record is told in an alert that stays over the screen left.
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_TRUE(core::ShownDialog());
  EXPECT_TRUE(drive_->Sees("Record Saved"));
  EXPECT_TRUE(drive_->Sees("Your urine output record has been saved."));
  ASSERT_TRUE(drive_->Tap("OK"));
  EXPECT_FALSE(core::ShownDialog());
}

TEST_F(Output, LevelsBagSizesColoursAndTheCommentGoOutAsChosen) {
  OpenOutput();
  TouchLevel(13);
  EXPECT_TRUE(drive_->Sees("500"));
  BagSize("2 litre");
  EXPECT_TRUE(drive_->Sees("2,000"));
  // A touch low on level 1's band is level 1, not the empty bag.
  drive_->TapAt(kBandX, 713);
  EXPECT_TRUE(drive_->Sees("154"));
  TouchLevel(13);
  PickColour(1);
  PickColour(8);
  ASSERT_TRUE(driver::TapField(*drive_, "Urine Colour:"));
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));  // closed without a pick: the colour stays
  ASSERT_TRUE(driver::TapField(*drive_, "Catheter Changed:"));
  ASSERT_TRUE(TapFront("Yes"));
  ASSERT_TRUE(driver::TapField(*drive_, "Associate with a Health Issue (Optional):"));
  ASSERT_TRUE(drive_->Tap("Pressure area, sacrum (since " + Today(15) + ")"));
  const std::string comment = "Dark & cloudy = GP told +\r\nRenée informed";
  TypeComment(comment);
  ASSERT_TRUE(drive_->Tap("Save Output"));
  drive_->Tap("Yes");
  auto sent = drive_->Home()->RequestsFor("SaveFluidOutput");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(Posts("SaveFluidOutput")
                .at(0)
                .find("&Fluid=2,000&BagSize=2000&BagChanged=Yes&UrineColour=1056576"
                      "&HealthIssueID=304&Comment=" +
                      Escaped(comment)),
            std::string::npos);
  EXPECT_EQ(Sent("Comment"), comment);
  auto kept = drive_->Home()->Query(
      "SELECT Millilitres, BagSize, BagChanged, UrineColour FROM CatheterOutput "
      "ORDER BY OutputID DESC LIMIT 1");
  EXPECT_EQ(kept.at(0), (std::vector<std::string>{"2000", "2000", "Yes", "1056576"}));
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM HandoverNote WHERE Area = 'Catheter Output' AND ClientID = 12 "
                        "AND NoteText = ?1",
                        {"Urine output 2,000 ml from a 2000 ml bag; catheter changed.\r\n" + comment})
                .at(0)
                .at(0),
            "1");
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(Output, AnEmptiedFieldIsRefusedAndAFailedSaveCanBeTriedAgain) {
  drive_->Home()->Script("SaveFluidOutput", {.text = "ERROR", .times = 1});
  OpenOutput();
  // The carer has emptied the field.
  core::CoolEdit_SetText("txtOutput", "");
  ASSERT_TRUE(drive_->Tap("Save Output"));
  CloseAlert("Missing Information");
  TouchLevel(7);
  ASSERT_TRUE(drive_->Tap("Save Output"));
  drive_->Tap("Yes");
  CloseAlert("unknown Error");
  EXPECT_EQ(drive_->Scene(), "output");
  EXPECT_TRUE(drive_->Sees("269"));
  ASSERT_TRUE(drive_->Tap("Save Output"));
  drive_->Tap("Yes");
  auto posts = Posts("SaveFluidOutput");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1], posts[0]);
  EXPECT_EQ(Sent("Fluid"), "269");
}

}  // namespace
}  // namespace health
