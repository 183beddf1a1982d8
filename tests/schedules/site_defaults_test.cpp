// The home's default monitoring areas and their editor, through the driver
// against the demo home.
#include <gtest/gtest.h>

#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"

namespace schedules {
namespace {

using core::State;

// Signs a member of staff in and gives the tests two ways to see what a save did: Count asks the
// demo home's database, and Posted reads the body the client sent.
class SiteDefaults : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    // This index comes back in the body of the apply-missing request, which is checked for
    // StaffIndex=104.
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
    s.AdminFlag = 1;
    s.ResidentPlural = "Residents";
    s.ResidentNounL = "resident";
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }
  void OpenList() {
    core::LoadScreen("manageMonitoringDefaults");
    d().Settle();
  }
  // Gives the first column of the first row as text, so counts are compared with "1" and not 1.
  // The query must yield a row, as COUNT(*) does even over an empty table.
  std::string Count(const std::string& sql) { return home().Query(sql)[0][0]; }
  // Takes the last body sent for the command and drops everything through the SystemCode field,
  // leaving the screen's own fields. A command that was not sent gives "", so the comparison fails
  // and nothing is read from an empty list.
  std::string Posted(const std::string& command) {
    auto sent = home().RequestsFor(command);
    if (sent.empty()) return "";
    const std::string& body = sent.back().body;
    size_t at = body.find("&SystemCode=");
    // The search starts one past the & that opens "&SystemCode=", or it would find that same &. A
    // body "A=1&SystemCode=X&ListID=1" comes back as "ListID=1".
    at = at == std::string::npos ? std::string::npos : body.find('&', at + 1);
    // With no SystemCode, or nothing after it, the whole body is returned.
    return at == std::string::npos ? body : body.substr(at + 1);
  }
};

TEST_F(SiteDefaults, ADefaultIsChangedAsLoadedAndNamedByItsType) {
  OpenList();
  ASSERT_TRUE(d().Tap("Update Default"));
  EXPECT_TRUE(d().Sees("No Monitoring Selected"));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("Weight"));
  ASSERT_TRUE(d().Tap("Update Default"));
  ASSERT_EQ(d().Scene(), "manageMonitoringDefSetup");
  EXPECT_TRUE(d().Sees("Update Default Monitoring: Weight"));
  EXPECT_TRUE(d().Sees("45 Days")) << "a day off the list is shown and kept";
  // Forgets the requests made so far, so the body read below comes from this save.
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Save Default"));
  ASSERT_TRUE(d().Tap("Yes"));
  // Nothing was edited, so the loaded 45 days go back unchanged; in the reason, spaces travel as
  // %20 and the full stop as %2e.
  EXPECT_EQ(Posted("ManageMonitoringDefault"),
            "MonitoringTypeID=103&FreqDays=45&FreqHours=0&StartReason=Weight%20on%20admission%20and%20then%20every%20"
            "six%20weeks%2e&TargetShift=1&StartTime=&EndTime=&StartTimes=&EndTimes=&Frequency=1");
  EXPECT_EQ(d().Scene(), "manageMonitoringDefaults") << "a save steps back to the list";

  // Cancel opens the list anew.
  ASSERT_TRUE(d().Tap("Observations"));
  ASSERT_TRUE(d().Tap("Update Default"));
  EXPECT_TRUE(d().Sees("21:00")) << "the default's own windows";
  ASSERT_TRUE(d().Tap("In Days"));
  ASSERT_TRUE(d().Tap("By Time(s)"));
  ASSERT_TRUE(d().Tap("Save Default"));
  EXPECT_TRUE(d().Sees("No Time Periods Selected")) << "switching kinds loses the windows";
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("Cancel"));
  EXPECT_EQ(d().Scene(), "manageMonitoringDefaults");
}

