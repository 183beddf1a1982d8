/*
 * Checks how the toolkit scales, frames and places pictures, and how the badge, switches, line and
 * round portraits built beside them look and respond. The helpers that place pictures return a
 * group, so the tests reach into its children by index and depend on their order. Fitting keeps a
 * whole picture inside its box, while a portrait is scaled to cover its disc. The portrait tests
 * first draw their own picture files, because those are loaded from the temporary folder.
 */
#include "core/toolkit/images.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/toolkit/switches.h"
#include "platform/files.h"
#include "tests/core/kit_fixture.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

using platform::DisplayObject;

class Images : public platform::StageTest {};

// A picture of a given natural size: a rectangle stands in for it, since
// fitting reads only sizes and scales.
DisplayObject Sized(double w, double h) { return platform::NewRect(0, 0, w, h); }

TEST_F(Images, FittingTouchesTheBoxOnOneSide) {
  DisplayObject wide = fitImage(Sized(800, 400), 400, 266);
  // The smaller ratio wins: 400 / 800 is 0.5 and 266 / 400 is 0.665, so the width decides. For the
  // tall picture it is 266 / 800, or 0.3325, against 1.
  EXPECT_DOUBLE_EQ(wide.XScale(), 0.5);
  DisplayObject tall = fitImage(Sized(400, 800), 400, 266);
  EXPECT_DOUBLE_EQ(tall.YScale(), 0.3325);
  // A scale already set is multiplied, not replaced.
  DisplayObject scaled = Sized(100, 100);
  scaled.SetScale(2);
  fitImage(scaled, 50, 50);
  // The factor comes from the natural size: 50 / 100 is 0.5, times the scale of 2 already set
  // gives 1. Measuring the scaled size of 200 would have ended at 0.5.
  EXPECT_DOUBLE_EQ(scaled.XScale(), 1);
}

TEST_F(Images, APictureIsPlacedSizedAndFramed) {
  DisplayObject plain = StandardImage({.name = "closeWindow.png", .x = 887, .y = 100});
  ASSERT_EQ(plain.NumChildren(), 1);
  EXPECT_EQ(plain.Child(0).Picture(), "Images/closeWindow.png");
  // The position is set on the picture inside the group, not on the group. Code that moves the
  // group later adds to it.
  EXPECT_EQ(plain.Child(0).X(), 887);
  EXPECT_FALSE(plain.Child(0).HasTouchListener());

  DisplayObject framed = StandardImage(
      {.name = "photo.png", .x = 300, .y = 200, .withFrame = true, .width = 100, .height = 50, .frameWidth = 3});
  ASSERT_EQ(framed.NumChildren(), 2);
  // The frame is the first child and comes out 2 units larger than the picture both ways.
  EXPECT_EQ(framed.Child(0).Width(), 102);
  EXPECT_EQ(framed.Child(0).Height(), 52);
  EXPECT_EQ(framed.Child(1).Width(), 100);

  // Without maintainAspect both target sizes are met exactly, whatever the picture's own
  // proportions.
  DisplayObject stretched = StandardImage({.name = "photo.png", .targetWidth = 40, .targetHeight = 30});
  EXPECT_EQ(stretched.Child(0).Width(), 40);
  EXPECT_EQ(stretched.Child(0).Height(), 30);
  // The scale wins over fitting.
  DisplayObject both = StandardImage({.name = "photo.png",
                                      .scale = 0.25,
                                      .width = 800,
                                      .height = 400,
                                      .maintainAspect = true,
                                      .targetWidth = 400,
                                      .targetHeight = 266});
  // Fitting 800 by 400 into 400 by 266 would have given 0.5, so 0.25 can come only from the scale.
  EXPECT_DOUBLE_EQ(both.Child(0).XScale(), 0.25);
}

// Standard output carries the benchmark's table and the driver's answers:
// the id goes to the console only.
TEST_F(Images, AnIdNamesThePictureAndGoesToTheConsoleNotStandardOutput) {
  // Text still buffered from earlier would otherwise land in the capture and spoil the exact
  // comparison.
  std::fflush(stdout);
  std::fflush(stderr);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  DisplayObject picture = StandardImage({.name = "EditButtonSmall.png", .id = "3"});
  std::fflush(stdout);
  std::fflush(stderr);
  std::string out = testing::internal::GetCapturedStdout(), console = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "");
  EXPECT_EQ(console, "3\n");
  EXPECT_EQ(picture.Child(0).Name(), "3");
}

