// The monitoring instance editors through the driver against the demo home:
// starting a resident's monitoring from its type's default, changing and
// ending it, against the exact body; the two generations' differences; and
// a screen that can be left after a refused read or without parameters.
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

// The label of the kit layout's reason box, on its card.
constexpr const char* kKitReason = "Reasons for Starting Monitoring:";

class InstanceEditor : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    Senior();
  }
  static void Senior() {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
  }
  static driver::Driver& d() { return *drive_; }
  static demo::Home& home() { return *drive_->Home(); }
  // As the care plan summary opens it, from a fresh start.
  void Open(const std::string& scene, const std::string& action, int id, int client = 7) {
    d().Reset();
    Senior();
    core::PushBackEntry("carePlan_Summary", nullptr);
    core::LoadScreen(scene,
                     {.params = platform::MakeParams(
                          {{"pid", client}, {"monTypeID", id}, {"action", action}, {"ClientName", "Edith Carr"}})});
    d().Settle();
  }
  // The reason box of the form, under its label: the starting reason's of
  // either layout unless another label is named (the end reason's under
  // the duration).
  void Reason(const std::string& text, std::string label = "") {
    if (label.empty()) label = driver::FindText(d(), kKitReason) ? kKitReason : "Reason for starting this monitoring";
    ASSERT_TRUE(driver::TapField(d(), label));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("Continue"));
    ASSERT_FALSE(platform::FocusedTextField().Exists());
  }
  // The save button, and "Yes" when the checks ask the question.
  void Save(const std::string& button = "Start Monitoring") {
    home().ClearRequests();
    ASSERT_TRUE(d().Tap(button));
    d().Tap("Yes");
  }
  // The screen's own fields of the last post, after the site's.
  std::string Posted() {
    auto sent = home().RequestsFor("ManageMonitoring");
    if (sent.empty()) return "";
    const std::string& body = sent.back().body;
    size_t at = body.find("&Action=");
    return at == std::string::npos ? body : body.substr(at + 1);
  }
  static std::string Shown() {
    std::string out;
    for (const auto& t : d().Texts()) out += " | " + t.text;
    return out;
  }
  static bool Shows(const std::string& text) {
    for (const auto& t : d().Texts())
      if (t.text.find(text) != std::string::npos) return true;
    return false;
  }
  std::string Today() { return home().Query("SELECT strftime('%d/%m/%Y', 'now', 'localtime')")[0][0]; }
  std::string Escaped(std::string date) {
    for (size_t at; (at = date.find('/')) != std::string::npos;) date.replace(at, 1, "%2f");
    return date;
  }
};

