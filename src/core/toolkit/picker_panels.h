#pragma once
// The toolkit's picker panels (time, date, one list of values, three free
// columns) and the full-screen scroll area. Every panel stands on one
// shared wheel, NewWheel, which the kit's pickers use too.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/widget_picker.h"
#include "platform/widget_scroll.h"

namespace core {

struct WheelColumn {
  std::vector<std::string> labels;
  int start = 1;     // the row shown first, from 1
  double width = 0;  // 0: the platform's column width
  platform::Align align = platform::Align::Center;
};

struct WheelOptions {
  double x = 0, y = 0;  // the wheel's centre
  std::vector<WheelColumn> columns;
  std::string font = "Arial";
  double fontSize = 22;
  double rowHeight = 0;  // 0: the size plus 16
  std::optional<platform::Color> rowColor, selectedRowColor;
};

// A picker wheel centred at (x, y), as wide as its columns.
platform::PickerWheel NewWheel(const WheelOptions& options);

// The time columns shared by every time picker: hours "00" to "23", a ":"
// column, and minutes in steps of five. The wheel starts on the hour of an
// HH:MM text and on the step at or below its minute; an empty text stands
// for the time now.
std::vector<WheelColumn> TimeWheelColumns(const std::string& hhmm, double hourWidth, double colonWidth,
                                          double minuteWidth);

// What a panel's listener hears: every phase of a press on its OK or Cancel
// button, and that button's id. The panel does nothing of its own.
struct PickerPress {
  platform::TouchEvent event;
  std::string id;
};
using PickerListener = std::function<void(const PickerPress&)>;

struct PickerPlace {
  double x = 0, y = 0;  // the wheel's centre
  // Appended to the button ids ("DPOK" + ref, "DPCancel" + ref), so that a
  // screen with several panels can tell their buttons apart.
  std::string ref;
  PickerListener listener;
};

// The panel's group holds, in order: the frame, OK, Cancel and the wheel
// (its fourth member); the screen reads the wheel and removes the group.
struct PickerPanel {
  platform::DisplayObject group;
  platform::PickerWheel wheel;
};

// `time` as HH:MM; empty for now.
PickerPanel TimePicker(const PickerPlace& place, const std::string& time = "");
// `date` as dd/mm/yyyy; empty for today. Years run from 2014 to 2061.
PickerPanel DatePicker(const PickerPlace& place, const std::string& date = "");
// One column of the given labels; its buttons are "OK" and "Cancel" + ref.
PickerPanel NumberPicker(const PickerPlace& place, std::vector<std::string> numbers, int start = 1);
// Three columns; a missing one holds a single empty label, a missing start
// is row 1.
PickerPanel StandardPickerWheel(const PickerPlace& place, std::vector<std::vector<std::string>> columns,
                                std::vector<int> starts = {});

// What a time or date panel reads: HH:MM, or dd/mm/yyyy.
std::string PickerTimeText(const platform::PickerWheel& wheel);
std::string PickerDateText(const platform::PickerWheel& wheel);

struct ScrollAreaOptions {
  // Taken from the canvas centre (x, y) and from its size (width, height).
  double centreXOffset = 0, centreYOffset = 0, widthOffset = 0, heightOffset = 0;
  bool horizontalScrollDisabled = false, verticalScrollDisabled = false;
  std::function<void(const platform::ScrollEvent&)> onScroll;
  std::optional<platform::Color> background;  // none: white
};

// A scroll view with 20 units free above its content and 90 below, its
// scroll bar shown, named "onBottom".
platform::ScrollView CreateScrollArea(const ScrollAreaOptions& options);

}  // namespace core
