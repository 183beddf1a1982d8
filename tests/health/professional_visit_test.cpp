// The professional visit through the driver: the exact save and what the
// home keeps, the checks in their order, a refused save tried again, and the
// older form, which is for the resident chosen before it was opened.
#include <gtest/gtest.h>

#include "core/toolkit/multiline_edits.h"
#include "tests/health/health_fixture.h"
#include "tests/support/page.h"

namespace health {
namespace {

class Visit : public HealthTest {
 protected:
  void OpenVisit() {
    Open("medicalVisit", platform::MakeParams({{"ClientID", 7},
                                               {"ClientName", "Edith Carr"},
                                               {"ClientSex", "Female"},
                                               {"Source", "CarePlan"},
                                               {"RealClientID", 99}}));
    ASSERT_EQ(drive_->Scene(), "medicalVisit");
  }
  // Opens the drop-down of a label and chooses a row of its list.
  void Choose(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, label));
    ASSERT_TRUE(TapFront(text)) << text;
  }
  void TypeVisitor(const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, "Visitor Name / Location:"));
    ASSERT_TRUE(drive_->Type(text));
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  // Everything the checks ask for.
  void FillIn() {
    Choose("Visit Type:", "GP Visit");
    Choose("Visit Locations:", "In the Home");
    TypeVisitor("Dr Patel");
    TypeComment("Routine review", 1);
    TypeComment("None needed", 2);
  }
  void SaveAnswering(const std::string& answer) {
    drive_->Tap("Save Professional Visit");
    ASSERT_TRUE(drive_->Sees("Save Professional Visit?"));
    // The red flag's "No" lies under the question.
    ASSERT_TRUE(TapFront(answer));
  }
};

TEST_F(Visit, AVisitIsSavedFieldForFieldAndFiledInTheHandover) {
  OpenVisit();
  EXPECT_TRUE(drive_->Sees("Record a Professional Visit for Edith Carr"));
  // The client id it was opened with goes to the home as it came.
  auto issues = drive_->Home()->RequestsFor("HealthIssues");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].Param(1), "7");
  EXPECT_EQ(issues[0].Param(2), "MedVisit");

  Choose("Visit Type:", "District Nurse");
  Choose("Visit Locations:", "Out of Home");
  const std::string visitor = "Sister O'Neill + 2 (=3), St Mary's";
  TypeVisitor(visitor);
  Choose("Associate with Health Issue:", "Urinary tract infection (since " + Today(4) + ")");
  Choose("Red Flag Record:", "Set for 7 Days");
  const std::string reason = "Catheter check & dressing = weekly +\r\nZoë asked for it";
  const std::string action = "Fluids to 1,500 ml; review in 7 days\r\nGP told";
  TypeComment(reason, 1);
  TypeComment(action, 2);
  // Two sections confirmed in the flag note overlay.
  core::State().RefList = "3,22,";
  std::string time = ShownTime();
  ASSERT_EQ(time.size(), 5u);
  // The home keeps earlier visits of its residents; the save adds one.
  const std::string last = drive_->Home()->Query("SELECT COALESCE(MAX(VisitID), 0) FROM ProfessionalVisit")[0][0];

  SaveAnswering("Yes");
  auto posts = Posts("SaveMedicalVisit3");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&ClientID=7&DateValue=" + Escaped(Today()) +
                          "&Time=" + Escaped(time) + "&VisitType=2&VisitLoc=Out%20of%20Home&Descr=" + Escaped(visitor) +
                          "&HealthIssueID=302&Reason=" + Escaped(reason) + "&Action=" + Escaped(action) +
                          "&RedFlag=7&CRList=3,22,");
  auto kept = drive_->Home()->Query(
      "SELECT ClientID, StaffID, VisitTypeID, Location, Visitor, Reason, Action, RedFlagDays, CareReviewSections, "
      "HealthIssueID FROM ProfessionalVisit WHERE VisitID > ?1",
      {last});
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0],
            (std::vector<std::string>{"7", "101", "2", "Out of Home", visitor, reason, action, "7", "3,22,", "302"}));
  auto note = drive_->Home()->Query(
      "SELECT ClientID, RedFlagDays, HealthIssueID FROM HandoverNote WHERE Area = 'Professional Visit'");
  EXPECT_EQ(note, (std::vector<std::vector<std::string>>{{"7", "7", "302"}}));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(Visit, TheChecksComeInOrderAndCountBytes) {
  OpenVisit();
  // Everything empty: only the first check speaks.
  drive_->Tap("Save Professional Visit");
  CloseAlert("No Visit Type Selected");
  EXPECT_FALSE(drive_->Sees("OK"));
  Choose("Visit Type:", "GP Visit");
  drive_->Tap("Save Professional Visit");
  CloseAlert("No Visit Location Selected");
  Choose("Visit Locations:", "In the Home");
  struct Step {
    const char* refused;  // the alert for what is typed so far
    std::string typed;    // then typed into that field
    int box;              // 0 the visitor field, else the text box
  };
  // Counted in bytes: "Zoë" is three letters but four bytes.
  const std::vector<Step> steps = {
      {"No Visitor Name Entered", "Dr A", 0}, {"No Visitor Name Entered", "l", 0}, {"No Reason Entered", "Zoë", 1},
      {"No Reason Entered", "!", 1},          {"No Action Entered", "None", 2},    {"No Action Entered", ".", 2},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.typed);
    drive_->Tap("Save Professional Visit");
    CloseAlert(s.refused);
    if (s.box == 0) {
      TypeVisitor(s.typed);
    } else {
      TypeComment(s.typed, s.box);
    }
  }
  SaveAnswering("No");
  EXPECT_TRUE(Posts("SaveMedicalVisit3").empty());

  // Untouched: no issue, no red flag, no sections.
  SaveAnswering("Yes");
  auto sent = drive_->Home()->RequestsFor("SaveMedicalVisit3");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("Descr"), "Dr Al");
  EXPECT_EQ(sent[0].Field("Reason"), "Zoë!");
  EXPECT_NE(Posts("SaveMedicalVisit3")[0].find("&HealthIssueID=%2d1&Reason="), std::string::npos);
  EXPECT_TRUE(Posts("SaveMedicalVisit3")[0].ends_with("&RedFlag=0&CRList="));
}

