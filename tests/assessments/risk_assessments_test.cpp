// The care plan's risk assessments section through the driver, against the
// demo home: the kinds, a chosen kind's assessment, the alert for a kind
// with none on file, a custom form listed among them, the add icon and who
// has it, and replies that stop the loading.
#include <gtest/gtest.h>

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

// The viewer takes its resident from State(), so a test that wants another resident, or staff who
// are not senior, sets that before Open.
class RiskViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
    s.ResidentNounL = "resident";
  }
  void Open() {
    core::LoadScreen("carePlan_riskAssessments", {.emptyScene = true});
    d.Settle();
  }
  // The first tap opens the list and the second picks the kind by its text. A failed ASSERT leaves
  // only this helper, not the test that called it, so later lines of the test still run.
  void Choose(const std::string& kind) {
    ASSERT_TRUE(driver::TapField(d, "Select Risk Assessment:"));
    ASSERT_TRUE(d.Tap(kind)) << kind;
  }
  bool SeesPicture(const std::string& name) const { return driver::SeesPicture(d, name); }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(RiskViewer, AChosenKindShowsTheAssessmentOnFileAndASeniorTheAddIcon) {
  home().ClearRequests();
  Open();
  EXPECT_EQ(home().RequestsFor("GetCarePlan_RiskAssessments").back().Param(1), "7");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_TRUE(d.Sees("Select Risk Assessment:"));
  EXPECT_FALSE(SeesPicture("addRecord")) << "no add icon before a kind is chosen";
  const char* hint =
      "Choose a risk assessment above to read the one on file, or to record a new one with the add "
      "button beside it.";
  EXPECT_TRUE(d.Sees(hint)) << "the empty page says what to do";

  Choose("General Risk Assessment");
  EXPECT_FALSE(d.Sees(hint));
  auto asked = home().RequestsFor("GetRiskAssessment2");
  ASSERT_EQ(asked.size(), 1u);
  // The expected id is read from the home's own records, so the test does not depend on the demo
  // data's numbering. Latest goes by CompletedAt, not by the highest RiskID, and [0][0] needs at
  // least one such assessment on file.
  std::string latest = home().Query(
      "SELECT RiskID FROM RiskAssessment WHERE ClientID = 7 AND TypeID = 10 ORDER BY CompletedAt DESC LIMIT 1")[0][0];
  EXPECT_EQ(asked[0].Param(1), "10");
  EXPECT_EQ(asked[0].Param(2), latest);
  EXPECT_EQ(asked[0].Param(3), "7");
  EXPECT_TRUE(d.Sees("Overall General Risk Assessment Result : Medium"));
  EXPECT_TRUE(d.Sees("Can become anxious in the late afternoon; reassurance and a cup of tea help."));
  EXPECT_TRUE(SeesPicture("addRecord"));

  // A second kind replaces the first, and the add icon opens its editor.
  launcher::StandIn editor("carePlan_riskAssessments_BedRailEdit");
  Choose("Bed Rail Risk Assessment");
  EXPECT_FALSE(d.Sees("Overall General Risk Assessment Result : Medium"));
  EXPECT_TRUE(d.Sees("1. Assessing The Patient"));
  // The editor gets the kind chosen last: Type 37 below belongs to the bed rails, where the
  // general kind was 10.
  ASSERT_TRUE(d.Tap("addRecord.png"));
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_BedRailEdit");
  EXPECT_EQ(editor.Param("ClientID").Text(), "7");
  EXPECT_EQ(editor.Param("Source").Text(), "CarePlan");
  EXPECT_EQ(editor.Param("Type").Text(), "37");

  // Back from the editor, the section is built anew with no kind chosen.
  core::GoBack();
  d.Settle();
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments");
  EXPECT_FALSE(d.Sees("1. Assessing The Patient")) << "nothing was saved, so nothing is chosen";
  EXPECT_FALSE(SeesPicture("addRecord"));
  EXPECT_TRUE(d.Sees(hint));
}

