// The glass screen through the driver, against the demo home: the glass's
// reading, the amount that arrives a second after the touch (and at once
// when the carer saves sooner), the drink lists and the exact save.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "recording/glass.h"
#include "tests/recording/fluid_fixture.h"

namespace recording {
namespace {

constexpr double kGlassX = 330;
constexpr const char *kDrink = "Select Drink Type:", *kDelivery = "Select Delivery Method:";

TEST(GlassAmount, OneUnitOfHeightIsOneMillilitreFromTheBottomLine) {
  struct Case {
    double y;
    int ml;
  } cases[] = {{470, 150}, {470.5, 150}, {470.6, 149}, {290, 330}, {619.5, 1}, {620, 0}, {650, 0}};
  for (const auto& c : cases) EXPECT_EQ(GlassAmount(c.y), c.ml) << c.y;
}

class Fluid3 : public FluidTest {
 protected:
  // A touch on a text that lets no time pass: no timer or animation runs.
  void TouchNow(const std::string& text) {
    for (const auto& t : drive_->Texts())
      if (t.text == text) {
        platform::DispatchTouch(platform::TouchPhase::Began, 1, t.x + t.w / 2, t.y + t.h / 2);
        platform::DispatchTouch(platform::TouchPhase::Ended, 1, t.x + t.w / 2, t.y + t.h / 2);
        return;
      }
    ADD_FAILURE() << "no " << text;
  }
  void Choose(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, label));
    ASSERT_TRUE(drive_->Tap(text));
  }
};

TEST_F(Fluid3, ADrinkDraggedOnTheGlassIsSavedWithWhatAndHow) {
  int before = LastDay();
  OpenFor("fluid3");
  EXPECT_TRUE(drive_->Sees("Latest Fluid Information"));
  EXPECT_TRUE(drive_->Sees("230ml - Glass of Juice"));
  auto lists = drive_->Home()->RequestsFor("MonCommentsWithIndex");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].Param(1), "Fluid Drinks");
  EXPECT_EQ(lists[1].Param(1), "Fluid Delivery");

  drive_->Drag(kGlassX, 600, kGlassX, 470);
  EXPECT_TRUE(drive_->Sees("150"));  // in the field, once the amount has flown there
  Choose(kDrink, "Squash (orange & lemon)");
  Choose(kDelivery, "Beaker with spout");
  const std::string comment = "Held the beaker & drank = well +\r\nZoë's café crème";
  TypeComment(comment);
  std::string time = ShownTime();
  SaveAndConfirm();
  auto posts = Posts("SaveFluid2");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0],
            SiteFields() + "StaffIndex=" + kAmysGuid + "&DateValue=" + Today() +
                "&Time=" + platform::EscapeForServer(time) + "&Comment=" + platform::EscapeForServer(comment) +
                "&MCID=1007&Fluid=150&HealthIssueID=-1&Drink=" + platform::EscapeForServer("Squash (orange & lemon)") +
                "&Delivery=" + platform::EscapeForServer("Beaker with spout"));
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveFluid2").at(0).Field("Drink"), "Squash (orange & lemon)");
  EXPECT_EQ(LastDay(), before + 150);
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT StaffID, Drink, Delivery FROM FluidIntake WHERE ClientID = 7 ORDER BY IntakeID DESC")
                .at(0),
            (std::vector<std::string>{"101", "Squash (orange & lemon)", "Beaker with spout"}));
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM HandoverNote WHERE ClientID = 7 AND NoteText = ?1",
                        {"Drink taken: 150 ml of Squash (orange & lemon) (Beaker with spout).\r\n" + comment})
                .at(0)
                .at(0),
            "1");
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(Fluid3, SavingStraightAfterATouchPostsTheAmountTheGlassShows) {
  OpenFor("fluid3");
  // Lifted at 500 (120 ml), and the save asked for and confirmed before
  // the amount has had its second to reach the field.
  platform::DispatchTouch(platform::TouchPhase::Began, 1, kGlassX, 500);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, kGlassX, 500);
  TouchNow("Save Intake");
  TouchNow("Yes");
  drive_->Settle();
  auto sent = drive_->Home()->RequestsFor("SaveFluid2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("Fluid"), "120");
  // Both lists left alone: nothing said of what or how.
  EXPECT_EQ(sent[0].Field("Drink"), "");
  EXPECT_EQ(sent[0].Field("Delivery"), "");
}

TEST_F(Fluid3, AFingerThatRestsOrLeavesTheGlassHandsOverItsLastAmount) {
  OpenFor("fluid3");
  // A drag up and out of the touch area: the last movement inside it was
  // at 300 (320 ml), which reaches the field 1.5 s later.
  platform::DispatchTouch(platform::TouchPhase::Began, 1, kGlassX, 600);
  platform::DispatchTouch(platform::TouchPhase::Moved, 1, kGlassX, 300);
  platform::DispatchTouch(platform::TouchPhase::Moved, 1, kGlassX, 200);
  platform::AdvanceClock(400);
  EXPECT_TRUE(drive_->Sees("320ml"));
  EXPECT_FALSE(drive_->Sees("320"));
  platform::AdvanceClock(1200);
  EXPECT_TRUE(drive_->Sees("320"));
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, kGlassX, 200);
}

TEST_F(Fluid3, ARefusedDrinkListLeavesThePlaceholderAndTheFormComes) {
  drive_->Home()->Script("MonCommentsWithIndex", {.text = "User Not Active", .times = 1});
  OpenFor("fluid3");
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_TRUE(drive_->Sees("Save Intake"));
  ASSERT_TRUE(driver::TapField(*drive_, kDrink));
  EXPECT_FALSE(drive_->Sees("Tea"));
  EXPECT_TRUE(drive_->Sees("Select Drink Type"));  // the list, with the placeholder alone
  // The list's placeholder: the boxes' own lie under the list's cover.
  ASSERT_TRUE(drive_->Tap("<< Please Select >>"));
  EXPECT_FALSE(drive_->Sees("Select Drink Type"));
  Choose(kDelivery, "Straw");  // the second list came
}

}  // namespace
}  // namespace recording
