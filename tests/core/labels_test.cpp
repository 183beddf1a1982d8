/*
 * Checks the toolkit's labels on two levels: the fonts, sizes and colours that a member or a
 * weight resolves to, and the display objects that the builders put on the stage. The first two
 * tests compare resolved values only. The later ones build objects and measure mainly their
 * content bounds, so anchors, scales and nesting count as drawn. Composite labels are read by
 * child index, which makes the order of box, border, text and underline part of what the tests
 * hold fixed.
 */
#include "core/toolkit/labels.h"

#include <gtest/gtest.h>

#include "core/toolkit/framed_boxes.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using Labels = platform::StageTest;

constexpr Color kWhite = platform::colors::kWhite;

// Each row asks for size 18 and gives no colour, so the table holds the member's own defaults.
// StandardLabelBoldWNew alone alters the size, from 18 to 16, which is why the drawn size has a
// column of its own.
TEST_F(Labels, EveryMemberHasItsFontSizeAndColour) {
  struct Case {
    LabelMember member;
    const char* font;
    double size;  // drawn, for a request of 18
    Color colour;
  } cases[] = {
      {LabelMember::StandardLabel, "arial.ttf", 18, Color::Rgb(88, 88, 88)},
      {LabelMember::StandardLabel2, "arial.ttf", 18, Color::Rgb(88, 88, 88)},
      {LabelMember::StandardLabel2w, "arial.ttf", 18, Color::Rgb(135, 122, 123)},
      {LabelMember::StandardLabelBold, "arialbd.ttf", 18, kWhite},
      {LabelMember::StandardLabelVBold, "ariblk.ttf", 18, kWhite},
      {LabelMember::StandardLabelBoldW, "arialbd.ttf", 18, kWhite},
      {LabelMember::StandardLabelWNew, kSystemFont, 18, kWhite},
      {LabelMember::StandardLabelBoldWNew, "Poppins-Medium.ttf", 16, kWhite},
      {LabelMember::StandardLabelVBoldWNew, "ariblk.ttf", 18, kWhite},
      {LabelMember::MulishLabelVBoldWNew, "Mulish-Light.ttf", 18, kWhite},
      {LabelMember::PoppinsLabelBold, "Poppins-Regular.ttf", 18, kWhite},
  };
  for (const auto& c : cases) {
    auto t = LabelTextOptions(c.member, {.text = "Fluids", .size = 18});
    // The member's number is streamed into each check because all rows share these lines; without
    // it a failure would not say which row broke.
    EXPECT_EQ(t.font, c.font) << static_cast<int>(c.member);
    EXPECT_EQ(t.size, c.size) << static_cast<int>(c.member);
    EXPECT_EQ(t.color, c.colour) << static_cast<int>(c.member);
  }
  // A colour given wins; the bold members read 0-255 components too.
  Color blue = Color::Rgb(3, 101, 162);
  // The first request carries the raw components 3, 101 and 162, the second the same colour
  // already converted by Rgb. Both must resolve to one blue, so a member that converted every
  // colour it was given would fail the second check.
  EXPECT_EQ(LabelTextOptions(LabelMember::StandardLabelBold, {.color = Color{3, 101, 162}}).color, blue);
  EXPECT_EQ(LabelTextOptions(LabelMember::StandardLabelBold, {.color = blue}).color, blue);
  EXPECT_EQ(LabelTextOptions(LabelMember::StandardLabelBoldWNew, {.color = blue}).color, blue);
}

