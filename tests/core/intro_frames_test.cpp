#include "core/startup/intro_frames.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>
#include <string>

#include "core/startup/intro.h"
#include "platform/pictures_internal.h"

namespace core {
namespace {

using platform::internal::PictureExists;
using platform::internal::PictureNaturalSize;
using platform::internal::RenderPicture;

int PaintedPixels(const QImage& image) {
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  return painted;
}

// A name as the pipeline hands it to a generator: without "Images/" and the
// extension.
std::string Key(const std::string& name) { return name.substr(7, name.size() - 11); }

// Each frame at the size the intro shows it: a real drawing, not a speck.
void ExpectDrawn(const std::string& name, double scale) {
  SCOPED_TRACE(name);
  QSizeF natural = PictureNaturalSize(name);
  ASSERT_FALSE(natural.isEmpty());
  QImage image = RenderPicture(name, static_cast<int>(std::ceil(natural.width() * scale)),
                               static_cast<int>(std::ceil(natural.height() * scale)));
  ASSERT_FALSE(image.isNull());
  int painted = PaintedPixels(image);
  EXPECT_GT(painted, 100);
  EXPECT_GT(painted, image.width() * image.height() / 100);
}

TEST(IntroFrames, EveryFrameTheIntroNamesIsDrawn) {
  EnsureIntroFrames();
  platform::internal::LoadPictureResources();
  platform::internal::TakeMissingPictures();
  for (int n = 1; n <= kRocketFrameCount; ++n) ExpectDrawn(RocketFrameName(n), 0.5);
  for (int n = 1; n <= kSmokeFrameCount; ++n) ExpectDrawn(SmokeFrameName(n), 0.8);
  EXPECT_TRUE(platform::internal::TakeMissingPictures().empty());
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
