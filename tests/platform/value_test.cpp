/*
 * Pins how values read as numbers and text, how parameter tables are shared, and how hex text
 * becomes a colour.
 */
#include "platform/value.h"

#include <gtest/gtest.h>

namespace platform {

TEST(Value, NumbersReadFromTextOnlyWhenWhollyNumeric) {
  struct Case {
    Value value;
    std::optional<double> number;
  } cases[] = {
      {Value("12"), 12},
      {Value(" 7 "), 7},
      {Value("-3.5"), -3.5},
      {Value("1e3"), std::nullopt},
      {Value(""), std::nullopt},
      {Value("12abc"), std::nullopt},
      {Value(4), 4},
      {Value(), std::nullopt},
      {Value(true), std::nullopt},
      {Value("."), std::nullopt},
  };
  // Optionals are compared whole, so text that is no number must give nullopt and cannot pass as
  // 0.
  for (const auto& c : cases) EXPECT_EQ(c.value.Number(), c.number) << c.value.Text();
}

TEST(Value, TextOfNumbersHasNoTrailingFraction) {
  EXPECT_EQ(Value(3).Text(), "3");
  EXPECT_EQ(Value(2.5).Text(), "2.5");
  EXPECT_EQ(Value(-1).Text(), "-1");
  EXPECT_EQ(Value().Text(), "");
}

TEST(Value, ParameterTablesAreSharedNotCopied) {
  Params p = MakeParams({{"ClientID", 7}});
  Value v(p);
  // Written through v and read back through p, which shows that both hold the same table.
  v.AsTable()->insert_or_assign("Source", Value("Home"));
  EXPECT_EQ(Field(p, "Source").Text(), "Home");
  EXPECT_TRUE(Field(nullptr, "x").IsEmpty());
}

}  // namespace platform

#include "platform/color.h"

namespace platform {

TEST(Color, HexTextsReadWithAlphaFirstWhenEightDigits) {
  EXPECT_EQ(Color::FromHex("#0365A2"), Color::Rgb(3, 101, 162));
  // The leading 80 is the alpha, 8 * 16 = 128; the hash may be left out and the digits may be
  // lower case.
  EXPECT_EQ(Color::FromHex("800365a2"), Color::Rgb(3, 101, 162, 128));
  EXPECT_FALSE(Color::FromHex("12345"));
  EXPECT_FALSE(Color::FromHex("zz0000"));
}

}  // namespace platform