// The weight is a dynamic value: empty, boolean, string or number. Empty and false both give the
// default face, Medium for Poppins and Light for Mulish. Names are matched with their case, so
// "Bold" is unknown, falls back to the default and is reported on the console. The two families
// differ in places: "medium" is the Poppins default but moves Mulish from Light to Regular, and
// "extraBold" gives plain Bold in Mulish.
TEST_F(Labels, WeightsChooseTheFace) {
  struct Case {
    platform::Value weight;
    const char* poppins;
    const char* mulish;
    // One flag covers both lookups of a row: true means that at least one of them wrote to
    // standard error, not which one.
    bool complains;
  } cases[] = {
      {platform::Value(), "Poppins-Medium.ttf", "Mulish-Light.ttf", false},
      {false, "Poppins-Medium.ttf", "Mulish-Light.ttf", false},
      {true, "Poppins-Bold.ttf", "Mulish-Bold.ttf", false},
      {"semibold", "Poppins-SemiBold.ttf", "Mulish-SemiBold.ttf", false},
      {"medium", "Poppins-Medium.ttf", "Mulish-Regular.ttf", false},
      {"extraBold", "Poppins-ExtraBold.ttf", "Mulish-Bold.ttf", false},
      {"Bold", "Poppins-Medium.ttf", "Mulish-Light.ttf", true},
  };
  for (const auto& c : cases) {
    // The capture has to be closed by GetCapturedStderr before the next round opens another, since
    // googletest allows one stderr capture at a time.
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetPoppinsFontForWeight(c.weight), c.poppins) << c.weight.Text();
    EXPECT_EQ(GetMulishFontForWeight(c.weight), c.mulish) << c.weight.Text();
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(!console.empty(), c.complains) << c.weight.Text();
  }
  // A number: Poppins complains and stays medium, Mulish takes bold (0 too).
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetPoppinsFontForWeight(1), "Poppins-Medium.ttf");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to set font weight in StandardLabelBoldWNew. Could not find a Poppins font with a weight of 1\n");
  // Zero does not count as false here: false gave Mulish-Light in the table above, while the
  // number 0 gives the bold face just as 1 does.
  EXPECT_EQ(GetMulishFontForWeight(0), "Mulish-Bold.ttf");
  EXPECT_EQ(GetMulishFontForWeight(1), "Mulish-Bold.ttf");
}

// All labels get the same x of 200 and y of 300, so what differs is the point of the text that
// each member puts there: its left edge, its centre, or nothing at all.
TEST_F(Labels, MembersAnchorAsTheirRowsSay) {
  auto left = [](const DisplayObject& o) { return o.ContentBounds().xMin; };
  auto top = [](const DisplayObject& o) { return o.ContentBounds().yMin; };
  auto centreX = [](const DisplayObject& o) { return (o.ContentBounds().xMin + o.ContentBounds().xMax) / 2; };
  LabelOptions at{.text = "Night checks", .x = 200, .y = 300, .size = 18};

  // StandardLabel leaves the object at the origin although x and y were given; placing it is up to
  // the caller.
  DisplayObject plain = StandardLabel(at);
  EXPECT_DOUBLE_EQ(plain.X(), 0);
  EXPECT_DOUBLE_EQ(plain.Y(), 0);
  DisplayObject two = StandardLabel2(at);
  EXPECT_NEAR(left(two), 200, 0.01);
  EXPECT_DOUBLE_EQ(two.Y(), 300);
  // With a width the text wraps, and its top edge lies at 290, which is 10 above the requested y
  // of 300.
  DisplayObject wrapped = StandardLabel2w({.text = "Night checks", .x = 200, .y = 300, .width = 80, .size = 18});
  EXPECT_NEAR(left(wrapped), 200, 0.01);
  EXPECT_NEAR(top(wrapped), 290, 0.01);
  EXPECT_GT(wrapped.Height(), plain.Height());  // wrapped onto two lines

  // This copy is changed step by step and each change carries over: centre is still true when x
  // becomes -1, and x is still -1 when centre is cleared again. Reordering the lines changes what
  // is tested.
  LabelOptions bold = at;
  EXPECT_NEAR(left(StandardLabelBold(bold)), 200, 0.01);
  bold.centre = true;
  EXPECT_NEAR(centreX(StandardLabelBold(bold)), 200, 0.01);
  // An x of -1 stands for the middle of the canvas, not for a position: the label's centre lands
  // on 512. The functions2 variant does the same below with centre switched off.
  bold.x = -1;
  EXPECT_NEAR(centreX(StandardLabelVBold(bold)), 512, 0.01);
  bold.centre = false;
  EXPECT_NEAR(centreX(functions2::StandardLabelBold(bold)), 512, 0.01);
  // The same options without a centre flag: the BoldW member starts at x, while the two WNew
  // members take x as their centre.
  EXPECT_NEAR(left(StandardLabelBoldW(at)), 200, 0.01);
  EXPECT_NEAR(centreX(StandardLabelBoldWNew(at)), 200, 0.01);
  EXPECT_NEAR(centreX(StandardLabelWNew(at)), 200, 0.01);

  // Identifiers: StandardLabel2 keeps none, StandardLabel2w only with a listener.
  auto listener = [](const platform::TouchEvent&) { return true; };
  LabelOptions named{.text = "x", .id = "lblDate"};
  EXPECT_EQ(StandardLabel2(named).Name(), "");
  EXPECT_EQ(StandardLabel2w(named).Name(), "");
  // The listener is added only after the checks without one, because the same options are used
  // again to show that it is the listener that makes StandardLabel2w keep its name.
  named.listener = listener;
  EXPECT_EQ(StandardLabel2w(named).Name(), "lblDate");
  EXPECT_EQ(StandardLabel2(named).Name(), "");
  EXPECT_EQ(StandardLabelBoldWNew(named).Name(), "lblDate");
  EXPECT_TRUE(StandardLabelBoldWNew(named).HasTouchListener());
}

