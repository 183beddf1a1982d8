// The incident form through the driver, against the demo home.
#include <gtest/gtest.h>

#include "incidents/incident_lists.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace incidents {
namespace {

// Tests the incident form, first the rules for its lists and follow-ups on plain values, then the
// form itself through the driver. The fixture opens a new form for each of its tests. The form
// checks its steps in order, so the tests tap "Save Incident" early on purpose: CloseCheck closes
// the alert that names the missing step and waits while the form scrolls to it, and the step is
// filled next. What was saved is judged by the posted body, by the scene that follows and, in the
// first test on the form, by the home's database.
TEST(IncidentListsRules, ListsFollowUpsAndTheLock) {
  core::Rows rows({core::Row({"LocationType", "2", "Lounge"}), core::Row({"IncidentType", "01", "Fall"}),
                   core::Row({"Unknown", "1", "x"}), core::Row({"LocationType", "9", "Other"})});
  IncidentLists lists = ReadIncidentLists(rows);
  ASSERT_EQ(lists.locations.size(), 2u);
  // The column that names the list is gone from the rows kept, so the number is at index 0 and the
  // text at index 1. The row of an unknown kind has been left out.
  EXPECT_EQ(lists.locations[1][1].Text(), "Other");
  EXPECT_EQ(TextOfValue(lists.types, 1), "Fall");  // found by number, not by text
  EXPECT_EQ(TextOfValue(lists.injuries, 1), "");
  // The wording follows the home: this label takes in its word for a resident, and the one at
  // index 7 its name for the plan to be reviewed.
  EXPECT_EQ(FollowUpLabel(kFollowUps[5], "service user", "Support"),
            "Place service user on 30 minute Wellbeing check:");
  EXPECT_EQ(FollowUpLabel(kFollowUps[7], "resident", "Support"), "Flag Support Review to be reviewed:");
  // Only a reply that is the number 0 as a whole offers them all; blanks and a line end around it
  // do no harm. "", "zero" and "0x" are listed because a loose conversion would turn them into 0
  // too.
  for (auto [reply, all] : {std::pair{"0", true},
                            {" 0\r\n", true},
                            {"1", false},
                            {"2", false},
                            {"", false},
                            {"zero", false},
                            {"0x", false}})
    EXPECT_EQ(AllFollowUpsOffered(reply), all) << reply;
}

constexpr const char* kSummary = "Summary of Incident:";
constexpr const char* kFor = "Who are you recording this incident for:";

class RecordIncident : public recording::RecordingTest {
 protected:
  void SetUp() override {
    // Runs first, since Open relies on what the base class sets up.
    RecordingTest::SetUp();
    Open("recordIncident");
    ASSERT_EQ(drive_->Scene(), "recordIncident");
  }
  // Taps the radio button before the nth caption of that text.
  void Radio(const std::string& caption, int nth = 1) {
    std::optional<driver::Seen> t = driver::FindText(*drive_, caption, nth);
    ASSERT_TRUE(t) << "no radio " << caption;
    driver::TapTickBefore(*drive_, *t);
  }
  // A drop-down by its caption, or by the line of fields under it (a
  // person's drop-down under the row of radios that asks who).
  void TapStacked(const std::string& caption, int line) {
    std::optional<driver::Seen> field = driver::StackedField(*drive_, caption, line);
    ASSERT_TRUE(field) << caption;
    drive_->TapAt(field->x + field->w / 2, field->y + field->h / 2);
  }
  void Choose(const std::string& caption, const std::string& entry, int line = 1) {
    TapStacked(caption, line);
    ASSERT_TRUE(drive_->Tap(entry)) << entry;
  }
  // Cuts off whatever stands before the form's own fields; the + 1 drops the ampersand. If the
  // field is missing, npos + 1 wraps round to 0 and the whole body is returned, so the failed
  // comparison shows all of it.
  std::string BodyAfterPrefix(const std::string& body) const { return body.substr(body.find("&IncidentTypeID=") + 1); }
  // Closes a check's alert and waits for the form to scroll to its place.
  void CloseCheck(const std::string& title) {
    CloseAlert(title);
    drive_->Wait(1100);
  }
  // The first step filled, as every save needs it.
  void FillHeadlines() {
    Choose(kSummary, "Resident found on the floor");
    Choose("Any Injury?:", "Bruise");
    Choose("Location of Incident:", "Bedroom");
  }
};

TEST_F(RecordIncident, AResidentsFallWithAWitnessAnInjuryAndTwoActionsIsOnePost) {
  std::string time;  // an untouched time is the minute the form was built
  // Looks for a text shaped like 06:45, five characters with a colon in the third place. The last
  // match is kept and is expected in the post below.
  for (const auto& t : drive_->Texts())
    if (t.text.size() == 5 && t.text[2] == ':') time = t.text;
  FillHeadlines();
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  CloseCheck("No Resident Selected");
  Choose(kFor, "Edith Carr", 2);
  // "Staff Member" is a caption in more than one row of radios; the second one belongs to the
  // question about who else was involved.
  Radio("Staff Member", 2);
  Choose("Was anyone else involved in this incident:", "Daniel Okafor", 2);
  int amys = 0;  // the header's and the witness's, who starts at the signed-in carer
  for (const auto& t : drive_->Texts()) amys += t.text == "Amy Holt";
  EXPECT_EQ(amys, 2);
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  CloseCheck("No Description Entered");
  TypeComment("Found on the bedroom floor at 6am, bruise on the left hip.", 1);
  driver::TapOnRow(*drive_, "Contact emergency services:");
  driver::TapOnRow(*drive_, "Place resident on 30 minute Wellbeing check:");
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  ASSERT_TRUE(drive_->Sees("Are you sure you have entered all of your information correctly?"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  auto posts = Posts("RecordIncident2");
  ASSERT_EQ(posts.size(), 1u);
  // The body is compared whole, so the order of the fields counts too. Kind 3 with number 7 is the
  // resident Edith Carr, kind 2 with 102 is the staff member Daniel Okafor, and just the two
  // follow-ups tapped are 1. The descriptions stay empty, as each entry was chosen from its list.
  EXPECT_EQ(BodyAfterPrefix(posts[0]),
            "IncidentTypeID=1&IncidentTypeDesc=&InjuryTypeID=2&InjuryTypeDesc=&IncidentLocationID=1&"
            "IncidentLocationDesc=&StaffOrResident=3&StaffOrResidentID=7&StaffResidentOtherDesc=&WhenOccurred=" +
                platform::EscapeForServer(Today() + " " + time) +
                "&EstTime=0&OtherStaffOrResident=2&OtherStaffResidentID=102&OtherStaffResidentOtherDesc=&"
                "WitnessType=2&WitnessBy=101&Summary=" +
                platform::EscapeForServer("Resident found on the floor") + "&WhatHappened=" +
                platform::EscapeForServer("Found on the bedroom floor at 6am, bruise on the left hip.") +
                "&ActionEmergency=1&ActionFamily=0&ActionManagement=0&ActionRIDDOR=0&ActionCQC=0&ActionCheck=1&"
                "ActionRisk=0&ActionCareReview=0&ActionCustom=0&ActionHealthIssue=0&AnyRecommendations=&"
                "EmployerNotes=&RaisedBy=101&RedFlag=0&CRList=");
  CloseAlert("Incident Has Saved");
  EXPECT_EQ(drive_->Scene(), "test.opener");
  // The home keeps the ten actions as one row of digits in the order of the post: emergency is the
  // first and the wellbeing check the sixth, hence 1000010000.
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM IncidentRecord WHERE StaffOrResidentID = 7 AND FollowUps = '1000010000' "
                        "AND WitnessBy = 101 AND OtherStaffResidentID = 102")
                .at(0)
                .at(0),
            "1");
}

TEST_F(RecordIncident, RefusedSavesKeepTheFormAndAnyNumberIsSaved) {
  // A case with an empty text has only the title of its alert checked.
  struct Case {
    std::string reply, title, text;
  } cases[] = {
      {"FAILED", "Error Saving Incident", "The incident save has failed with the following error: FAILED"},
      {"", "unknown Error", "There was an unknown error saving your record.  Please contact support."},
      {"User Not Active", "Account Not Active", ""},
  };
  FillHeadlines();
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  CloseCheck("No Resident Selected");
  Radio("Myself");
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  CloseCheck("No Description Entered");
  TypeComment("Edith was found on the floor.", 1);
  for (const auto& c : cases) {
    drive_->Home()->ClearScripts();
    drive_->Home()->Script("RecordIncident2", {.text = c.reply});
    ASSERT_TRUE(drive_->Tap("Save Incident"));
    ASSERT_TRUE(drive_->Tap("Yes"));
    drive_->Wait(600);
    EXPECT_TRUE(drive_->Sees(c.title)) << c.reply;
    if (!c.text.empty()) {
      EXPECT_TRUE(drive_->Sees(c.text)) << c.reply;
    }
    drive_->Tap("OK");
    EXPECT_EQ(drive_->Scene(), "recordIncident");
    // The text must outlast each refusal, because the next turn saves the same form without
    // filling it in again.
    EXPECT_TRUE(drive_->Sees("Edith was found on the floor."));
  }
  // "Myself" names nobody: the person is who raised it. A reply "0" is a
  // record number like any other.
  drive_->Home()->ClearScripts();
  drive_->Home()->Script("RecordIncident2", {.text = "0"});
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  drive_->Wait(600);
  std::string body = Posts("RecordIncident2").back();
  // The ampersands at both ends pin the values down: 0 must be the whole number, not the start of
  // a longer one.
  EXPECT_NE(body.find("&StaffOrResident=1&StaffOrResidentID=0&"), std::string::npos);
  CloseAlert("Incident Has Saved");
}

TEST_F(RecordIncident, OtherBoxesAndChecksInOrder) {
  Choose(kSummary, "Other");
  TapStacked(kSummary, 2);  // the summary's box, under its drop-down
  // Four characters, where the check asks for more than five, so the box is filled and still
  // refused.
  ASSERT_TRUE(drive_->Type("Fall"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  EXPECT_TRUE(drive_->Sees("You have to enter a summary for this incident which is greater than 5 characters long."));
  CloseCheck("No Summary of Incident");
  // Chosen again, the box keeps its text; another entry takes it away.
  TapStacked(kSummary, 1);
  ASSERT_TRUE(drive_->Tap("Other", 2));  // the list's, below the field's own
  EXPECT_TRUE(drive_->Sees("Fall"));
  Choose(kSummary, "Resident fell while walking");
  EXPECT_FALSE(drive_->Sees("Fall"));
  // With the summary settled, the same button now stops at the next gap, the location.
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  CloseAlert("No Location Recorded");
}

TEST_F(RecordIncident, ARaisedHealthIssueLeadsToTheNewHealthIssueForTheResident) {
  FillHeadlines();
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  CloseCheck("No Resident Selected");
  Choose(kFor, "Edith Carr", 2);
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  CloseCheck("No Description Entered");
  TypeComment("Found on the bedroom floor at 6am.", 1);
  // Follow-ups further down are out of reach until the form has been dragged up by 500; the wait
  // lets it stop moving before a row is tapped by its position.
  drive_->Drag(500, 600, 500, 100);
  drive_->Wait(1500);
  ASSERT_TRUE(drive_->Sees("Raise a Health Issue:"));
  driver::TapOnRow(*drive_, "Raise a Health Issue:");
  ASSERT_TRUE(drive_->Tap("Save Incident"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  EXPECT_NE(Posts("RecordIncident2").back().find("&ActionHealthIssue=1&"), std::string::npos);
  // The care plan fetched is that of the resident chosen in the form, Edith Carr, so the new
  // health issue is raised for the same person.
  ASSERT_EQ(drive_->Home()->RequestsFor("GetCarePlan_Client").back().Param(1), "7");
  // Unlike the other saves, this one goes on to another scene and not back to the one the form was
  // opened from.
  EXPECT_EQ(drive_->Scene(), "injury");
}

}  // namespace
}  // namespace incidents
