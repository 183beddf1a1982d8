#pragma once
// The first step of the pressure ulcer risk screening: four mobility ticks,
// then four skin ticks, and which panels the ticks call for. Rules only;
// nothing here draws.
#include <array>

namespace scores {

struct ScreeningItem {
  const char* id;  // "s1_" and the item number
  const char* text;
};
// Items 1 to 4 are the mobility panel's, 5 to 8 the skin panel's.
extern const std::array<ScreeningItem, 8> ScreeningItems;

struct ScreeningTicks {
  std::array<bool, 8> on{};  // item n at on[n - 1]
};

// The user set item `item` (1 to 8) to `on`. Item 1 ("walks independently")
// turns items 2 to 4 off and the other way round; item 5 ("normal skin")
// turns items 6 to 8 off. The skin ticks go off with their panel.
void SetScreeningTick(ScreeningTicks& ticks, int item, bool on);
// The skin panel is shown while item 1 is on.
bool SkinPanelWanted(const ScreeningTicks& ticks);
// "No pressure ulcer, not currently at risk" holds only while items 1 and 5
// are on and nothing else is.
bool OutcomeWanted(const ScreeningTicks& ticks);

}  // namespace scores