// Only the horizontal scale changes: 300 units squeezed into 200 give 200 / 300 = 2/3, and the
// height stays as it was. A label of 150 already fits and must not be stretched up to the limit.
TEST_F(Labels, ResizeSqueezesOnlyWideLabels) {
  DisplayObject wide = platform::NewRect(0, 0, 300, 20);
  ResizeLabelForMaxWidth(wide, 200);
  EXPECT_NEAR(wide.XScale(), 2.0 / 3, 1e-9);
  EXPECT_EQ(wide.YScale(), 1);
  DisplayObject narrow = platform::NewRect(0, 0, 150, 20);
  ResizeLabelForMaxWidth(narrow, 200);
  EXPECT_EQ(narrow.XScale(), 1);
}

TEST_F(Labels, PropertyLabels) {
  // SuperLabel: Top is the top edge; Centre 1 makes Left the centre; the
  // underline starts at Left even then.
  DisplayObject centred =
      SuperLabel({.Caption = "Weight", .Left = 300, .Top = 100, .FontSize = 20, .Centre = 1, .Underline = 1});
  // The text is child 0 and the underline child 1. A border, in the next case, takes index 0 and
  // moves the text to 1.
  ASSERT_EQ(centred.NumChildren(), 2);
  DisplayObject text = centred.Child(0), line = centred.Child(1);
  auto tb = text.ContentBounds();
  EXPECT_NEAR((tb.xMin + tb.xMax) / 2, 300, 0.01);
  EXPECT_NEAR(tb.yMin, 100, 0.01);
  EXPECT_NEAR(line.ContentBounds().xMin, 300, 1);
  EXPECT_NEAR(line.ContentBounds().Width(), text.Width(), 1.5);

  // A border goes first, 10 larger than the text.
  DisplayObject bordered = SuperLabel({.Caption = "Weight", .Left = 300, .Top = 100, .Border = 1});
  ASSERT_EQ(bordered.NumChildren(), 2);
  EXPECT_NEAR(bordered.Child(0).Width(), bordered.Child(1).Width() + 10, 0.01);

  // Scroll 1: the text scrolls in a view of Width by Height centred on Top.
  DisplayObject scrolling =
      SuperLabel({.Caption = std::string(600, 'w'), .Left = 100, .Top = 400, .Width = 300, .Height = 120, .Scroll = 1});
  // The view is 120 high around a Top of 400, so it runs from 400 - 60 = 340 to 400 + 60 = 460.
  // The 600 letters keep the text larger than the view, so these bounds are the view's and not the
  // text's.
  auto sb = scrolling.ContentBounds();
  EXPECT_NEAR(sb.yMin, 340, 0.5);
  EXPECT_NEAR(sb.yMax, 460, 0.5);

  // SuperLabelNew: alignment in any case; Scroll 0 and MultiLine 0 keep one line.
  DisplayObject one = SuperLabelNew({.Caption = "Breakfast was eaten in the lounge today",
                                     .Left = 50,
                                     .Top = 60,
                                     .FontSize = 18,
                                     .Width = 100,
                                     .Scroll = 0,
                                     .MultiLine = 0,
                                     .Alignment = "Left"});
  DisplayObject oneText = one.Child(0);
  // Wider than the given Width of 100: on a single line the text runs past it instead of being cut
  // or wrapped.
  EXPECT_GT(oneText.Width(), 100);
  EXPECT_NEAR(oneText.ContentBounds().xMin, 50, 0.01);
  EXPECT_NEAR(oneText.ContentBounds().yMin, 60, 0.01);
  // The same caption with Scroll left out: MultiLine 0 alone does not keep one line, so the text
  // wraps within 100. The underline then lies below the whole wrapped block, at 60 plus the text's
  // height.
  DisplayObject wrapped = SuperLabelNew({.Caption = "Breakfast was eaten in the lounge today",
                                         .Left = 50,
                                         .Top = 60,
                                         .FontSize = 18,
                                         .Width = 100,
                                         .MultiLine = 0,
                                         .Underline = 1});
  EXPECT_LE(wrapped.Child(0).Width(), 100);
  EXPECT_NEAR(wrapped.Child(1).ContentBounds().yMin, 60 + wrapped.Child(0).Height(), 1);
}