TEST_F(Visit, ARefusedSaveKeepsEveryFieldForAnotherTry) {
  drive_->Home()->Script("SaveMedicalVisit3", {.text = "ERROR", .times = 1});
  const std::string before = NoteCount("Professional Visit");
  OpenVisit();
  FillIn();
  SaveAnswering("Yes");
  CloseAlert("unknown Error");
  EXPECT_EQ(drive_->Scene(), "medicalVisit");
  EXPECT_TRUE(drive_->Sees("Dr Patel"));
  EXPECT_EQ(core::GetMultiLineText(2), "None needed");
  SaveAnswering("Yes");
  auto posts = Posts("SaveMedicalVisit3");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1], posts[0]);
  EXPECT_EQ(std::stoi(NoteCount("Professional Visit")), std::stoi(before) + 1);
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(Visit, TheOlderFormIsForTheResidentChosenBeforeItOpened) {
  core::State().ClientID = 7;
  core::State().ClientName = "Edith Carr";
  drive_->Open("test.opener");
  // A menu row of the home opens it by name, with no parameters.
  drive_->Open("medicalHistory");
  ASSERT_EQ(drive_->Scene(), "medicalHistory");
  EXPECT_TRUE(drive_->Sees("Record a Professional Visit for Edith Carr"));
  auto issues = drive_->Home()->RequestsFor("HealthIssues");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].Param(1), "7");
  FillIn();
  SaveAnswering("Yes");
  auto posts = Posts("SaveMedicalVisit3");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].find("&ClientID=7&"), std::string::npos) << posts[0];
}

TEST_F(Visit, TheOlderFormWithNobodyChosenSaysSoAndCanBeLeft) {
  drive_->Open("test.opener");
  drive_->Open("medicalHistory", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}}));
  ASSERT_EQ(drive_->Scene(), "medicalHistory");
  CloseAlert("No Resident Selected");
  EXPECT_TRUE(drive_->Sees("Record a Professional Visit"));
  EXPECT_FALSE(drive_->Sees("Edith Carr"));
  EXPECT_TRUE(drive_->Home()->RequestsFor("BathDates").empty());
  drive_->Tap("Save Professional Visit");
  CloseAlert("No Visit Type Selected");
  drive_->Tap("View Care Review");
  CloseAlert("No Resident Selected");
  EXPECT_TRUE(Posts("SaveMedicalVisit3").empty());
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  ASSERT_TRUE(drive_->Tap("Home"));
  EXPECT_NE(drive_->Scene(), "medicalHistory");
}

}  // namespace
}  // namespace health
