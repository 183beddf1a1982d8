#pragma once
// A value chosen on a wheel of up to three columns (whole degrees and
// tenths, a pulse...), over a dimming cover. Every opening starts at the
// rows given, not at the value picked before. "OK" and "Cancel" act as the
// touch begins: "OK" hands over what each column shows and closes, or,
// when the wheel gives nothing, says "Values Not Selected" and stays open;
// "Cancel" closes and changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace recording {

struct ValuePickerOptions {
  // A column not used is empty; it shows a single blank row.
  std::vector<std::vector<std::string>> columns;
  std::vector<int> starts;  // rows from 1; a missing one is the first
  // The value of each column, in order ("" for an empty column).
  std::function<void(const std::vector<std::string>& values)> onPicked;
};

class ValuePicker {
 public:
  ValuePicker() = default;
  ValuePicker(const ValuePicker&) = delete;
  ValuePicker& operator=(const ValuePicker&) = delete;
  ~ValuePicker() { Close(); }

  // Opens over `parent`, closing any picker this one had open.
  void Open(platform::DisplayObject parent, ValuePickerOptions options);
  void Close();
  bool IsOpen() const { return group_.Exists(); }

 private:
  platform::DisplayObject group_;
};

// The numbers from `from` to `to` as texts, a wheel column.
std::vector<std::string> NumberColumn(int from, int to);

}  // namespace recording
