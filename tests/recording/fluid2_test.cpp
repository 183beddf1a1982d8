// The beaker screen through the driver, against the demo home: the summary,
// the beaker's bands against a typed amount, the exact save, and the drink
// that raises the resident's totals and files its note.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "tests/recording/fluid_fixture.h"

namespace recording {
namespace {

// The beaker's bands: ten of 28 units over it, the lowest ending at 670, a
// band of 60 below and one of 100 above. Where the beaker is touched is
// the amount.
constexpr double kBeakerX = 200, kBeakerBottom = 670, kBand = 28;

// Each test opens the screen afresh, sets an amount by touch or typing, saves, and compares what
// was posted with what the demo home kept.
class Fluid2 : public FluidTest {
 protected:
  // Touches the middle of a band, counted from 1 at the bottom, so small layout shifts don't
  // change the reading. Level 5 gives 670 - 140 + 14 = 544, and at 30 ml a band it reads 150.
  void TouchLevel(int level) { drive_->TapAt(kBeakerX, kBeakerBottom - kBand * level + kBand / 2); }
};

TEST_F(Fluid2, ADrinkMarkedOnTheBeakerIsSavedFieldForFieldAndRaisesTheTotals) {
  // The home already holds drinks for this resident, so the totals below are checked against this
  // starting figure.
  int before = LastDay();
  OpenFor("fluid2");
  EXPECT_TRUE(drive_->Sees("Record Fluid Intake for Edith Carr"));
  EXPECT_TRUE(drive_->Sees("For Information"));
  EXPECT_TRUE(drive_->Sees("Total Fluid Intake in last 24 hours: " + std::to_string(before) + "ml"));
  auto facts = drive_->Home()->RequestsFor("FluidIntakeFacts");
  ASSERT_EQ(facts.size(), 1u);
  EXPECT_EQ(facts[0].Param(1), "1007");
  EXPECT_EQ(drive_->Home()->RequestsFor("HealthIssues").at(0).Param(2), "FL");

  TouchLevel(5);
  EXPECT_TRUE(drive_->Sees("150"));
  // The ampersand, equals sign, plus, line break and accented letters would each corrupt a form
  // field if sent unescaped.
  const std::string comment = "Sipped slowly & finished = good +\r\nZoë's café crème";
  TypeComment(comment);
  ASSERT_TRUE(driver::TapField(*drive_, "Associate with a Health Issue (Optional):"));
  ASSERT_TRUE(drive_->Tap("Urinary tract infection (since " + Today(4) + ")"));
  // Read before saving, because a successful save leaves the form and its time field.
  std::string time = ShownTime();
  SaveAndConfirm();
  auto posts = Posts("SaveFluid");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&DateValue=" + Today() +
                          "&Time=" + platform::EscapeForServer(time) +
                          "&Comment=" + platform::EscapeForServer(comment) + "&MCID=1007&Fluid=150&HealthIssueID=302");
  // The body above is the escaped form; this checks that the home decodes it back to the same
  // text.
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveFluid").at(0).Field("Comment"), comment);
  EXPECT_EQ(drive_->Scene(), "test.opener");

  EXPECT_EQ(LastDay(), before + 150);
  auto note = drive_->Home()->Query(
      "SELECT ClientID, StaffID, EventTime, Area, HealthIssueID FROM HandoverNote WHERE NoteText = ?1",
      {"Drink taken: 150 ml.\r\n" + comment});
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0], (std::vector<std::string>{"7", "101", time, "Fluid Intake", "302"}));
  // Opening the screen again proves that the summary shows the new total, not just that the
  // database has it.
  OpenFor("fluid2");
  EXPECT_TRUE(drive_->Sees("Total Fluid Intake in last 24 hours: " + std::to_string(before + 150) + "ml"));
}

TEST_F(Fluid2, TheLastOfBeakerAndTypingIsWhatIsPosted) {
  struct Case {
    std::string name;
    std::function<void()> act;
    std::string fluid;
  };
  // The band below is touched after level 3 (90 ml), so its 0 must come from that touch and not
  // from the starting value. Typed text is posted as it stands, hence "0150".
  const std::vector<Case> cases = {
      {"untouched", [] {}, "0"},
      {"the band above the beaker", [this] { drive_->TapAt(kBeakerX, 340); }, "300"},
      {"the band below it", [this] { TouchLevel(3), drive_->TapAt(kBeakerX, 700); }, "0"},
      {"typed, then the beaker", [this] { TypeIntake("0", "150"), TouchLevel(2); }, "60"},
      {"the beaker, then typed with a leading zero", [this] { TouchLevel(2), TypeIntake("60", "0150"); }, "0150"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sent_.clear();
    OpenFor("fluid2");
    c.act();
    SaveAndConfirm();
    auto sent = drive_->Home()->RequestsFor("SaveFluid");
    ASSERT_FALSE(sent.empty());
    // Earlier cases save too, so the newest request is the one to check.
    EXPECT_EQ(sent.back().Field("Fluid"), c.fluid);
    // With no health issue chosen, -1 is posted.
    EXPECT_EQ(sent.back().Field("HealthIssueID"), "-1");
  }
}

TEST_F(Fluid2, AnEmptiedAmountIsRefusedAndAFailedSaveCanBeTriedAgain) {
  // Only the first save gets this answer; the retry reaches the home normally.
  drive_->Home()->Script("SaveFluid", {.text = "ERROR: try later", .times = 1});
  OpenFor("fluid2");
  // An emptied field is not the untouched "0", which does save: it is stopped before any request
  // goes out.
  TypeIntake("0", "");
  drive_->Tap("Save Intake");
  CloseAlert("Missing Information");
  EXPECT_TRUE(Posts("SaveFluid").empty());

  TouchLevel(4);
  SaveAndConfirm();
  CloseAlert("unknown Error");
  EXPECT_EQ(drive_->Scene(), "fluid2");
  EXPECT_TRUE(drive_->Sees("120"));
  SaveAndConfirm();
  auto posts = Posts("SaveFluid");
  ASSERT_EQ(posts.size(), 2u);
  // The failure leaves the form as it was, so the retry repeats the same body, time included.
  EXPECT_EQ(posts[1], posts[0]);
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

}  // namespace
}  // namespace recording
