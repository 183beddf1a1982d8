// The fixed-form risk editors through the driver, against the demo home,
// reached from the care plan's risk assessments as a senior carer reaches
// them: each save against the exact body it posts, the checks that stop a
// save, a refused save that keeps what was entered, and the new assessment
// on show once the editor has stepped back.
#include <gtest/gtest.h>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace assessments {
namespace {

using core::State;

class RiskEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
    s.ResidentNounL = "resident";
  }
  // The viewer, the kind chosen, the add icon.
  void OpenEditor(const std::string& kind) {
    core::LoadScreen("carePlan_riskAssessments", {.emptyScene = true});
    d.Settle();
    ASSERT_TRUE(driver::TapField(d, "Select Risk Assessment:"));
    ASSERT_TRUE(d.Tap(kind));
    // A kind with nothing on file says so first.
    if (core::ShownDialog()) {
      ASSERT_TRUE(d.Tap("OK"));
    }
    ASSERT_TRUE(d.Tap("addRecord.png"));
    ASSERT_NE(d.Scene(), "carePlan_riskAssessments");
  }
  // The question's answer: the form's own Yes and No lie under its cover,
  // out of a finger's reach.
  bool Answer(const std::string& button) { return d.Tap(button); }
  void Save() {
    ASSERT_TRUE(d.Tap("Save Changes"));
    ASSERT_TRUE(Answer("Yes"));
  }
  // Moves the form up until the text is on show.
  bool ScrollTo(const std::string& text) {
    for (int i = 0; i < 8 && !d.Sees(text); ++i) d.Drag(150, 600, 150, 350);
    return d.Sees(text);
  }
  // What the last post of the command carried after the site's fields.
  std::string Posted(const std::string& command) {
    auto sent = home().RequestsFor(command);
    if (sent.empty()) return "";
    const std::string& body = sent.back().body;
    size_t at = body.find("&ClientID=");
    return at == std::string::npos ? body : body.substr(at + 1);
  }
  int Count(const std::string& picture) const {
    int n = 0;
    for (const auto& p : d.Pictures()) n += p.text.find(picture) != std::string::npos;
    return n;
  }
  // Taps the tick box on the line of an item.
  void Tick(const std::string& item) { driver::TapOnRow(d, item); }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(RiskEditors, FallsItemsTickedMoveTheScoreAndBandAndTheNewAssessmentIsOnShowAfterTheSave) {
  OpenEditor("Falls Risk Assessment");
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_FallsEdit");
  EXPECT_TRUE(d.Sees("Edith Carr - New Falls Risk Assessment"));
  EXPECT_TRUE(d.Sees("Falls Risk Assessment Result : VERY HIGH")) << "70 as loaded";
  Tick("Has fallen in the last 12 months");
  EXPECT_TRUE(d.Sees("Falls Risk Assessment Result : HIGH"));
  Tick("Unsteady when standing up, turning round or sitting down");
  EXPECT_TRUE(
      d.Sees("(A)   5    +     (B)   10    +     (C)   0    +     (D)   15    +     (E)   10    =   Total  40"));
  EXPECT_TRUE(d.Sees("Falls Risk Assessment Result : MEDIUM"));
  EXPECT_TRUE(d.Sees("5")) << "the history of falls total";

  home().ClearRequests();
  Save();
  EXPECT_EQ(Posted("Falls_Risk_Assessment"),
            "ClientID=7&RiskData=0%3b0%3b1%3b1%3b0%3b0%3b0%3b0%3b0%3b1%3b1%3b0%3b1%3b0%3b&txtStaffID=102");
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments") << "back to the viewer";
  // The viewer shows what was saved, its kind chosen, with nothing to tap.
  EXPECT_TRUE(d.Sees("Falls Risk Assessment")) << "the kind stands in the field";
  EXPECT_FALSE(
      d.Sees("Choose a risk assessment above to read the one on file, or to record a new one with the add "
             "button beside it."))
      << "no hint over a shown assessment";
  EXPECT_TRUE(d.Sees("Falls Risk Assessment Result : MEDIUM")) << "the band the home stored with the new one";
  std::string today = home().Query("SELECT strftime('%d/%m/%Y', 'now', 'localtime')")[0][0];
  bool shown = false;
  for (const auto& t : d.Texts()) shown |= t.text.find("Completed By: Daniel Okafor (" + today) != std::string::npos;
  EXPECT_TRUE(shown);
}

