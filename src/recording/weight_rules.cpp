#include "recording/weight_rules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/toolkit/replies.h"

namespace recording {
namespace {

constexpr int kSignificantDigits = 14;

bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Digits without their leading zeros ("007" is "7", "" and "000" are "0").
std::string Plain(const std::string& digits) {
  if (!AllDigits(digits)) return "0";
  size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// A number in fixed notation with at most 14 significant digits and no
// trailing zeros; never in exponent form, whatever its size.
std::string Decimal(double value) {
  int before = value >= 1 ? static_cast<int>(std::floor(std::log10(value))) + 1 : 1;
  char text[400];
  if (before > kSignificantDigits) {
    // The leading 14 digits, then zeros up to the point.
    std::snprintf(text, sizeof text, "%.*e", kSignificantDigits - 1, value);
    std::string mantissa = text;
    int exponent = core::ReadNumber<int>(mantissa.substr(mantissa.find('e') + 1)).value_or(0);
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2, kSignificantDigits - 1);
    return digits + std::string(static_cast<size_t>(exponent + 1 - kSignificantDigits), '0');
  }
  int decimals = kSignificantDigits - before;
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return out;
}

}  // namespace

std::string PostedKilograms(WeightUnit unit, const std::string& whole, const std::string& part) {
  if (unit == WeightUnit::Metric) {
    std::string grams = Plain(part);
    while (grams.size() < 3) grams.insert(0, "0");
    return Plain(whole) + "." + grams;
  }
  double stone = std::strtod(Plain(whole).c_str(), nullptr), pounds = std::strtod(Plain(part).c_str(), nullptr);
  return Decimal(stone * kKilogramsPerStone + pounds * kKilogramsPerPound);
}

std::string CorrectedSecondPart(WeightUnit unit, const std::string& typed) {
  if (!AllDigits(typed)) return "0";
  // Long runs of digits are compared by length first, so that no number
  // overflows.
  std::string value = Plain(typed);
  auto above = [&value](const std::string& limit) {
    return value.size() != limit.size() ? value.size() > limit.size() : value > limit;
  };
  if (unit == WeightUnit::Imperial) return above("13") ? "13" : typed;
  if (above("999")) return "999";
  std::string grams = typed;
  while (grams.size() < 3) grams.insert(0, "0");
  return grams;
}

bool WholePartIsZero(const std::string& whole) { return Plain(whole) == "0"; }

}  // namespace recording
