// The cost of care as an assessor reads it: a matrix chosen, the totals and
// the breakdown it gives, the levels it prices taken from the assessment's
// care review, and the assessment's section menu around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace preadmission {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

// A row of fields as the home writes one: every field followed by "ç".
std::string Row(const std::vector<std::string>& fields) {
  std::string row;
  for (const auto& f : fields) row += f + "ç";
  return row + "Æ";
}

// A price of a matrix: its id and name, the section and level, the cost.
std::string PriceLine(const std::string& matrix, const std::string& name, const std::string& section,
                      const std::string& level, const std::string& cost) {
  return Row({matrix, name, "", "", section, "", level, "", "", "", "", "", "", "", "", "", cost});
}

class CostOfCare : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.AssessmentMode = 1;
    s.ClientID = 3;
  }
  void TearDown() override {
    core::ClearDialogs();
    State().AssessmentMode = 0;
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }

  // Margaret in room 12 A, reviewed in three sections, with two matrices.
  void ScriptMargaret(const std::string& matrices,
                      const std::string& premiums = Row({"12", "A", "x", "Wet room", "60.00"}) +
                                                    Row({"12", "A", "", "Garden view", "35.00"})) {
    home().Script("GetAssessment_Client", {.text = Row({"Margaret O'Neill", "17/04/1938", "9301", "12", "A", ""})});
    home().Script("GetAssessmentReviewDetails",
                  {.text = Row({"9301", "19", "Overview", "0"}) + Row({"9301", "2", "Mobility", "3"}) +
                           Row({"9301", "3", "Nutrition", "4"})});
    home().Script("GetNonCareCosts", {.text = Row({"Meals", "96.25"}) + Row({"Laundry", "18.50"})});
    home().Script("GetRoomPremiums", {.text = premiums});
    home().Script("GetDependencyMatrix", {.text = matrices});
  }
  static std::string TwoMatrices() {
    return PriceLine("1", "Residential", "19", "0", "441.00") + PriceLine("1", "Residential", "2", "3", "50.00") +
           PriceLine("1", "Residential", "2", "3", "25.50") + PriceLine("1", "Residential", "3", "3", "30.00") +
           PriceLine("2", "Nursing", "19", "0", "1000.00") + PriceLine("2", "Nursing", "2", "3", "90.00") +
           PriceLine("2", "Nursing", "3", "4", "112.25");
  }
  // The amount shown on the line of a caption.
  std::string AmountBeside(const std::string& caption) {
    std::optional<driver::Seen> line;
    for (const auto& t : d().Texts())
      if (t.text == caption) line = t;
    if (!line) return "(no " + caption + ")";
    for (const auto& t : d().Texts())
      if (t.x > line->x + line->w && std::abs((t.y + t.h / 2) - (line->y + line->h / 2)) < 4) return t.text;
    return "";
  }
  void ChooseMatrix(const std::string& name) {
    ASSERT_TRUE(driver::TapField(d(), "Select Cost Matrix:"));
    ASSERT_TRUE(d().Tap(name)) << "no matrix " << name;
  }
};

TEST_F(CostOfCare, NothingIsPricedUntilAMatrixIsChosenAndEachChoiceRebuildsTheBreakdown) {
  ScriptMargaret(TwoMatrices());
  d().Open("costOfCare");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_TRUE(d().Sees("Margaret O'Neill - DOB: 17/04/1938 - Status: Pre-Assessment"));
  EXPECT_TRUE(d().Sees("Cost of Care Analysis"));
  EXPECT_FALSE(d().Sees("Summary of Costs"));
  const char* hint = "Choose a cost matrix above to work out the weekly cost of care.";
  EXPECT_TRUE(d().Sees(hint)) << "the empty page says what to do";
  EXPECT_EQ(home().RequestsFor("GetAssessmentReviewDetails").at(0).Param(1), "9301");
  EXPECT_EQ(home().RequestsFor("GetNonCareCosts").at(0).Param(1), "3");

  ChooseMatrix("Residential");
  EXPECT_FALSE(d().Sees(hint));
  EXPECT_EQ(AmountBeside("Care Cost Per Week £:"), "516.50");
  EXPECT_EQ(AmountBeside("Non Care Cost Per Week £:"), "149.75");
  EXPECT_EQ(AmountBeside("Total Cost Per Week £:"), "666.25");
  EXPECT_EQ(AmountBeside("Mobility"), "75.50");
  EXPECT_EQ(AmountBeside("Nutrition"), "0.00") << "a level without a price is listed at nothing";
  EXPECT_FALSE(d().Sees("Overview")) << "the overview is counted, not listed";
  EXPECT_EQ(AmountBeside("Meals"), "96.25");
  EXPECT_EQ(AmountBeside("Laundry"), "18.50");
  EXPECT_EQ(AmountBeside("Room Premium: Garden view"), "35.00");

  ChooseMatrix("Nursing");
  EXPECT_EQ(AmountBeside("Care Cost Per Week £:"), "1,202.25");
  EXPECT_EQ(AmountBeside("Total Cost Per Week £:"), "1,352.00");
  EXPECT_EQ(AmountBeside("Nutrition"), "112.25");
}