TEST_F(RiskEditors, TheGeneralFormPostsEveryChoiceAndOnlyTheFirstCommentWhichAloneCanBeChanged) {
  OpenEditor("General Risk Assessment");
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_GeneralEdit");
  ASSERT_TRUE(d.Tap("btn_3_0.png", 1));  // Environment: High
  EXPECT_TRUE(ScrollTo("None noted.")) << "the second comment is shown";
  EXPECT_EQ(Count("EditButtonSmall"), 1) << "and cannot be changed";
  ASSERT_TRUE(d.Tap("EditButtonSmall.png"));
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d.Type("Anxious at dusk & needs reassurance"));
  ASSERT_TRUE(d.Tap("OK"));

  // A refused save keeps every answer, and saving again posts them again.
  home().Script("General_Risk_Assessment", {.text = "FAILED", .times = 1});
  Save();
  EXPECT_TRUE(d.Sees("There was an unknown error saving your record.  Please contact support."));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_GeneralEdit");
  const std::string body =
      "ClientID=7&fld1=3&fld2=2&fld3=1&fld4=2&fld5=2&fld6=2&fld7=1&fld8=5&Other=Anxious%20at%20dusk%20%26%20needs%"
      "20reassurance&txtStaffID=102";
  EXPECT_EQ(Posted("General_Risk_Assessment"), body);
  home().ClearRequests();
  Save();
  EXPECT_EQ(Posted("General_Risk_Assessment"), body);
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments");
  EXPECT_EQ(home().Query("SELECT Field3 FROM RiskAssessmentRow WHERE Line = 6 AND RiskID = (SELECT MAX(RiskID) FROM "
                         "RiskAssessment)")[0][0],
            "Anxious at dusk & needs reassurance");
}

TEST_F(RiskEditors, TheFirstAreaWithoutAChoiceStopsTheGeneralSave) {
  State().ClientID = 33;  // nothing on file: the home's blank rows
  OpenEditor("General Risk Assessment");
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Save Changes"));
  EXPECT_TRUE(d.Sees("Please complete an entry for the category: Environment"));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_TRUE(d.Tap("btn_5_0.png", 1));  // Environment: N / A
  ASSERT_TRUE(d.Tap("Save Changes"));
  EXPECT_TRUE(d.Sees("Please complete an entry for the category: Mobility")) << "the next area without one";
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_TRUE(home().RequestsFor("General_Risk_Assessment").empty());
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments_GeneralEdit");
}

TEST_F(RiskEditors, MedicationAnswersGoAsLoadedUntilPickedAndNotCompetentIsZero) {
  OpenEditor("Medication Risk Assessment");
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_MedicationEdit");
  ASSERT_TRUE(d.Tap("No", 1));  // knows what each medicine is for: no longer
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Save Changes"));
  ASSERT_TRUE(Answer("No"));
  EXPECT_TRUE(home().RequestsFor("Medication_Risk_Assessment").empty()) << "No to the question sends nothing";
  Save();
  EXPECT_EQ(Posted("Medication_Risk_Assessment"),
            "ClientID=7&fld1=0&fld2=1&fld3=2&fld4=1&fld5=2&fld6=1&Other=Edith%20manages%20her%20inhalers%20herself%2e%"
            "20Tablets%20are%20given%20by%20staff%20from%20the%20locked%20trolley%2e&txtStaffID=102");
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments");
}

TEST_F(RiskEditors, EveryBedRailAnswerWritesTheDecisionWhichIsPostedWithTheAnswers) {
  OpenEditor("Bed Rail Risk Assessment");
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_BedRailEdit");
  EXPECT_TRUE(d.Sees("Consider is the resident agitated or confused. Is bed rails the most appropriate solution?"));
  ASSERT_TRUE(d.Tap("No", 1));
  EXPECT_TRUE(ScrollTo("You have selected that Bed Rails are not the right solution for this resident."));
  home().ClearRequests();
  Save();
  EXPECT_EQ(Posted("Bed_Rail_Risk_Assessment"),
            "ClientID=7&Fld1=2&Fld2=1&Fld3=2&Fld4=1&Fld5=1&Fld6=1&Fld7=1&Fld8=1&Fld9=2&Fld10=2&Fld11=1&Fld12=1&Dec=You%"
            "20have%20selected%20that%20Bed%20Rails%20are%20not%20the%20right%20solution%20for%20this%20resident%2e&"
            "StaffID=102");
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments");

  // A resident with nothing on file: every tap says what is missing, and the
  // save asks for every answer.
  State().ClientID = 33;
  OpenEditor("Bed Rail Risk Assessment");
  ASSERT_TRUE(d.Tap("Yes", 1));
  EXPECT_TRUE(ScrollTo("Please complete all of the assessment questions"));
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Save Changes"));
  EXPECT_TRUE(d.Sees("Please answer all questions"));
  EXPECT_TRUE(home().RequestsFor("Bed_Rail_Risk_Assessment").empty());
}