TEST_F(Labels, LongLabelsShowAllOfTheirText) {
  DisplayObject single = MultilineLabel({.text = "Short", .x = 100, .y = 200, .width = 300});
  EXPECT_NEAR(single.ContentBounds().xMin, 100, 0.01);
  EXPECT_EQ(single.Text(), "Short");

  std::string text;
  // Builds 25 runs of 1999 equal letters and a space, 25 * 2000 = 50,000 characters. Each run has
  // its own letter, a to y, so a piece that is lost or out of order changes the joined text.
  for (int i = 0; i < 25; ++i) text += std::string(1999, 'a' + i % 26) + " ";
  DisplayObject view =
      MultilineLabel({.text = text, .x = 100, .y = 400, .width = 500, .height = 300, .withScroll = true, .pid = "7"});
  // The scroll view's content holds one text a piece, stacked, the later
  // ones on a line of their own, and together they hold the whole text.
  std::function<void(DisplayObject, std::vector<DisplayObject>&)> texts = [&](DisplayObject o, auto& out) {
    // Walks depth first in child order and skips objects without text, such as groups, so the
    // pieces arrive in the order in which they are stacked.
    if (!o.Text().empty()) out.push_back(o);
    for (int i = 0; i < o.NumChildren(); ++i) texts(o.Child(i), out);
  };
  std::vector<DisplayObject> pieces;
  texts(view, pieces);
  // One piece for each run of 2000 characters. This is an ASSERT because the loop below relies on
  // the pieces being there.
  ASSERT_EQ(pieces.size(), 25u);
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string t = pieces[i].Text();
    if (i > 0) {
      EXPECT_EQ(t[0], '\n');
      // Each piece begins where the one before it ends, so the joins show neither a gap nor an
      // overlap.
      EXPECT_NEAR(pieces[i].ContentBounds().yMin, pieces[i - 1].ContentBounds().yMax, 0.5);
    }
    EXPECT_EQ(pieces[i].Name(), "7");
    // The leading line break is added by the label and is not in the input. It has to be dropped
    // from the 24 later pieces, or the joined text could not equal the original.
    joined += i > 0 ? t.substr(1) : t;
  }
  EXPECT_EQ(joined, text);
}

