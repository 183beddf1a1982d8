#include "core/startup/intro_frames.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/startup/intro.h"
#include "platform/display.h"
#include "platform/picture_file.h"
#include "platform/pictures.h"

namespace core {
namespace {

using platform::PictureExists;

// A name as the pipeline hands it to a generator: without "Images/" and the
// extension.
std::string Key(const std::string& name) { return name.substr(7, name.size() - 11); }

// Each frame at the size the intro shows it: a real drawing, not a speck.
void ExpectDrawn(const std::string& name, double scale) {
  SCOPED_TRACE(name);
  platform::DisplayObject frame = platform::NewImage(name);
  ASSERT_GT(frame.Width(), 0);
  frame.SetScale(scale);
  // A name of this process's own: other test runs on the machine write theirs at the same time.
  std::string path =
      (std::filesystem::temp_directory_path() / ("tw_intro_frame_" + std::to_string(getpid()) + ".png")).string();
  ASSERT_TRUE(frame.Capture(path));
  // More than one in a hundred pixels painted: a real drawing, not a speck.
  EXPECT_GT(platform::PictureBusyness(path), 0.01);
  frame.Remove();
  std::filesystem::remove(path);
}

TEST(IntroFrames, EveryFrameTheIntroNamesIsDrawn) {
  EnsureIntroFrames();
  platform::TakeMissingPictureNames();
  for (int n = 1; n <= kRocketFrameCount; ++n) ExpectDrawn(RocketFrameName(n), 0.5);
  for (int n = 1; n <= kSmokeFrameCount; ++n) ExpectDrawn(SmokeFrameName(n), 0.8);
  EXPECT_TRUE(platform::TakeMissingPictureNames().empty());
}

TEST(IntroFrames, TheFlameChangesInEveryFrameOfItsCycle) {
  std::set<std::string> frames;
  for (int n = 1; n <= kRocketFrameCount; ++n) frames.insert(IntroFrameSvg(Key(RocketFrameName(n))).value());
  EXPECT_EQ(frames.size(), static_cast<size_t>(kRocketFrameCount));
}

TEST(IntroFrames, NamesOutsideTheCyclesDoNotResolve) {
  EnsureIntroFrames();
  for (const char* name :
       {"Images/Rocket/Rocket_00000.png", "Images/Rocket/Rocket_00064.png", "Images/Smoke/Smoke_00000.png",
        "Images/Smoke/Smoke_00089.png", "Images/Smoke/Smoke_0001.png", "Images/Smoke/Smoke_000010.png",
        "Images/Rocket/Smoke_00001.png", "Images/Rocket/Rocket_0001x.png", "Images/Rocket.png"}) {
    EXPECT_FALSE(PictureExists(name)) << name;
  }
  EXPECT_FALSE(IntroFrameSvg("Images/Rocket/Rocket_00001.png"));
  EXPECT_TRUE(IntroFrameSvg("Rocket/Rocket_00063"));
  EXPECT_TRUE(IntroFrameSvg("Smoke/Smoke_00088"));
}

}  // namespace
}  // namespace core
