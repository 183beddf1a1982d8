// The pain assessment through the driver: the total and band as levels are
// chosen, the checks in their order, the exact save and the note it files.
#include <gtest/gtest.h>

#include "tests/health/health_fixture.h"
#include "tests/support/page.h"

namespace health {
namespace {

// The items' captions, top to bottom; each item's drop-down stands on its line.
const std::vector<std::string> kItems = {
    "Q1. Vocalisation",       "Q2. Facial Expression",    "Q3. Change in body language",
    "Q4. Behavioural Change", "Q5. Physiological change", "Q6. Physical changes"};

// A failed ASSERT inside one of these helpers returns from that helper only. The test that called
// it carries on, so a later failure may stem from an earlier tap that found nothing.
class Pain : public HealthTest {
 protected:
  void OpenPain() {
    // The two ids differ on purpose. 6007 is what the issue list is asked for and what is posted
    // as MCID, while the handover note is filed under 7, so a mix-up of the two shows.
    Open("painRecording", platform::MakeParams({{"ClientID", 6007},
                                                {"ClientName", "Edith Carr"},
                                                {"ClientSex", "Female"},
                                                {"Source", "Normal"},
                                                {"RealClientID", 7}}));
    ASSERT_EQ(drive_->Scene(), "painRecording");
  }
  void Level(int item, const std::string& level) {
    ASSERT_TRUE(driver::TapField(*drive_, kItems.at(static_cast<size_t>(item))));
    ASSERT_TRUE(TapFront(level)) << level;
  }
  void Levels(const std::vector<std::string>& levels) {
    // Items are set from the first one down. A list shorter than six leaves the later items as
    // they were, and a second call chooses the earlier ones again.
    for (size_t i = 0; i < levels.size(); ++i) Level(static_cast<int>(i), levels[i]);
  }
  void Issue(const std::string& text) {
    ASSERT_TRUE(driver::TapField(*drive_, "Associate with Health Issue:"));
    ASSERT_TRUE(drive_->Tap(text)) << text;
  }
};

TEST_F(Pain, AnAssessmentIsSavedFieldForFieldAndFiledInTheHandover) {
  OpenPain();
  EXPECT_TRUE(drive_->Sees("Pain Record for Edith Carr"));
  auto asked = drive_->Home()->RequestsFor("HealthIssues");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "6007");
  EXPECT_EQ(asked[0].Param(2), "FL");
  EXPECT_TRUE(drive_->Sees("No Pain"));

  // Mild 1 + Moderate 2 + Absent 0 = 3, banded while three items are still unanswered.
  Levels({"Mild", "Moderate", "Absent"});
  EXPECT_TRUE(drive_->Sees("Mild")) << "3 so far is mild";
  // The first three are chosen a second time and must replace their old levels, not add to them: 1
  // + 2 + 0 + 1 + 0 + 3 = 7, still in the Mild band.
  Levels({"Mild", "Moderate", "Absent", "Mild", "Absent", "Severe"});
  EXPECT_TRUE(drive_->Sees("7"));
  ASSERT_TRUE(drive_->Tap("Acute:"));  // the caption is not the button
  ASSERT_TRUE(driver::TapOnRow(*drive_, "Acute:"));
  // The &, =, +, line break and ë would each break or change a form body if sent raw, so this text
  // tests the escaping as well as the note.
  const std::string comment = "Winces when moved & grimaces = pain +\r\nZoë's knee";
  TypeComment(comment);
  // A chosen issue, cleared and chosen again, is posted like a first choice.
  Issue("Constipation (since " + Today(9) + ")");
  ASSERT_TRUE(drive_->Tap("clearButton.png"));
  EXPECT_FALSE(drive_->Sees("Constipation (since " + Today(9) + ")"));
  Issue("Urinary tract infection (since " + Today(4) + ")");
  std::string time = ShownTime();
  // If ShownTime finds nothing, any five-character text with a colon in the middle, such as
  // "09:30", is taken; the last match wins.
  if (time.empty())
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':') time = t.text;
  ASSERT_EQ(time.size(), 5u);