TEST_F(SiteDefaults, ATypeIsAddedThroughThePicker) {
  OpenList();
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Add Default"));
  ASSERT_EQ(d().OverlayName(), "manageMonitoringAdd");
  // The requests were cleared just before the tap, so this one fetch belongs to opening the
  // picker.
  ASSERT_EQ(home().RequestsFor("AddMonitoringListDef").size(), 1u);
  ASSERT_TRUE(d().Tap("Behaviour"));
  ASSERT_TRUE(d().Tap("Continue"));
  ASSERT_EQ(d().Scene(), "manageMonitoringDefSetup");
  EXPECT_TRUE(d().Sees("Add Default Monitoring: Behaviour"));
  ASSERT_TRUE(d().Tap("Save Default"));
  ASSERT_TRUE(d().Tap("Yes"));
  // Exactly one row also rules out a default stored twice.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SiteDefaultArea WHERE TypeID = 110"), "1");
  EXPECT_TRUE(d().Sees("Behaviour")) << "the list shows the new default";
}

TEST_F(SiteDefaults, RemovingLoadingTypicalAndApplyingMissingAskFirst) {
  OpenList();
  ASSERT_TRUE(d().Tap("Fluid Intake"));
  ASSERT_TRUE(d().Tap("Remove Default"));
  ASSERT_TRUE(d().Tap("No"));
  EXPECT_TRUE(home().RequestsFor("ManageMonitoringDefRemove").empty());
  // Declining the question must not drop the choice: this tap works without choosing Fluid Intake
  // again.
  ASSERT_TRUE(d().Tap("Remove Default")) << "the row stays chosen";
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(Posted("ManageMonitoringDefRemove"), "ListID=1");
  EXPECT_TRUE(d().Sees("The process was successful."));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(d().Sees("Fluid Intake"));

  ASSERT_TRUE(d().Tap("Use Typical Monitoring Defaults"));
  ASSERT_TRUE(d().Tap("Load Defaults"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SiteDefaultArea"), "5");
  EXPECT_TRUE(d().Sees("MUST Assessment"));
  ASSERT_TRUE(d().Tap("Remove Default"));
  EXPECT_TRUE(d().Sees("No Monitoring Selected")) << "the reload forgets the chosen row";
  ASSERT_TRUE(d().Tap("OK"));

  // Kenneth Oduya came last month; Waterlow is one of the typical set.
  home().Query("DELETE FROM MonitoringSchedule WHERE MCID = 4033");
  // The check below joins the two tables on MCID, so the resident's record is taken out of both.
  home().Query("DELETE FROM MonitoringInstance WHERE MCID = 4033");
  ASSERT_TRUE(d().Tap("Apply Any Missing Defaults"));
  ASSERT_TRUE(d().Tap("Continue"));
  // The request names neither a resident nor a type; finding what is missing is left to the home.
  EXPECT_EQ(Posted("ManageMonitoringMissDefaults"), "StaffIndex=104");
  // The row must have a schedule with no end date, so one that has already ended would not satisfy
  // this.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM MonitoringInstance i JOIN MonitoringSchedule s ON s.MCID = i.MCID "
                  "WHERE i.ClientID = 33 AND i.Code = 'WL' AND s.EndDate IS NULL"),
            "1");
}

TEST_F(SiteDefaults, AnEditorWithoutItsDefaultSavesNothingAndCanBeLeft) {
  core::LoadScreen("manageMonitoringDefSetup",
                   {.params = platform::MakeParams({{"action", "Update"}, {"monTypeID", 77}})});
  d().Settle();
  EXPECT_TRUE(d().Sees("Default Not Found"));
  ASSERT_TRUE(d().Tap("OK"));
  // A HaltNav left on after the message is closed would keep navigation held.
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("Save Default"));
  EXPECT_TRUE(home().RequestsFor("ManageMonitoringDefault").empty());
  ASSERT_TRUE(d().Tap("Cancel"));
  EXPECT_EQ(d().Scene(), "manageMonitoringDefaults");

  // Opened with no parameters at all, the editor gives a different message, and Cancel leaves it
  // with no OK first.
  core::LoadScreen("manageMonitoringDefSetup");
  d().Settle();
  EXPECT_TRUE(d().Sees("No default monitoring area was chosen."));
  ASSERT_TRUE(d().Tap("Cancel"));
  EXPECT_EQ(d().Scene(), "manageMonitoringDefaults");
}

}  // namespace
}  // namespace schedules
