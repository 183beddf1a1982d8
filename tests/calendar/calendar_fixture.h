#pragma once
// What the calendar tests share: a carer with care rights, the month shown
// now, and the entry form's fields and wheels reached as a finger does.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calendar/month_rows.h"
#include "core/toolkit/dates.h"
#include "platform/widget_picker.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace calendar {

class CalendarTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    core::State().StaffIndex = 101;
    core::State().StaffName = "Amy Holt";
    core::State().BasicCareFlag = 1;
  }

  // The entry form's fields, by their labels, and the wheels' columns: the
  // date's day, month and year, the time's hour and minute either side of
  // its colon.
  static constexpr const char *kDate = "Event Date:", *kAllDay = "All Day Event:", *kStart = "Start Time:",
                              *kEnd = "End Time:";
  static constexpr int kDay = 1, kMonth = 2, kYear = 3, kHour = 1, kMinute = 3;

  // Turns a column of the open wheel by whole rows, tapping the rows beside
  // the band as a finger does: where the wheel's own rows stand is the point.
  static void Turn(int column, int rows) {
    std::vector<platform::PickerWheel> wheels = platform::PickerWheels();
    auto open = std::find_if(wheels.rbegin(), wheels.rend(), [](const platform::PickerWheel& w) { return w.Exists(); });
    ASSERT_NE(open, wheels.rend()) << "no wheel open";
    const platform::PickerPlace place = open->Place();
    ASSERT_LE(static_cast<size_t>(column), place.columns.size());
    const platform::Bounds& strip = place.columns[column - 1];
    while (rows != 0) {
      int step = rows > 0 ? std::min(rows, 2) : std::max(rows, -2);
      Drive().TapAt((strip.xMin + strip.xMax) / 2, place.bandY + step * place.rowHeight);
      Drive().Wait(400);
      rows -= step;
    }
  }

  // The text shown in the field of a label.
  static std::string FieldText(const std::string& label) {
    std::optional<driver::Seen> box = driver::FieldOf(Drive(), label);
    if (!box) return "no field labelled " + label;
    for (const auto& t : Drive().Texts()) {
      if (t.covered) continue;  // the month beneath the form
      double x = t.x + t.w / 2, y = t.y + t.h / 2;
      if (x >= box->x && x <= box->x + box->w && y >= box->y && y <= box->y + box->h) return t.text;
    }
    return "";
  }

  static void OpenNewEntry() {
    OpenFresh("calendar");
    ASSERT_TRUE(Drive().Tap("New Entry"));
    ASSERT_EQ(Drive().OverlayName(), "calendarEntry");
  }
  static void ChooseType(const std::string& name) {
    ASSERT_TRUE(driver::TapField(Drive(), "Event Type:"));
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