TEST_F(Images, TheBadgeComparesItsCodeAsText) {
  auto text = [](const platform::Value& code) {
    DisplayObject badge = CreateDNRBadge(code);
    // The badge's second child holds the content, and the second child of that is the text.
    std::string shown = badge.Child(1).Child(1).Text();
    badge.Remove();
    return shown;
  };
  EXPECT_EQ(text("1"), "Always Resuscitate");
  EXPECT_EQ(text("2"), "Do Not Resuscitate");
  EXPECT_EQ(text(2), "Do Not Resuscitate");
  EXPECT_EQ(text("3"), "See Notes");
  EXPECT_EQ(text(""), "Not Applicable");
  EXPECT_EQ(text(platform::Value()), "Not Applicable");
  // A number is compared by its text, so 2 matches "2", but "02" does not: leading zeros are not
  // read away.
  EXPECT_EQ(text("02"), "Not Applicable");
  // Heart and text together sit in the middle of the badge.
  DisplayObject badge = CreateDNRBadge("2");
  badge.SetPosition(512, 384);
  // Bounds are in stage coordinates, so the badge is moved first and the middle is expected at its
  // new x of 512.
  auto content = badge.Child(1).ContentBounds();
  EXPECT_NEAR((content.xMin + content.xMax) / 2, 512, 1);
  EXPECT_EQ(badge.Child(0).Width(), 280);
}

TEST_F(Images, SwitchesStartAsTheirStateSaysAndNameThemselves) {
  struct Case {
    platform::Value init;
    bool on;
  } cases[] = {{"1", true},  {1, true},     {"0", false}, {0, false}, {platform::Value(), false},
               {true, true}, {false, false}};
  for (const auto& c : cases) {
    // Number, text and boolean forms of on are all accepted, and a missing state starts as off.
    platform::Switch s = CreateYesNoButton({.left = 10, .top = 10, .id = "q1", .initState = c.init});
    EXPECT_EQ(s.IsOn(), c.on) << c.init.Text();
    s.View().Remove();
  }
  std::vector<std::string> heard;
  SwitchListener listener = [&](const SwitchEvent& e) { heard.push_back(e.id + (e.isOn ? " on" : " off")); };
  DisplayObject group = platform::NewGroup();
  platform::Switch a = CreateRadioButton({.left = 100, .top = 100, .id = "a", .initState = 1, .onSwitch = listener});
  platform::Switch b = CreateRadioButton({.left = 200, .top = 100, .id = "b", .onSwitch = listener});
  // Radio buttons exclude one another within their parent group, so both views have to be in it
  // before the tap.
  group.Insert(a.View()).Insert(b.View());
  Tap(210, 110);
  EXPECT_FALSE(a.IsOn());
  // Turning b on also turns a off, but the listener hears about b alone.
  EXPECT_EQ(heard, std::vector<std::string>{"b on"});
  platform::Switch large = CreateYesNoButtonLarge({.left = 300, .top = 300, .id = "big"});
  EXPECT_EQ(large.View().ContentBounds().Width(), 70);
  platform::Switch onOff = CreateOnOffButton({.left = 500, .top = 300, .id = "alarm", .onSwitch = listener});
  EXPECT_EQ(onOff.View().Name(), "alarm");
  auto b2 = onOff.View().ContentBounds();
  // The tap goes to the middle of the measured bounds, so the test does not depend on the switch's
  // size.
  Tap((b2.xMin + b2.xMax) / 2, (b2.yMin + b2.yMax) / 2);
  EXPECT_EQ(heard.back(), "alarm on");
}

TEST_F(Images, ALineRunsBetweenItsEnds) {
  DisplayObject line = DrawLine({.leftX = 10, .leftY = 20, .rightX = 110, .rightY = 20, .width = 2});
  // The slack leaves room for a stroke 2 wide to reach a little past the ends.
  EXPECT_NEAR(line.ContentBounds().Width(), 100, 2.5);
}

// Round portraits are drawn from pictures in the temporary folder, which the
// demo home's fixture gives each test.
class RoundPortraits : public KitTest {
 protected:
  static void MakePicture(const std::string& name, int w, int h) {
    // Rectangles are placed by their centre, so half the size puts the top left corner at the
    // origin.
    DisplayObject box = platform::NewRect(w / 2.0, h / 2.0, w, h);
    box.SetFill(platform::Color::Rgb(30, 120, 200));
    box.Capture(platform::PathOf(name, platform::Folder::Temporary));
    box.Remove();
  }
};

TEST_F(RoundPortraits, ARoundPortraitCoversItsDisc) {
  MakePicture("resimage1234.jpg", 200, 100);
  DisplayObject ringed = NewRoundProfilePicture("resimage1234.jpg", 50);
  EXPECT_EQ(ringed.NumChildren(), 2);
  DisplayObject disc = ringed.Child(1);
  // Covering takes the larger ratio: 50 / 200 is 0.25 and 50 / 100 is 0.5. At 0.5 the picture is
  // 100 by 50, and the bounds of 50 checked next show that the extra width is cut off.
  EXPECT_DOUBLE_EQ(disc.Child(0).XScale(), 0.5);
  EXPECT_NEAR(disc.ContentBounds().Width(), 50, 0.5);
  DisplayObject bare = NewRoundProfilePicture("resimage1234.jpg", 50, false);
  EXPECT_EQ(bare.NumChildren(), 1);
  // A file that is not there still gives a group, with one child where a found picture has two.
  EXPECT_EQ(NewRoundProfilePicture("missing.jpg", 50).NumChildren(), 1);
  EXPECT_EQ(MakeResidentImageFilename("1234"), "1234.jpg");
  ringed.Remove();
  bare.Remove();
}

}  // namespace
}  // namespace core
