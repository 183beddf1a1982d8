// The incident record through the driver, over the analysis of the demo
// home: leaving an incident out of the statistics and back, and the
// post-incident log with its refusals.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace incidents {
namespace {

// Opens one incident's record over the analysis and follows what its buttons do to the page, to
// the posts sent and to the home's database. ShowRecord sets the administrator's flag before it
// opens anything, because the record's buttons depend on it, and a scripted refusal of the record
// must likewise be set before that call. Body gives what was last posted, and Logged what the home
// has really stored, so that a save is not judged by the page alone. RecordsChanged is the shared
// mark by which the tests tell whether the statistics were touched.
class IncidentRecordTest : public recording::RecordingTest {
 protected:
  void ShowRecord(const std::string& id, int admin = 1) {
    core::State().AdminFlag = admin;
    Open("IncidentAnalysis", platform::MakeParams({{"Origin", 1}, {"ResidentID", 0}}));
    drive_->Overlay("IncidentRecord", platform::MakeParams({{"IncidentID", id}}));
    ASSERT_EQ(drive_->OverlayName(), "IncidentRecord");
  }
  std::string Body(const std::string& command) const {
    auto posts = Posts(command);
    // With no post yet the answer is empty, so a comparison fails with a readable message and
    // back() is never called on an empty list.
    return posts.empty() ? "" : posts.back().substr(SiteFields().size());
  }
  std::string Logged(const std::string& id) const {
    // Joins all entries of the incident with "|" into one value, so callers search it for their
    // own. An aggregate without grouping yields a row even when nothing matches, so at(0) finds
    // one.
    return drive_->Home()
        ->Query("SELECT group_concat(Entry, '|') FROM IncidentLogEntry WHERE IncidentID = ?1", {id})
        .at(0)
        .at(0);
  }
};

TEST_F(IncidentRecordTest, AnAdministratorExcludesAnIncidentAndIncludesItAgain) {
  // Cleared first, so that the "1" expected below comes from the exclusion.
  core::State().RecordsChanged = 0;
  ShowRecord("3297");
  EXPECT_TRUE(drive_->Sees("Walter tripped on the corridor rug; skin tear to the right shin, dressed."));
  ASSERT_TRUE(drive_->Tap("Exclude"));
  ASSERT_TRUE(drive_->Sees("Exclude Incident?"));
  // The question's "No" is the last on show: the record's own answers,
  // under the question's cover, read "No" too.
  int no = 0;
  for (const auto& t : drive_->Texts()) no += t.text == "No";
  // Tap's second argument picks the nth match, so the count itself names the last one: with three
  // texts "No" on the page, the third is tapped.
  ASSERT_TRUE(drive_->Tap("No", no));
  EXPECT_FALSE(drive_->Sees("Exclude Incident?"));
  EXPECT_TRUE(Posts("ExcludeIncident").empty());
  ASSERT_TRUE(drive_->Tap("Exclude"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  EXPECT_EQ(Body("ExcludeIncident"), "IncidentID=3297&RaisedBy=101");
  EXPECT_EQ(core::State().RecordsChanged.Text(), "1");
  // Fetched again: the exclusion in words, and the way back.
  EXPECT_TRUE(drive_->Sees("Excluded from statistics by Amy Holt on " + Today()));
  ASSERT_TRUE(drive_->Tap("Include"));
  ASSERT_TRUE(drive_->Sees("If you include this incident it will reappear in any analysis statistics.  Continue?"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  EXPECT_EQ(Body("IncludeIncident"), "IncidentID=3297&RaisedBy=101");
  EXPECT_TRUE(drive_->Sees("Exclude"));
  // Read from the table itself: the post shows only what was asked for, this shows that the
  // incident counts again.
  EXPECT_EQ(drive_->Home()->Query("SELECT Excluded FROM IncidentRecord WHERE IncidentID = 3297").at(0).at(0), "0");
}

TEST_F(IncidentRecordTest, ARefusedExclusionChangesNothingAndOnlyAdministratorsMayExclude) {
  core::State().RecordsChanged = 0;
  // Any answer that does not confirm the exclusion has to leave the mark and the button as they
  // were.
  drive_->Home()->Script("ExcludeIncident", {.text = "NOT COMPLETED"});
  ShowRecord("3297");
  ASSERT_TRUE(drive_->Tap("Exclude"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  CloseAlert("unknown Error");
  EXPECT_EQ(core::State().RecordsChanged.Text(), "0");
  EXPECT_TRUE(drive_->Sees("Exclude"));

  ShowRecord("3297", 0);
  EXPECT_FALSE(drive_->Sees("Exclude"));
  EXPECT_TRUE(drive_->Sees("View Log"));
}

TEST_F(IncidentRecordTest, AnEntryIsAddedToTheLogAndShowsThere) {
  ShowRecord("3301");
  ASSERT_TRUE(drive_->Tap("View Log"));
  ASSERT_TRUE(drive_->Sees("Post Incident Log"));
  // The panel is still empty, so the check must answer before anything is posted.
  ASSERT_TRUE(drive_->Tap("Add to Log"));
  CloseAlert("No Log Entered");
  EXPECT_TRUE(Posts("SaveIncidentLog").empty());
  // The & and = would split the posted fields if they were not escaped. Finding the same sentence
  // in the database afterwards shows that it arrived whole.
  TypeComment("Hip checked again: bruise fading & walking = normal.", 1);
  ASSERT_TRUE(drive_->Tap("Add to Log"));
  EXPECT_EQ(Body("SaveIncidentLog"),
            "IncidentID=3301&EmployerNotes=" +
                platform::EscapeForServer("Hip checked again: bruise fading & walking = normal.") + "&RaisedBy=101");
  EXPECT_NE(Logged("3301").find("Hip checked again: bruise fading & walking = normal."), std::string::npos);
  // The panel has closed; the record, fetched again, holds the entry, which
  // the log shows at its foot.
  EXPECT_FALSE(drive_->Sees("Add Entry:"));
  ASSERT_TRUE(drive_->Tap("View Log"));
  bool shown = false;
  for (const auto& t : drive_->Texts()) shown |= t.text.find("Hip checked again") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(core::State().RecordsChanged.Text(), "0") << "a log entry changes no count";
}

TEST_F(IncidentRecordTest, ARefusedLogEntryKeepsThePanelAndTheText) {
  // Answers that must not pass for a save. One of them contains the word SUCCESSFUL and is a
  // refusal all the same.
  struct Case {
    demo::Scripted answer;
    std::string title;
  } cases[] = {{{.text = "User Not Active"}, "Account Not Active"},
               {{.text = "FAILED"}, "unknown Error"},
               {{.text = "Save NOT SUCCESSFUL: database timeout"}, "unknown Error"},
               {{.text = "<html><body>Server Error</body></html>"}, "unknown Error"},
               // Nothing said is no confirmation.
               {{.text = ""}, "unknown Error"},
               {{.text = " \r\n"}, "unknown Error"},
               // Both attempts lost on the way.
               {{.drop = true, .times = 2}, "Not Saved"}};
  ShowRecord("3288");
  ASSERT_TRUE(drive_->Tap("View Log"));
  // Typed once, before the loop: each turn sends the text that the refusal before it left in the
  // panel.
  TypeComment("District nurse visited.", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " " + c.answer.text.value_or("dropped"));
    // Clears the reply of the turn before, so that only this case's answer is given.
    drive_->Home()->ClearScripts();
    drive_->Home()->Script("SaveIncidentLog", c.answer);
    ASSERT_TRUE(drive_->Tap("Add to Log"));
    CloseAlert(c.title);
    EXPECT_TRUE(drive_->Sees("Add Entry:"));
    EXPECT_TRUE(drive_->Sees("District nurse visited."));
    // The flag must be down again after a lost request just as after an answered one.
    EXPECT_FALSE(core::State().NetworkCallOn.Truthy());
  }
  // None of the refused attempts may have left an entry behind.
  EXPECT_EQ(Logged("3288").find("District nurse"), std::string::npos);
  // Tried again once the home answers, the entry is kept.
  drive_->Home()->ClearScripts();
  ASSERT_TRUE(drive_->Tap("Add to Log"));
  EXPECT_NE(Logged("3288").find("District nurse visited."), std::string::npos);
  EXPECT_FALSE(drive_->Sees("Add Entry:"));
}

TEST_F(IncidentRecordTest, ARelativeReadsTheLogButAddsNothing) {
  // Set before the record opens, as it decides whether the panel offers a way to add an entry.
  core::State().FFCode = "FF123";
  ShowRecord("3301", 0);
  ASSERT_TRUE(drive_->Tap("View Log"));
  EXPECT_TRUE(drive_->Sees("Post Incident Log"));
  EXPECT_FALSE(drive_->Sees("Add to Log"));
  ASSERT_TRUE(drive_->Tap("closeWindow.png", 2));  // the panel's, over the window's
  EXPECT_FALSE(drive_->Sees("Add Entry:"));
  EXPECT_EQ(drive_->OverlayName(), "IncidentRecord");
}

TEST_F(IncidentRecordTest, ARefusedRecordLeavesAWindowThatCanBeClosed) {
  drive_->Home()->Script("GetIncidentRecord", {.text = "User Not Active"});
  ShowRecord("3301");
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_TRUE(drive_->Sees("View Incident Record"));
  // The window keeps its title and its close button, but nothing that would need the record's
  // data.
  EXPECT_FALSE(drive_->Sees("View Log"));
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->OverlayName(), "");
}

}  // namespace
}  // namespace incidents
