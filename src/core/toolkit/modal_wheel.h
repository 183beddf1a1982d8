#pragma once
// Wheel pickers over a dimmed screen: several columns of labels with Cancel
// and Continue, and the time picker of hours and five-minute steps.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/lifetime.h"
#include "platform/widget_picker.h"

namespace core {

struct WheelList {
  std::vector<std::string> labels;
  // The row to start on; the first row when it is not among the labels.
  std::string startLabel;
};

using WheelValues = std::vector<platform::PickerValue>;

// Each picker's listener belongs to `owner` (a screen's guard(), a
// control's view): once it has gone, Continue only closes the picker.
struct MultiListPickerOptions {
  platform::Guard owner;
  std::string title;             // a line above the wheel
  std::vector<WheelList> lists;  // one a column, left to right
  double fontSize = 32;
  // On Continue: each column's selected row, in column order.
  std::function<void(const WheelValues&)> selectionListener;
};

void ShowMultiListPicker(const MultiListPickerOptions& options);

struct TimePickerOptions {
  platform::Guard owner;
  // "HH:MM" on the 24-hour clock; now when absent.
  std::optional<std::string> time;
  // The hour is the first value, the minute the third.
  std::function<void(const WheelValues&)> selectionListener;
  std::optional<std::string> title;  // "SELECT TIME"
  double fontSize = 32;
};

void ShowModalTimePicker(const TimePickerOptions& options = {});

// The largest multiple of `mult` not above `num`.
double FloorToMultiple(double num, double mult);

}  // namespace core
