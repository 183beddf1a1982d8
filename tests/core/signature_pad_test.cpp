#include "core/toolkit/signature_pad.h"

#include <cmath>

#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "tests/core/kit_fixture.h"

namespace core {
namespace {

// A pad 400 by 160 centred on (500, 400): its top left is (300, 320).
class SignaturePads : public KitTest {
 protected:
  void SetUp() override {
    pad_ = SignaturePad({.x = 500, .y = 400, .width = 400, .height = 160, .backing = ""});
    Drive().Settle();
  }
  void TearDown() override {
    pad_.View().Remove();
    KitTest::TearDown();
  }
  static std::string Temporary(const std::string& name) { return platform::PathOf(name, platform::Folder::Temporary); }
  static bool Near(const platform::Color& c, const platform::Color& want) {
    return std::abs(c.r - want.r) < 0.08 && std::abs(c.g - want.g) < 0.08 && std::abs(c.b - want.b) < 0.08;
  }
  SignaturePad pad_;
};

TEST_F(SignaturePads, AStrokeIsCapturedDarkRedOnATransparentGroundAtThePadsSize) {
  EXPECT_FALSE(pad_.HasStroke());
  Touch({{350, 400}, {450, 400}, {550, 400}});
  EXPECT_TRUE(pad_.HasStroke());
  ASSERT_TRUE(pad_.Save("sig.png"));
  std::string path = Temporary("sig.png");
  auto size = platform::PictureFileSize(path);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 400);
  EXPECT_EQ(size->height, 160);
  auto ink = platform::PixelAt(path, 150, 80);  // on the stroke: (450, 400) on the canvas
  ASSERT_TRUE(ink);
  EXPECT_TRUE(Near(*ink, theme::kDarkRed)) << ink->r << " " << ink->g << " " << ink->b;
  EXPECT_GT(ink->a, 0.9);
  auto wide = platform::PixelAt(path, 150, 82);  // 2 units off the line's middle: still on a 5-wide stroke
  ASSERT_TRUE(wide);
  EXPECT_GT(wide->a, 0.5);
  auto ground = platform::PixelAt(path, 20, 20);
  ASSERT_TRUE(ground);
  EXPECT_LT(ground->a, 0.01) << "the ground is transparent";
  // A JPEG holds no transparency: its ground is white.
  ASSERT_TRUE(pad_.Save("sig.jpg"));
  auto white = platform::PixelAt(Temporary("sig.jpg"), 20, 20);
  ASSERT_TRUE(white);
  EXPECT_TRUE(Near(*white, platform::colors::kWhite));
}

TEST_F(SignaturePads, AnEmptyPadStoresNothingAndTakesAwayAnOlderSignature) {
  // A tap without a move draws nothing.
  TapAt(400, 400);
  EXPECT_FALSE(pad_.HasStroke());
  ASSERT_TRUE(platform::WriteFile("sig.jpg", platform::Folder::Temporary, "an older signature"));
  EXPECT_FALSE(pad_.Save("sig.jpg"));
  EXPECT_FALSE(platform::FileExists("sig.jpg", platform::Folder::Temporary));

  Touch({{350, 380}, {420, 420}});
  ASSERT_TRUE(pad_.HasStroke());
  pad_.Clear();
  EXPECT_FALSE(pad_.HasStroke()) << "cleared";
  EXPECT_FALSE(pad_.Save("sig.jpg"));
  // What is drawn after a clear is all that a save keeps.
  Touch({{320, 340}, {360, 340}});
  ASSERT_TRUE(pad_.Save("sig.png"));
  auto early = platform::PixelAt(Temporary("sig.png"), 85, 80);  // where the cleared stroke ran
  ASSERT_TRUE(early);
  EXPECT_LT(early->a, 0.01);
  EXPECT_FALSE(pad_.Save("../sig.png")) << "a name only, in the temporary folder";
}

TEST_F(SignaturePads, ATouchThatBeginsOffThePadDrawsOnlyWhereItCrossesIt) {
  Touch({{100, 100}, {120, 120}});
  EXPECT_FALSE(pad_.HasStroke()) << "off the pad";
  // Moving in from outside starts the stroke at the pad's edge, not at the
  // far point where the touch began.
  Touch({{200, 400}, {310, 400}, {400, 400}});
  ASSERT_TRUE(pad_.HasStroke());
  ASSERT_TRUE(pad_.Save("sig.png"));
  auto inside = platform::PixelAt(Temporary("sig.png"), 50, 80);
  ASSERT_TRUE(inside);
  EXPECT_GT(inside->a, 0.9);
  auto edge = platform::PixelAt(Temporary("sig.png"), 4, 80);  // between the edge and where the stroke came in
  ASSERT_TRUE(edge);
  EXPECT_LT(edge->a, 0.01);
}

}  // namespace
}  // namespace core
