// The ABC behaviour chart through the driver, against the demo home: its
// three texts and the order they are checked in, the exact save and the
// note it files.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

// The boxes' edit pictures as they stand on the screen, in reading order:
// "1. Antecedent Events", "2. Behaviour", "3. Consequence Events".
constexpr int kAntecedent = 1, kBehaviour = 2, kConsequence = 3;

// Drives the ABC chart from opening to save and checks the exact post and the note filed from it,
// the refusal of texts that are too short, and the resending of a save the home refused. OpenChart
// hands over two ids, 16015 and 15, which travel on as MCID and ClientID. Fill types the texts
// into the boxes, then each test taps Save and compares the fixture's list of posts and the demo
// home's tables with what was entered.
class ABCBehaviour : public RecordingTest {
 protected:
  void OpenChart() {
    Open("ABCBehaviour", platform::MakeParams({{"ClientID", 16015},
                                               {"ClientName", "Ivy Marchetti"},
                                               {"ClientSex", "Female"},
                                               {"Source", "Normal"},
                                               {"RealClientID", 15}}));
    ASSERT_EQ(drive_->Scene(), "ABCBehaviour");
  }
  // An empty string leaves its box untouched, which is how the cases below get a missing text. The
  // third box is filled before the second, so the order of typing is not the order on the screen.
  void Fill(const std::string& antecedent, const std::string& behaviour, const std::string& consequence) {
    if (!antecedent.empty()) TypeComment(antecedent, kAntecedent);
    if (!consequence.empty()) TypeComment(consequence, kConsequence);
    if (!behaviour.empty()) TypeComment(behaviour, kBehaviour);
  }
};

TEST_F(ABCBehaviour, AnEpisodeIsSavedFieldForFieldWithoutAQuestion) {
  OpenChart();
  EXPECT_TRUE(drive_->Sees("ABC Behaviour Record for Ivy Marchetti"));
  auto issues = drive_->Home()->RequestsFor("HealthIssues");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].Param(1), "15");  // by the client id
  EXPECT_EQ(issues[0].Param(2), "XX");

  // The text holds "&", "=", "+", a line break and a non-ASCII letter. Unescaped, the "&" would
  // end the field early and the rest could be read as something else.
  const std::string antecedent = "Tea was late & the lounge loud = upset +\r\nZoë's visit cancelled";
  Fill(antecedent, "Shouted at Renée, threw a cup", "Walked with her to the garden, settled");
  ASSERT_TRUE(driver::TapField(*drive_, "Tag with a Health Issue:"));
  ASSERT_TRUE(drive_->Tap("Unsettled at night (since " + Today(12) + ")"));
  ASSERT_TRUE(driver::TapField(*drive_, "Location:"));
  ASSERT_TRUE(drive_->Tap("Lounge & Dining Room"));
  // Read before Save, because a successful save leaves the chart. The same value is expected in
  // the post and in the note's EventTime.
  std::string time = ShownTime();
  ASSERT_EQ(time.size(), 5u);

  drive_->Tap("Save");
  auto posts = Posts("SaveABCChart");
  ASSERT_EQ(posts.size(), 1u);
  // The whole body is compared, so the order of the fields counts too. The date and time go out as
  // they are, with a plain space between them, while the three texts and the location are escaped.
  EXPECT_EQ(posts[0], SiteFields() + "StaffID=101&MCID=16015&ClientID=15&EventDate=" + Today() + " " + time +
                          "&Antecedent=" + platform::EscapeForServer(antecedent) +
                          "&Behaviour=" + platform::EscapeForServer("Shouted at Renée, threw a cup") +
                          "&Consequence=" + platform::EscapeForServer("Walked with her to the garden, settled") +
                          "&RedFlag=0&HealthIssueID=5901&Location=Lounge%20%26%20Dining%20Room");
  // Field gives the value as the home decodes it, so these two lines prove the round trip and not
  // just the escaping.
  auto arrived = drive_->Home()->RequestsFor("SaveABCChart");
  EXPECT_EQ(arrived.at(0).Field("Antecedent"), antecedent);
  EXPECT_EQ(arrived.at(0).Field("Location"), "Lounge & Dining Room");

  // The note is looked up by its complete text, so finding one row proves the labels, the line
  // breaks and the closing location line at once. It is filed under client 15, not under 16015.
  auto note = drive_->Home()->Query(
      "SELECT ClientID, Area, EventTime, HealthIssueID FROM HandoverNote WHERE NoteText = ?1",
      {"Antecedent: " + antecedent +
       "\r\nBehaviour: Shouted at Renée, threw a cup\r\nConsequence: Walked with her to the garden, settled"
       "\r\nLocation: Lounge & Dining Room"});
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0], (std::vector<std::string>{"15", "ABC Behaviour Chart", time, "5901"}));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(ABCBehaviour, EachTextNeedsFiveCharactersInTheOrderOfTheChart) {
  // The limit lies between the last two cases: "abcd", with four characters, is refused and
  // "abcde", with five, passes. Only the first case has more than one short text, and there the
  // antecedent is the one reported.
  struct Case {
    std::string antecedent, behaviour, consequence;
    std::string alert;  // "" saves
  } cases[] = {
      {"", "", "", "There is not enough detail in Antecedent Events"},
      {"Shouted", "Hit out", "ab", "There is not enough detail in Consequence Events"},
      {"Shouted", "", "Calmed", "There is not enough detail in Behaviour"},
      {"abcd", "Hit out", "Calmed", "There is not enough detail in Antecedent Events"},
      {"abcde", "abcde", "abcde", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.antecedent + "/" + c.behaviour + "/" + c.consequence);
    // Each case needs a chart that starts empty. Were "Hit out" still there from the second case,
    // the third would not be refused for its missing behaviour.
    OpenChart();
    Fill(c.antecedent, c.behaviour, c.consequence);
    drive_->Tap("Save");
    if (!c.alert.empty()) {
      EXPECT_TRUE(drive_->Sees(c.alert));
      CloseAlert("Error");
      EXPECT_EQ(drive_->Scene(), "ABCBehaviour");
    }
  }
  // Only the last case went out: no health issue is 0, no location "".
  auto sent = drive_->Home()->RequestsFor("SaveABCChart");
  // One request for all five cases shows that none of the four refusals reached the home.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("HealthIssueID"), "0");
  EXPECT_EQ(sent[0].Field("Location"), "");
  EXPECT_EQ(sent[0].Field("Behaviour"), "abcde");
}

TEST_F(ABCBehaviour, ARefusedSaveKeepsTheTextsForAnotherTry) {
  // The scripted answer is used once, so the first save gets "FAILED" and the second the home's
  // normal reply.
  drive_->Home()->Script("SaveABCChart", {.text = "FAILED", .times = 1});
  OpenChart();
  Fill("Woke at 3am", "Paced the corridor", "Offered warm milk");
  drive_->Tap("Save");
  CloseAlert("unknown Error");
  EXPECT_EQ(drive_->Scene(), "ABCBehaviour");
  drive_->Tap("Save");
  auto posts = Posts("SaveABCChart");
  ASSERT_EQ(posts.size(), 2u);
  // Equal bodies mean that the event time is kept as well as the texts: the second try does not
  // take a new one.
  EXPECT_EQ(posts[1], posts[0]);
  // Two posts but one row: the refused one stored nothing.
  EXPECT_EQ(drive_->Home()->Query("SELECT COUNT(*) FROM ABCRecord WHERE Antecedent = 'Woke at 3am'").at(0).at(0), "1");
}

}  // namespace
}  // namespace recording
