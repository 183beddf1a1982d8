// Bed changes through the driver, against the demo home: the exact form
// post, replies that carry no word of their own, and a new date's list.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

class Bed : public RecordingTest {
 protected:
  void OpenBed() {
    Open("bed");
    ASSERT_EQ(drive_->Scene(), "bed");
  }
  // The short notice after a save: its heading over its text.
  bool SeesNotice(const std::string& heading) const {
    for (const auto& t : drive_->Texts())
      if (t.text.starts_with(heading + "\n")) return true;
    return false;
  }
};

TEST_F(Bed, TheChangeIsPostedAsAFormAndFiledForEachResident) {
  OpenBed();
  ASSERT_TRUE(drive_->Tap("Walter Fenn"));
  ASSERT_TRUE(drive_->Tap("Margaret Ashworth"));
  drive_->Tap("Save Changes");
  auto posts = Posts("SaveBed");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0],
            SiteFields() + "StaffIndex=101&DateValue=" + platform::EscapeForServer(Today()) + "&MCID=24016,24012,");
  EXPECT_TRUE(SeesNotice("Records Saved"));
  auto notes = drive_->Home()->Query(
      "SELECT ClientID FROM HandoverNote WHERE Area = 'Bed Change' AND EventDate = date('now', 'localtime') "
      "ORDER BY NoteID");
  EXPECT_EQ(notes, (std::vector<std::vector<std::string>>{{"16"}, {"12"}}));
  // The list comes again with nobody ticked.
  EXPECT_EQ(drive_->Home()->RequestsFor("BedResidents3").size(), 2u);
  drive_->Wait(2500);
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
}

TEST_F(Bed, OnlyAReplyThatSaysItFailedIsAFailure) {
  const std::vector<std::pair<std::string, bool>> replies = {
      {"OK", true}, {"Save failed", false}, {"ERROR: the record was not kept", false}, {"", true}};
  OpenBed();
  size_t sent = 0;
  for (const auto& [reply, saved] : replies) {
    SCOPED_TRACE(reply);
    drive_->Home()->Script("SaveBed", {.text = reply, .times = 1});
    ASSERT_TRUE(drive_->Tap("Edith Carr"));
    drive_->Tap("Save Changes");
    ASSERT_EQ(Posts("SaveBed").size(), ++sent);
    if (saved) {
      EXPECT_TRUE(SeesNotice("Records Saved"));
      drive_->Wait(2500);
      continue;
    }
    CloseAlert("Save Failed");
    // The tick stays for another try, which goes out the same.
    drive_->Tap("Save Changes");
    auto posts = Posts("SaveBed");
    ASSERT_EQ(posts.size(), ++sent);
    EXPECT_EQ(posts[sent - 1], posts[sent - 2]);
    drive_->Wait(2500);
  }
}

TEST_F(Bed, AnotherDateBringsItsOwnListWithNobodyTicked) {
  OpenBed();
  ASSERT_TRUE(drive_->Tap("Walter Fenn"));
  ChooseDay("Bed Change Date:", 2);
  auto lists = drive_->Home()->RequestsFor("BedResidents3");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1].Param(1), Today(2));
  EXPECT_EQ(lists[1].Param(2), "101");
  drive_->Tap("Save Changes");
  CloseAlert("No Residents Selected");
  EXPECT_TRUE(Posts("SaveBed").empty());
}

}  // namespace
}  // namespace recording
