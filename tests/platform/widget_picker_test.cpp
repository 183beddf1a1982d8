#include "platform/widgets.h"
#include "tests/platform/fixture.h"

namespace platform {
namespace {

using PickerWidgets = StageTest;

std::vector<std::string> Numbers(int from, int to, int step = 1) {
  std::vector<std::string> out;
  for (int i = from; i <= to; i += step) out.push_back((i < 10 ? "0" : "") + std::to_string(i));
  return out;
}

TEST_F(PickerWidgets, AWheelSnapsToARowAndReportsIt) {
  // Rows of 38 units, five on show: the band spans y 76 to 114.
  PickerWheel wheel({.columns = {{.labels = Numbers(0, 23)},
                                 {.labels = {":"}, .width = 30},
                                 {.labels = Numbers(0, 55, 5), .startIndex = 3}},
                     .fontSize = 22});
  auto values = wheel.Values();
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0].value, "00");
  EXPECT_EQ(values[1].value, ":");
  EXPECT_EQ(values[2].index, 3);
  EXPECT_EQ(values[2].value, "10");

  // A slow drag of 3.4 rows, held still before lifting, rests on the third row down.
  DispatchTouch(TouchPhase::Began, 1, 50, 95);
  for (int i = 1; i <= 6; ++i) {
    AdvanceClock(30);
    DispatchTouch(TouchPhase::Moved, 1, 50, 95 - 129.0 * i / 6);
  }
  AdvanceClock(300);
  DispatchTouch(TouchPhase::Ended, 1, 50, 95 - 129);
  AdvanceClock(1000);
  EXPECT_EQ(wheel.Values()[0].index, 4);
  EXPECT_EQ(wheel.Values()[0].value, "03");
  EXPECT_EQ(wheel.Values()[2].value, "10");

  // A fling spins on and still comes to rest on a row of the column.
  DispatchTouch(TouchPhase::Began, 1, 50, 180);
  for (int i = 1; i <= 3; ++i) {
    AdvanceClock(16);
    DispatchTouch(TouchPhase::Moved, 1, 50, 180 - 50.0 * i);
  }
  DispatchTouch(TouchPhase::Ended, 1, 50, 30);
  double movingIndex = wheel.Values()[0].index;
  AdvanceClock(3000);
  int rested = wheel.Values()[0].index;
  EXPECT_GT(rested, movingIndex);
  AdvanceClock(1000);
  EXPECT_EQ(wheel.Values()[0].index, rested);

  // A tap one row below the band turns that row to it.
  wheel.SelectValue(2, 5);
  Tap(150, 95 + 38);
  AdvanceClock(500);
  EXPECT_EQ(wheel.Values()[2].value, "25");

  wheel.SelectValue(2, 99);
  EXPECT_EQ(wheel.Values()[2].value, "55");
  wheel.SelectValue(0, 0);
  EXPECT_EQ(wheel.Values()[0].value, "00");
}

}  // namespace
}  // namespace platform
