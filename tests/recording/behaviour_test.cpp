// The behaviour scales through the driver, against the demo home: scoring
// by steps, the check for an unscored scale, the exact save, and the same
// save gathered by a multi-record context instead of sent.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

constexpr const char* kHeadings[] = {"General Mood",  "Energy Levels",      "Temperament",
                                     "Communication", "Social Interaction", "Contentness"};
// The steps of a scale's list, 1 at the top: a step scores by its place,
// so the place is the point.
constexpr double kStepX = 451, kStepsTop = 264, kStepHeight = 40;

// Stands in for the multi-record context: keeps what a post would have sent.
struct Pending : core::PendingRecordSink {
  void UpdatePendingRecord(const std::string& c, const std::string& b, const std::string& d,
                           const std::string&) override {
    command = c, body = b, detail = d;
    ++records;
  }
  std::string command, body, detail;
  int records = 0;
};

class Behaviour : public RecordingTest {
 protected:
  void TearDown() override {
    core::State().multiRecordContext.reset();
    RecordingTest::TearDown();
  }
  void OpenScales(platform::Params params = nullptr) {
    Open("behaviour", params ? params
                             : platform::MakeParams({{"ClientID", 15015},
                                                     {"ClientName", "Ivy Marchetti"},
                                                     {"ClientSex", "Female"},
                                                     {"Source", "Normal"},
                                                     {"RealClientID", 15}}));
    ASSERT_EQ(drive_->Scene(), "behaviour");
  }
  // Opens scale s (from 0) and taps step i (1 at the top, 10 at the bottom).
  void Score(int s, int step) {
    // A scale's button shows its heading and its score.
    std::optional<driver::Seen> button;
    for (const auto& t : drive_->Texts())
      if (!button && t.text.starts_with(std::string(kHeadings[s]) + " ")) button = t;
    ASSERT_TRUE(button) << kHeadings[s];
    ASSERT_TRUE(drive_->Tap(button->text));
    drive_->TapAt(kStepX, kStepsTop + kStepHeight * (step - 0.5));
  }
  void ScoreAll(int step) {
    for (int s = 0; s < 6; ++s) Score(s, step);
  }
};

TEST_F(Behaviour, AStepScoresElevenLessItsPlaceAndTheLastChoiceCounts) {
  OpenScales();
  EXPECT_TRUE(drive_->Sees("General Mood 0"));
  struct Case {
    int step, score;
  } steps[] = {{1, 10}, {10, 1}, {5, 6}, {2, 9}, {9, 2}};
  for (const auto& c : steps) {
    Score(0, c.step);
    EXPECT_TRUE(drive_->Sees("General Mood " + std::to_string(c.score))) << "step " << c.step;
  }
  // The top step's text stays readable over the chosen band.
  Score(1, 1);
  EXPECT_TRUE(drive_->Sees("Constant Pacing"));
  EXPECT_TRUE(drive_->Sees("Energy Levels 10"));

  for (int s = 2; s < 6; ++s) Score(s, 3);
  drive_->Tap("Save Changes");
  ASSERT_TRUE(drive_->Sees("Save Behaviour Record?"));
  drive_->Tap("Yes");
  auto sent = drive_->Home()->RequestsFor("SaveBehaviour2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("GM"), "2");
  EXPECT_EQ(sent[0].Field("EL"), "10");
  EXPECT_EQ(sent[0].Field("CN"), "8");
}

TEST_F(Behaviour, TheFirstUnscoredScaleIsNamed) {
  OpenScales();
  for (int s = 0; s < 5; ++s) Score(s, 4);
  drive_->Tap("Save Changes");
  EXPECT_TRUE(drive_->Sees("You must enter a score for Contentness."));
  CloseAlert("Cannot Save Record");
  OpenScales();
  // Opened again, every scale starts unscored.
  for (const char* heading : kHeadings) EXPECT_TRUE(drive_->Sees(std::string(heading) + " 0")) << heading;
  Score(0, 4);
  Score(2, 4);
  drive_->Tap("Save Changes");
  EXPECT_TRUE(drive_->Sees("You must enter a score for Energy Levels."));
  CloseAlert("Cannot Save Record");
  EXPECT_TRUE(Posts("SaveBehaviour2").empty());
}

TEST_F(Behaviour, OpenedAgainWhileStillKeptItRecordsForTheNewResident) {
  OpenScales();
  Score(0, 2);
  // The screen before stays kept behind the opener; it is opened again for
  // someone else.
  Open("behaviour", platform::MakeParams({{"ClientID", 15018}, {"ClientName", "Doris Okonkwo"}, {"RealClientID", 18}}));
  EXPECT_TRUE(drive_->Sees("Record Behaviour for Doris Okonkwo"));
  EXPECT_FALSE(drive_->Sees("Record Behaviour for Ivy Marchetti"));
  EXPECT_TRUE(drive_->Sees("General Mood 0"));
  ScoreAll(7);
  drive_->Tap("Save Changes");
  drive_->Tap("Yes");
  auto sent = drive_->Home()->RequestsFor("SaveBehaviour2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("MCID"), "15018");
  EXPECT_EQ(sent[0].Field("GM"), "4");
}

TEST_F(Behaviour, AFullSaveIsSentFieldForFieldAndFiledInTheHandover) {
  OpenScales();
  ScoreAll(1);
  const std::string comment = "Calm after lunch & chatty = good +\r\nsang with Zoë";
  TypeComment(comment);
  std::string time = ShownTime();
  drive_->Tap("Save Changes");
  drive_->Tap("Yes");
  auto posts = Posts("SaveBehaviour2");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&MCID=15015&DateValue=" + platform::EscapeForServer(Today()) +
                          "&Time=" + platform::EscapeForServer(time) +
                          "&Comment=" + platform::EscapeForServer(comment) +
                          "&GM=10&EL=10&T=10&C=10&SI=10&CN=10&HealthIssueID=%2d1&RedFlag=0");
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveBehaviour2").at(0).Field("Comment"), comment);
  auto note = drive_->Home()->Query("SELECT ClientID, Area, EventTime FROM HandoverNote WHERE NoteText = ?1",
                                    {"Scored out of 10: General Mood 10, Energy Levels 10, Temperament 10, "
                                     "Communication 10, Social Interaction 10 and Contentness 10.\r\n" +
                                     comment});
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0], (std::vector<std::string>{"15", "Behaviour", time}));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(Behaviour, InsideAMultiRecordTheSaveBecomesThePendingRecord) {
  auto pending = std::make_shared<Pending>();
  core::State().multiRecordContext = pending;
  // The multi-record screen hands over the monitoring instance alone.
  OpenScales(platform::MakeParams({{"ClientID", 15015}}));
  EXPECT_TRUE(drive_->Sees("Record Behaviour"));
  ScoreAll(6);
  drive_->Tap("Save Changes");
  drive_->Tap("Yes");
  EXPECT_TRUE(Posts("SaveBehaviour2").empty());
  EXPECT_EQ(pending->records, 1);
  EXPECT_EQ(pending->command, "SaveBehaviour2");
  EXPECT_EQ(pending->detail, "");
  EXPECT_TRUE(pending->body.starts_with(SiteFields() + "StaffIndex=101&MCID=15015&DateValue="));
  EXPECT_NE(pending->body.find("&GM=5&EL=5&T=5&C=5&SI=5&CN=5&HealthIssueID=%2d1&RedFlag=0"), std::string::npos);
}

}  // namespace
}  // namespace recording
