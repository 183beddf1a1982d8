// The overlay's rules that know nothing of drawing: layouts, merges, the
// stock library's list, arrow heads, labels and the video figures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <set>

#include "imaging/collage_layout.h"
#include "imaging/drawing_geometry.h"
#include "imaging/image_label.h"
#include "imaging/library.h"
#include "imaging/palette.h"
#include "imaging/video_figures.h"
#include "platform/picture_file.h"

namespace imaging {
namespace {

// Calls the overlay's rules directly with literal inputs, with no driver or demo home. The collage
// cases start from Laid, which lays out a full set of kFrameCount frames and then numbers the
// chosen ones 1, 2, 3 in Selected. Frame numbers in its set count from one while the vector counts
// from zero, so {5} marks frames[4]. Merge and LayOut change that same vector in place, so later
// checks in a case depend on the earlier steps. The label case is the one that builds display
// objects and reads back pixels, and it has to remove what it creates.
std::vector<Frame> Laid(int count, const std::string& orientation, std::set<int> selected = {}) {
  std::vector<Frame> frames(kFrameCount);
  LayOut(frames, count, orientation);
  int n = 0;
  for (int f : selected) frames[f - 1].Selected = ++n;
  return frames;
}

TEST(CollageLayout, FramesShareTheAreaRowByRow) {
  struct Case {
    int count;
    const char* orientation;
    int rows, columns;
  };
  for (Case c : {Case{1, "Landscape", 1, 1},
                 {2, "Landscape", 2, 1},
                 {2, "Portrait", 1, 2},
                 {6, "Landscape", 2, 3},
                 {6, "Portrait", 3, 2},
                 {8, "Landscape", 2, 4},
                 {12, "Portrait", 4, 3},
                 {16, "Portrait", 4, 4}}) {
    SCOPED_TRACE(std::to_string(c.count) + c.orientation);
    // NumberVertices gives the rows and NumberHorizontals the columns. Six frames are 2 by 3 in
    // Landscape and 3 by 2 in Portrait.
    EXPECT_EQ(NumberVertices(c.count, c.orientation), c.rows);
    EXPECT_EQ(NumberHorizontals(c.count, c.orientation), c.columns);
  }
  auto one = Laid(1, "Landscape");
  // Left and Top are a frame's centre, not its corner: a single frame 881 wide centred on 477.5
  // runs from 37 to 918.
  EXPECT_DOUBLE_EQ(one[0].Left, 477.5);
  EXPECT_DOUBLE_EQ(one[0].Top, 430);
  EXPECT_DOUBLE_EQ(one[0].TargetWidth, 881);
  // Frames past the count stay in the vector and are only hidden.
  EXPECT_FALSE(one[1].Visible);
  auto portrait = Laid(2, "Portrait");
  EXPECT_DOUBLE_EQ(portrait[0].TargetWidth, 440.5);
  EXPECT_DOUBLE_EQ(portrait[1].TargetHeight, 548);
  auto twelve = Laid(12, "Portrait");
  // Twelve Portrait frames stand three to a row, so the fourth, at index 3, opens the second row.
  // Vpos and Hpos count from one.
  EXPECT_EQ(twelve[3].Vpos, 2);
  EXPECT_EQ(twelve[3].Hpos, 1);
}

TEST(CollageLayout, OnlyARectangleOfFreshFramesMerges) {
  EXPECT_EQ(MergeRefusal(Laid(9, "Landscape", {1})), "You must select at least two pictures to perform a merge.");
  // On the 3 by 3 grid these are a row with a gap, a diagonal, and an L that lacks frame 5 to be a
  // block.
  for (std::set<int> notABlock : {std::set<int>{1, 3}, {1, 5}, {1, 2, 4}}) {
    EXPECT_EQ(MergeRefusal(Laid(9, "Landscape", notABlock)),
              "You can only do a merge if you select a rectangle of objects.");
  }
  auto frames = Laid(9, "Landscape", {5, 6, 8, 9});
  ASSERT_EQ(MergeRefusal(frames), std::nullopt);
  // Merging moves the centre, so the corner is worked out beforehand; it is the corner that must
  // stay put while the frame grows right and down.
  double left = frames[4].Left - frames[4].TargetWidth / 2, top = frames[4].Top - frames[4].TargetHeight / 2;
  Merge(frames, 3, 3);
  EXPECT_DOUBLE_EQ(frames[4].TargetWidth, 2 * 881.0 / 3);
  EXPECT_DOUBLE_EQ(frames[4].TargetHeight, 2 * 548.0 / 3);
  EXPECT_DOUBLE_EQ(frames[4].Left - frames[4].TargetWidth / 2, left);
  EXPECT_DOUBLE_EQ(frames[4].Top - frames[4].TargetHeight / 2, top);
  // Frame 5 takes over the whole block; 6, 8 and 9 are hidden.
  EXPECT_FALSE(frames[5].Visible || frames[7].Visible || frames[8].Visible);
  // Frames 4 and 5 are neighbours in the middle row, so it is the earlier merge, not the shape,
  // that brings the refusal.
  frames[4].Selected = 1;
  frames[3].Selected = 2;
  EXPECT_EQ(MergeRefusal(frames), "You cannot merge a previously merged cell.");
  // A new layout makes the merged frame an ordinary one again.
  LayOut(frames, 9, "Landscape");
  EXPECT_FALSE(frames[4].PrevMerge);
  EXPECT_DOUBLE_EQ(frames[4].TargetWidth, 881.0 / 3);
}

TEST(CollageLayout, TheSavedPictureTakesTheFirstFreeName) {
  std::set<std::string> taken = {"img1.jpg", "img2.jpg"};
  EXPECT_EQ(NextPictureName([&](const std::string& n) { return taken.count(n) > 0; }), "img3.jpg");
  // With every name taken the search must still end, and it answers with an empty name.
  EXPECT_EQ(NextPictureName([](const std::string&) { return true; }), "");
}

TEST(StockLibrary, ListsTheResidentsMapAndTheChartsOnlyWhenAllowed) {
  auto stock = InitLibraryData("", "1");
  ASSERT_EQ(stock.size(), 23u);
  EXPECT_EQ(stock.front().caption, "Male Body Map - Colour - Stock");
  EXPECT_EQ(stock.back().file, "bmRightPalm.png");
  // An empty second value counts like "1" and leaves the charts out; "0" lets them in.
  EXPECT_EQ(InitLibraryData("", "").size(), 23u);
  auto full = InitLibraryData("7", "0");
  // The resident's own map and a SPACER come ahead of the stock pictures, and the charts go at the
  // end.
  ASSERT_EQ(full.size(), 34u);
  EXPECT_EQ(full[0].file, "bodyMap_7.jpg");
  EXPECT_EQ(full[0].location, "Temporary");
  EXPECT_EQ(full[1].file, "SPACER");
  EXPECT_EQ(full.back().caption, "Pressure Ulcer Stage 4");
}

TEST(Drawing, ArrowHeadsPointAlongTheLineAndAZeroArrowHasNone) {
  // The head's tip is the vertex that lies on the line; turned by the
  // rotation (clockwise, y down) it must point from start to end.
  auto tip = [](const ArrowHead& h) {
    platform::Point v = h.vertices[1];
    double r = h.rotation * 3.14159265358979 / 180;
    // With y growing downwards this formula turns clockwise on the screen: (1, 0) turned by 90
    // degrees becomes (0, 1), which points down.
    return platform::Point{v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
  };
  struct Case {
    platform::Point start, end;
    double dx, dy;
  };
  for (Case c : {Case{{300, 200}, {100, 200}, -1, 0},
                 {{100, 100}, {100, 300}, 0, 1},
                 {{100, 300}, {100, 100}, 0, -1},
                 {{100, 100}, {300, 300}, 0.7071, 0.7071}}) {
    auto head = ArrowHeadFor(c.start, c.end, 2);
    ASSERT_TRUE(head);
    platform::Point t = tip(*head);
    double length = std::hypot(t.x, t.y);
    EXPECT_NEAR(t.x / length, c.dx, 1e-3);
    EXPECT_NEAR(t.y / length, c.dy, 1e-3);
    EXPECT_DOUBLE_EQ(std::abs(head->vertices[0].x), 12);
  }
  EXPECT_FALSE(ArrowHeadFor({50, 50}, {50, 50}, 4));
}

TEST(ImageLabels, ANewLabelAndItsBox) {
  ImageLabel l = InitLabel(40, 90, 20, platform::colors::kBlack, 3, 1);
  EXPECT_EQ(l.Label, "Your Label");
  EXPECT_EQ(l.Width, 200);
  EXPECT_EQ(l.Height, 0);
  EXPECT_EQ(l.Bold, 1);
  EXPECT_EQ(l.Alignment, "center");
  EXPECT_FALSE(l.BackColour || l.BorderColour);
  // The box is the label's first child, but only when there is one to draw; without it Child(0)
  // would be something else.
  auto box = [](const ImageLabel& label) { return CreateLabel(label, label.id, 0).Child(0); };
  // A border without a colour, and no back colour: no box at all.
  l.BorderWidth = 3;
  platform::DisplayObject none = CreateLabel(l, 3, 0);
  EXPECT_EQ(none.NumChildren(), 1);
  l.BorderColour = platform::Color::Rgb(255, 0, 0);
  platform::DisplayObject outline = box(l);
  // The label's own Height is 0, yet the box comes out 20 high, so that field alone does not set
  // it.
  EXPECT_EQ(outline.Height(), 20);
  EXPECT_EQ(outline.Y(), 90);
  // The outline is a unit wider when nothing fills the box: count the red
  // rows down a column clear of the text.
  auto redRows = [](platform::DisplayObject label) {
    std::string path = ::testing::TempDir() + "/label_" + std::to_string(::getpid()) + ".png";
    label.Capture(path);
    auto size = platform::PictureFileSize(path);
    int red = 0;
    // If the capture yields no file there is no size, the loop is skipped and the count is 0.
    for (int y = 0; size && y < size->height; ++y) {
      auto c = platform::PixelAt(path, 6, y);
      if (c && c->r > 0.8 && c->g < 0.3 && c->a > 0.5) ++red;
    }
    label.Remove();
    return red;
  };
  int bare = redRows(CreateLabel(l, 3, 0));
  l.BackColour = platform::colors::kWhite;
  int filled = redRows(CreateLabel(l, 3, 0));
  EXPECT_GT(bare, filled);
  // Without this check a filled label that drew no border at all would satisfy the comparison
  // above.
  EXPECT_GT(filled, 0);
  none.Remove();
  // The variable holds just the box, so its parent has to go for the whole label to be removed.
  outline.Parent().Remove();
}

TEST(Palettes, TheTextPaletteNeverOffersNoColour) {
  EXPECT_EQ(OverlayPalette().size(), 60u);
  ASSERT_EQ(FillColour().size(), 61u);
  // The fill list has one entry more because its first means no colour.
  EXPECT_FALSE(FillColour()[0].has_value());
  EXPECT_EQ(*FillColour()[60], platform::Color::Rgb(96, 57, 19));
  // The same colour appears twice, so a colour does not identify its place in the palette.
  EXPECT_EQ(OverlayPalette()[13], OverlayPalette()[37]);
}

TEST(VideoFigures, SizesAndProgressAsShown) {
  // A megabyte is 1048576 bytes here, and needless decimals are dropped: 5767168 / 1048576 is
  // shown as 5.5, not 5.50.
  EXPECT_EQ(FormatMegabytes(5767168), "5.5");
  EXPECT_EQ(FormatMegabytes(1048576), "1");
  EXPECT_EQ(FormatMegabytes(10485760), "10");
  EXPECT_EQ(FormatMegabytes(2228224), "2.13");  // 2.125 rounds half up
  EXPECT_EQ(ProgressText(1, 3), "Loading...33.33%");
  // With a total of zero there is no share to work out, so the percentage is left off.
  EXPECT_EQ(ProgressText(5, 0), "Loading...");
}

}  // namespace
}  // namespace imaging
