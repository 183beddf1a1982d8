// The release notes and the mark that the running version has been read.
#include "launcher/release_notes.h"
#include "platform/files.h"
#include "tests/launcher/fixture.h"

namespace launcher {
using namespace core;
namespace {

class ReleaseNotes : public LauncherTest {
 protected:
  // A missing file gives nullopt and an empty one gives "", and the tests rely on the difference.
  std::optional<std::string> Marked() { return platform::ReadFile("updatePopup.txt", platform::Folder::Documents); }
  void OpenNotes() {
    State().AdminFlag = 1;
    Drive().Open("JumpPage");
    Drive().Overlay("updatePopup");
  }
};

TEST_F(ReleaseNotes, TheMarkMustHoldExactlyTheRunningVersion) {
  platform::RemoveFile("updatePopup.txt", platform::Folder::Documents);
  EXPECT_TRUE(ReleaseNotesUnread());
  // Read after ReleaseNotesUnread, which is what creates the file.
  EXPECT_EQ(Marked(), "") << "a missing mark is made empty";
  // The line break alone makes the mark differ; nothing is trimmed before comparing.
  platform::WriteFile("updatePopup.txt", platform::Folder::Documents, "1.09\n");
  EXPECT_TRUE(ReleaseNotesUnread());
  platform::WriteFile("updatePopup.txt", platform::Folder::Documents, "1.09");
  EXPECT_FALSE(ReleaseNotesUnread());
}

TEST_F(ReleaseNotes, TheLatestReleaseShowsFirstAndMarkAsReadCloses) {
  // Starts without a mark, so that the checks further down show what closing and marking each
  // leave behind.
  platform::RemoveFile("updatePopup.txt", platform::Folder::Documents);
  OpenNotes();
  ASSERT_EQ(Drive().OverlayName(), "updatePopup");
  EXPECT_EQ(Home().RequestsFor("GetUpdateInfo").at(0).Param(2), "1.09");
  EXPECT_TRUE(Drive().Sees("This device is on version 1.09"));
  EXPECT_TRUE(Drive().Sees("\u25A0 Tendwick Cloud launcher"));
  EXPECT_FALSE(Drive().Sees("Your Windows Version is out of date!\nClick here to download the new version!"));

  // An older release replaces the list and the comment.
  Drive().Tap("1.09");
  // The tap on the current version opened the list of releases, and this one chooses from it.
  Drive().Tap("1.07");
  EXPECT_TRUE(Drive().Sees("\u25A0 Faster resident lists"));
  EXPECT_FALSE(Drive().Sees("\u25A0 Tendwick Cloud launcher"));
  EXPECT_TRUE(
      Drive().Sees("This release is all about speed on the floor: the resident lists open faster and the "
                   "PIN pad answers at once, even on older tablets."));

  // The close picture closes without marking.
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  // Still no file: showing the notes does not create the mark, unlike asking ReleaseNotesUnread.
  EXPECT_EQ(Marked(), std::nullopt);

  OpenNotes();
  Drive().Tap("Mark as Read");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Marked(), "1.09");
  EXPECT_FALSE(ReleaseNotesUnread());
}

TEST_F(ReleaseNotes, AVersionWithoutNotesSaysSo) {
  OpenNotes();
  // Scripted once the notes are open, so the empty reply goes to the version chosen below and not
  // to the first page.
  Home().Script("GetUpdateInfo", {.text = "", .times = 1});
  Drive().Tap("1.09");
  Drive().Tap("1.08");
  EXPECT_TRUE(Drive().Sees("no patch notes to show!"));
}

TEST_F(ReleaseNotes, EveryTenthPressOnThePortraitShowsTheOtherOneForThreeSeconds) {
  OpenNotes();
  // Nine presses change nothing; the tenth, below, swaps the picture, and 3100 ms outlast its
  // three seconds.
  for (int i = 0; i < 9; ++i) Drive().Tap("founder.png");
  EXPECT_FALSE(Drive().Sees("founder2.png"));
  ASSERT_TRUE(QuickTap("founder.png"));
  EXPECT_TRUE(Drive().Sees("founder2.png"));
  Drive().Wait(3100);
  EXPECT_FALSE(Drive().Sees("founder2.png"));
}

}  // namespace
}  // namespace launcher
