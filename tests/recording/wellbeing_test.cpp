// Wellbeing checks through the driver, against the demo home: the
// checklist builder, the exact form post, and the last checks the list
// shows afterwards.
#include <gtest/gtest.h>

#include "core/toolkit/multiline_edits.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

class Wellbeing : public RecordingTest {
 protected:
  void OpenWellbeing() {
    Open("wellbeing");
    ASSERT_EQ(drive_->Scene(), "wellbeing");
  }
  void SwitchOn(const std::string& comment) { ASSERT_TRUE(driver::TapOnRow(*drive_, comment)) << comment; }
  std::string Comment() const { return core::GetMultiLineText(1); }
};

TEST_F(Wellbeing, TheBuilderReplacesTheCommentWithTheTickedOnes) {
  OpenWellbeing();
  TypeComment("typed first");
  drive_->Tap("Build...");
  drive_->Tap("Continue...");
  EXPECT_TRUE(drive_->Sees("Please select at least one comment."));
  CloseAlert("No Comment Selected");
  // Switched on in the other order: the comment follows the list's.
  SwitchOn("Anxious, needed reassurance");
  SwitchOn("Chatty and sociable");
  drive_->Tap("Continue...");
  EXPECT_EQ(Comment(), "Comment on resident: \nChatty and sociable, Anxious, needed reassurance.");
  // A second opening starts with every switch off, and replaces again.
  drive_->Tap("Build...");
  SwitchOn("Tearful");
  drive_->Tap("Continue...");
  EXPECT_EQ(Comment(), "Comment on resident: \nTearful.");
}

TEST_F(Wellbeing, TheCheckIsPostedAsAFormAndTheListShowsIt) {
  OpenWellbeing();
  EXPECT_EQ(drive_->Home()->RequestsFor("MonComments").size(), 1u);
  ASSERT_TRUE(drive_->Tap("Walter Fenn"));
  ASSERT_TRUE(drive_->Tap("Margaret Ashworth"));
  const std::string comment = "Cheerful & chatty = good day +1\r\nSang \"Daisy\" with Ó'Brien";
  TypeComment(comment);
  drive_->Tap("Save Changes");
  auto posts = Posts("SaveWellbeing");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0],
            SiteFields() + "StaffIndex=101&Comment=" + platform::EscapeForServer(comment) + "&MCID=23016,23012,");
  auto notes = drive_->Home()->Query(
      "SELECT ClientID, NoteText FROM HandoverNote WHERE Area = 'Wellbeing' AND EventDate = date('now', 'localtime') "
      "ORDER BY NoteID");
  EXPECT_EQ(notes, (std::vector<std::vector<std::string>>{{"16", comment}, {"12", comment}}));

  // The list again, then its comments: the two show their check, nobody
  // is ticked and the comment is empty.
  EXPECT_EQ(drive_->Home()->RequestsFor("GetWellbeingRes2").size(), 2u);
  EXPECT_EQ(drive_->Home()->RequestsFor("MonComments").size(), 2u);
  size_t checked = 0;
  for (const auto& t : drive_->Texts()) checked += t.text.starts_with("Last checked ");
  EXPECT_EQ(checked, 2u);
  EXPECT_EQ(Comment(), "");
  TypeComment("Quiet");
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
}

TEST_F(Wellbeing, NobodyToCheckGoesBackBeforeTheComments) {
  drive_->Home()->Script("GetWellbeingRes2", {.text = ""});
  Open("wellbeing");
  CloseAlert("No Active Residents");
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_TRUE(drive_->Home()->RequestsFor("MonComments").empty());
}

}  // namespace
}  // namespace recording
