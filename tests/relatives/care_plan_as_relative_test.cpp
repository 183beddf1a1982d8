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

TEST_F(CarePlanAsRelative, EveryAreaIsTheResidentsOwnAnsweredInFullAndOffersNoEditing) {
  std::vector<std::string> others;
  for (const auto& r : Home().Query("SELECT Forename || ' ' || Surname FROM Resident WHERE ClientID <> 7"))
    others.push_back(r[0]);
  ASSERT_FALSE(others.empty());
  for (const Area& a : kAreas) {
    SCOPED_TRACE(a.caption);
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
    if (a.scene == "carePlan_Summary" || a.scene == "carePlan_keyContacts2") {
      bool portrait = false;
      for (const auto& p : Drive().Pictures()) portrait |= p.text.ends_with("5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17.jpg");
      EXPECT_TRUE(portrait) << "her mother's picture on the header card";
    }
    for (const std::string& control : kEditControls) EXPECT_FALSE(Drive().Sees(control)) << control;
    EXPECT_FALSE(Drive().Sees("Available " + core::State().ResidentPlural.Text())) << "nobody to switch to";
    for (const auto& t : Drive().Texts())
      for (const std::string& name : others) EXPECT_EQ(t.text.find(name), std::string::npos) << t.text;
    core::ClearDialogs();
  }
}

// The summary's tasks and monitoring on her device: she reads them, and
// nothing there records a task or adds, pauses or changes her mother's
// monitoring.
TEST_F(CarePlanAsRelative, TheSummarysTasksAndMonitoringAreReadOnly) {
  const std::string task =
      Home().Query("SELECT Title FROM ResidentOpenTask WHERE ClientID = 7 ORDER BY Sort LIMIT 1")[0][0];
  const std::string area = Home().Query(
      "SELECT k.Name FROM MonitoringInstance i JOIN MonitoringKind k ON k.Code = i.Code "
      "LEFT JOIN MonitoringSchedule s ON s.MCID = i.MCID WHERE i.ClientID = 7 AND s.EndDate IS NULL "
      "ORDER BY k.Name LIMIT 1")[0][0];
  Configure({{"View Care Plan", " Summary", "1", "0"}});
  OpenFresh("carePlan_Summary");
  ASSERT_TRUE(Drive().Sees(task));
  Home().ClearRequests();
  ASSERT_TRUE(Drive().Tap(task));
  EXPECT_EQ(Drive().Scene(), "carePlan_Summary");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Commands(), std::vector<std::string>{}) << "a task is not opened to be recorded";
  core::ClearDialogs();
  ASSERT_TRUE(Drive().Tap("Monitoring Areas"));
  EXPECT_TRUE(Drive().Sees(area));
  for (const char* control : {"Add New", "Pause", "Images/newImages/view.png"})
    EXPECT_FALSE(Drive().Sees(control)) << control;
}

// The home refuses her device's configuration: each section that reads it
// first tells her so and stops there. Nothing more of her mother's record
// is asked for or drawn, and the header's back arrow leads her away.
TEST_F(CarePlanAsRelative, ARefusedConfigurationLoadsNothingOfTheRecordAndLeavesAWayBack) {
  for (const char* scene :
       {"carePlan_AboutMe", "carePlan_LifeHistory", "carePlan_personalDetails", "carePlan_KeyContacts",
        "carePlan_personalDetails2", "carePlan_keyContacts2", "carePlan_FDN", "carePlan_PersonalBelongings"}) {
    SCOPED_TRACE(scene);
    OpenFresh("FandFDashboard");
    Home().Script("GetFFConfig", {.text = "User Not Active", .times = 1});
    Home().ClearRequests();
    core::LoadScreen(scene, {.effect = "slideLeft"});
    Drive().Settle();
    ASSERT_EQ(Drive().Scene(), scene);
    EXPECT_TRUE(core::ShownDialog());
    EXPECT_EQ(Commands(), std::vector<std::string>{"GetFFConfig"}) << "nothing more is asked";
    for (const auto& t : Drive().Texts()) EXPECT_EQ(t.text.find("Edith"), std::string::npos) << t.text;
    // The key contacts' own alert leads back when it is dismissed.
    ASSERT_TRUE(Drive().Tap("OK"));
    if (Drive().Scene() == scene) {
      ASSERT_TRUE(Drive().Tap("backIcon.png"));
    }
    EXPECT_EQ(Drive().Scene(), "FandFDashboard");
  }
}

}  // namespace
}  // namespace relatives
