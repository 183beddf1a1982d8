// The launcher's video and speech trials, and the tutorial's first card,
// each laid on an empty developer screen as a developer would wire them.
#include <filesystem>
#include <fstream>

#include "developer/debug_trials.h"
#include "developer/tutorial.h"
#include "platform/scene.h"
#include "tests/developer/fixture.h"
#include "tests/support/speech_double.h"

namespace developer {
namespace {

using core::State;

class DebugTrials : public DeveloperTest {
 protected:
  static platform::DisplayObject Screen() {
    Drive().Open("template");
    return platform::CurrentScene()->View();
  }
  // Writes a 4096-byte file and hands it to the driver as the video with the value 12; the upload
  // test later looks for the path, 12 and 4096 on screen. Call it before a start that should find
  // a video.
  static std::string QueueVideo() {
    std::string path = Drive().DataRoot() + "/walk.mov";
    std::ofstream(path) << std::string(4096, 'v');
    Drive().Run({"video", path, 12});
    return path;
  }
};

// One trial object goes through four starts: a cancelled capture, a full upload, an unexpected
// answer and an inactive account. The request counts run from the start of the test, so the order
// matters.
TEST_F(DebugTrials, AVideoIsCopiedRegisteredAndSentWithItsProgress) {
  State().StaffIndex = 101;
  VideoTrial trial(Screen(), 40, 120);
  trial.Start();
  Drive().Settle();
  ASSERT_TRUE(SeesAlert("Take or Load Video", "Would you like to take a video or load one from your photo library?"));
  // With nothing recorded the capture comes back cancelled.
  Drive().Tap("Take Video");
  EXPECT_FALSE(State().CameraLoaded.Truthy());
  // The cancelled run must send nothing, or the count of exactly one InitVideo further down would
  // fail.
  EXPECT_TRUE(Home().RequestsFor("InitVideo").empty());

  std::string path = QueueVideo();
  trial.Start();
  Drive().Settle();
  Drive().Tap("Load Video");
  EXPECT_TRUE(Drive().Sees(path));
  EXPECT_TRUE(Drive().Sees("12"));
  EXPECT_TRUE(Drive().Sees("4096"));
  EXPECT_TRUE(Drive().Sees("2")) << "the copy's result";
  EXPECT_TRUE(platform::FileExists("testvideo1.mov", platform::Folder::Temporary));
  // The requests are read only after this wait, which gives the upload time to run to its end.
  Drive().Wait(2600);
  auto init = Home().RequestsFor("InitVideo");
  ASSERT_EQ(init.size(), 1u);
  // The staff index set at the top of the test.
  EXPECT_EQ(init[0].Param(1), "101");
  EXPECT_EQ(init[0].Param(2), "MOV");
  EXPECT_EQ(init[0].Param(3), "20000");
  auto sent = Home().RequestsFor("twSaveVideo.aspx");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Query("FileType"), "MOV");
  EXPECT_EQ(sent[0].upload.size(), 4096u);
  EXPECT_TRUE(Drive().Sees("Completed !"));
  EXPECT_FALSE(State().NetworkCallOn.Truthy());

  // Another answer leaves the last line as it was and the screen free.
  Home().Script("twSaveVideo.aspx", {.text = "Stored elsewhere", .times = 1});
  // The scripted answer serves one request, so each further run scripts its own and queues a video
  // again. With one queued, Take Video no longer comes back cancelled.
  QueueVideo();
  trial.Start();
  Drive().Settle();
  Drive().Tap("Take Video");
  Drive().Wait(2600);
  EXPECT_FALSE(Drive().Sees("Stored elsewhere"));
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  Home().Script("twSaveVideo.aspx", {.text = "User Not Active", .times = 1});
  QueueVideo();
  trial.Start();
  Drive().Settle();
  Drive().Tap("Take Video");
  Drive().Wait(2600);
  EXPECT_TRUE(SeesAlert("Account Not Active"));
}

TEST_F(DebugTrials, TheSpeechTrialSpeaksItsSentenceAsAsked) {
  // Lives to the end of the test, so the guard handed to the trial still has its owner while the
  // speech is started.
  platform::Lifetime owner;
  SpeechTrial(owner.guard());
  Drive().Settle();
  ASSERT_EQ(driver::Speech().spoken.size(), 1u);
  const platform::Utterance& u = driver::Speech().spoken[0];
  EXPECT_EQ(u.text, "This is a test of the text to speal plugin.  Do you like it?");
  EXPECT_EQ(u.pitch, 1);
  EXPECT_DOUBLE_EQ(u.rate, 0.9);
  EXPECT_EQ(u.volume, 1);
}

TEST_F(DebugTrials, TheTutorialCardFadesInOverAScreenThatTakesNoTouch) {
  platform::DisplayObject screen = Screen();
  bool tapped = false;
  platform::DisplayObject beneath = platform::NewRect(200, 700, 120, 60);
  beneath.OnTap([&tapped](const platform::TouchEvent&) { return tapped = true; });
  // Goes in before the card, so that the card lies over it.
  screen.Insert(beneath);
  platform::DisplayObject card = TutorialScreen("homeStatus");
  screen.Insert(card);
  // Stops partway through the fade; settling here would finish it and leave no middle value to
  // check.
  Advance(750);
  EXPECT_GT(card.Alpha(), 0.2);
  EXPECT_LT(card.Alpha(), 0.8);
  Drive().Settle();
  EXPECT_DOUBLE_EQ(card.Alpha(), 1);
  EXPECT_TRUE(Drive().Sees("Service Status Screen"));
  EXPECT_TRUE(
      Drive().Sees("This is a test of the scrolling help note. This is a test of the scrolling help note. "
                   "This is a test of the scrolling help note."));
  // The point the rectangle was made at, so its handler would set the flag if the card let the
  // touch through.
  Drive().TapAt(200, 700);
  EXPECT_FALSE(tapped);
  Drive().Tap("Next >>");
  EXPECT_TRUE(Drive().Sees("Service Status Screen"));
}

}  // namespace
}  // namespace developer
