// The record menus' way into a new risk assessment, through the driver
// against the demo home: who is turned away, how a kind is chosen and
// unchosen, the picture picker and the editor that the chosen kind leads
// to, and a refused list that leaves a screen that can be left.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "tests/launcher/fixture.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace assessments {
namespace {

using core::State;

class KindPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ResidentNoun = "Resident";
    s.ResidentNounL = "resident";
    d.Open("test.menu");
  }
  // The tick box at the right end of a kind's row.
  void TapBox(const std::string& kind) { driver::TapOnRow(d, kind, -1); }
  // A resident's tile in the picture picker: the portrait over the name.
  void TapTile(const std::string& name) {
    std::optional<driver::Seen> t = driver::FindText(d, name);
    ASSERT_TRUE(t) << "no tile for " << name;
    driver::TapPictureAbove(d, *t);
  }
  launcher::StandIn menu{"test.menu"};
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(KindPicker, StaffWithoutSeniorRightsAreTurnedAwayAtOnceAndNothingIsAsked) {
  State().SeniorFlag = 0;
  home().ClearRequests();
  d.Open("riskSelect");
  EXPECT_TRUE(d.Sees("Access Denied"));
  EXPECT_TRUE(d.Sees(
      "Your account does not have permission to action this task. If you believe this is an error please contact an "
      "administrator."));
  EXPECT_EQ(d.Scene(), "test.menu") << "back before the alert is closed";
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_TRUE(home().RequestsFor("GetRiskAssessmentList").empty());
}

TEST_F(KindPicker, OneKindAtATimeIsChosenAndTheHomesOwnKindReachesItsEditorThroughThePicker) {
  // The record menu's risk assessment button.
  d.Open("recordCarePlan");
  ASSERT_TRUE(d.Tap("button24.png"));
  ASSERT_EQ(d.Scene(), "riskSelect");
  ASSERT_TRUE(d.Sees("Record New Risk Assessment"));
  EXPECT_TRUE(d.Sees("Risk Assessment")) << "the heading row";
  // A row, then another: only the second is chosen.
  ASSERT_TRUE(d.Tap("Falls Risk Assessment"));
  ASSERT_TRUE(d.Tap("General Risk Assessment"));
  ASSERT_TRUE(d.Tap("Continue >>"));
  ASSERT_EQ(d.Scene(), "residentSelectImages2");
  EXPECT_TRUE(d.Sees("Select a Resident for General Risk Assessment"));
  ASSERT_TRUE(d.Tap("backIcon.png"));
  ASSERT_EQ(d.Scene(), "riskSelect");
  // Coming back, none is chosen; the chosen kind's box pressed again leaves
  // none chosen either.
  ASSERT_TRUE(d.Tap("Continue >>"));
  EXPECT_TRUE(d.Sees("No Risk Assessment Selected"));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_TRUE(d.Tap("Medication Risk Assessment"));
  TapBox("Medication Risk Assessment");
  ASSERT_TRUE(d.Tap("Continue >>"));
  EXPECT_TRUE(d.Sees("No Risk Assessment Selected"));
  EXPECT_TRUE(d.Sees("Please select a risk assessment to continue..."));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_EQ(d.Scene(), "riskSelect");

  // A box chooses too; the home's own kind goes to the picker with its id.
  // The list is longer than its box: the last kinds lie below.
  d.Drag(500, 600, 500, 350);
  d.Wait(1500);
  TapBox("Going Out Alone");
  ASSERT_TRUE(d.Tap("Continue >>"));
  ASSERT_EQ(d.Scene(), "residentSelectImages2");
  EXPECT_TRUE(d.Sees("Select a Resident for Going Out Alone"));
  TapTile("Edith Carr");
  ASSERT_TRUE(d.Tap("Continue..."));
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_GenericEdit");
  EXPECT_TRUE(d.Sees("Edith Carr - Going Out Alone Risk Assessment"));
  EXPECT_TRUE(d.Sees("Where does the resident like to go?")) << "the kind's blank lines";
  ASSERT_TRUE(d.Tap("Cancel Changes"));
  EXPECT_EQ(d.Scene(), "residentSelectImages2") << "the editor steps back to the picker";
}

TEST_F(KindPicker, ARefusedListIsToldAndLeavesTheScreenFreeToBeLeft) {
  for (const char* reply : {"User Not Active", "<html><body>Server Error</body></html>"}) {
    SCOPED_TRACE(reply);
    home().Script("GetRiskAssessmentList", {.text = reply, .times = 1});
    d.Open("riskSelect");
    EXPECT_TRUE(core::ShownDialog());
    EXPECT_FALSE(State().HaltNav.Truthy()) << "the guard is cleared after the alert";
    ASSERT_TRUE(d.Tap("OK"));
    EXPECT_FALSE(d.Sees("Risk Assessment")) << "no list";
    EXPECT_FALSE(core::ShownDialog());
    ASSERT_TRUE(d.Tap("backIcon.png"));
    EXPECT_EQ(d.Scene(), "test.menu") << "nothing covers the way back";
  }
}

}  // namespace
}  // namespace assessments
