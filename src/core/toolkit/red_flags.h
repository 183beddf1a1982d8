#pragma once
// The red-flag periods that every screen offering a red flag shows, in this
// order: a record is red-flagged for that many days ("0" is none, and three
// months are sent as 90). Screens start at "0" / "No".
#include <array>

#include "core/toolkit/named_dropdowns.h"

namespace core {

struct RedFlagPeriod {
  const char* value;
  const char* text;
};

inline constexpr std::array<RedFlagPeriod, 9> kRedFlagPeriods = {{{"0", "No"},
                                                                  {"1", "Set for 1 Day"},
                                                                  {"3", "Set for 3 Days"},
                                                                  {"5", "Set for 5 Days"},
                                                                  {"7", "Set for 7 Days"},
                                                                  {"10", "Set for 10 Days"},
                                                                  {"14", "Set for 14 Days"},
                                                                  {"30", "Set for 30 Days"},
                                                                  {"90", "Set for 3 Months"}}};

// The periods as drop-down rows (value, text).
inline core::ChoiceList RedFlagChoices() {
  core::ChoiceList list;
  for (const auto& f : kRedFlagPeriods) list.push_back({f.value, f.text});
  return list;
}

}  // namespace core