// The levels priced are those of the assessment's own care review: one
// changed on a page of that review changes the weekly cost.
TEST_F(CostOfCare, ALevelChangedInTheAssessmentsCareReviewChangesTheWeeklyCost) {
  auto amount = [this](const std::string& caption) {
    std::string shown = AmountBeside(caption);
    std::erase(shown, ',');
    return std::stod(shown);
  };
  d().Open("costOfCare");
  ChooseMatrix("Residential 2026/27");
  // Margaret's mobility at medium need: 1.5 hours a week, two and a half
  // times over, at £24.50 an hour.
  EXPECT_EQ(AmountBeside("Mobility and Falls"), "91.88");
  const double care = amount("Care Cost Per Week £:"), total = amount("Total Cost Per Week £:");

  d().Open("carePlan_loadCareReview");
  ASSERT_EQ(d().Scene(), "careReviewBegin");
  EXPECT_EQ(home().RequestsFor("GetAssessmentDetail").back().Param(1),
            home().RequestsFor("GetAssessmentReviewDetails").back().Param(1))
      << "the review worked on is the one priced";
  ASSERT_TRUE(d().Tap("showCRReview.png"));
  ASSERT_TRUE(d().Tap("Mobility and Falls"));
  ASSERT_EQ(d().Scene(), "careReview2");
  ASSERT_TRUE(d().Tap("Change..."));
  ASSERT_TRUE(driver::TapOnRow(d(), "VERY HIGH:"));  // now, left of the previous
  ASSERT_TRUE(d().Tap("Save Changes"));

  d().Open("costOfCare");
  ChooseMatrix("Residential 2026/27");
  EXPECT_EQ(AmountBeside("Mobility and Falls"), "257.25") << "seven times over now";
  EXPECT_NEAR(amount("Care Cost Per Week £:") - care, 257.25 - 91.88, 0.005);
  EXPECT_NEAR(amount("Total Cost Per Week £:") - total, 257.25 - 91.88, 0.005);
}

TEST_F(CostOfCare, OneMatrixIsPricedAtOnceAndARoomWithoutPremiumShowsNoPremiumLine) {
  ScriptMargaret(PriceLine("4", "Respite", "2", "3", "40.00"), Row({"12", "A", "", "Standard room", "0.00"}));
  d().Open("costOfCare");
  EXPECT_EQ(AmountBeside("Care Cost Per Week £:"), "40.00");
  EXPECT_EQ(AmountBeside("Total Cost Per Week £:"), "154.75");
  EXPECT_FALSE(d().Sees("Room Premium: Standard room"));
}

TEST_F(CostOfCare, AnAssessmentWithoutAReviewShowsItsNameAloneAndARefusalStopsTheReading) {
  // Edna Pryce's assessment has no review.
  State().ClientID = 8;
  d().Open("costOfCare");
  EXPECT_TRUE(d().Sees("Edna Pryce - DOB: 29/06/1935 - Status: Pre-Assessment"));
  EXPECT_FALSE(d().Sees("Cost of Care Analysis"));
  EXPECT_TRUE(home().RequestsFor("GetAssessmentReviewDetails").empty());
  EXPECT_FALSE(State().HaltNav.Truthy());

  State().ClientID = 3;
  d().Open("PreAssessment_Home");
  home().ClearRequests();
  home().Script("GetNonCareCosts", {.text = "User Not Active"});
  d().Open("costOfCare");
  EXPECT_TRUE(d().Sees("Account Not Active"));
  core::ClearDialogs();
  EXPECT_TRUE(home().RequestsFor("GetRoomPremiums").empty());
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(d().Sees("Cost of Care Analysis"));
}

TEST_F(CostOfCare, TheSectionMenuMovesBetweenTheAssessmentsFourParts) {
  State().cplanIndex = 10;
  d().Open("costOfCare");
  EXPECT_EQ(State().cplanIndex.Text(), "51");
  ASSERT_TRUE(d().Tap("showAsSections.png"));
  ASSERT_EQ(d().OverlayName(), "assessmentOverlay");
  EXPECT_TRUE(d().Sees("Assessment Sections:"));
  // The menu's rows, read from the overlay alone.
  std::vector<std::string> rows;
  platform::DisplayObject menu = platform::CurrentOverlay()->View();
  for (const auto& t : d().Texts()) {
    bool inMenu = false;
    for (auto p = t.object; p && !inMenu; p = p.Parent()) inMenu = p == menu;
    if (inMenu && t.text != "Assessment Sections:") rows.push_back(t.text);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"Assessment Home", "Personal Details", "Care Review", "Cost of Care"}));
  // The part on show is lit, the others not.
  int lit = 0;
  for (const auto& p : d().Pictures()) lit += p.text.find("cplan_button_select.png") != std::string::npos;
  EXPECT_EQ(lit, 1);
  // Closed without a choice, nothing changes.
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().Scene(), "costOfCare");

  ASSERT_TRUE(d().Tap("showAsSections.png"));
  ASSERT_TRUE(d().Tap("Personal Details"));
  EXPECT_EQ(d().Scene(), "carePlan_personalDetails2");
  EXPECT_EQ(State().cplanIndex.Text(), "1");
  EXPECT_EQ(State().AssessmentMode.Text(), "1");
  ASSERT_TRUE(d().Tap("showAsSections.png"));
  ASSERT_EQ(d().OverlayName(), "assessmentOverlay");
  ASSERT_TRUE(d().Tap("Assessment Home"));
  EXPECT_EQ(d().Scene(), "PreAssessment_Home");
  // No care plan access is logged for an assessment.
  EXPECT_TRUE(home().RequestsFor("LogCarePlanAccess").empty());
}

}  // namespace
}  // namespace preadmission
