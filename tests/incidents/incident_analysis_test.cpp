// The incident analysis through the driver, against the demo home: what it
// asks for, what it counts, the filters and the way from a new incident to
// its record and log.
#include <gtest/gtest.h>

#include "incidents/incident_analysis_rules.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace incidents {
namespace {

// Checks the incident analysis at two levels: this test feeds made-up rows to the rules, and the
// fixture's tests drive the scene against the demo home. There a filter is judged by the request
// it causes, which LastParams reads back, as well as by what the page shows, and expected totals
// come from the home's own database through Counted. Settings in core::State and replies meant for
// the first load have to be set before OpenAnalysis, because the scene asks for its data while it
// opens.
TEST(IncidentAnalysisRules, TheTotalCountsPeopleOnlyAndSummariesAreCutWhole) {
  core::Rows rows({core::Row({"ByWho", "Edith Carr", "2"}), core::Row({"ByWhere", "Bedroom", "9"}),
                   core::Row({"ByWho", "Walter Fenn", "3"}), core::Row({"ByWho", "Nobody", "two"}),
                   core::Row({"Unknown", "x", "4"})});
  Summary s = ReadSummary(rows);
  // Only the ByWho rows add up: 2 + 3 = 5. Bedroom's 9 belongs to another table, and "two" is no
  // number and adds nothing, although its row is kept, which makes three rows in the first table.
  EXPECT_EQ(s.total, 5);
  EXPECT_EQ(s.tables[0].rows.size(), 3u);
  EXPECT_EQ(s.tables[1].rows[0].second, "9");
  EXPECT_TRUE(s.tables[4].rows.empty());
  EXPECT_EQ(ShortSummary(std::string(100, 'a')).size(), 60u);
  // A character of two bytes across the 60th byte is left out whole.
  EXPECT_EQ(ShortSummary(std::string(59, 'a') + "\xC3\xA9" + "bbb"), std::string(59, 'a'));
  // Starting from one resident gives view "3" with the resident's number, and both dates fall back
  // to the first of the given day's month: 29/12/2026 becomes 01/12/2026.
  AnalysisFilter resident = AnalysisFilter::Start(2, "7", "29/12/2026");
  EXPECT_EQ(resident.Params(),
            (std::vector<std::string>{"3", "7", "01/12/2026", "01/12/2026", "0", "", "0", "", "0", ""}));
}

class IncidentAnalysisTest : public recording::RecordingTest {
 protected:
  void OpenAnalysis(platform::Params params = nullptr) {
    // Without parameters of its own a test gets the view of the whole home, with no resident.
    Open("IncidentAnalysis", params ? params : platform::MakeParams({{"Origin", 1}, {"ResidentID", 0}}));
    ASSERT_EQ(drive_->Scene(), "IncidentAnalysis");
  }
  std::vector<std::string> LastParams(const std::string& command) const {
    auto asked = drive_->Home()->RequestsFor(command);
    std::vector<std::string> params;
    // An empty result means the command was never sent, so a caller that indexes the result needs
    // a request to have gone out first.
    if (asked.empty()) return params;
    // Param counts from 1 and the vector from 0: the fifth parameter is found at index 4.
    for (int n = 1; n <= 10; ++n) params.push_back(asked.back().Param(n));
    return params;
  }
  // Replaces the two digits of the day and keeps the rest, so 29/12/2026 gives 01/12/2026.
  std::string FirstOfThisMonth() const { return "01" + Today().substr(2); }
  // Taps the switch or radio button just left of its caption.
  void Beside(const std::string& caption) { driver::TapTickBefore(*drive_, caption); }
  // Reads the first column of the first row, so the query must yield one number, as a COUNT does;
  // with no row at() throws, and with text that is no number stoi does.
  int Counted(const std::string& sql) const { return std::stoi(drive_->Home()->Query(sql).at(0).at(0)); }
};

TEST_F(IncidentAnalysisTest, TheHomesIncidentsThisMonthAreCountedByPerson) {
  OpenAnalysis();
  EXPECT_EQ(LastParams("GetIncidentLists_v2")[0], "1");
  std::string first = FirstOfThisMonth();
  // The view and the person come first, both "0" for the whole home, then the two dates. Three
  // pairs of a number and its text follow, all unset here; the first pair is the incident type.
  EXPECT_EQ(LastParams("IncidentSummaryData"),
            (std::vector<std::string>{"0", "0", first, first, "0", "", "0", "", "0", ""}));
  // The expected figure is counted in the database from the start of the current month in local
  // time, leaving out excluded incidents, so the test holds whatever day it runs on.
  int thisMonth = Counted(
      "SELECT COUNT(*) FROM IncidentRecord WHERE Excluded = 0 AND OccurredAt >= date('now', 'localtime', 'start of "
      "month')");
  EXPECT_TRUE(drive_->Sees("Total Number of Incidents: " + std::to_string(thisMonth)));
  EXPECT_TRUE(drive_->Sees("Analysis by Injury"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());

  // The total is the person table's, whatever the others hold.
  drive_->Home()->Script("IncidentSummaryData", {.text = "ByWhoçEdith Carrç2ÆByWhoçWalter Fennç3ÆByWhereçBedroomç9Æ"});
  Beside("Staff Only");  // a narrowed view asks nothing until a person is chosen
  EXPECT_TRUE(drive_->Sees(" All Staff"));
  // Going back to all types sends the request that meets the scripted reply: 2 + 3 = 5, with the
  // bedroom's 9 left out.
  Beside("All Types");
  EXPECT_TRUE(drive_->Sees("Total Number of Incidents: 5"));
  EXPECT_TRUE(drive_->Sees("No Incidents on File"));  // the tables without rows
}

TEST_F(IncidentAnalysisTest, ANarrowedViewAsksForItsPersonAndACancelledFilterWaitsForTheNextLoad) {
  OpenAnalysis();
  size_t asked = drive_->Home()->RequestsFor("IncidentSummaryData").size();
  Beside("Staff Only");
  EXPECT_EQ(drive_->Home()->RequestsFor("IncidentSummaryData").size(), asked);
  ASSERT_TRUE(drive_->Tap(" All Staff"));
  ASSERT_TRUE(drive_->Tap("Daniel Okafor"));
  EXPECT_EQ(LastParams("IncidentSummaryData")[0], "2");
  EXPECT_EQ(LastParams("IncidentSummaryData")[1], "102");

  ASSERT_TRUE(drive_->Tap("FurtherOptions.png"));
  ASSERT_TRUE(drive_->Sees("Further Filter Options:"));
  ASSERT_TRUE(driver::TapField(*drive_, "Incident Type:"));
  ASSERT_TRUE(drive_->Tap("Medication error"));
  // Counted anew, as choosing the person has sent a request since the first count; the comparison
  // below then covers the tap on "Cancel" alone.
  asked = drive_->Home()->RequestsFor("IncidentSummaryData").size();
  ASSERT_TRUE(drive_->Tap("Cancel"));
  EXPECT_FALSE(drive_->Sees("Further Filter Options:"));
  EXPECT_EQ(drive_->Home()->RequestsFor("IncidentSummaryData").size(), asked) << "Cancel sends nothing";
  // Cancelling closed the panel but kept the chosen type. The detailed view is the next load, and
  // it carries the type's number and text.
  Beside(":Detailed View");
  auto params = LastParams("IncidentDetailData");
  EXPECT_EQ(params[4], "5");
  EXPECT_EQ(params[5], "Medication error");
}

TEST_F(IncidentAnalysisTest, StartingAgainBringsTheButtonsBackWithTheFilter) {
  // Set before the record is opened, since "Exclude" is offered to an administrator only.
  core::State().AdminFlag = 1;
  OpenAnalysis();
  Beside("Residents Only");
  ASSERT_TRUE(drive_->Sees(" All Residents"));
  // An exclusion in the record makes the analysis start again.
  Beside(":Detailed View");
  ASSERT_TRUE(drive_->Tap("3309"));
  ASSERT_EQ(drive_->OverlayName(), "IncidentRecord");
  ASSERT_TRUE(drive_->Tap("Exclude"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  // View "0" is the whole home again, so the exclusion has undone the choice of residents in the
  // request too, not just on the page.
  EXPECT_EQ(LastParams("IncidentSummaryData")[0], "0");
  EXPECT_FALSE(drive_->Sees(" All Residents")) << "the person list goes with its filter";
  // "Residents Only" is off again, so choosing it narrows the view once more.
  Beside("Residents Only");
  EXPECT_TRUE(drive_->Sees(" All Residents"));
}

TEST_F(IncidentAnalysisTest, TheIncidentNamedOpensOnceAndTheMasterLogsChoiceOpensToo) {
  OpenAnalysis(platform::MakeParams({{"Origin", 1}, {"ResidentID", 0}, {"IncidentID", "3297"}}));
  ASSERT_EQ(drive_->OverlayName(), "IncidentRecord");
  EXPECT_EQ(drive_->Home()->RequestsFor("GetIncidentRecord").back().Param(1), "3297");
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  // Switching the view there and back loads the summary a second time, which would open the record
  // again if the incident's number were still kept.
  Beside(":Detailed View");
  Beside(":Summary View");
  EXPECT_EQ(drive_->OverlayName(), "") << "only after the first summary";

  ASSERT_TRUE(drive_->Tap("View Master Log"));
  ASSERT_EQ(drive_->OverlayName(), "IncidentMasterLog");
  EXPECT_EQ(drive_->Home()->RequestsFor("GetMasterLog").size(), 1u);
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->OverlayName(), "") << "closed without a choice, nothing opens";
  ASSERT_TRUE(drive_->Tap("View Master Log"));
  ASSERT_TRUE(drive_->Tap("3240"));
  ASSERT_EQ(drive_->OverlayName(), "IncidentRecord");
  // The newest request names the log's choice, not the 3297 the analysis was opened with.
  EXPECT_EQ(drive_->Home()->RequestsFor("GetIncidentRecord").back().Param(1), "3240");
}

TEST_F(IncidentAnalysisTest, TheBottomButtonsFollowTheDeviceAndTheHomesSetting) {
  // What each pair of settings leaves at the foot of the page: IncidentAdminOnly takes away the
  // master log alone, while an FFCode takes away both buttons even with the other setting at 0.
  struct Case {
    std::string ffCode;
    int adminOnly;
    bool record, log;
  } cases[] = {{"", 0, true, true}, {"", 1, true, false}, {"FF123", 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ffCode + " " + std::to_string(c.adminOnly));
    core::State().FFCode = c.ffCode;
    core::State().IncidentAdminOnly = c.adminOnly;
    drive_->Open("test.opener");
    drive_->Open("handover");  // the analysis is made afresh
    OpenAnalysis();
    EXPECT_EQ(drive_->Sees("Record Incident"), c.record);
    EXPECT_EQ(drive_->Sees("View Master Log"), c.log);
  }
}

TEST_F(IncidentAnalysisTest, ARefusedLoadLeavesTheHeaderUsable) {
  drive_->Home()->Script("GetIncidentLists_v2", {.text = "User Not Active"});
  OpenAnalysis();
  CloseAlert("Account Not Active");
  // A refused load must release HaltNav just as a complete one does; the tap on the back picture
  // then shows that the scene can be left.
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_TRUE(drive_->Sees("Admin Home"));
  ASSERT_TRUE(drive_->Tap("backIcon.png"));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(IncidentAnalysisTest, OneResidentsIncidentsFromTheCarePlan) {
  // With Origin 2 the resident is fixed from the start: the first summary already asks for view
  // "3" and person "7", and the switches between types are not shown.
  OpenAnalysis(platform::MakeParams({{"Origin", 2}, {"ResidentID", 7}}));
  EXPECT_EQ(drive_->Home()->RequestsFor("GetCarePlan_Client").back().Param(1), "7");
  EXPECT_EQ(LastParams("IncidentSummaryData")[0], "3");
  EXPECT_EQ(LastParams("IncidentSummaryData")[1], "7");
  EXPECT_TRUE(drive_->Sees("Incident Analysis for Edith Carr"));
  EXPECT_FALSE(drive_->Sees("All Types"));
}

// A carer's fall recorded from the analysis, counted, listed, opened, and
// its log added to.
TEST_F(IncidentAnalysisTest, ANewIncidentIsCountedListedOpenedAndLogged) {
  core::State().AdminFlag = 1;
  Open("adminMenu");
  ASSERT_TRUE(drive_->Tap("Incident Analysis"));
  ASSERT_EQ(drive_->Scene(), "IncidentAnalysis");
  // Taken before anything is recorded. It is kept as text for the caption and turned back into a
  // number at the end, where one more is expected.
  std::string before = std::to_string(Counted(
      "SELECT COUNT(*) FROM IncidentRecord WHERE Excluded = 0 AND OccurredAt >= date('now', 'localtime', 'start of "
      "month')"));
  ASSERT_TRUE(drive_->Sees("Total Number of Incidents: " + before));
  ASSERT_TRUE(drive_->Tap("Record Incident"));
  ASSERT_EQ(drive_->Scene(), "recordIncident");
  // A drop-down by its caption, or by the line of fields under it.
  auto choose = [&](const std::string& caption, const std::string& entry, int line = 1) {
    std::optional<driver::Seen> field = driver::StackedField(*drive_, caption, line);
    ASSERT_TRUE(field) << caption;
    drive_->TapAt(field->x + field->w / 2, field->y + field->h / 2);
    ASSERT_TRUE(drive_->Tap(entry)) << entry;
  };
  choose("Summary of Incident:", "Resident fell while walking");
  choose("Any Injury?:", "Skin tear");
  choose("Location of Incident:", "Corridor");
  // Saving too early is deliberate: the form's check names what is missing and brings that part of
  // the form into view.
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  CloseAlert("No Resident Selected");
  // The form scrolls after the alert, and the next taps go by position, so it has to come to rest
  // first.
  drive_->Wait(1100);
  choose("Who are you recording this incident for:", "Walter Fenn", 2);  // under its radios
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  CloseAlert("No Description Entered");
  drive_->Wait(1100);
  TypeComment("Walter caught his foot on the corridor rug and fell.", 1);
  driver::TapOnRow(*drive_, "Contact emergency services:");
  driver::TapOnRow(*drive_, "Place resident on 30 minute Wellbeing check:");
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  CloseAlert("Incident Has Saved");
  ASSERT_EQ(drive_->Scene(), "IncidentAnalysis");
  // The record just saved is taken to be the one with the highest number.
  std::string id = drive_->Home()->Query("SELECT MAX(IncidentID) FROM IncidentRecord").at(0).at(0);
  auto filed = drive_->Home()->Query(
      "SELECT WitnessBy, FollowUps, StaffOrResidentID, InjuryTypeID, LocationID FROM IncidentRecord WHERE IncidentID = "
      "?1",
      {id});
  // 101 is the signed-in carer, the witness unless another is chosen. The ten digits are the
  // follow-ups in order: the first, emergency services, and the sixth, the wellbeing check, are
  // set. Then come Walter Fenn, the skin tear and the corridor.
  EXPECT_EQ(filed.at(0), (std::vector<std::string>{"101", "1000010000", "12", "3", "3"}));
  EXPECT_TRUE(drive_->Sees("Total Number of Incidents: " + std::to_string(std::stoi(before) + 1)));

  Beside(":Detailed View");
  ASSERT_TRUE(drive_->Tap(id));
  ASSERT_EQ(drive_->OverlayName(), "IncidentRecord");
  EXPECT_TRUE(drive_->Sees("Walter caught his foot on the corridor rug and fell."));
  ASSERT_TRUE(drive_->Tap("View Log"));
  TypeComment("Skin tear dressed; family told at 4pm.", 1);
  ASSERT_TRUE(drive_->Tap("Add to Log"));
  // The body starts with the site's own fields, which are skipped by their length so that only the
  // log's fields are compared.
  EXPECT_EQ(Posts("SaveIncidentLog").back().substr(SiteFields().size()),
            "IncidentID=" + id + "&EmployerNotes=" +
                platform::EscapeForServer("Skin tear dressed; family told at 4pm.") + "&RaisedBy=101");
  ASSERT_TRUE(drive_->Tap("View Log"));
  // The entry may stand within a longer text, so each text on the page is searched for it and not
  // compared whole.
  bool logged = false;
  for (const auto& t : drive_->Texts())
    logged |= t.text.find("Skin tear dressed; family told at 4pm.") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace incidents