TEST_F(InstanceEditor, StartingFromATypesDefaultPostsTheWholeSchedule) {
  Open("manageMonitoringSetup", "AddNew", 111);
  ASSERT_TRUE(d().Sees("Add Monitoring: Catheter Output - Client Name: Edith Carr"));
  EXPECT_TRUE(d().Sees("4 Hours"));
  EXPECT_TRUE(d().Sees(Today()));
  // A reason of four characters is too short.
  Reason("Bag");
  Save();
  EXPECT_TRUE(d().Sees("Start Reason Missing"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(Posted().empty());

  Reason("New catheter fitted");
  Save();
  EXPECT_EQ(Posted(),
            "Action=1&MCID=111&MonitoringTypeID=111&ClientID=7&FreqDays=1&FreqHours=4&TargetShift=3"
            "&StartTime=&EndTime=&FrequencyNarrative=&StartDate=" +
                Escaped(Today()) +
                "&StartReason=New%20catheter%20fitted&StartStaffIndex=102&TargetEndDate=&Ongoing=1"
                "&ActualEndDAte=&EndReason=New%20catheter%20fitted&EndStaffID=102&HealthIssueID=0"
                "&LastUpdatedBy=102&StartTimes=&EndTimes=&Frequency=2");
  EXPECT_TRUE(Shows("Records Saved")) << Shown();
  auto kept = home().Query(R"(
    SELECT s.FreqHours, s.StartReason FROM MonitoringSchedule s JOIN MonitoringInstance i ON i.MCID = s.MCID
    WHERE i.ClientID = 7 AND i.Code = 'CO' AND s.EndDate IS NULL)");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0][0], "4");
  EXPECT_EQ(kept[0][1], "New catheter fitted");
}

TEST_F(InstanceEditor, TheKitLayoutIsACardThatPostsTheReasonAsTheStartReasonAlone) {
  Open("manageMonitoringSetup2", "AddNew", 111);
  ASSERT_TRUE(d().Sees("Add Monitoring: Catheter Output - Edith Carr"));
  EXPECT_FALSE(d().Sees("Get Help")) << "the card stands without the standard header";
  EXPECT_FALSE(d().Sees("Start Date: "));
  EXPECT_FALSE(d().Sees(Today()));
  EXPECT_TRUE(d().Sees("Reasons for Starting Monitoring:"));
  Reason("New catheter fitted");
  Save();
  EXPECT_EQ(Posted(),
            "Action=1&MCID=111&MonitoringTypeID=111&ClientID=7&FreqDays=1&FreqHours=4&TargetShift=3"
            "&StartTime=&EndTime=&FrequencyNarrative=&StartDate=" +
                Escaped(Today()) +
                "&StartReason=New%20catheter%20fitted&StartStaffIndex=102&TargetEndDate=&Ongoing=1"
                "&ActualEndDate=&EndReason=&EndStaffID=102&HealthIssueID=0"
                "&LastUpdatedBy=102&StartTimes=&EndTimes=&Frequency=2");
  EXPECT_TRUE(Shows("Records Saved")) << Shown();
  EXPECT_EQ(d().Scene(), "carePlan_Summary");
  EXPECT_EQ(home().Query(R"(
    SELECT s.StartReason FROM MonitoringSchedule s JOIN MonitoringInstance i ON i.MCID = s.MCID
    WHERE i.ClientID = 7 AND i.Code = 'CO' AND s.EndDate IS NULL)"),
            (std::vector<std::vector<std::string>>{{"New catheter fitted"}}));
}

// However long a choice makes the form, the shift row that follows it is on
// show, the form scrolled as far as it needs.
TEST_F(InstanceEditor, AChoiceThatGrowsTheFormKeepsTheShiftRowInSight) {
  auto shiftShown = [] {
    for (const auto& t : d().Texts())
      if (t.text == "For 24 Hour Period" && t.y + t.h < 688) return true;
    return false;
  };
  for (const auto& [action, id] : {std::pair{"AddNew", 111}, std::pair{"Update", 3007}}) {
    SCOPED_TRACE(action);
    Open("manageMonitoringSetup", action, id);
    EXPECT_TRUE(shiftShown()) << "as it opens";
    for (const char* choice : {"By Time(s)", "Limit to a set No Days", "In Days", "End Monitoring"}) {
      if (!d().Tap(choice)) continue;  // ending is offered on an update only
      d().Wait(400);
      EXPECT_TRUE(shiftShown()) << choice;
    }
  }
}

TEST_F(InstanceEditor, AnInstanceIsChangedOrEndedWithAReason) {
  // Edith's weight: every 14 days, limited to 28; it opens on "Ongoing".
  Open("manageMonitoringSetup", "Update", 3007);
  ASSERT_TRUE(d().Sees("Update Monitoring: Weight - Client Name: Edith Carr"));
  EXPECT_TRUE(d().Sees("14 Days"));
  EXPECT_TRUE(d().Sees("Constipation"));
  // Changing kind and back puts the day at its default.
  ASSERT_TRUE(d().Tap("In Hours"));
  EXPECT_TRUE(d().Sees("2 Hours"));
  ASSERT_TRUE(d().Tap("In Days"));
  EXPECT_TRUE(d().Sees("7 Days"));
  Save("Update Monitoring");
  EXPECT_NE(Posted().find("Action=2&MCID=3007&MonitoringTypeID=103&ClientID=7&FreqDays=7&FreqHours=0&TargetShift=1"),
            std::string::npos)
      << Posted();
  EXPECT_NE(Posted().find("&StartReason=&StartStaffIndex=102&TargetEndDate=&Ongoing=1&ActualEndDAte=&EndReason="
                          "&EndStaffID=102&HealthIssueID=0&"),
            std::string::npos)
      << Posted();
  EXPECT_EQ(home().Query("SELECT FreqDays FROM MonitoringSchedule WHERE MCID = 3007")[0][0], "7");

  Open("manageMonitoringSetup", "Update", 3007);
  ASSERT_TRUE(d().Tap("End Monitoring"));
  EXPECT_TRUE(d().Sees("Reason for ending this monitoring:"));
  Save("Update Monitoring");
  EXPECT_TRUE(d().Sees("End Reason Missing"));
  ASSERT_TRUE(d().Tap("OK"));
  // The box under its caption, wherever the form has scrolled to.
  Reason("Weight is steady again", "Reason for ending this monitoring:");
  Save("Update Monitoring");
  EXPECT_NE(Posted().find("Action=3&MCID=3007&"), std::string::npos) << Posted();
  EXPECT_NE(Posted().find("&TargetEndDate=&Ongoing=0&ActualEndDAte=&EndReason=Weight%20is%20steady%20again&"),
            std::string::npos)
      << Posted();
  EXPECT_EQ(home().Query("SELECT EndReason FROM MonitoringSchedule WHERE MCID = 3007")[0][0], "Weight is steady again");
}

TEST_F(InstanceEditor, OnlyASeniorSavesAndAFailedSaveKeepsTheEntries) {
  Open("manageMonitoringSetup", "AddNew", 111);
  State().SeniorFlag = 0;
  Save();
  EXPECT_TRUE(d().Sees("Access Denied"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(Posted().empty());

  State().SeniorFlag = 1;
  Reason("New catheter fitted");
  home().Script("ManageMonitoring", {.text = "Database busy", .times = 1});
  Save();
  EXPECT_TRUE(d().Sees("unknown Error"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().Scene(), "manageMonitoringSetup");
  EXPECT_TRUE(d().Sees("New catheter fitted"));
  Save();
  EXPECT_TRUE(Shows("Records Saved"));
}

TEST_F(InstanceEditor, TheGenerationsDifferInKindSwitchShiftAndEndKey) {
  struct Case {
    const char* scene;
    const char* shift;  // the air mattress checks' default shift of 5, as posted
    const char* endKey;
  };
  for (const Case& c : {Case{"manageMonitoringSetup", "TargetShift=5", "ActualEndDAte="},
                        Case{"manageMonitoringSetup2", "TargetShift=1", "ActualEndDate="}}) {
    SCOPED_TRACE(c.scene);
    // Observations twice a day, at set times.
    Open(c.scene, "AddNew", 105, 33);
    ASSERT_TRUE(d().Sees("20:00"));
    ASSERT_TRUE(d().Tap("In Days"));
    ASSERT_TRUE(d().Tap("By Time(s)"));
    bool kit = std::string(c.scene) == "manageMonitoringSetup2";
    EXPECT_EQ(d().Sees("20:00"), kit) << "the kit layout keeps the windows";

    // Air mattress checks every 10 days: no row of the list, kept and shown.
    Open(c.scene, "AddNew", 112, 33);
    EXPECT_TRUE(d().Sees("10 Days"));
    Reason("New mattress delivered");
    Save();
    EXPECT_NE(Posted().find(std::string("&FreqDays=10&FreqHours=0&") + c.shift + "&"), std::string::npos) << Posted();
    EXPECT_NE(Posted().find(std::string("&") + c.endKey + "&"), std::string::npos) << Posted();
    d().Tap("OK");
  }
}

TEST_F(InstanceEditor, ARefusedReadOrNoParametersLeaveAScreenThatCanBeLeft) {
  // The first generation stays with no form, and Cancel leads back; the kit
  // layout steps back by itself under the alert.
  home().Script("GetMonDefaults", {.text = "User Not Active", .times = 1});
  Open("manageMonitoringSetup", "AddNew", 111);
  EXPECT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(d().Sees("Define frequency of monitoring: "));
  Save();
  EXPECT_TRUE(Posted().empty());
  ASSERT_TRUE(d().Tap("Cancel"));
  EXPECT_EQ(d().Scene(), "carePlan_Summary");

  home().Script("GetMonDefaults", {.text = "User Not Active", .times = 1});
  Open("manageMonitoringSetup2", "AddNew", 111);
  EXPECT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().Scene(), "carePlan_Summary");
  EXPECT_FALSE(State().HaltNav.Truthy());
  // A type the home does not know: the card, empty, is left by its Cancel.
  home().Script("GetMonDefaults", {.text = "", .times = 1});
  Open("manageMonitoringSetup2", "AddNew", 111);
  EXPECT_TRUE(d().Sees("Monitoring Not Found"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_FALSE(d().Sees("Define Frequency Monitoring"));
  Save();
  EXPECT_TRUE(Posted().empty());
  ASSERT_TRUE(d().Tap("Cancel"));
  EXPECT_EQ(d().Scene(), "carePlan_Summary");

  // The allocation's staff screen opens it with a staff choice alone.
  home().ClearRequests();
  core::PushBackEntry("carePlan_Summary", nullptr);
  core::LoadScreen("manageMonitoringSetup", {.params = platform::MakeParams({{"selected", "101,"}})});
  d().Settle();
  EXPECT_TRUE(home().Requests().empty() || home().RequestsFor("GetMonDefaults").empty());
  EXPECT_TRUE(d().Sees("No monitoring was chosen to set up."));
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d().Tap("Cancel"));
  EXPECT_EQ(d().Scene(), "carePlan_Summary");
}

}  // namespace
}  // namespace schedules
