// The camera overlay counts down in whole seconds and takes one photo.
#include "core/navigation/navigation.h"
#include "platform/app.h"
#include "platform/loop.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Opens the camera overlay over a plain screen and steps the clock by hand to see each second of
// the countdown. QueuePhoto must come before the overlay takes its picture, since that is where
// the camera gets it. The result is judged by the file in the temporary folder and by HaltNav,
// which is set while the overlay is open and cleared when it closes.
class FrontCamera : public Journey {
 protected:
  void OpenCamera(int countdown) {
    // A screen without digits of its own beneath the countdown.
    Open("agencyRegister", platform::MakeParams({{"AgencyRecordID", 812}}));
    core::OverlayShow("frontCamera", "",
                      platform::MakeParams({{"imageName", "imagetmp101.jpg"}, {"CountDown", countdown}}));
  }
  // Moves the clock without settling, so that each second can be seen.
  void Step(double ms) {
    platform::AdvanceClock(ms);
    platform::ProcessEvents(0);
  }
  bool File() { return platform::FileExists("imagetmp101.jpg", platform::Folder::Temporary); }
  void QueuePhoto(const std::string& colourHex) {
    std::string path = d().DataRoot() + "/" + colourHex + ".jpg";
    // The first two hex digits give red and the next two green: "c8d2" is 200 and 210, with blue
    // fixed at 90. Different codes therefore give different files.
    platform::DisplayObject shot =
        platform::NewRect(100, 100, 200, 300)
            .SetFill(platform::Color::Rgb(std::stoi(colourHex.substr(0, 2), nullptr, 16),
                                          std::stoi(colourHex.substr(2, 2), nullptr, 16), 90));
    ASSERT_TRUE(shot.Capture(path));
    shot.Remove();
    d().Run({"photo", path});
  }
};

TEST_F(FrontCamera, TwoSecondsShowTwoThenOneAndThePhotoComesAtTheThirdTick) {
  QueuePhoto("c8d2");
  OpenCamera(2);
  EXPECT_TRUE(d().Sees("Your picture will be taken in..."));
  EXPECT_TRUE(s().HaltNav.Truthy());
  Step(1000);
  EXPECT_TRUE(d().Sees("2"));
  Step(1000);
  EXPECT_TRUE(d().Sees("1"));
  EXPECT_FALSE(d().Sees("2"));
  EXPECT_FALSE(File());
  Step(1000);
  d().Settle();
  EXPECT_TRUE(File());
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_FALSE(s().HaltNav.Truthy());
}

TEST_F(FrontCamera, NoCountdownTakesThePhotoAtTheFirstTickAndASecondPhotoReplacesTheFirst) {
  QueuePhoto("4060");
  OpenCamera(0);
  // The first tick comes at 1000 ms: nothing at 999, the photo one millisecond later.
  Step(999);
  EXPECT_FALSE(File());
  Step(1);
  d().Settle();
  ASSERT_TRUE(File());
  auto first = platform::ReadFile("imagetmp101.jpg", platform::Folder::Temporary);
  // Another colour is needed, or an unreplaced file would look the same.
  QueuePhoto("a0b0");
  OpenCamera(0);
  d().Settle();
  EXPECT_NE(platform::ReadFile("imagetmp101.jpg", platform::Folder::Temporary), first);
}

TEST_F(FrontCamera, WithoutACameraItClosesWithoutAPhoto) {
  // No photo is queued, so the camera has none to give.
  OpenCamera(1);
  d().Settle();
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_FALSE(File());
  EXPECT_FALSE(s().HaltNav.Truthy());
  EXPECT_EQ(d().Scene(), "agencyRegister");
}

}  // namespace
}  // namespace signin
