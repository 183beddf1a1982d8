// Every code that leads to a risk editor reaches a working one: the
// navigator's task codes and the list picker's record codes, each opening
// its kind's editor on the right resident with its form drawn.
#include <gtest/gtest.h>

#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "tests/launcher/fixture.h"
#include "tests/support/driver.h"

namespace assessments {
namespace {

using core::State;

struct WayIn {
  const char* code;
  const char* task;  // the demo home's task record of the code
  const char* editor;
  const char* title;         // after the resident's name
  const char* typeId = "0";  // what the picker carries for the code
};

const WayIn kWaysIn[] = {
    {"MH", "5101", "carePlan_riskAssessments_MHEdit", " - New Manual Handling Risk Assessment"},
    {"FR", "5102", "carePlan_riskAssessments_FallsEdit", " - New Falls Risk Assessment"},
    {"GR", "5103", "carePlan_riskAssessments_GeneralEdit", " - New General Risk Assessment"},
    {"MR", "5104", "carePlan_riskAssessments_MedicationEdit", " - New Medication Risk Assessment"},
    {"BR", "5105", "carePlan_riskAssessments_BurnsEdit", " - New Burns & Scalds Risk Assessment"},
    {"PE", "5106", "carePlan_riskAssessments_PEEPSEdit", " - New PEEPs Risk Assessment"},
    {"RI", "5107", "carePlan_riskAssessments_BedRailEdit", " - New Bed Rail Risk Assessment"},
    {"ZR", "5108", "carePlan_riskAssessments_GenericEdit", " - Going Out Alone Risk Assessment", "1002"},
};

class RiskEditorWaysIn : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ResidentNoun = "Resident";
    s.ResidentNounL = "resident";
    s.ResidentPlural = "Residents";
  }
  launcher::StandIn tasks{"test.tasks"};
  driver::Driver d;
};

TEST_F(RiskEditorWaysIn, EveryTaskCodeOpensItsEditorForTheTasksResident) {
  for (const WayIn& w : kWaysIn) {
    SCOPED_TRACE(w.code);
    d.Open("test.tasks");
    // The task lists open the navigator without a step of its own.
    core::LoadScreen("navigator", {.params = platform::MakeParams({{"paramData1", w.task}, {"paramData2", w.code}}),
                                   .skipPush = true});
    d.Settle();
    ASSERT_EQ(d.Scene(), w.editor);
    std::string name =
        d.Home()->Query("SELECT ClientName FROM TaskRecord WHERE RecordID = '" + std::string(w.task) + "'")[0][0];
    EXPECT_TRUE(d.Sees(name + w.title));
    EXPECT_FALSE(State().HaltNav.Truthy());
    ASSERT_TRUE(d.Tap("Cancel Changes"));
    EXPECT_EQ(d.Scene(), "test.tasks");
  }
}

TEST_F(RiskEditorWaysIn, EveryRecordCodeOfTheListPickerOpensItsEditorForTheChosenResident) {
  for (const WayIn& w : kWaysIn) {
    SCOPED_TRACE(w.code);
    d.Open("test.tasks");
    d.Open("residentSelect",
           platform::MakeParams({{"MonType", w.code}, {"MonDescription", "Risk"}, {"MonTypeID", w.typeId}}));
    ASSERT_TRUE(d.Tap("Edith Carr"));
    ASSERT_TRUE(d.Tap("Continue..."));
    ASSERT_EQ(d.Scene(), w.editor);
    EXPECT_TRUE(d.Sees(std::string("Edith Carr") + w.title));
    EXPECT_FALSE(State().HaltNav.Truthy());
    ASSERT_TRUE(d.Tap("Cancel Changes"));
    EXPECT_EQ(d.Scene(), "residentSelect");
  }
}

}  // namespace
}  // namespace assessments
