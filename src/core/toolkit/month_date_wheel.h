#pragma once
// The date wheel of the rota, absence, holiday and menu forms: the days 1 to
// 31, the month names "January" to "December" and a run of years round this
// one, in a white panel outlined in red with its "OK" beneath. It opens on
// the field's date, and its years always hold both the current year and the
// field's, so that neither today nor the date already entered is out of
// reach. "OK" hands on the date as dd/mm/yyyy, and refuses a day that the
// month does not have (31 February) with an alert, the wheel staying open to
// be put right, unless the form judges the date itself. A form may lay a dimmed backdrop behind it: a touch there
// closes the wheel, and the backdrop goes with the wheel whichever way the
// wheel goes, so no dimming is left behind to swallow the next touch.
// The same panel holds a single column of values too (a quantity: "No
// Limit", 1, 2 ...), whose "OK" hands on the position chosen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/day_stepper.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_picker.h"

namespace core {

struct MonthDateWheelOptions {
  // Whose the answer is (a screen's guard()): once it has gone, "OK" only
  // closes the wheel.
  platform::Guard owner;
  // The group the wheel (and its backdrop) goes into; its origin is the
  // canvas's top left.
  platform::DisplayObject parent;
  double x = 512, y = 330;  // the wheel's centre
  // The field's date, dd/mm/yyyy; today when it reads as no date.
  std::string date;
  bool backdrop = false;
  // Whether "OK" may act now (no request out, say); by default it may.
  std::function<bool()> mayChoose;
  std::function<void(const std::string& ddmmyyyy)> chosen;
  // For a form that judges its dates itself, when it is sent: "OK" hands on
  // any day the wheel stands on (31/04 too), with no alert of its own.
  bool anyDay = false;
  std::string invalidTitle = "Date Invalid";
  std::string invalidText = "The date you have selected is not a valid date.";
};

class MonthDateWheel {
 public:
  bool IsOpen() const { return group_.Exists(); }
  // Takes the wheel and its backdrop away; harmless when closed already.
  void Close();
  platform::PickerWheel Wheel() const { return wheel_; }
  platform::DisplayObject View() const { return group_; }
  // The date the wheel stands on; nothing when the month lacks the day.
  std::optional<CivilDate> Standing() const;
  // The same as dd/mm/yyyy, also for a day the month lacks; "" when the
  // wheel is closed.
  std::string StandingText() const;
  // What "OK" does: hands on the date and closes, or refuses it.
  void Choose();

 private:
  friend std::shared_ptr<MonthDateWheel> OpenMonthDateWheel(const MonthDateWheelOptions&);
  MonthDateWheelOptions options_;
  platform::DisplayObject group_, backdrop_;
  platform::PickerWheel wheel_;
  std::vector<int> years_;
};

std::shared_ptr<MonthDateWheel> OpenMonthDateWheel(const MonthDateWheelOptions& options);

struct ValueWheelOptions {
  platform::Guard owner;
  platform::DisplayObject parent;
  double x = 512, y = 330;
  std::vector<std::string> values;
  int start = 1;                             // the row it opens on, from 1
  std::function<void(size_t index)> chosen;  // from 0
};

class ValueWheel {
 public:
  bool IsOpen() const { return group_.Exists(); }
  void Close();
  platform::PickerWheel Wheel() const { return wheel_; }
  platform::DisplayObject View() const { return group_; }
  void Choose();

 private:
  friend std::shared_ptr<ValueWheel> OpenValueWheel(const ValueWheelOptions&);
  ValueWheelOptions options_;
  platform::DisplayObject group_;
  platform::PickerWheel wheel_;
};

std::shared_ptr<ValueWheel> OpenValueWheel(const ValueWheelOptions& options);

// The years the wheel offers, oldest first: five either side of this year,
// stretched as far as the field's year when it lies further off.
std::vector<int> MonthWheelYears(int thisYear, int fieldYear);
// "January" to "December".
const std::vector<std::string>& MonthNames();

}  // namespace core
