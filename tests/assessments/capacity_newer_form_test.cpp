// The newer mental capacity form, which nothing opens: its questions built
// and taken away as the answers call for them, the conclusion it proposes,
// the decision areas it must have, and its save.
#include <gtest/gtest.h>

#include <optional>

#include "assessments/capacity_rules.h"
#include "core/state/session.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "demo/home.h"
#include "platform/http.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace assessments {
namespace {

// The driver is a member, so it already exists when SetUp fills the shared session state, and that
// state is in place before a test calls Open. Tests act through taps and drags, then check the
// screen, the text box registry and the requests the demo home received.
class NewerCapacityForm : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = core::State();
    // This index comes back as "ReviewedBy":"102" in the body the save test expects, so the two
    // must change together.
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ResidentNoun = "Resident";
  }
  void Open() { d.Open("AddNewMCA", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}})); }
  // The radio of the first answer so captioned below the text that begins so.
  void Radio(const std::string& caption, const std::string& below = "") {
    // With no text given, the scroll loop is skipped and top stays at -1, so the highest matching
    // caption on the screen is taken.
    double top = -1;
    for (int i = 0; i < 6 && !below.empty() && top < 0; ++i) {
      // A heading counts only above y 600. One lower down keeps the loop dragging, 180 units a
      // time, so that the answers beneath it come into reach as well.
      for (const auto& t : d.Texts())
        if (t.text.starts_with(below) && t.y < 600) top = t.y;
      if (top < 0) {
        d.Drag(300, 600, 300, 420);
        d.Wait(2000);
      }
    }
    std::optional<driver::Seen> at;
    // Trailing blanks are trimmed before the comparison; for an empty or all-blank text, npos + 1
    // wraps to 0 and gives "". The lowest y below the heading wins, because captions such as "No:"
    // repeat under several questions.
    for (const auto& t : d.Texts())
      if (t.text.substr(0, t.text.find_last_not_of(' ') + 1) == caption && t.y > top && t.x < 620 &&
          (!at || t.y < at->y))
        at = t;
    // A failed assertion here leaves only this helper. The calling test is marked as failed but
    // carries on with its next line.
    ASSERT_TRUE(at) << caption;
    driver::TapTickBefore(d, *at);
  }
  driver::Driver d;
};

TEST_F(NewerCapacityForm, QuestionsComeAndGoWithTheirTextsAndTheProposalFollows) {
  Open();
  ASSERT_TRUE(d.Sees("Stage 3 - Next Steps"));
  EXPECT_EQ(core::GetMultiLineMax(), 3) << "the decision, the best interest decision and the impairment";
  // Answering a real impairment brings up the delay question, and until that is answered the
  // proposal is a delayed decision.
  Radio("Permanent impairment:");
  EXPECT_TRUE(d.Sees("Decision Delayed"));
  Radio("Temporary impairment:");
  EXPECT_EQ(core::GetMultiLineMax(), 4) << "the delay question is built once";
  Radio("Not appopriate to delay:", "Can the decision be delayed");
  EXPECT_TRUE(d.Sees("Has Capacity"));
  // Stage 2 adds one text box for each of its four questions: 3 at the start, 1 for the delay, 4
  // here, 8 in all.
  EXPECT_EQ(core::GetMultiLineMax(), 8);
  // This text is written so that its loss can be checked once stage 2 has been taken away.
  core::SetMultiLineTextById("retainDetails", "Forgot within minutes");
  Radio("No:", "Does the resident have the ability to retain");
  EXPECT_TRUE(d.Sees("Does Not Have Capacity"));
  Radio("No:", "Does the resident have the ability to assess");
  // Turning this answer back to Yes must not clear the proposal, since the retain question is
  // still at No.
  Radio("Yes:", "Does the resident have the ability to assess");
  EXPECT_TRUE(d.Sees("Does Not Have Capacity")) << "another No still stands";
  // None takes the delay question and stage 2 away, with what was typed.
  for (int i = 0; i < 6; ++i) {
    // Dragging downwards brings the top of the form back, where the impairment answers are; Radio
    // itself only scrolls the other way.
    d.Drag(300, 320, 300, 600);
    d.Wait(1500);
  }
  Radio("None:");
  // The count falls from 8 back to 3, so the boxes are really removed and not just hidden. Reading
  // a removed box by its id gives an empty text.
  EXPECT_EQ(core::GetMultiLineMax(), 3);
  EXPECT_EQ(core::GetMultiLineTextById("retainDetails"), "");
  EXPECT_FALSE(d.Sees("Stage 2 - Assessment - Can the resident make the decision under review?"));
  EXPECT_TRUE(d.Sees("Has Capacity"));
  // Without a decision area it saves nothing, and its guidance opens nothing.
  d.Home()->ClearRequests();
  ASSERT_TRUE(d.Tap("Save"));
  EXPECT_TRUE(d.Sees("You must select a decision area for this Mental Capacity Assessment"));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_TRUE(d.Tap("View Guidence"));
  // The requests were cleared before Save, so this covers both the refused save and the guidance
  // button.
  EXPECT_TRUE(d.Home()->Requests().empty());
  EXPECT_EQ(d.Scene(), "AddNewMCA");
  EXPECT_EQ(d.OverlayName(), "");
}

