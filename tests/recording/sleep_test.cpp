// Sleep checks through the driver, against the demo home: the exact form
// post, a date and a time of check that only change what is sent, and a
// home with nobody's sleep to record.
#include <gtest/gtest.h>

#include "core/toolkit/multiline_edits.h"
#include "platform/http.h"
#include "tests/recording/fixture.h"
#include "tests/support/touch_checks.h"

namespace recording {
namespace {

class Sleep : public RecordingTest {
 protected:
  void OpenSleep() {
    Open("sleep");
    ASSERT_EQ(drive_->Scene(), "sleep");
  }
  std::string ShownTime() const {
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 5 && t.text[2] == ':' && t.x > 880) return t.text;
    return "";
  }
};

TEST_F(Sleep, TheCheckIsPostedAsAFormAndTheListComesAgain) {
  OpenSleep();
  std::string time = ShownTime();
  ASSERT_EQ(time.size(), 5u);
  // Ticked in the other order: the post follows the list's.
  ASSERT_TRUE(drive_->Tap("Walter Fenn"));
  ASSERT_TRUE(drive_->Tap("Margaret Ashworth"));
  const std::string comment = "Settled & asleep = 2 checks +1\nMrs Ó'Brien: naïve café";
  TypeComment(comment);
  // Another date changes what is sent, and nothing else.
  ChooseDay("Date of Check:", 1);
  EXPECT_EQ(drive_->Home()->RequestsFor("SleepResidents3").size(), 1u);
  EXPECT_EQ(core::GetMultiLineText(1), comment);
  drive_->Tap("Save Changes");

  auto posts = Posts("SaveSleep");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today(1)) +
                          "&Time=" + platform::EscapeForServer(time) +
                          "&Comment=" + platform::EscapeForServer(comment) + "&MCID=25016,25012,");
  auto notes = drive_->Home()->Query(
      "SELECT ClientID, EventTime, NoteText FROM HandoverNote WHERE Area = 'Sleep' AND StaffID = 101 "
      "AND EventDate = date('now', 'localtime', '-1 days') AND NoteText = ?1 ORDER BY NoteID",
      {comment});
  EXPECT_EQ(notes, (std::vector<std::vector<std::string>>{{"16", time, comment}, {"12", time, comment}}));

  // Nobody ticked and no comment, but the same date and time.
  EXPECT_EQ(drive_->Home()->RequestsFor("SleepResidents3").size(), 2u);
  EXPECT_EQ(core::GetMultiLineText(1), "");
  TypeComment("Awake but settled");
  drive_->Tap("Edith Carr");
  drive_->Tap("Save Changes");
  posts = Posts("SaveSleep");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_NE(posts[1].find("&DateValue=" + platform::EscapeForServer(Today(1)) + "&Time="), std::string::npos);
  EXPECT_TRUE(posts[1].ends_with("&MCID=25007,"));
}

TEST_F(Sleep, TheTimeFieldOpensAndClosesTheWheel) {
  OpenSleep();
  std::string time = ShownTime();
  // Found before the wheel opens over the form: the same field closes it.
  std::optional<driver::Seen> field = driver::FieldOf(*drive_, "Time of Check:");
  ASSERT_TRUE(field);
  auto tapTime = [&] { drive_->TapAt(field->x + field->w / 2, field->y + field->h / 2); };
  tapTime();
  EXPECT_TRUE(drive_->Sees("OK"));
  EXPECT_FALSE(drive_->Sees("Cancel"));
  tapTime();
  EXPECT_FALSE(drive_->Sees("OK"));
  EXPECT_EQ(ShownTime(), time);
  // The wheel opens on the field's time, so "OK" keeps it.
  tapTime();
  ASSERT_TRUE(drive_->Tap("OK"));
  EXPECT_EQ(ShownTime(), time);
}

// The comment builder's title and its close button stand apart.
TEST_F(Sleep, TheCommentBuilderShowsItsTitleClearOfItsClose) {
  OpenSleep();
  ASSERT_TRUE(drive_->Tap("Build..."));
  ASSERT_TRUE(drive_->Sees("Build your comment:"));
  EXPECT_EQ(driver::CutTexts([](platform::DisplayObject) { return true; }), std::vector<std::string>{});
}

TEST_F(Sleep, NobodyToCheckGoesBackAtOnce) {
  drive_->Home()->Script("SleepResidents3", {.text = ""});
  Open("sleep");
  // Back already, under the alert.
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_TRUE(drive_->Sees("We are currently not monitoring any residents for this area."));
  CloseAlert("No Active Residents");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
}

}  // namespace
}  // namespace recording
