#include "core/toolkit/nine_slice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/toolkit/sliced_frames.h"
#include "platform/picture_file.h"

namespace core {
namespace {

platform::Bounds Bounds(const SlicedImage& frame) { return frame.View().ContentBounds(); }

// The drawn size of each piece, in reading order of those drawn.
std::vector<std::pair<double, double>> Pieces(const SlicedImage& frame) {
  std::vector<std::pair<double, double>> out;
  for (int i = 0; i < frame.View().NumChildren(); ++i) {
    platform::Bounds b = frame.View().Child(i).ContentBounds();
    out.push_back({b.Width(), b.Height()});
  }
  return out;
}

TEST(NineSlice, ExpandMiddleAddsTheBorders) {
  SlicedImage frame = roundedContentBox::Create(280, 300, true);
  platform::Bounds b = Bounds(frame);
  EXPECT_DOUBLE_EQ(b.Width(), 340);
  EXPECT_DOUBLE_EQ(b.Height(), 360);
  // Centred on its origin.
  EXPECT_DOUBLE_EQ(b.xMin, -170);
  EXPECT_DOUBLE_EQ(b.yMin, -180);
  auto pieces = Pieces(frame);
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(pieces[0], std::make_pair(30.0, 30.0));
  EXPECT_EQ(pieces[4], std::make_pair(280.0, 300.0));
  EXPECT_EQ(pieces[5], std::make_pair(30.0, 300.0));
  frame.View().Remove();
}

TEST(NineSlice, ZeroBordersDrawOnlyTheMiddleRow) {
  SlicedImage shadow = roundedContentBoxEdgeShadow::Create(200, 20);
  auto pieces = Pieces(shadow);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0], std::make_pair(2.0, 20.0));
  EXPECT_EQ(pieces[1], std::make_pair(196.0, 20.0));
  shadow.View().Remove();
}

TEST(NineSlice, DefaultsAndPosition) {
  SlicedImage frame = NewSlicedImage({.left = 0, .filename = "Images/layout/roundedButton.png", .x = 50, .y = 60});
  platform::Bounds b = Bounds(frame);
  EXPECT_DOUBLE_EQ(b.Width(), 512);
  EXPECT_DOUBLE_EQ(b.xMin, 50 - 256);
  EXPECT_DOUBLE_EQ(b.yMin, 60 - 256);
  // A left border of 0 is a real 0: the left column is not drawn; the
  // others take the default border of 32.
  auto pieces = Pieces(frame);
  ASSERT_EQ(pieces.size(), 6u);
  EXPECT_EQ(pieces[0], std::make_pair(480.0, 32.0));
  frame.View().Remove();
  SlicedImage small = CreateFromProperties(roundedButton::Properties());
  EXPECT_DOUBLE_EQ(Bounds(small).Width(), 100);
  small.View().Remove();
}

// Each channel of two captures agrees at a point.
void ExpectSamePixel(const std::string& a, int ax, int ay, const std::string& b, int bx, int by) {
  auto pa = platform::PixelAt(a, ax, ay), pb = platform::PixelAt(b, bx, by);
  ASSERT_TRUE(pa && pb);
  EXPECT_NEAR(pa->r, pb->r, 0.03) << ax << "," << ay;
  EXPECT_NEAR(pa->g, pb->g, 0.03) << ax << "," << ay;
  EXPECT_NEAR(pa->b, pb->b, 0.03) << ax << "," << ay;
  EXPECT_NEAR(pa->a, pb->a, 0.03) << ax << "," << ay;
}

TEST(NineSlice, EachPieceDrawsItsRegionOfThePicture) {
  std::string dir = testing::TempDir() + "/slices_" + std::to_string(::getpid());
  std::string whole = dir + "_whole.png", same = dir + "_same.png", wide = dir + "_wide.png";
  platform::DisplayObject picture = platform::NewImage(dropShadowWhiteBox::Properties().filename, 90, 89);
  ASSERT_TRUE(picture.Capture(whole));
  picture.Remove();
  // At the picture's own size the nine pieces make up the picture.
  SlicedImage frame = dropShadowWhiteBox::Create(90, 89);
  ASSERT_TRUE(frame.View().Capture(same));
  frame.View().Remove();
  for (int y = 2; y < 89; y += 9)
    for (int x = 2; x < 90; x += 9) ExpectSamePixel(same, x, y, whole, x, y);
  // Stretched far, the corners stay as they are and the edges take the
  // picture's edges.
  SlicedImage stretched = dropShadowWhiteBox::Create(900, 600);
  ASSERT_TRUE(stretched.View().Capture(wide));
  stretched.View().Remove();
  for (auto [x, y] : {std::pair{4, 4}, {20, 30}, {30, 12}}) {
    ExpectSamePixel(wide, x, y, whole, x, y);
    ExpectSamePixel(wide, 899 - x, 599 - y, whole, 89 - x, 88 - y);
  }
  ExpectSamePixel(wide, 450, 10, whole, 45, 10);
  ExpectSamePixel(wide, 10, 300, whole, 10, 44);
}

TEST(NineSlice, ATintReachesEveryPiece) {
  SlicedImage frame = roundedButton::Create(120, 40);
  frame.SetFillColor(platform::Color::Rgb(0x19, 0xBA, 0xB2));
  std::string path = testing::TempDir() + "/tinted_" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(frame.View().Capture(path));
  frame.View().Remove();
  // Left edge, top edge, middle, right edge and a point of the bottom right
  // corner inside its rounding: all the same teal.
  for (auto [x, y] : {std::pair{4, 20}, {60, 4}, {60, 20}, {116, 20}, {113, 35}}) {
    auto pixel = platform::PixelAt(path, x, y);
    ASSERT_TRUE(pixel);
    EXPECT_NEAR(pixel->r, 0x19 / 255.0, 0.02) << x << "," << y;
    EXPECT_NEAR(pixel->g, 0xBA / 255.0, 0.02) << x << "," << y;
    EXPECT_NEAR(pixel->b, 0xB2 / 255.0, 0.02) << x << "," << y;
  }
}

}  // namespace
}  // namespace core