// The whole assessment goes as one JSON object with no key of its own,
// without a question; the home files it under its area with its outcome.
TEST_F(NewerCapacityForm, SaveSendsTheAssessmentAndTheHomeFilesIt) {
  Open();
  ASSERT_TRUE(driver::TapField(d, "Select broad decision area:"));
  // The first area by HeadlineID is used. The expected HeadlineID further down is read with the
  // same ordering, so the text tapped and the id posted belong to one row.
  std::string area = d.Home()->Query("SELECT HeadlineText FROM MentalCapacityHeadline ORDER BY HeadlineID")[0][0];
  std::optional<driver::Seen> row;
  for (const auto& t : d.Texts())
    if (t.text == area) row = t;
  ASSERT_TRUE(row) << area;
  d.TapAt(row->x + row->w / 2, row->y + row->h / 2);
  ASSERT_TRUE(d.Tap("Save"));
  // An area alone is not enough: the decision under review is checked next, and the same form is
  // then filled in further after the alert is closed.
  EXPECT_TRUE(d.Sees("No Decision Detail Entered"));
  ASSERT_TRUE(d.Tap("OK"));
  core::SetMultiLineTextById("DecisionUnderReview", "Moving to the garden room");
  core::SetMultiLineTextById("bestDecisionTxt", "Talk it over with her daughter");
  Radio("Permanent impairment:");
  EXPECT_TRUE(d.Sees("Decision Delayed"));
  d.Wait(1000);  // the delay question scrolls into view
  Radio("Not appopriate to delay:", "Can the decision be delayed");
  Radio("No:", "Does the resident have the ability to retain");
  core::SetMultiLineTextById("retainDetails", "Forgot within minutes");
  // Counting before the save lets the test look for exactly one more row, whatever the demo data
  // already holds.
  const std::string before = d.Home()->Query("SELECT COUNT(*) FROM MentalCapacityAssessment")[0][0];
  // The period is read from the form's own dropdown and passed through ReviewFrequency below, so
  // the expected body follows whatever the form preselects.
  std::string period = core::GetListValue("daysTillNextTxt").Text();
  d.Home()->ClearRequests();
  ASSERT_TRUE(d.Tap("Save"));
  auto posts = d.Home()->RequestsFor("AddNewMCA");
  ASSERT_EQ(posts.size(), 1u) << "no question first";
  std::string headline = d.Home()->Query("SELECT HeadlineID FROM MentalCapacityHeadline ORDER BY HeadlineID")[0][0];
  // The strings are compared whole, so key order and the quoting of numbers count. Retain was
  // answered No and goes as 0, while the three untouched stage 2 questions go as -1. That single
  // No is what makes the outcome "Does Not Have Capacity".
  std::string json = R"({"ImpairmentType":1,"DelayType":3,"UnderstandingDecision":-1,"RetainDecision":0,)"
                     R"("AssessInformationDecision":-1,"CommunicationDecision":-1,"ClientID":"7","ReviewedBy":"102",)"
                     R"("CapacityOutcome":"Does Not Have Capacity","ReviewDetail":"Moving to the garden room",)"
                     R"("ImpairmentDetail":"","DelayDetail":"","UnderstandingDetail":"",)"
                     R"("RetainDetail":"Forgot within minutes","AssessDetail":"","CommunicationDetail":"",)"
                     R"("HeadlineID":")" +
                     headline + R"(","ReviewFrequency":")" + assessments::ReviewFrequency(period) +
                     R"(","BestInterestDecision":"Talk it over with her daughter"})";
  const std::string& body = posts[0].body;
  // The JSON is the last part of the body and has no key, so everything after the final '&' must
  // equal its escaped form.
  EXPECT_EQ(body.substr(body.rfind('&') + 1), platform::EscapeForServer(json));
  EXPECT_TRUE(d.Sees("Mental Capacity Assessment added successfully!"));
  EXPECT_EQ(d.Home()->Query("SELECT COUNT(*) FROM MentalCapacityAssessment")[0][0],
            std::to_string(std::stoi(before) + 1));
  // The newest row shows how the home files the answers: the posted 0 for retain becomes 2, and
  // the posted -1 for understanding becomes 1.
  EXPECT_EQ(d.Home()->Query("SELECT CapacityOutcome || '/' || RetainInformation || '/' || UnderstandDecision FROM "
                            "MentalCapacityAssessment ORDER BY AssessmentID DESC LIMIT 1")[0][0],
            "Does Not Have Capacity/2/1");
}

