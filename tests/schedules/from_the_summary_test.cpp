// From the care plan summary through the real screens: a new monitoring
// started with the type picker and the kit-layout editor, then all of the
// resident's monitoring paused and resumed.
#include <gtest/gtest.h>

#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace schedules {
namespace {

using core::State;

// Walks one resident's monitoring through start, pause and resume by tapping what the screens
// show, then asks the demo home's database by SQL whether the result was kept. The fixture signs
// in a senior staff member and puts resident 7 in the session, the same id the test's queries look
// for. The steps build on each other: the area started first is the one counted after the resume.
class FromTheSummary : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, so nothing it does to the session can overwrite the values
    // below.
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.StaffGuid = "b4e6f802-3c5d-4e7f-9012-3456789abc02";
    s.SeniorFlag = 1;
    s.BasicCareFlag = 1;
    s.ClientID = 7;
    s.ResidentNounL = "resident";
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }
  // Types into the box under a label.
  static void Type(const std::string& label, const std::string& text) {
    // A failed ASSERT leaves just this helper; the test is marked as failed, but its next steps
    // still run.
    ASSERT_TRUE(driver::TapField(d(), label));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    // Empties the box first, so the typed text replaces whatever it held.
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("Continue"));
  }
};

TEST_F(FromTheSummary, AMonitoringIsStartedThenAllArePausedAndResumed) {
  core::LoadScreen("carePlan_Summary", {.emptyScene = true});
  d().Settle();
  ASSERT_TRUE(d().Tap("Monitoring Areas"));
  // Catheter Output must not be running yet, or the row found later could be an older one.
  ASSERT_FALSE(d().Sees("Catheter Output"));
  ASSERT_TRUE(d().Tap("Add New"));
  ASSERT_EQ(d().OverlayName(), "manageMonitoringAdd");
  ASSERT_TRUE(d().Tap("Catheter Output"));
  ASSERT_TRUE(d().Tap("Continue"));
  ASSERT_EQ(d().Scene(), "manageMonitoringSetup2");
  EXPECT_TRUE(d().Sees("Add Monitoring: Catheter Output - Edith Carr"));
  bool picture = false;
  for (const auto& p : d().Pictures()) picture = picture || p.text.find("resimage7.jpg") != std::string::npos;
  EXPECT_TRUE(picture) << "the card's band shows the picture her care plan keeps";
  Type("Reasons for Starting Monitoring:", "Catheter fitted at the hospital");
  ASSERT_TRUE(d().Tap("Start Monitoring"));
  ASSERT_TRUE(d().Tap("Yes"));
  ASSERT_EQ(d().Scene(), "carePlan_Summary");
  ASSERT_TRUE(d().Tap("Monitoring Areas"));
  EXPECT_EQ(home().Query(R"(
    SELECT s.StartReason FROM MonitoringSchedule s JOIN MonitoringInstance i ON i.MCID = s.MCID
    WHERE i.ClientID = 7 AND i.Code = 'CO' AND s.EndDate IS NULL)")[0][0],
            "Catheter fitted at the hospital");

  ASSERT_TRUE(d().Tap("Pause"));
  ASSERT_EQ(d().OverlayName(), "monitoringBulkStartStop");
  Type("Reason for stopping ALL monitoring:", "Gone to hospital for a few days");
  ASSERT_TRUE(d().Tap("Process..."));
  ASSERT_TRUE(d().Tap("Yes"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_TRUE(d().Sees("Monitoring has been paused. Please press to resume."));

  // The caption that saved the editor earlier opens the bulk overlay here, this time to restart.
  ASSERT_TRUE(d().Tap("Start Monitoring"));
  ASSERT_EQ(d().OverlayName(), "monitoringBulkStartStop");
  EXPECT_TRUE(d().Sees("Restart Monitoring for Edith Carr"));
  Type("Reason for restarting monitoring:", "Back from hospital");
  ASSERT_TRUE(d().Tap("Process..."));
  ASSERT_TRUE(d().Tap("Yes"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(d().Sees("Bowel Movements")) << "everything runs again";
  // Exactly one open schedule is expected: 0 would mean the area stayed ended, 2 that the resume
  // added a duplicate.
  EXPECT_EQ(home().Query(R"(
    SELECT COUNT(*) FROM MonitoringSchedule s JOIN MonitoringInstance i ON i.MCID = s.MCID
    WHERE i.ClientID = 7 AND i.Code = 'CO' AND s.EndDate IS NULL)")[0][0],
            "1");
}

}  // namespace
}  // namespace schedules
