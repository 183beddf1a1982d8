#pragma once
// How a weight is read and posted. A carer gives it in stone and pounds or
// in kilograms and grams, on a wheel or typed; the home always gets
// kilograms. One stone is 6.35029318 kg and one pound 0.45359237 kg, so 14
// pounds make a stone.
#include <string>

namespace recording {

enum class WeightUnit { Imperial, Metric };

inline constexpr double kKilogramsPerStone = 6.35029318, kKilogramsPerPound = 0.45359237;

// The kilograms posted for a whole part (stone or kilograms) and a second
// part (pounds or grams), each as digits. Imperial: the sum, in decimal
// with at most 14 significant digits and no trailing zeros (10 st 7 lb is
// "66.67807839"). Metric: the kilograms, "." and the grams in three digits
// (70 kg 50 g is "70.050").
std::string PostedKilograms(WeightUnit unit, const std::string& whole, const std::string& part);

// The second typed field once an entry is confirmed: "0" for what is not a
// number; pounds at most 13; grams at most 999, in three digits ("5" is
// "005").
std::string CorrectedSecondPart(WeightUnit unit, const std::string& typed);

// The whole part reads as no weight at all: 0, or nothing typed.
bool WholePartIsZero(const std::string& whole);

}  // namespace recording
