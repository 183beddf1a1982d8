/*
 * These tests build picker panels on a bare stage and read back which values the wheels rest on,
 * how the parts are stacked and placed, and which ids the buttons report. The readings go through
 * the panel's two handles, its group for layout and removal and its wheel for values. Panels in
 * the loops share one position, so each is removed before the next is made. The last test checks
 * how a scroll area's size and centre follow from its offsets.
 */
#include "core/toolkit/picker_panels.h"

#include <gtest/gtest.h>

#include "core/toolkit/dates.h"
#include "tests/platform/fixture.h"
#include "tests/support/minutes.h"

namespace core {
namespace {

class Pickers : public platform::StageTest {
 protected:
  // Gives one string per wheel column in column order, so index 2 of a date picker is its year.
  static std::vector<std::string> Shown(const PickerPanel& panel) {
    std::vector<std::string> values;
    for (const auto& v : panel.wheel.Values()) values.push_back(v.value);
    return values;
  }
};

TEST_F(Pickers, TheWheelsStartWhereTheirTextsSay) {
  struct Case {
    // Minutes go down to a multiple of five and never up: 23:59 rests on 23:55 rather than rolling
    // over to the next hour.
    std::string time;
    std::string shown;
  } times[] = {{"09:58", "09:55"}, {"07:07", "07:05"}, {"23:59", "23:55"}, {"14:00", "14:00"}};
  for (const auto& c : times) {
    PickerPanel panel = TimePicker({.x = 512, .y = 300}, c.time);
    EXPECT_EQ(PickerTimeText(panel.wheel), c.shown) << c.time;
    panel.group.Remove();
  }
  PickerPanel leap = DatePicker({.x = 512, .y = 300}, "29/02/2020");
  EXPECT_EQ(PickerDateText(leap.wheel), "29/02/2020");
  PickerPanel late = DatePicker({.x = 512, .y = 300}, "01/12/2070");
  EXPECT_EQ(Shown(late)[2], "2061");  // beyond the years: the last one
  PickerPanel today = DatePicker({.x = 512, .y = 300});
  EXPECT_EQ(PickerDateText(today.wheel), TodayText());
  PickerPanel now = TimePicker({.x = 512, .y = 300});
  // The minute may turn between making the picker and checking it, so the expected text is worked
  // out inside the check from the time handed in.
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast([&](const std::string& hhmm) {
    // Integer division drops the remainder: 58 / 5 * 5 is 55, and 7 gives 5, which needs its zero
    // put back to read "05".
    int minute = std::stoi(hhmm.substr(3)) / 5 * 5;
    return PickerTimeText(now.wheel) == hhmm.substr(0, 3) + (minute < 10 ? "0" : "") + std::to_string(minute);
  })) << PickerTimeText(now.wheel);
}

TEST_F(Pickers, EveryPanelIsFrameButtonsThenWheel) {
  std::vector<std::string> pressed;
  PickerListener listener = [&](const PickerPress& p) {
    // One touch passes through several phases; counting the ended one alone records each press
    // once.
    if (p.event.phase == platform::TouchPhase::Ended) pressed.push_back(p.id);
  };
  std::function<PickerPanel()> makers[] = {
      [&] { return TimePicker({.x = 200, .y = 200, .ref = "TimePick1", .listener = listener}, "10:00"); },
      [&] { return DatePicker({.x = 200, .y = 200, .ref = "Date", .listener = listener}); },
      [&] {
        return NumberPicker({.x = 200, .y = 200, .ref = "N", .listener = listener}, {"1", "2", "3"}, 2);
      },
      [&] {
        return StandardPickerWheel({.x = 200, .y = 200, .ref = "W", .listener = listener}, {{"36", "37"}});
      },
  };
  for (auto& make : makers) {
    PickerPanel panel = make();
    // Child 0 is the frame, 1 and 2 are the buttons and 3 is the wheel, so a part added or
    // reordered shows up here.
    ASSERT_EQ(panel.group.NumChildren(), 4);
    EXPECT_TRUE(panel.group.Child(3) == panel.wheel.View());
    auto frame = panel.group.Child(0).ContentBounds();
    EXPECT_EQ(frame.Width(), 360 + 1);  // and its 1-unit border
    // The frame's middle lies 25 below the given y of 200, while the wheel is centred on the given
    // point itself.
    EXPECT_NEAR((frame.yMin + frame.yMax) / 2, 225, 0.01);
    auto wheel = panel.wheel.View().ContentBounds();
    EXPECT_NEAR((wheel.xMin + wheel.xMax) / 2, 200, 0.01);
    EXPECT_NEAR((wheel.yMin + wheel.yMax) / 2, 200, 0.01);
    // The buttons sit 60 to either side of the given x and 135 below the given y; the left one is
    // OK, which fixes the order of the ids below.
    Tap(140, 335);
    Tap(260, 335);
    panel.group.Remove();
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"DPOKTimePick1", "DPCancelTimePick1", "DPOKDate", "DPCancelDate", "OKN",
                                               "CancelN", "DPOKW", "DPCancelW"}));
  // The starting choice counts from 1, so 2 picks "37"; the columns given no values still exist
  // and read as empty strings.
  PickerPanel three = StandardPickerWheel({.x = 512, .y = 300, .ref = "W"}, {{"36", "37"}}, {2});
  EXPECT_EQ(Shown(three), (std::vector<std::string>{"37", "", ""}));
  EXPECT_EQ(three.wheel.ColumnCount(), 3);
  PickerPanel numbers = NumberPicker({.x = 512, .y = 300}, {"1", "2", "3"}, 2);
  EXPECT_EQ(Shown(numbers), std::vector<std::string>{"2"});
}

TEST_F(Pickers, TheScrollAreaIsCutFromTheCanvas) {
  platform::ScrollView area = CreateScrollArea({.centreXOffset = 0,
                                                .centreYOffset = 5,
                                                .widthOffset = 100,
                                                .heightOffset = 270,
                                                .horizontalScrollDisabled = true});
  // On a 1024 by 768 canvas the size offsets are taken off, 1024 - 100 = 924 and 768 - 270 = 498,
  // and the centre offset is added to the middle, 384 + 5 = 389.
  auto b = area.View().ContentBounds();
  EXPECT_NEAR(b.Width(), 924, 0.5);
  EXPECT_NEAR(b.Height(), 498, 0.5);
  EXPECT_NEAR((b.xMin + b.xMax) / 2, 512, 0.5);
  EXPECT_NEAR((b.yMin + b.yMax) / 2, 389, 0.5);
  EXPECT_EQ(area.View().Name(), "onBottom");
  // The content starts 20 below the top edge.
  platform::DisplayObject row = platform::NewRect(0, 0, 10, 10);
  // Anchored at its top left corner, the row has its upper edge at its own y of 0, so the gap
  // measured is the content's start and not half the row's height less.
  row.SetAnchor(0, 0);
  area.Content().Insert(row);
  EXPECT_NEAR(row.ContentBounds().yMin, b.yMin + 20, 0.5);
}

}  // namespace
}  // namespace core
