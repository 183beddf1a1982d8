// The bowel record through the driver, against the demo home: the form,
// its checks and question, the exact save and the note it files.
#include <gtest/gtest.h>

#include "core/toolkit/multiline_edits.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

// Where the stool rows' tick boxes and the drop-downs stand.

class Bowel : public RecordingTest {
 protected:
  // ClientID 2007 is what requests and posts carry, while RealClientID 7 is the number the
  // handover note is filed under. The assertion inside a helper ends only the helper, not the test
  // that called it.
  void OpenBowel() {
    Open("bowel", platform::MakeParams({{"ClientID", 2007},
                                        {"ClientName", "Edith Carr"},
                                        {"ClientSex", "Female"},
                                        {"Source", "Normal"},
                                        {"RealClientID", 7}}));
    ASSERT_EQ(drive_->Scene(), "bowel");
  }
  // Taps the row of a stool type (0 is no movement).
  // Each row shows its type in a picture; its tick box stands right of it.
  void TapRow(int type) { ASSERT_TRUE(drive_->Tap(RowPicture(type))); }
  // The box has no text or picture of its own to tap by, so it is reached from its row's picture:
  // type 5 is found as Bowel5.png, then the tap lands to the right of it.
  void TapTickBox(int type) {
    std::optional<driver::Seen> row = driver::FindPicture(*drive_, RowPicture(type));
    ASSERT_TRUE(row) << "no row of type " << type;
    ASSERT_TRUE(driver::TapRightOf(*drive_, *row));
  }
  static std::string RowPicture(int type) { return "Bowel" + std::to_string(type) + ".png"; }
  std::string Body(const std::string& fields) const { return SiteFields() + fields; }
  // Counts notes whose whole text matches, and returns the count as text, so callers compare with
  // "0" or "1".
  std::string Notes(const std::string& text) {
    return drive_->Home()->Query("SELECT COUNT(*) FROM HandoverNote WHERE NoteText = ?1", {text}).at(0).at(0);
  }
};

// The id is passed as text because 12345678901234567890 is above 9223372036854775807, the largest
// signed 64-bit number. Both screens must treat it as no resident, rather than record for some
// cut-down id, and must still let the user go back.
TEST_F(Bowel, AnIdPastAnyWholeNumberIsNobodyToRecordForAndTheScreenCanBeLeft) {
  // Twenty digits: more than a 64-bit id holds.
  for (const std::string scene : {"bowel", "fluid2"}) {
    SCOPED_TRACE(scene);
    Open(scene, platform::MakeParams({{"ClientID", "12345678901234567890"},
                                      {"ClientName", "Edith Carr"},
                                      {"RealClientID", "12345678901234567890"}}));
    ASSERT_EQ(drive_->Scene(), scene);
    CloseAlert("No Resident Selected");
    EXPECT_FALSE(core::State().HaltNav.Truthy());
    ASSERT_TRUE(drive_->Tap("backIcon.png"));
    EXPECT_EQ(drive_->Scene(), "test.opener");
  }
  // Checked once after the loop, so these cover both screens' visits.
  EXPECT_TRUE(Posts("SaveBowel2").empty());
  EXPECT_TRUE(Posts("SaveFluid").empty());
}

TEST_F(Bowel, AMovementIsSavedFieldForFieldAndFiledInTheHandover) {
  OpenBowel();
  EXPECT_TRUE(drive_->Sees("Record Bowel Movement for Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Today " + Today()));
  auto issues = drive_->Home()->RequestsFor("HealthIssues");
  ASSERT_EQ(issues.size(), 1u);
  // The issues are asked for by the same number the save uses, 2007, not by 7.
  EXPECT_EQ(issues[0].Param(1), "2007");
  EXPECT_EQ(issues[0].Param(2), "FL");

  TapRow(3);
  // Row 3 was ticked by its picture and this ticks 5 by its box; the post must then carry Bowel=5
  // alone, so either way of choosing replaces the last choice.
  TapTickBox(5);  // one type at a time
  // The ampersand, equals sign, plus, line break and accents would each corrupt a form body if
  // sent unescaped.
  const std::string comment = "Loose & urgent = 2 pads +\r\nZoë's café crème";
  TypeComment(comment);
  ASSERT_TRUE(driver::TapField(*drive_, "Associate with Health Issue:"));
  ASSERT_TRUE(drive_->Tap("Urinary tract infection (since " + Today(4) + ")"));
  ASSERT_TRUE(driver::TapField(*drive_, "Red Flag Record:"));
  drive_->Drag(512, 560, 512, 200);  // the longest periods lie further down
  ASSERT_TRUE(drive_->Tap("Set for 3 Months"));
  std::string time;
  // The field's text is nine characters: two spaces, HH:MM, then two more. The colon therefore
  // sits at index 4 and the time is the five characters from index 2. It is read before saving
  // because the post and the note are both compared with it.
  for (const auto& t : drive_->Texts())
    if (t.text.size() == 9 && t.text.substr(0, 2) == "  " && t.text[4] == ':') time = t.text.substr(2, 5);
  ASSERT_EQ(time.size(), 5u) << "the time field shows HH:MM";

  drive_->Tap("Save Changes");
  ASSERT_TRUE(drive_->Sees("Save Bowel Movement?"));
  drive_->Tap("Yes");
  auto posts = Posts("SaveBowel2");
  ASSERT_EQ(posts.size(), 1u);
  // Choices go out as numbers: the infection as issue 302 and three months as 90 days.
  EXPECT_EQ(posts[0], Body("StaffIndex=101&DateValue=" + platform::EscapeForServer(Today()) + "&Time=" +
                           platform::EscapeForServer(time) + "&Comment=" + platform::EscapeForServer(comment) +
                           "&MCID=2007&Bowel=5&HealthIssueID=302&RedFlag=90"));
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveBowel2").at(0).Field("Comment"), comment);

  // The note's text is the type's description, a line break, then the comment, so finding it by
  // exact text also proves how it was put together.
  auto note = drive_->Home()->Query(
      "SELECT ClientID, StaffID, EventTime, RedFlagDays, HealthIssueID FROM HandoverNote WHERE NoteText = ?1",
      {"Type 5 - soft blobs with clear-cut edges.\r\n" + comment});
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0], (std::vector<std::string>{"7", "101", time, "90", "302"}));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

