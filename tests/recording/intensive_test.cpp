// The intensive care checklist through the driver, against the demo home:
// the fob scan the home may demand, the checks that count, and the exact
// save with its sixth check after the comment.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

constexpr const char* kChecks[] = {"Mouth Care",   "Fluid Offered",     "Pad Changed",
                                   "Body Creamed", "Assisted Movement", "Environment Checked (Bed Rails, Bed Height)"};

class Intensive : public RecordingTest {
 protected:
  platform::Params Margaret() const {
    return platform::MakeParams(
        {{"ClientID", 14016}, {"ClientName", "Margaret Ashworth"}, {"ClientSex", "Female"}, {"RealClientID", 16}});
  }
  // As a picker opens it once the fob is scanned.
  void OpenFromPicker() {
    drive_->Open("test.opener");
    core::PushBackEntry("residentSelect", nullptr);
    drive_->Open("intensive", Margaret());
    ASSERT_EQ(drive_->Scene(), "intensive");
  }
  // The tick box before the nth check's name (from 1).
  void Tick(int check) { ASSERT_TRUE(driver::TapTickBefore(*drive_, kChecks[check - 1])); }
};

TEST_F(Intensive, ChecksOneAndSixAreSavedFieldForFieldWithTheSixthAfterTheComment) {
  OpenFromPicker();
  EXPECT_TRUE(drive_->Sees("Intensive Care Monitoring for Margaret Ashworth"));
  auto asked = drive_->Home()->RequestsFor("CheckQRCode");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "IC");
  Tick(1);
  ASSERT_TRUE(drive_->Tap("Environment Checked (Bed Rails, Bed Height)"));  // the label toggles too
  const std::string comment = "Lips dry & cracked = balm +\r\nRenée says thanks";
  TypeComment(comment);
  drive_->Tap("Save Changes");
  ASSERT_TRUE(drive_->Sees("Save Intensive Care Record?"));
  drive_->Tap("Yes");
  auto posts = Posts("SaveIntensiveCare2");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() +
                          "StaffIndex=101&MCID=14016&Switch1=1&Switch2=0&Switch3=0&Switch4=0&Switch5=0"
                          "&HealthIssueID=%2d1&Comment=" +
                          platform::EscapeForServer(comment) + "&Switch6=1&RedFlag=0");
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveIntensiveCare2").at(0).Field("Comment"), comment);
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM HandoverNote WHERE ClientID = 16 AND Area = 'Intensive Care Check' "
                        "AND NoteText = ?1",
                        {"Done: Mouth Care and Environment Checked.\r\n" + comment})
                .at(0)
                .at(0),
            "1");
}

TEST_F(Intensive, TheEnvironmentCheckAloneIsNoCareGiven) {
  OpenFromPicker();
  Tick(6);
  drive_->Tap("Save Changes");
  EXPECT_TRUE(drive_->Sees("You must mark at least one area for this intensive care record."));
  CloseAlert("Cannot Save Record");
  Tick(6);  // off again
  Tick(5);
  drive_->Tap("Save Changes");
  drive_->Tap("Yes");
  auto sent = drive_->Home()->RequestsFor("SaveIntensiveCare2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("Switch5"), "1");
  EXPECT_EQ(sent[0].Field("Switch6"), "0");
}

TEST_F(Intensive, ADemandedScanSendsTheCarerToThePickerOfTheHomesKind) {
  struct Case {
    std::string reply;
    int pictures;
    std::string opens;  // "" builds the form
  } cases[] = {
      {"1", 0, "residentSelect"}, {"1", 1, "residentSelectImages2"}, {"0", 0, ""}, {"", 0, ""}, {"yes", 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply + " / " + std::to_string(c.pictures));
    drive_->Home()->Script("CheckQRCode", {.text = c.reply, .times = 1});
    core::State().UsePicturesMobile = c.pictures;
    Open("intensive", Margaret());  // from somewhere other than a picker
    if (c.opens.empty()) {
      EXPECT_EQ(drive_->Scene(), "intensive");
      EXPECT_TRUE(drive_->Sees("Mouth Care"));
      continue;
    }
    auto& stack = core::State().BackStructure;
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back().ScreenName, c.opens);
    EXPECT_EQ(platform::Field(stack.back().params, "MonType").Text(), "IC");
    EXPECT_EQ(platform::Field(stack.back().params, "MonDescription").Text(), "Intensive Care");
    EXPECT_FALSE(core::State().HaltNav.Truthy() && drive_->Scene() == "intensive");
  }
  EXPECT_TRUE(Posts("SaveIntensiveCare2").empty());
}

// The group's screen without a form shows and sends nothing, and a step
// back (the back key's or the header's) leaves it for the screen it was
// opened from.
TEST_F(Intensive, TheScreenWithoutAFormSendsNothingAndCanBeLeft) {
  core::State().StaffName = "Amy Holt";
  drive_->Open("test.opener");
  sent_.clear();
  drive_->Open("recordingScreenNew", Margaret());
  ASSERT_EQ(drive_->Scene(), "recordingScreenNew");
  EXPECT_TRUE(sent_.empty());
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Tap("backIcon.png")) << "the header's arrow leads away on a tablet without a back key";
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

}  // namespace
}  // namespace recording
