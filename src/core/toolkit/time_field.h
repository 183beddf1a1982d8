#pragma once
// A record's time of day, HH:MM on the 24-hour clock, shown in a box. It
// starts at the time now, to the minute. A tap opens the time picker over a
// dimming cover, its wheels set to the time now with the minutes taken down
// to a multiple of five; "OK" writes the wheels' time into the box (so a
// picked time is always in fives), or says "Time Not Selected" when they
// give none, and closes; "Cancel" closes.
//
// The time of a check is a variant: it is in fives from the start, the
// wheels open on the box's time, and the picker has "OK" alone, staying open
// after "Time Not Selected".
#include <functional>
#include <string>

#include "platform/display.h"

namespace core {

struct TimeFieldOptions {
  double left = 0, y = 0;  // the box's left edge and centre height
  double width = 110;
  // Drawn to the left of the box.
  std::string caption = "Time:";
  // Shows the time with two blanks on either side.
  bool padded = false;
  // The time of a check (above).
  bool check = false;
  // No dimming cover: a second tap on the box closes the picker unchanged.
  bool toggles = false;
  // The box opens the picker as the touch ends rather than as it begins.
  bool opensOnRelease = false;
  // The screen's own guards: whether a tap may open the picker, and whether
  // its buttons may act. Without them only a running request stops them.
  std::function<bool()> mayOpen, mayAnswer;
  // Where the picker is drawn, when the box lies in a scrolling area: the
  // picker stands at the middle of the screen, not of what scrolls.
  platform::DisplayObject pickerParent;
};

class TimeField {
 public:
  TimeField() = default;
  TimeField(const TimeField&) = delete;
  TimeField& operator=(const TimeField&) = delete;
  ~TimeField() { ClosePicker(); }

  // Draws the caption and the box into `parent`.
  void Make(platform::DisplayObject parent, TimeFieldOptions options);
  // HH:MM.
  const std::string& Text() const { return time_; }
  void SetText(const std::string& hhmm);
  void ClosePicker();
  bool PickerOpen() const { return picker_.Exists(); }

 private:
  void OpenPicker();

  TimeFieldOptions options_;
  std::string time_;
  platform::DisplayObject parent_, label_, picker_;
};

// The time now as HH:MM.
std::string TimeNow();
// HH:MM with the minutes taken down to a multiple of five.
std::string DownToFive(const std::string& hhmm);

}  // namespace core