TEST_F(RiskViewer, StaffWhoAreNotSeniorNeverSeeTheAddIcon) {
  // Set before Open because the section's hint depends on it as well: here it ends without the
  // words about the add button. The assessment itself is still shown.
  State().SeniorFlag = 0;
  Open();
  EXPECT_TRUE(d.Sees("Choose a risk assessment above to read the one on file."));
  Choose("Falls Risk Assessment");
  EXPECT_TRUE(d.Sees("Care Plan Assessment Score"));
  EXPECT_FALSE(SeesPicture("addRecord"));
}

TEST_F(RiskViewer, AKindWithNoneOnFileSaysSoAndACustomFormOpensItsOwnScreen) {
  State().ClientID = 33;
  Open();
  home().ClearRequests();
  Choose("Falls Risk Assessment");
  EXPECT_TRUE(d.Sees("There are no Falls Risk Assessment on file for this resident.")) << "the alert";
  // With no assessment on file there is no id to ask for, so the alert comes without a second
  // request.
  EXPECT_TRUE(home().RequestsFor("GetRiskAssessment2").empty());
  ASSERT_TRUE(d.Tap("OK"));

  launcher::StandIn form("cloud_SingleCustom_Template");
  // The second row is the custom form: name, type 2001, id -1, two empty fields, then ab12-cd34
  // and 57. The last two must reach the form's screen as FormInstanceGuid and CustMonitoringID.
  // Served once, this list covers the single Open that follows.
  home().Script("GetCarePlan_RiskAssessments",
                {.text = "Falls Risk Assessmentç9ç-1çççÆHoist Checkç2001ç-1çççab12-cd34ç57Æ", .times = 1});
  Open();
  Choose("Hoist Check");
  ASSERT_EQ(d.Scene(), "cloud_SingleCustom_Template");
  for (auto [key, value] : std::vector<std::pair<const char*, const char*>>{{"MCID", "-1"},
                                                                            {"ClientName", "Kenneth Oduya"},
                                                                            {"Source", "Normal"},
                                                                            {"ClientID", "33"},
                                                                            {"TryItFirst", "0"},
                                                                            {"CustMonitoringID", "57"},
                                                                            {"FormInstanceGuid", "ab12-cd34"},
                                                                            {"AssigneeType", "client"},
                                                                            {"AssigneeID", "33"},
                                                                            {"FormName", "Hoist Check"}})
    EXPECT_EQ(form.Param(key).Text(), value) << key;
}

TEST_F(RiskViewer, ARefusedOrMalformedListGivesItsAlertAndLeavesTheSectionUsable) {
  // Three ways a list can fail to come: a refusal in words, an error page in place of data, and
  // nothing at all. Each is served once, for the Open of its own pass.
  for (const char* reply : {"User Not Active", "<!DOCTYPE html><html><body>Server Error</body></html>", ""}) {
    SCOPED_TRACE(reply);
    home().Script("GetCarePlan_RiskAssessments", {.text = reply, .times = 1});
    Open();
    EXPECT_FALSE(State().HaltNav.Truthy()) << "the guard is cleared after the alert";
    EXPECT_FALSE(d.Sees("Select Risk Assessment:"));
    // An alert is expected for a reply with text in it; *reply is 0 just for the empty one, which
    // ends the loading without a dialog.
    EXPECT_EQ(core::ShownDialog().Exists(), *reply != 0) << d.Scene();
    if (core::ShownDialog()) {
      ASSERT_TRUE(d.Tap("OK"));
    }
    EXPECT_TRUE(d.Tap("Care Plan Options")) << "the section menu can still be opened";
    d.Settle();
    EXPECT_EQ(d.OverlayName(), "carePlanOverlay");
    d.Reset();
    // GoogleTest runs SetUp once per test, not once per pass, so it is called by hand to put the
    // session values back after the reset. The part below the loop relies on the last of these
    // calls.
    SetUp();
  }
  // An assessment with rows cut short and words for numbers draws without failing.
  home().Script("GetRiskAssessment2", {.text = "Mobilityçabcç", .times = 1});
  Open();
  Choose("Falls Risk Assessment");
  EXPECT_TRUE(d.Sees("Mobility"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

}  // namespace
}  // namespace assessments