  drive_->Tap("Save Assessment");
  ASSERT_TRUE(drive_->Sees("Continue?"));
  drive_->Tap("Yes");
  auto posts = Posts("PainRecording");
  ASSERT_EQ(posts.size(), 1u);
  // The whole body is compared, so key spelling and order count too. Levels travel as 0 to 3,
  // Acute as type 2, and 302 is the infection chosen after the clearing.
  EXPECT_EQ(posts[0], SiteFields() + "MCID=6007&EventDate=" + Escaped(Today()) + "&EventTime=" + Escaped(time) +
                          "&ddVocal=1&ddFacial=2&ddChange=0&ddBehavioual=1&ddPhysilogical=0&ddPhysical=3"
                          "&PainValue=7&PainResult=Mild&PainType=2&StaffIndex=101&AnyComments=" +
                          Escaped(comment) + "&HealthIssue=302");
  auto note = drive_->Home()->Query(
      "SELECT ClientID, StaffID, HealthIssueID, NoteText FROM HandoverNote "
      "WHERE Area = 'Pain Assessment'");
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0], (std::vector<std::string>{"7", "101", "302", "Pain score 7 (Mild), Acute pain.\r\n" + comment}));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(Pain, ItemsThenThePainTypeAreAskedForInOrder) {
  OpenPain();
  Levels({"Absent", "Absent", "Absent"});
  drive_->Tap("Save Assessment");
  CloseAlert("Missing Information");
  // Absent scores 0 but still counts as an answer, so with five items set only the sixth is named
  // as missing.
  Levels({"Absent", "Absent", "Absent", "Absent", "Absent"});
  drive_->Tap("Save Assessment");
  EXPECT_TRUE(drive_->Sees("Physical changes missing."));
  drive_->Tap("OK");
  Level(5, "Absent");
  drive_->Tap("Save Assessment");
  EXPECT_TRUE(drive_->Sees("Please describe the pain type."));
  drive_->Tap("OK");
  ASSERT_TRUE(driver::TapOnRow(*drive_, "Chronic:"));
  drive_->Tap("Save Assessment");
  drive_->Tap("No");
  // Answering "No" sends nothing and keeps the choices, which is why the next save needs no
  // refilling.
  EXPECT_TRUE(Posts("PainRecording").empty());

  // No issue: 0; "No Pain" travels with its blank as it is.
  drive_->Tap("Save Assessment");
  drive_->Tap("Yes");
  auto sent = drive_->Home()->RequestsFor("PainRecording");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(Posts("PainRecording").at(0).find("&PainValue=0&PainResult=No Pain&PainType=1&"), std::string::npos);
  EXPECT_EQ(sent[0].Field("HealthIssue"), "0");
}

TEST_F(Pain, AFailedSaveKeepsTheFormForAnotherTry) {
  // Only the first post is answered with ERROR; the second try reaches the home's normal handling.
  drive_->Home()->Script("PainRecording", {.text = "ERROR", .times = 1});
  OpenPain();
  const std::string before = NoteCount("Pain Assessment");
  // Six items at 3 each give the highest total, 18.
  Levels({"Severe", "Severe", "Severe", "Severe", "Severe", "Severe"});
  EXPECT_TRUE(drive_->Sees("18"));
  ASSERT_TRUE(driver::TapOnRow(*drive_, "Acute on Chronic:"));
  drive_->Tap("Save Assessment");
  drive_->Tap("Yes");
  CloseAlert("unknown Error");
  EXPECT_EQ(drive_->Scene(), "painRecording");
  EXPECT_EQ(NoteCount("Pain Assessment"), before);
  drive_->Tap("Save Assessment");
  drive_->Tap("Yes");
  auto posts = Posts("PainRecording");
  ASSERT_EQ(posts.size(), 2u);
  // Equal bodies show that the failed try changed no field, the event time included.
  EXPECT_EQ(posts[1], posts[0]);
  EXPECT_NE(posts[0].find("PainValue=18&PainResult=Severe&PainType=3"), std::string::npos);
  // Two posts but one new note: the refused one files nothing. The count is relative because the
  // home may already hold such notes.
  EXPECT_EQ(std::stoi(NoteCount("Pain Assessment")), std::stoi(before) + 1);
}

}  // namespace
}  // namespace health
