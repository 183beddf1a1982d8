// The video side of the overlay through the driver: choosing, the size
// limit, registering and uploading against the demo home.
#include "tests/imaging/overlay_fixture.h"

namespace imaging {
namespace {

using core::State;

// Drives a video from choice to stored record and checks both the screen and what the demo home
// received. Each test opens the overlay, queues a file and only then chooses it, because the
// device yields whatever was queued. Saving takes two requests: InitVideo registers the video and
// supplies its id and guid, then twSaveVideo.aspx carries the bytes under them. Success closes the
// overlay and leaves a negative number in ReturnVariable, while a failure raises an alert and
// keeps the video for another try.
TEST_F(Overlay, AVideoIsRegisteredAndUploadedWithProgress) {
  Open();
  QueueVideo(3 * 1048576);
  ChooseVideo();
  EXPECT_TRUE(drive_->Sees("Video Length: 12.5 seconds."));
  EXPECT_TRUE(drive_->Sees("Video Size: 3mb"));
  EXPECT_TRUE(drive_->Sees("Ready to Save"));
  std::vector<platform::HttpRequest> sent;
  platform::SetHttpObserver([&](const platform::HttpRequest& r) { sent.push_back(r); });
  // The home keeps its answer back until the clock moves, so the progress
  // of the upload can be watched.
  drive_->Home()->Script("twSaveVideo.aspx", {.lateMs = 1000});
  Answer("Save");
  auto yes = [&] {
    for (const auto& t : drive_->Texts())
      if (t.text == "Yes") return t;
    return driver::Seen{};
  }();
  // The touch is sent by hand because the other tests find the save finished as soon as
  // Answer("Yes") returns, which would leave no progress to watch.
  platform::DispatchTouch(platform::TouchPhase::Began, 1, yes.x + yes.w / 2, yes.y + yes.h / 2);
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, yes.x + yes.w / 2, yes.y + yes.h / 2);
  std::set<std::string> progress;
  // The loop ends once the home holds a reply, meaning the upload has reached it; the cap of 2000
  // rounds keeps a lost upload from hanging the test.
  for (int i = 0; i < 2000 && drive_->Home()->HeldReplies() == 0; ++i) {
    platform::ProcessEvents(2);
    for (const auto& t : drive_->Texts())
      if (t.text.rfind("Loading...", 0) == 0) progress.insert(t.text);
  }
  // Navigation stays halted while the reply is outstanding and must be released once the save is
  // over.
  EXPECT_TRUE(State().HaltNav.Truthy());
  EXPECT_TRUE(progress.count("Loading...100.00%")) << progress.size();
  drive_->Settle();
  auto registered = drive_->Home()->RequestsFor("InitVideo");
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(registered[0].Param(1), State().StaffIndex.Text());
  EXPECT_EQ(registered[0].Param(2), "mp4");
  EXPECT_EQ(registered[0].Param(3), "3145728");
  auto uploads = drive_->Home()->RequestsFor("twSaveVideo.aspx");
  ASSERT_EQ(uploads.size(), 1u);
  std::string id = uploads[0].Query("VideoID");
  EXPECT_EQ(id, "57");
  EXPECT_EQ(uploads[0].upload.size(), 3u * 1048576);
  EXPECT_EQ(uploads[0].Header("Content-Type"), "video/mp4");
  // The guid is read from the home's own registration row, so the address check below proves that
  // the upload carries the registered one.
  std::string guid = drive_->Home()->Query("SELECT GuidStore FROM VideoRegistration WHERE VideoID = 57")[0][0];
  bool exact = false;
  for (const auto& r : sent)
    if (r.url.find("twSaveVideo.aspx") != std::string::npos)
      exact = r.url == core::ServerBase() + "twSaveVideo.aspx?VideoID=57&FileType=mp4&GuidStore=" + guid;
  EXPECT_TRUE(exact);
  EXPECT_EQ(drive_->Home()->Query("SELECT length(Bytes) FROM Video WHERE VideoID = '57'")[0][0], "3145728");
  // The result is -100 less the video's id: id 57 gives -157.
  EXPECT_EQ(State().ReturnVariable.Number(), -157);
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(Overlay, AFailedVideoSaveAlertsAndCanBeTriedAgain) {
  struct Case {
    const char* command;
    demo::Scripted answer;
    const char* title;
  };
  // The upload's answer must match exactly, as a leading space before "Completed" already fails. A
  // registration without an id fails too, even when a guid follows. Each answer is scripted for
  // one use, so the second try meets the home's normal reply.
  const Case cases[] = {
      {"twSaveVideo.aspx", {.drop = true, .times = 1}, "Network Connection Error"},
      {"twSaveVideo.aspx", {.text = "Saved", .times = 1}, "Video Not Saved"},
      {"twSaveVideo.aspx", {.text = " Completed", .times = 1}, "Video Not Saved"},
      {"InitVideo", {.text = "", .times = 1}, "Video Not Saved"},
      {"InitVideo", {.text = ";3b1f", .times = 1}, "Video Not Saved"},
      {"InitVideo", {.text = "ERROR;NO SPACE", .times = 1}, "No Space for Videos"},
      {"InitVideo", {.text = "ERROR;NO VIDEOS", .times = 1}, "Videos Not Allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.answer.text.value_or("(dropped)"));
    Open();
    QueueVideo(1048576);
    ChooseVideo();
    drive_->Home()->ClearScripts();
    drive_->Home()->Script(c.command, c.answer);
    Answer("Save");
    Answer("Yes");
    EXPECT_TRUE(drive_->Sees(c.title));
    EXPECT_FALSE(State().HaltNav.Truthy());
    // Open blanked this value, and a failed save must leave it so.
    EXPECT_EQ(State().ReturnVariable.Text(), "");
    Answer("OK");
    // The video is still there and the next try goes through.
    Answer("Save");
    Answer("Yes");
    // A value that is no number reads as 0 here and fails the check.
    EXPECT_LT(State().ReturnVariable.NumberOr(0), -100);
    EXPECT_EQ(drive_->OverlayName(), "");
  }
}

TEST_F(Overlay, TheSitesMaximumVideoSizeHolds) {
  struct Case {
    const char* maximum;
    int64_t bytes;
    bool accepted;
  };
  // The limit is inclusive: 10485760 bytes pass and one more is refused. An empty maximum sets no
  // limit.
  for (Case c : {Case{"10485760", 10485761, false}, {"10485760", 10485760, true}, {"", 10485761, true}}) {
    SCOPED_TRACE(std::string(c.maximum) + " " + std::to_string(c.bytes));
    drive_->Home()->Query("UPDATE SiteSetting SET Value = ?1 WHERE Name = 'MaxVidSize'", {c.maximum});
    Open();
    QueueVideo(c.bytes);
    ChooseVideo();
    EXPECT_EQ(drive_->Sees("Ready to Save"), c.accepted);
    EXPECT_EQ(drive_->Sees("Save"), c.accepted);
    if (!c.accepted) {
      EXPECT_TRUE(drive_->Sees("Video Too Big"));
      EXPECT_TRUE(
          drive_->Sees("This video is bigger than your maximum allowed video size which is currently set at: "
                       "10mb."));
      // The alert is dismissed so that the next round does not open beneath it.
      Answer("OK");
    }
  }
  // The last case left the maximum empty; the driver and its home are shared by the suite, so a
  // value is put back.
  drive_->Home()->Query("UPDATE SiteSetting SET Value = '52428800' WHERE Name = 'MaxVidSize'");
}

TEST_F(Overlay, ARemovedVideoLeavesNoSaveAndACancelledOneNoLines) {
  Open();
  QueueVideo(1048576);
  ChooseVideo();
  Answer("loadedVideo.png");
  Answer("Remove Video");
  EXPECT_FALSE(drive_->Sees("Save"));
  EXPECT_FALSE(drive_->Sees("Ready to Save"));
  // Removing the video brings the placeholder back, and it can be tapped again.
  Answer("blankVideo.png");
  Answer("Take Video");  // nothing queued: the user cancels
  EXPECT_FALSE(drive_->Sees("Video Length: 12.5 seconds."));
  EXPECT_TRUE(SeesPicture("blankVideo"));
}

}  // namespace
}  // namespace imaging
