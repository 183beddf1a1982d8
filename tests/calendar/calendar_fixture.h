#pragma once
// What the calendar tests share: a carer with care rights, the month shown
// now, and the entry form's fields and wheels reached as a finger does.
#include <algorithm>
#include <string>

#include "calendar/month_rows.h"
#include "core/toolkit/dates.h"
#include "tests/launcher/fixture.h"

namespace calendar {

class CalendarTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    core::State().StaffIndex = 101;
    core::State().StaffName = "Amy Holt";
    core::State().BasicCareFlag = 1;
  }

  // Where the entry form's fields and wheels lie.
  static constexpr double kDateX = 430, kDateY = 426, kAllDayX = 360, kAllDayY = 484, kStartY = 542, kEndY = 598;
  static constexpr double kWheelY = 470, kWheelRow = 36;
  static constexpr double kDayX = 600, kMonthX = 711, kYearX = 808, kHourX = 665, kMinuteX = 775;

  // Turns a wheel's column by whole rows, tapping the rows beside the band.
  static void Turn(double x, int rows) {
    while (rows != 0) {
      int step = rows > 0 ? std::min(rows, 2) : std::max(rows, -2);
      Drive().TapAt(x, kWheelY + step * kWheelRow);
      Drive().Wait(400);
      rows -= step;
    }
  }

  // The text shown in a field of the form, by the field's height.
  static std::string FieldText(double y) {
    for (const auto& t : Drive().Texts())
      if (t.x >= 340 && t.x < 540 && t.y < y && t.y + t.h > y) return t.text;
    return "";
  }

  static void OpenNewEntry() {
    OpenFresh("calendar");
    ASSERT_TRUE(Drive().Tap("New Entry"));
    ASSERT_EQ(Drive().OverlayName(), "calendarEntry");
  }
  static void ChooseType(const std::string& name) {
    Drive().TapAt(610, 160);
    ASSERT_TRUE(Drive().Tap(name));
  }
  static void Describe(const std::string& text) {
    ASSERT_TRUE(Drive().Tap("EditButtonSmall.png"));
    Drive().Type(text);
    ASSERT_TRUE(Drive().Tap("OK"));
  }

  static std::string Today() { return core::TodayText(); }
  static CalendarMonth Now() { return CalendarMonth::Current(); }
};

}  // namespace calendar
