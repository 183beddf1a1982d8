// The newer mental capacity form, which nothing opens and which saves
// nothing: its questions built and taken away as the answers call for them,
// the conclusion it proposes, and the decision areas it must have.
#include <gtest/gtest.h>

#include <optional>

#include "core/state/session.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace assessments {
namespace {

class NewerCapacityForm : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = core::State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ResidentNoun = "Resident";
  }
  void Open() { d.Open("AddNewMCA", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}})); }
  // The radio of the first answer so captioned below the text that begins so.
  void Radio(const std::string& caption, const std::string& below = "") {
    double top = -1;
    for (int i = 0; i < 6 && !below.empty() && top < 0; ++i) {
      for (const auto& t : d.Texts())
        if (t.text.starts_with(below) && t.y < 600) top = t.y;
      if (top < 0) {
        d.Drag(300, 600, 300, 420);
        d.Wait(2000);
      }
    }
    std::optional<driver::Seen> at;
    for (const auto& t : d.Texts())
      if (t.text.substr(0, t.text.find_last_not_of(' ') + 1) == caption && t.y > top && t.x < 620 &&
          (!at || t.y < at->y))
        at = t;
    ASSERT_TRUE(at) << caption;
    driver::TapTickBefore(d, *at);
  }
  driver::Driver d;
};

TEST_F(NewerCapacityForm, QuestionsComeAndGoWithTheirTextsAndTheProposalFollows) {
  Open();
  ASSERT_TRUE(d.Sees("Stage 3 - Next Steps"));
  EXPECT_EQ(core::GetMultiLineMax(), 3) << "the decision, the best interest decision and the impairment";
  Radio("Permanent impairment:");
  EXPECT_TRUE(d.Sees("Decision Delayed"));
  Radio("Temporary impairment:");
  EXPECT_EQ(core::GetMultiLineMax(), 4) << "the delay question is built once";
  Radio("Not appopriate to delay:", "Can the decision be delayed");
  EXPECT_TRUE(d.Sees("Has Capacity"));
  EXPECT_EQ(core::GetMultiLineMax(), 8);
  core::SetMultiLineTextById("retainDetails", "Forgot within minutes");
  Radio("No:", "Does the resident have the ability to retain");
  EXPECT_TRUE(d.Sees("Does Not Have Capacity"));
  Radio("No:", "Does the resident have the ability to assess");
  Radio("Yes:", "Does the resident have the ability to assess");
  EXPECT_TRUE(d.Sees("Does Not Have Capacity")) << "another No still stands";
  // None takes the delay question and stage 2 away, with what was typed.
  for (int i = 0; i < 6; ++i) {
    d.Drag(300, 320, 300, 600);
    d.Wait(1500);
  }
  Radio("None:");
  EXPECT_EQ(core::GetMultiLineMax(), 3);
  EXPECT_EQ(core::GetMultiLineTextById("retainDetails"), "");
  EXPECT_FALSE(d.Sees("Stage 2 - Assessment - Can the resident make the decision under review?"));
  EXPECT_TRUE(d.Sees("Has Capacity"));
  // Its save is wired to nothing.
  d.Home()->ClearRequests();
  ASSERT_TRUE(d.Tap("Save"));
  ASSERT_TRUE(d.Tap("View Guidence"));
  EXPECT_TRUE(d.Home()->Requests().empty());
  EXPECT_EQ(d.Scene(), "AddNewMCA");
  EXPECT_EQ(d.OverlayName(), "");
}

TEST_F(NewerCapacityForm, WithoutDecisionAreasThereIsNoForm) {
  for (const char* reply : {R"({"MentalCapacityHeadlines": []})", "not json", R"({"Other": [1]})"}) {
    d.Reset();
    d.Home()->Script("CarePlan_GetMentalCapacityHeadlines", {.text = reply});
    Open();
    EXPECT_TRUE(d.Sees("An unknown error has occurred while attempting to load Capacity Headers.")) << reply;
    EXPECT_FALSE(d.Sees("Stage 3 - Next Steps")) << reply;
  }
}

}  // namespace
}  // namespace assessments