TEST_F(Bowel, ChecksAndTheQuestionComeBeforeAnyPost) {
  OpenBowel();
  drive_->Tap("Save Changes");
  CloseAlert("No Movement Type Selected");
  TapRow(0);
  // Tapping a ticked row clears it, which must bring back the same alert as an untouched form.
  // Type 0 is a real choice, so "nothing ticked" has to be kept apart from zero.
  TapRow(0);  // the ticked row again: none
  drive_->Tap("Save Changes");
  CloseAlert("No Movement Type Selected");
  TapRow(0);
  drive_->Tap("Save Changes");
  // Answering No sends nothing and keeps the ticked row, so the next save goes straight to the
  // question again.
  drive_->Tap("No");
  EXPECT_TRUE(Posts("SaveBowel2").empty());

  // Nothing else chosen: no health issue, no red flag.
  drive_->Tap("Save Changes");
  drive_->Tap("Yes");
  auto sent = drive_->Home()->RequestsFor("SaveBowel2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("Bowel"), "0");
  // No issue is sent as -1 here, where the list was never opened.
  EXPECT_EQ(sent[0].Field("HealthIssueID"), "-1");
  EXPECT_EQ(sent[0].Field("RedFlag"), "0");
  EXPECT_EQ(sent[0].Field("Comment"), "");
}

TEST_F(Bowel, AFailedSaveKeepsTheFormForAnotherTry) {
  // The error is scripted for one reply only, so the second save gets the demo home's own answer.
  drive_->Home()->Script("SaveBowel2", {.text = "ERROR: try later", .times = 1});
  OpenBowel();
  TapRow(4);
  TypeComment("Smooth, no pain");
  drive_->Tap("Save Changes");
  drive_->Tap("Yes");
  CloseAlert("unknown Error");
  EXPECT_EQ(drive_->Scene(), "bowel");
  // The failed attempt must leave no note behind; after the retry the count is exactly one.
  EXPECT_EQ(Notes("Type 4 - smooth and soft, like a sausage or snake.\r\nSmooth, no pain"), "0");
  drive_->Tap("Save Changes");
  drive_->Tap("Yes");
  auto posts = Posts("SaveBowel2");
  ASSERT_EQ(posts.size(), 2u);
  // An identical body shows that the type, comment and time all survived the failure.
  EXPECT_EQ(posts[1], posts[0]);
  EXPECT_EQ(Notes("Type 4 - smooth and soft, like a sausage or snake.\r\nSmooth, no pain"), "1");
}

TEST_F(Bowel, UserNotActiveAtStartLeavesTheHeaderWorkingAndNothingToSave) {
  drive_->Home()->Script("HealthIssues", {.text = "User Not Active"});
  OpenBowel();
  CloseAlert("Account Not Active");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  // A refused start leaves the form undrawn, so the save tap below has nothing to act on and no
  // question appears.
  EXPECT_FALSE(drive_->Sees("Comment (Optional):"));
  drive_->Tap("Save Changes");
  EXPECT_FALSE(drive_->Sees("Save Bowel Movement?"));
  ASSERT_TRUE(drive_->Tap("backIcon.png"));
  EXPECT_EQ(drive_->Scene(), "test.opener");
}

}  // namespace
}  // namespace recording
