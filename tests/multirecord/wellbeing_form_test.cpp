// The wellbeing form: its faces in the list's order, the comment from an
// emotion and the ticked comments, and the record with no date of its own.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "tests/multirecord/form_fixture.h"

namespace multirecord {
namespace {

class WellbeingForm : public FormTest {};

TEST_F(WellbeingForm, TheFirstRowShowsTheLastFace) {
  OpenAlone("multiRecord_wellbeing", 23007);
  std::vector<std::pair<double, std::string>> faces;
  // Each face is kept as its y and its picture name, so the sort puts the one highest on the
  // screen first; two faces at the same y would fall in name order.
  for (const auto& p : drive_->Pictures())
    if (p.text.starts_with("Images/Emotion")) faces.push_back({p.y, p.text});
  std::sort(faces.begin(), faces.end());
  ASSERT_GE(faces.size(), 3u);
  EXPECT_EQ(faces[0].second, "Images/Emotion8.png");
  EXPECT_EQ(faces[1].second, "Images/Emotion7.png");
  EXPECT_EQ(faces[2].second, "Images/Emotion6.png");
}

TEST_F(WellbeingForm, AnEmotionAndCommentsMakeTheCommentThatIsPostedWithOneMcid) {
  OpenAlone("multiRecord_wellbeing", 23007);
  EXPECT_EQ(drive_->Home()->RequestsFor("GetSystemSetting").back().Param(1), "WellbeingQRCode");
  // Nothing is chosen yet, so this tap raises an alert. Had it added any text, the exact comment
  // expected below would not match.
  drive_->Tap("Add to Comment");
  CloseAlert("No Response Selected");
  TypeComment(kAwkward);
  drive_->Tap("Calm");
  drive_->Tap("Low in mood");
  drive_->Tap("Chatty and sociable");
  drive_->Tap("Add to Comment");
  ASSERT_TRUE(drive_->Tap("Save Wellbeing"));
  // The typed text stays in front and the emotion's sentence starts on a new line after it. The
  // ticked comments follow their lead-in, joined by a comma and closed by a full stop.
  std::string comment = std::string(kAwkward) +
                        "\r\nSeemed calm and relaxed. Comment on service user: \r\nLow in mood, Chatty and sociable.";
  auto posts = Posts("SaveWellbeing");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&Comment=" + platform::EscapeForServer(comment) + "&MCID=23007");
  EXPECT_TRUE(SeesSaved("Your wellbeing check has been saved."));
  // The highest NoteID is the newest note, so earlier Wellbeing notes do not matter. The note
  // holds the plain text, while the post carries it escaped.
  auto notes = drive_->Home()->Query(
      "SELECT ClientID, NoteText FROM HandoverNote WHERE Area = 'Wellbeing' ORDER BY NoteID DESC LIMIT 1");
  EXPECT_EQ(notes, (std::vector<std::vector<std::string>>{{"7", comment}}));
}

TEST_F(WellbeingForm, InsideTheScreenTheCardIsDatedToday) {
  OpenInside("Wellbeing");
  drive_->Tap("Happy");
  drive_->Tap("Add to Comment");
  AddRecord();
  ASSERT_EQ(Gathered().size(), 1u);
  EXPECT_EQ(Gathered()[0]->command, "SaveWellbeing");
  EXPECT_EQ(Gathered()[0]->datetime, Today().substr(0, 5) + " ");
  // With no comment ticked the text ends after the emotion's sentence and its space, without the
  // lead-in "Comment on service user:".
  EXPECT_EQ(Gathered()[0]->body, SiteFields() + "StaffIndex=101&Comment=" +
                                     platform::EscapeForServer("Seemed happy and cheerful. ") + "&MCID=23007");
}

}  // namespace
}  // namespace multirecord