TEST_F(RiskEditors, BurnsLevelsGoAsLoadedUntilChosenAndEveryAreaNeedsBoth) {
  OpenEditor("Burns Scalds Risk Assessment");
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_BurnsEdit");
  EXPECT_TRUE(d.Sees("Edith Carr - New Burns & Scalds Risk Assessment"));
  home().ClearRequests();
  Save();
  EXPECT_EQ(Posted("Burns_Risk_Assessment"),
            "ClientID=7&fld1=2&fld2=2&fld3=Drinks%20served%20in%20a%20lidded%20mug%2c%20left%20to%20cool%20before%"
            "20handing%20over&fld4=3&fld5=1&fld6=Thermostatic%20valves%20checked%20weekly%3b%20water%20tested%"
            "20before%20bathing&fld7=2&fld8=1&fld9=Low%20surface%20temperature%20radiators%20in%20her%20room&fld10=2&"
            "fld11=1&fld12=No%20kettle%20in%20her%20room&fld13=1&fld14=1&fld15=Does%20not%20smoke&txtStaffID=102");
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments");

  // The home's blank rows: a severity is asked for before a probability,
  // area by area.
  State().ClientID = 33;
  OpenEditor("Burns Scalds Risk Assessment");
  ASSERT_TRUE(d.Tap("Save Changes"));
  EXPECT_TRUE(d.Sees("Please select level of severity risk for the following area: Hot drinks"));
}

TEST_F(RiskEditors, ManualHandlingPostsTheDescriptionsAsTheyReadAndAsksForEveryArea) {
  OpenEditor("Movement Risk Assessment");
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_MHEdit");
  home().ClearRequests();
  Save();
  std::string posted = Posted("MH_Risk_Assessment");
  EXPECT_EQ(posted.substr(0, posted.find("&fld4=")),
            "ClientID=7&height=Short&weight=Average&fld3=Walks%20short%20distances%20with%20her%20frame");
  EXPECT_NE(posted.find("&fld18=Review%20after%20any%20fall&txtStaffID=102"), std::string::npos) << posted;
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments");

  State().ClientID = 33;
  OpenEditor("Movement Risk Assessment");
  ASSERT_TRUE(d.Tap("Save Changes"));
  EXPECT_TRUE(d.Sees("Please select a height description."));
}

TEST_F(RiskEditors, ATaskRowReachesTheFallsEditorOfItsResidentAndItsSaveStepsBackPastTheNavigator) {
  // Reginald Moss's falls review is due: he has nothing on file, so the
  // home's blank items come, none ticked.
  core::PushBackEntry("carePlan_Summary", nullptr);
  // The task lists open the navigator without a step of its own.
  core::LoadScreen("navigator",
                   {.params = platform::MakeParams({{"paramData1", "6108"}, {"paramData2", "FR"}}), .skipPush = true});
  d.Settle();
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_FallsEdit");
  EXPECT_TRUE(d.Sees("Reginald Moss - New Falls Risk Assessment"));
  EXPECT_TRUE(d.Sees("Falls Risk Assessment Result : LOW"));
  Tick("Has fallen in the last 12 months");
  Tick("Walks with a frame or stick");
  EXPECT_TRUE(d.Sees("Falls Risk Assessment Result : MEDIUM")) << "25";
  home().ClearRequests();
  Save();
  EXPECT_EQ(Posted("Falls_Risk_Assessment"),
            "ClientID=21&RiskData=1%3b0%3b0%3b1%3b0%3b0%3b0%3b0%3b0%3b0%3b0%3b0%3b0%3b0%3b&txtStaffID=102");
  EXPECT_EQ(State().HaltNav.Truthy(), false);
  EXPECT_EQ(d.Scene(), "carePlan_Summary") << "the navigator put no step of its own on the way back";
}

TEST_F(RiskEditors, WithoutTheResidentTheFrameStandsAloneAndCanBeLeft) {
  home().Script("GetCarePlan_Client", {.text = "", .times = 0});
  core::PushBackEntry("carePlan_riskAssessments", nullptr);
  core::LoadScreen("carePlan_riskAssessments_FallsEdit",
                   {.params = platform::MakeParams({{"ClientID", 7}, {"Source", "Home"}})});
  d.Settle();
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(d.Sees("Care Plan Assessment Score"));
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Save Changes"));
  EXPECT_FALSE(core::ShownDialog()) << "nothing to save";
  home().ClearScripts();
  ASSERT_TRUE(d.Tap("Cancel Changes"));
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments");
}

}  // namespace
}  // namespace assessments
