// Every area of the care plan that the relatives' navigator opens, walked
// on Susan Carr's device: each is her mother's alone, the home answers all
// it asks, and no control offers a change that the home has not granted.
#include "core/relatives.h"
#include "core/toolkit/alerts.h"
#include "demo/relative_gate.h"
#include "platform/stage.h"
#include "tests/relatives/relatives_fixture.h"

namespace relatives {
namespace {

struct Area {
  std::string caption;
  std::string scene;  // what a relative reaches
};

// The navigator's areas, each with the staff scene a relative lands on.
const std::vector<Area> kAreas = {
    {" Summary", "carePlan_Summary"},
    {"Personal Details", "carePlan_personalDetails"},
    {"Key Contacts", "carePlan_keyContacts2"},
    {"Care Notes", "carePlan_Notes"},
    {"Care Notes - Activity Only", "carePlan_Notes"},
    {"Care Review", "careReviewBegin"},
    {"Risk Assessments", "carePlan_riskAssessments"},
    {"Memory Box Items", "carePlan_Memories"},
    {"Food, Drink and Nutrition", "carePlan_FDN"},
    {"Monitoring Analysis", "carePlan_Monitoring"},
    {"Incident Analysis", "IncidentAnalysis"},
    {"Medical History", "carePlan_medicalHistory"},
    {"Medication Profile", "carePlan_MedicationProfileMeds"},
    {"Electronic MAR", "carePlan_Emar"},
    {"Health Issues", "carePlan_reviewHealthIssue"},
    {"Medical Visits", "carePlan_MedicalVisits"},
    {"Linked Documents", "carePlan_documentLibrary"},
    {"Life History", "carePlan_LifeHistory"},
};

class CarePlanAsRelative : public RelativesTest {};

// What would let a relative change the record: the staff screens' edit
// and add controls, none of which Susan's configuration grants here.
const std::vector<std::string> kEditControls = {
    "EditButtonMedium.png", "EditButtonSmall.png", "Edit",      "Edit Contact",  "Add New",  "Add Note",
    "Record Incident",      "View Master Log",     "New Entry", "addRecord.png", "Add Visit"};

TEST_F(CarePlanAsRelative, EveryAreaIsTheResidentsOwnAnsweredInFullAndOffersNoEditing) {
  std::vector<std::string> others;
  for (const auto& r : Home().Query("SELECT Forename || ' ' || Surname FROM Resident WHERE ClientID <> 7"))
    others.push_back(r[0]);
  ASSERT_FALSE(others.empty());
  for (const Area& a : kAreas) {
    SCOPED_TRACE(a.caption);
    core::ForgetPortalConfig();
    Configure({{"View Care Plan", a.caption, "1", "0"},
               {"Dashboard Element", "  View Care Plan", "1", "0"},
               {"Edit Care Plan", "Life History", "0", "0"},
               {"Edit Care Plan", "Personal Details", "0", "0"},
               {"Edit Care Plan", "Key Contacts", "0", "0"}});
    OpenFresh("FandFDashboard");
    Home().ClearRequests();
    ASSERT_TRUE(Drive().Tap("ffViewCarePlan.png"));
    EXPECT_EQ(Drive().Scene(), a.scene);
    EXPECT_FALSE(core::ShownDialog()) << "no refusal or error";
    for (const auto& r : Home().Requests())
      EXPECT_TRUE(demo::AnswersRelatives(r.command)) << r.command << " is not answered for a relative";
    for (const std::string& control : kEditControls) EXPECT_FALSE(Drive().Sees(control)) << control;
    EXPECT_FALSE(Drive().Sees("Available " + core::State().ResidentPlural.Text())) << "nobody to switch to";
    for (const auto& t : Drive().Texts())
      for (const std::string& name : others) EXPECT_EQ(t.text.find(name), std::string::npos) << t.text;
    core::ClearDialogs();
  }
}

}  // namespace
}  // namespace relatives
