// The allocation builder's rules: slots fill lowest first, a selection
// numbers its staff by position, links are one a pair, and a group's
// colour reads blue-green-red with its text chosen by brightness.
#include <gtest/gtest.h>

#include "rota/allocation_rules.h"

namespace rota {
namespace {

TEST(AllocationRules, SlotsFillLowestFirstSoTheTextIsInSlotOrder) {
  WorkingSlots slots;
  for (int tile : {3, 1, 7}) ASSERT_TRUE(slots.Take(tile));
  EXPECT_EQ(slots.SelectedText(), "3,1,7,");
  slots.Free(1);
  ASSERT_TRUE(slots.Take(5));
  EXPECT_EQ(slots.SelectedText(), "3,5,7,");
  for (int tile : {2, 4, 6, 8, 9, 10, 1}) ASSERT_TRUE(slots.Take(tile));
  EXPECT_FALSE(slots.Take(11)) << "ten slots";
  EXPECT_EQ(slots.SelectedText(), "3,5,7,2,4,6,8,9,10,1,");
  EXPECT_EQ(StaffOfSelection("3,1,7,"), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(StaffOfSelection("").empty());
}

TEST(AllocationRules, ALinkIsKeptOnceAndCounted) {
  AllocationLinks links;
  EXPECT_TRUE(links.Add("7", 1));
  EXPECT_FALSE(links.Add("7", 1));
  EXPECT_TRUE(links.Add("7", 2));
  EXPECT_TRUE(links.Add("12", 2));
  EXPECT_EQ(links.CountOfResident("7"), 2);
  EXPECT_EQ(links.CountOfStaff(2), 2);
  EXPECT_EQ(links.ResidentsOf(2), (std::vector<std::string>{"7", "12"}));
  EXPECT_FALSE(links.Remove("12", 1));
  EXPECT_TRUE(links.Remove("7", 1));
  EXPECT_EQ(links.StaffOf("7"), (std::vector<int>{2}));
}

TEST(AllocationRules, GroupColoursReadBlueGreenRedAndChooseTheirText) {
  struct Case {
    std::string colour;
    int red, green, blue;
    bool white;
  } cases[] = {
      {"255", 255, 0, 0, true},          // brightness about 125.2
      {"2336501", 245, 166, 35, false},  // the built-in "All" row
      {"1363701", 245, 206, 20, false},
      {"11876626", 18, 57, 181, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    auto rgb = DecodeGroupColour(c.colour);
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->red, c.red);
    EXPECT_EQ(rgb->green, c.green);
    EXPECT_EQ(rgb->blue, c.blue);
    EXPECT_EQ(WantsWhiteText(*rgb), c.white);
  }
  EXPECT_NEAR(PerceivedBrightness({255, 0, 0}), 125.2, 0.05);
  // Grey 130 is exactly 130 bright: white text.
  EXPECT_NEAR(PerceivedBrightness({130, 130, 130}), 130, 1e-9);
  EXPECT_TRUE(WantsWhiteText({130, 130, 130}));
  EXPECT_FALSE(DecodeGroupColour("").has_value());
  EXPECT_FALSE(DecodeGroupColour("teal").has_value());
  EXPECT_EQ(NameBetweenDashes("1 - Edith Carr - Rowan Wing"), " Edith Carr ");
  EXPECT_EQ(NameBetweenDashes("Edith Carr"), "");
}

}  // namespace
}  // namespace rota