TEST_F(Labels, BoxedLabelsAndBoxes) {
  // The box is child 0 and the text child 1. By default the text starts 5 inside the box's left
  // edge, at 105; alignment 2 makes it start at the box's middle, 100 + 200 / 2 = 200.
  DisplayObject boxed = CreateBoxedLabel({.text = "Mild", .x = 100, .y = 50, .width = 200});
  ASSERT_EQ(boxed.NumChildren(), 2);
  EXPECT_NEAR(boxed.Child(0).ContentBounds().xMin, 100, 0.6);
  EXPECT_NEAR(boxed.Child(1).ContentBounds().xMin, 105, 0.01);
  DisplayObject fromCentre = CreateBoxedLabel({.text = "Mild", .x = 100, .y = 50, .width = 200, .alignment = 2});
  EXPECT_NEAR(fromCentre.Child(1).ContentBounds().xMin, 200, 0.01);

  struct Case {
    const char* align;
    // For a box from 100 to 300: "L" keeps the inset of 5, "C" centres on 200, and "R" ends on the
    // right edge itself, without an inset. An unknown letter such as "X" leaves the text's own x
    // at 0.
    double expected;  // where the text's left edge lies, or its centre for "C"
  } cases[] = {{"L", 105}, {"C", 200}, {"R", 300}, {"X", 0}};
  for (const auto& c : cases) {
    DisplayObject cell = CreateBoxedLabelExtra({.text = "12", .x = 100, .y = 50, .width = 200, .alignment = c.align});
    auto b = cell.Child(1).ContentBounds();
    // Picks the edge that the letter governs, so that one expected number serves every row; for an
    // unknown letter it reads the raw x instead of a bound.
    double seen = std::string(c.align) == "L"   ? b.xMin
                  : std::string(c.align) == "C" ? (b.xMin + b.xMax) / 2
                  : std::string(c.align) == "R" ? b.xMax
                                                : cell.Child(1).X();
    EXPECT_NEAR(seen, c.expected, 0.01) << c.align;
    EXPECT_DOUBLE_EQ(cell.Child(0).Alpha(), 0.5);
  }
  // A grid cell tells its listener where it lies.
  platform::Value row, col;
  // The listener writes into row and col by reference, so they stay empty until the tap. The tap
  // at (125, 300) hits the middle of a cell that starts at 100 and is 50 wide.
  DisplayObject cell = CreateBoxedLabelExtra({.text = "3",
                                              .x = 100,
                                              .y = 300,
                                              .width = 50,
                                              .alignment = "C",
                                              .cellListener =
                                                  [&](auto&, auto& r, auto& c) {
                                                    row = r, col = c;
                                                    return true;
                                                  },
                                              .rowID = 4,
                                              .colID = 2});
  Tap(125, 300);
  EXPECT_EQ(row.Text(), "4");
  EXPECT_EQ(col.Text(), "2");

  // Plain boxes: CreateBox is centred, CreateBox2 and CreateRoundBox start at x.
  EXPECT_NEAR(CreateBox({.x = 100, .y = 100, .width = 40, .height = 20}).ContentBounds().xMin, 80, 0.6);
  DisplayObject clear = CreateBox2(
      {.x = 100, .y = 100, .width = 40, .height = 20, .color = Color::Rgb(255, 0, 0), .clear = true, .strokeWidth = 2});
  EXPECT_NEAR(clear.ContentBounds().xMin, 100 - 1.5, 0.01);  // a border of 3 units straddles the edge
  // The alpha of 0.5 must not show on the returned object, since an object's alpha would also fade
  // its outline.
  DisplayObject round = CreateRoundBox({.x = 100, .y = 100, .width = 40, .height = 20, .alpha = 0.5});
  EXPECT_NEAR(round.ContentBounds().xMin, 100, 0.01);
  EXPECT_DOUBLE_EQ(round.Alpha(), 1);  // the alpha goes on the fill only
}

}  // namespace
}  // namespace core
