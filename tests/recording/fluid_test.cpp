// The first fluid screen through the driver: the beaker alone, its own
// short lists and comment box, the exact save and the record menu after it;
// and the fluid screens that a menu row opens with nobody chosen.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "platform/stage.h"
#include "platform/widget_text.h"
#include "tests/recording/fluid_fixture.h"

namespace recording {
namespace {

// The beaker's bands, one a level: where it is touched is the amount.
constexpr double kFluidBeakerX = 200, kFluidBeakerBottom = 640, kFluidBand = 30;

class Fluid : public FluidTest {
 protected:
  // The time box shows HH:MM without blanks on this screen.
  std::string BoxTime() const {
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':') return t.text;
    return "";
  }
};

TEST_F(Fluid, ADrinkOnTheBeakerIsSavedFieldForFieldAndTheRecordMenuOpens) {
  int before = LastDay();
  OpenFor("fluid");
  EXPECT_TRUE(drive_->Sees("Record Fluid Intake for Edith Carr"));
  EXPECT_TRUE(drive_->Home()->RequestsFor("FluidIntakeFacts").empty());
  drive_->TapAt(kFluidBeakerX, kFluidBeakerBottom - kFluidBand * 4 + kFluidBand / 2);  // level 4

  const std::string comment = "Tea & toast = fine +\r\nZoë's café crème";
  ASSERT_TRUE(driver::TapField(*drive_, "Comment (Optional):"));
  ASSERT_TRUE(platform::FocusedTextField().Exists());
  drive_->Type(comment);
  platform::ClearKeyboardFocus();
  // The issue list hides the comment box while it is open; the text stays.
  ASSERT_TRUE(driver::TapField(*drive_, "Associate with Health Issue:"));
  ASSERT_TRUE(drive_->Tap("Constipation (since " + Today(9) + ")"));
  std::string time = BoxTime();
  ASSERT_EQ(time.size(), 5u);
  SaveAndConfirm("Save Changes");
  auto posts = Posts("SaveFluid");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today()) +
                          "&Time=" + platform::EscapeForServer(time) +
                          "&Comment=" + platform::EscapeForServer(comment) + "&MCID=1007&Fluid=120&HealthIssueID=301");
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveFluid").at(0).Field("Comment"), comment);
  EXPECT_EQ(LastDay(), before + 120);
  EXPECT_EQ(drive_->Scene(), "recordCarePlan");
}

TEST_F(Fluid, AnEmptyBeakerIsPostedAsNoneAndTheTimeIsInFives) {
  OpenFor("fluid");
  std::string time = BoxTime();
  ASSERT_EQ(time.size(), 5u);
  EXPECT_TRUE(time[4] == '0' || time[4] == '5') << time;
  SaveAndConfirm("Save Changes");
  auto sent = drive_->Home()->RequestsFor("SaveFluid");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("Fluid"), "0");
  EXPECT_EQ(sent[0].Field("HealthIssueID"), "0");
}

TEST_F(Fluid, AMenuRowThatNamesAFluidScreenWithNobodyChosenSaysSoAndPostsNothing) {
  for (const std::string scene : {"fluid", "fluid3"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    ASSERT_EQ(drive_->Scene(), scene);
    CloseAlert("No Resident Selected");
    EXPECT_FALSE(core::State().HaltNav.Truthy());
    drive_->TapAt(kFluidBeakerX, 500);
    drive_->Tap(scene == "fluid" ? "Save Changes" : "Save Intake");
    EXPECT_FALSE(drive_->Sees("Save Fluid Intake?"));
    ASSERT_TRUE(drive_->Tap("backIcon.png"));
    EXPECT_EQ(drive_->Scene(), "test.opener");
  }
  EXPECT_TRUE(Posts("SaveFluid").empty());
  EXPECT_TRUE(Posts("SaveFluid2").empty());
}

TEST_F(Fluid, AnEmptyDateListOrARefusedStartLeavesNothingToSave) {
  drive_->Home()->Script("BathDates", {.text = ""});
  OpenFor("fluid2");
  drive_->Tap("Save Intake");
  CloseAlert("No Date Available");
  EXPECT_TRUE(Posts("SaveFluid").empty());
  drive_->Home()->ClearScripts();

  drive_->Home()->Script("BathDates", {.text = "User Not Active"});
  for (const std::string scene : {"fluid", "fluid2", "fluid3"}) {
    SCOPED_TRACE(scene);
    OpenFor(scene);
    CloseAlert("Account Not Active");
    EXPECT_FALSE(core::State().HaltNav.Truthy());
    EXPECT_FALSE(drive_->Sees("Comment (Optional)"));
    ASSERT_TRUE(drive_->Tap("backIcon.png"));
    EXPECT_EQ(drive_->Scene(), "test.opener");
  }
}

}  // namespace
}  // namespace recording
