/*
 * Keeps eight tick flags consistent as one of them changes, and works out from the flags alone
 * which panels to show.
 */
#include "scores/purpose_t_screening.h"

namespace scores {

const std::array<ScreeningItem, 8> ScreeningItems = {{
    {"s1_1", "Walks independently with or without walking aids"},
    {"s1_2", "Needs the help of another person to walk"},
    {"s1_3", "Spends all or the majority of time in bed or chair"},
    {"s1_4", "Remains in the same position for long periods"},
    {"s1_5", "Normal skin"},
    {"s1_6", "Current PU category 1 or above?"},
    {"s1_7", "Reported history of previous PU?"},
    {"s1_8", "Vulnerable skin e.g. blanchable redness that persists, dryness, paper thin, moist"},
}};

void SetScreeningTick(ScreeningTicks& t, int item, bool on) {
  if (item < 1 || item > 8) return;
  t.on[item - 1] = on;
  // Turning an item off has a side effect only for item 1, whose skin panel goes with it.
  if (!on) {
    if (item == 1)
      for (int i = 4; i < 8; ++i) t.on[i] = false;
    return;
  }
  if (item == 1) {
    // Items 5 to 8 are cleared here as well, so the skin panel opens blank.
    for (int i = 1; i < 8; ++i) t.on[i] = false;
  } else if (item <= 4) {
    t.on[0] = false;
    for (int i = 4; i < 8; ++i) t.on[i] = false;
  } else if (item == 5) {
    for (int i = 5; i < 8; ++i) t.on[i] = false;
  }
}

bool SkinPanelWanted(const ScreeningTicks& t) { return t.on[0]; }

// Each flag is compared with the one wanted pattern, so a third tick, such as item 7, gives false.
bool OutcomeWanted(const ScreeningTicks& t) {
  for (int i = 0; i < 8; ++i)
    if (t.on[i] != (i == 0 || i == 4)) return false;
  return true;
}

}  // namespace scores
