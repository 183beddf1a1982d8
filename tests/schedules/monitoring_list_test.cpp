// A resident's monitoring list, the type picker and the bulk stop and
// restart, through the driver against the demo home.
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

// Drives the list, the type picker and the bulk stop and restart as staff member 102, checking the
// texts on show, the requests the home received and the rows it keeps. The tests load the list for
// a resident id, open overlays from it or directly, and read RecordsChanged and the overlay's name
// to see what a closed overlay left behind. Where a refusal is wanted, a scripted reply takes the
// place of the home's own answer.
class MonitoringList : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ResidentNounL = "resident";
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }
  // An id of 0 opens the list with no resident chosen; the name passed is the same whatever the
  // id.
  void OpenList(int client) {
    core::LoadScreen("manageMonitoring",
                     {.params = platform::MakeParams({{"ClientID", client}, {"ClientName", "Edith Carr"}})});
    d().Settle();
  }
  static bool Shows(const std::string& text) {
    for (const auto& t : d().Texts())
      if (t.text.find(text) != std::string::npos) return true;
    return false;
  }
  // Edith's monitoring that runs now.
  int Running() {
    // COUNT gives one row even when nothing matches, so reading [0][0] still works after a full
    // stop. It counts open schedules, so an instance with two of them would count twice.
    return std::stoi(home().Query(R"(
      SELECT COUNT(*) FROM MonitoringInstance i JOIN MonitoringSchedule s ON s.MCID = i.MCID
      WHERE i.ClientID = 7 AND s.EndDate IS NULL)")[0][0]);
  }
  // The reason box of the stop or the restart, under its label.
  void Reason(const std::string& text) {
    const char* stop = "Reason for stopping ALL monitoring:";
    // The label on show tells which form is open. With neither there, the restart label is tried,
    // the tap fails and the helper returns with the test marked as failed.
    ASSERT_TRUE(driver::TapField(d(), driver::FindText(d(), stop) ? stop : "Reason for restarting monitoring:"));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("Continue"));
  }
};

TEST_F(MonitoringList, NothingIsChosenUntilAResidentAndAnAreaAre) {
  OpenList(0);
  // Without a resident the list asks the home for nothing.
  EXPECT_TRUE(home().RequestsFor("GetClientManageMonitoring").empty());
  ASSERT_TRUE(d().Tap("Add New"));
  EXPECT_TRUE(d().Sees("Select a Client"));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(d().Tap("Update Monitoring"));
  EXPECT_TRUE(d().Sees("No Monitoring Selected"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().OverlayName(), "");
}

TEST_F(MonitoringList, AnAreaOpensInTheEditorAndTheTypePickerStartsANewOne) {
  OpenList(7);
  ASSERT_TRUE(d().Sees("Bowel Movements"));
  EXPECT_FALSE(d().Sees("Behaviour")) << "ended monitoring is not listed";
  ASSERT_TRUE(d().Tap("Bowel Movements"));
  ASSERT_TRUE(d().Tap("Update Monitoring"));
  EXPECT_EQ(d().Scene(), "manageMonitoringSetup");
  EXPECT_TRUE(d().Sees("Update Monitoring: Bowel Movements - Client Name: Edith Carr"));
  ASSERT_TRUE(d().Tap("Cancel"));
  ASSERT_EQ(d().Scene(), "manageMonitoring");

  // Forgets the requests made so far, so the count of one below belongs to this tap.
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Add New"));
  ASSERT_EQ(d().OverlayName(), "manageMonitoringAdd");
  auto asked = home().RequestsFor("AddMonitoringListClient");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "7");
  EXPECT_TRUE(d().Sees("Behaviour")) << "what has ended may start again";
  ASSERT_TRUE(d().Tap("Catheter Output"));
  ASSERT_TRUE(d().Tap("Continue"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(d().Scene(), "manageMonitoringSetup");
  EXPECT_TRUE(d().Sees("Add Monitoring: Catheter Output - Client Name: Edith Carr"));
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
}

TEST_F(MonitoringList, ThePickerClosedOrRefusedOpensNothing) {
  OpenList(7);
  ASSERT_TRUE(d().Tap("Add New"));
  ASSERT_TRUE(d().Tap("modalClose.png"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(d().Scene(), "manageMonitoring");

  // The refusal is scripted for one request, so the second "Add New" further down gets the home's
  // own answer and opens the picker.
  home().Script("AddMonitoringListClient", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(d().Tap("Add New"));
  EXPECT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(d().Scene(), "manageMonitoring");
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("Add New")) << "the list can be used again";
  EXPECT_EQ(d().OverlayName(), "manageMonitoringAdd");
}

TEST_F(MonitoringList, ABulkStopEndsEverythingAndTheRestartBringsItBack) {
  OpenList(7);
  int running = Running();
  // Requiring more than 5 running areas makes the later drop to 0 show that the stop reaches many
  // at once, not just one.
  ASSERT_GT(running, 5);
  // ActionID 1 opens the stop form and 2, further down, the restart form.
  d().Overlay("monitoringBulkStartStop",
              platform::MakeParams({{"ClientID", 7}, {"ActionID", 1}, {"ClientName", "Edith Carr"}}));
  ASSERT_TRUE(d().Sees("Stop Monitoring for Edith Carr"));
  Reason("Ward.");
  ASSERT_TRUE(d().Tap("Process..."));
  EXPECT_TRUE(d().Sees("No Reason Entered")) << "five characters are not enough";
  ASSERT_TRUE(d().Tap("OK"));

  Reason("Gone to hospital");
  home().Script("BulkStopMonitoring", {.text = "Resident is not in the home", .times = 1});
  ASSERT_TRUE(d().Tap("Process..."));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_TRUE(Shows("The Bulk Monitoring Failed with the following reason: Resident is not in the home"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().OverlayName(), "monitoringBulkStartStop");
  // A refused stop must end nothing: the count is unchanged and the overlay stays open for another
  // try.
  EXPECT_EQ(Running(), running);

  home().ClearRequests();
  // The reason is not typed again; the body checked below shows that the form kept it through the
  // failure.
  ASSERT_TRUE(d().Tap("Process..."));
  ASSERT_TRUE(d().Tap("Yes"));
  auto sent = home().RequestsFor("BulkStopMonitoring");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].body.find("&ClientID=7&Reason=Gone%20to%20hospital&StaffIndex=102"), std::string::npos)
      << sent[0].body;
  EXPECT_TRUE(Shows("Bulk Monitoring Completed"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(d().Scene(), "manageMonitoring") << "the list opens nothing for another overlay's result";
  EXPECT_EQ(State().RecordsChanged.Text(), "1");
  EXPECT_EQ(Running(), 0);

  d().Overlay("monitoringBulkStartStop",
              platform::MakeParams({{"ClientID", 7}, {"ActionID", 2}, {"ClientName", "Edith Carr"}}));
  ASSERT_TRUE(d().Sees("Restart Monitoring for Edith Carr"));
  Reason("Back from hospital");
  ASSERT_TRUE(d().Tap("Process..."));
  ASSERT_TRUE(d().Tap("Yes"));
  // Measured against the count taken before the stop: a lower one would mean areas left ended, a
  // higher one schedules opened twice.
  EXPECT_EQ(Running(), running);
}

}  // namespace
}  // namespace schedules
