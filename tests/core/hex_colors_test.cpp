/*
 * Checks the conversion of hex texts and 0 to 255 components into colours. Arrays hold fractions
 * from 0 to 1 with the alpha last, and may have three or four entries; a finished colour has an
 * alpha in any case. Text of an unusable length gives an empty array or no colour, plus a console
 * line.
 */
#include "core/toolkit/hex_colors.h"

#include <gtest/gtest.h>

#include "core/toolkit/kit_style.h"
#include "tests/core/kit_fixture.h"

namespace core {
namespace {

TEST(Color, HexTextsBecomeFractions) {
  struct Case {
    std::optional<std::string_view> text;
    ColorArray want;
  };
  const Case cases[] = {
      {"#19BAB2", {25 / 255.0, 186 / 255.0, 178 / 255.0}},
      {"19bab2", {25 / 255.0, 186 / 255.0, 178 / 255.0}},
      {"#03#2A44", {3 / 255.0, 42 / 255.0, 68 / 255.0}},
      // Eight digits put the alpha first.
      {"708F90A6", {0x8F / 255.0, 0x90 / 255.0, 0xA6 / 255.0, 112 / 255.0}},
      {"82DBF4F3", {0xDB / 255.0, 0xF4 / 255.0, 0xF3 / 255.0, 130 / 255.0}},
      {std::nullopt, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.value_or("(none)")));
    ColorArray got = hexToColorArray(c.text);
    // The length matters as well: six digits give three entries, eight give four.
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-9);
  }
  // The leading 70 is 112 in decimal and moves to the end as alpha; 8F, 90 and A6 are the colour.
  EXPECT_EQ(hexToColor("708F90A6"), platform::Color::Rgb(0x8F, 0x90, 0xA6, 112));
  EXPECT_EQ(hexToColor("#19BAB2")->a, 1.f);
}

TEST(Color, OtherLengthsAreNoColourAndSaySo) {
  std::string console = ConsoleOf([] {
    EXPECT_TRUE(hexToColorArray("12345").empty());
    EXPECT_EQ(hexToColor("12345"), std::nullopt);
  });
  EXPECT_NE(console.find("Error parsing 12345 as color "), std::string::npos);
}

TEST(Color, ComponentsFrom0To255) {
  EXPECT_EQ(makeRGB(18, 55, 79), platform::Color::Rgb(18, 55, 79));
  EXPECT_EQ(makeRGB(18, 55, 79).a, 1.f);
  ColorArray a = makeRGBArray(255, 0, 51);
  ASSERT_EQ(a.size(), 3u);
  // 51 / 255 is 0.2.
  EXPECT_DOUBLE_EQ(a[2], 0.2);
  // A single component is enough to make a colour.
  EXPECT_EQ(ColorFromArray({1}), platform::colors::kWhite);
}

TEST(Color, TheStyleColours) {
  EXPECT_EQ(style().textColorDark, platform::Color::Rgb(0x12, 0x37, 0x4F));
  EXPECT_EQ(style().textColorLightGray, platform::Color::Rgb(0x8F, 0x90, 0xA6));
  EXPECT_EQ(style().twTeal, platform::Color::Rgb(0x19, 0xBA, 0xB2));
  EXPECT_EQ(style().twBlue, platform::Color::Rgb(0x09, 0x66, 0xA4));
}

}  // namespace
}  // namespace core
