#pragma once
// A day, month and year picker wheel whose day column always fits the
// chosen month and year: choosing 31 and then April leaves 30.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display.h"
#include "platform/widget_picker.h"

namespace core {

class DatePickerWheel {
 public:
  // The group holding the wheel, centred on its origin; removing it ends the
  // wheel and its checks.
  platform::DisplayObject View() const { return view_; }
  // The chosen row of each column (day, month, year).
  std::vector<platform::PickerValue> getValues() const;
  // The wheel now on show (it is made anew when the day column changes).
  platform::PickerWheel Wheel() const { return wheel_; }

  // The month checks run this every 33 ms; public for the wheel's tests.
  void Check();

 private:
  friend std::shared_ptr<DatePickerWheel> newDatePickerWheel(std::optional<int>, std::optional<int>,
                                                             std::optional<int>);
  void Build(int day, int month, int year);

  platform::DisplayObject view_;
  platform::PickerWheel wheel_;
  int thisYear_ = 0;
  std::optional<int> appliedMonth_, appliedYear_;
};

// Each part defaults to today's. The years offered are the current one and
// the 99 before it, newest first.
std::shared_ptr<DatePickerWheel> newDatePickerWheel(std::optional<int> year = std::nullopt,
                                                    std::optional<int> month = std::nullopt,
                                                    std::optional<int> day = std::nullopt);

// Days in a month of the Gregorian calendar (month 1 to 12).
int DaysInMonth(int month, int year);
bool IsLeapYear(int year);

}  // namespace core