TEST_F(NewerCapacityForm, ARefusedSaveKeepsTheForm) {
  Open();
  ASSERT_TRUE(driver::TapField(d, "Select broad decision area:"));
  std::string area = d.Home()->Query("SELECT HeadlineText FROM MentalCapacityHeadline ORDER BY HeadlineID")[0][0];
  std::optional<driver::Seen> row;
  for (const auto& t : d.Texts())
    if (t.text == area) row = t;
  ASSERT_TRUE(row) << area;
  d.TapAt(row->x + row->w / 2, row->y + row->h / 2);
  // Area and decision text must both be present, or the form would refuse by itself and the
  // scripted reply would never be reached.
  core::SetMultiLineTextById("DecisionUnderReview", "Moving to the garden room");
  // Two of these replies contain the word COMPLETED but with something around it, so a search for
  // the word inside the reply would wrongly pass as success.
  for (const char* reply : {"COMPLETED.", "Failed", "<html>COMPLETED</html>"}) {
    d.Home()->Script("AddNewMCA", {.text = reply, .times = 1});
    ASSERT_TRUE(d.Tap("Save")) << reply;
    EXPECT_TRUE(d.Sees("an unknown error has occured while attempting to add this Mental Capacity Assessment"))
        << reply;
    ASSERT_TRUE(d.Tap("OK")) << reply;
    EXPECT_EQ(d.Scene(), "AddNewMCA") << reply;
    // The kept text also matters to the loop: each further pass saves again without filling in the
    // form.
    EXPECT_EQ(core::GetMultiLineTextById("DecisionUnderReview"), "Moving to the garden room") << reply;
  }
}

TEST_F(NewerCapacityForm, WithoutDecisionAreasThereIsNoForm) {
  // The three replies are an empty list, text that does not parse, and valid JSON lacking the
  // expected key. Each must end in the same alert with no form built.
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
