/*
 * Checks the plain text and number helpers: cleaning of reply values, cutting of long texts,
 * number formatting and splitting of UTF-8. Most tests run tables of input and expected result
 * through one function. The cutting test goes from GetNextFullStop, which picks one cut, to
 * TextPieces, whose pieces must join up to the whole text again.
 */
#include "core/toolkit/text_helpers.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(TextHelpers, ValuesFromRepliesAreCleaned) {
  EXPECT_EQ(NiltoZero(Value("abc")), 0);
  EXPECT_EQ(NiltoZero(Value("12.5")), 12.5);
  EXPECT_EQ(NiltoZero(Value()), 0);
  EXPECT_TRUE(NiltoString(Value()) == Value(""));
  EXPECT_TRUE(NiltoString(Value(0)).IsNumber());  // not turned into a text

  struct Case {
    Value value;
    bool trueFalse;
    int oneZero;
  } cases[] = {
      {Value("1"), true, 0},  {Value(1), true, 0}, {Value(true), false, 1},
      {Value("0"), false, 0}, {Value(), false, 0}, {Value("1.0"), true, 0},
  };
  // The two functions read a value differently: 1, "1" and "1.0" are true for GetTrueFalse but 0
  // for GetOneZero, while a boolean true is false for the first and 1 for the second.
  for (const auto& c : cases) {
    EXPECT_EQ(GetTrueFalse(c.value), c.trueFalse) << c.value.Text();
    EXPECT_EQ(GetOneZero(c.value), c.oneZero) << c.value.Text();
  }
  EXPECT_EQ(ltrim(" \t\r\n\v\fSam  "), "Sam  ");
  EXPECT_EQ(ltrim(" \n "), "");
  EXPECT_EQ(LookupTranslation("Save Changes", "fr"), "Save Changes");
}

std::string WithStops(size_t length, std::vector<size_t> stops) {
  std::string text(length, 'a');
  for (size_t p : stops) text[p - 1] = '.';  // positions count from 1
  return text;
}

TEST(TextHelpers, LongTextsAreCutNearFullStops) {
  // The stop at 100 is too early, and of the two later ones the nearer wins. A stop at 2400 is
  // still taken, one at 2500 is too far off and the cut falls at 2000. That fallback can lie
  // beyond the end, as it does for 1500 bytes.
  EXPECT_EQ(GetNextFullStop(WithStops(3000, {100, 2150, 2200}), 0), 2150u);
  EXPECT_EQ(GetNextFullStop(WithStops(3000, {2500}), 0), 2000u);
  EXPECT_EQ(GetNextFullStop(WithStops(3000, {2400}), 0), 2400u);
  EXPECT_EQ(GetNextFullStop(WithStops(1500, {}), 0), 2000u);
  EXPECT_EQ(GetNextFullStop(WithStops(6000, {4300}), 2101), 4300u);

  // Full stops on every hundredth byte: pieces end on bytes 2100 and 4200.
  std::vector<size_t> every;
  for (size_t p = 100; p <= 5000; p += 100) every.push_back(p);
  std::string text = WithStops(5000, every);
  // The stop on byte 2000 itself is passed over for the one on 2100. The second piece runs from
  // 2101 to 4200 and the last holds the remaining 800.
  auto pieces = TextPieces(text);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].size(), 2100u);
  EXPECT_EQ(pieces[1].size(), 2100u);
  EXPECT_EQ(pieces[0] + pieces[1] + pieces[2], text);

  // No full stops: 2000 bytes, then 2001 a piece, and nothing is lost
  // however many pieces that takes.
  std::string plain(50000, 'x');
  pieces = TextPieces(plain);
  // 2000 + 23 * 2001 = 48023, which leaves 1977 bytes for the 25th piece.
  ASSERT_EQ(pieces.size(), 25u);
  EXPECT_EQ(pieces[0].size(), 2000u);
  EXPECT_EQ(pieces[1].size(), 2001u);
  size_t total = 0;
  for (const auto& p : pieces) total += p.size();
  EXPECT_EQ(total, plain.size());
  EXPECT_TRUE(TextPieces("").empty());
}

TEST(TextHelpers, NumbersAreRoundedAndFormatted) {
  EXPECT_EQ(round(2.5), 3);
  // Halves go up towards the larger number, so -2.5 gives -2 and not -3; format_num below follows
  // the same rule.
  EXPECT_EQ(round(-2.5), -2);
  EXPECT_DOUBLE_EQ(round(1.005 * 1000, 0), 1005);
  EXPECT_DOUBLE_EQ(round(2.345, 1), 2.3);

  struct Comma {
    Value amount;
    std::string text;
  } commas[] = {{Value(1234567), "1,234,567"}, {Value(1234.5), "1,234.5"}, {Value(-1234), "-1,234"},
                {Value(999), "999"},           {Value(1000), "1,000"},     {Value("1234567.25"), "1,234,567.25"}};
  for (const auto& c : commas) EXPECT_EQ(comma_value(c.amount), c.text) << c.amount.Text();

  struct Format {
    double amount;
    NumberFormat format;
    std::string text;
  } formats[] = {
      {1234.567, {}, "1,234.57"},
      {-1234.567, {}, "-1,234.57"},
      {-1234.567, {.negPrefix = "()"}, "(1,234.57)"},
      {1.999, {}, "2.00"},
      {0.05, {}, "0.05"},
      {0.5, {}, "0.50"},
      {2.5, {.decimal = 0}, "3"},
      {-2.5, {.decimal = 0}, "-2"},
      {45.2, {.prefix = "£"}, "£45.20"},
      {0, {}, "0.00"},
      {1000000, {.decimal = 0}, "1,000,000"},
      {-5, {.decimal = 2, .prefix = "", .negPrefix = "()"}, "(5.00)"},
  };
  for (const auto& f : formats) EXPECT_EQ(format_num(f.amount, f.format), f.text) << f.amount;
}

TEST(TextHelpers, Utf8IsReadAsCharacters) {
  auto chars = Utf8Characters("a£\xE2\x82\xAC\x80z");  // a, pound, euro, a stray byte, z
  // The stray byte is skipped without taking the z after it along.
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[1], "£");
  EXPECT_EQ(chars[2], "\xE2\x82\xAC");
  EXPECT_EQ(chars[3], "z");
}

}  // namespace
}  // namespace core
