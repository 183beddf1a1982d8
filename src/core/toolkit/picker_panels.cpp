/*
 * Turns a time, a date or plain lists into wheel columns, and hands them to Panel, which draws the
 * frame and the two buttons and has NewWheel build the wheel. Wheel rows count from 1, so each
 * picker converts its starting value into a row number. Nothing here reacts to OK or Cancel beyond
 * telling the place's listener; the caller then reads the wheel with PickerTimeText or
 * PickerDateText, which rely on the column order set up here. CreateScrollArea stands apart from
 * the pickers.
 */
#include "core/toolkit/picker_panels.h"

#include <cmath>

#include "core/toolkit/dates.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "platform/value.h"

namespace core {
namespace {

constexpr int kFirstYear = 2014, kYears = 48;

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Both ends are included: Numbered(0, 55, 5) gives the twelve labels "00", "05" and so on to "55".
std::vector<std::string> Numbered(int from, int to, int step = 1) {
  std::vector<std::string> labels;
  for (int n = from; n <= to; n += step) labels.push_back(TwoDigits(n));
  return labels;
}

// The whole number in a slice of a text; 0 when it reads as none.
int NumberIn(const std::string& text, size_t from, size_t count) {
  // substr throws when it starts beyond the end of the text, so a text that is too short is
  // answered with 0 first. A count that runs past the end is simply cut.
  if (from >= text.size()) return 0;
  auto n = platform::ParseNumber(text.substr(from, count));
  return n ? static_cast<int>(std::floor(*n)) : 0;
}

// The order of the inserts matters: the frame goes first so that it lies behind the rest, and
// callers may count on the wheel being the group's fourth member. The frame's centre is 25 below
// the wheel's, so it reaches from y - 115 to y + 165 and leaves room for the buttons at y + 135.
PickerPanel Panel(const PickerPlace& place, const std::string& okId, const std::string& cancelId,
                  const WheelOptions& wheelOptions) {
  PickerPanel panel{.group = platform::NewGroup(), .wheel = {}};
  platform::DisplayObject frame = platform::NewRect(place.x, place.y + 25, 360, 280);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kDatePickerFrame, 1);
  panel.group.Insert(frame);
  // Copied because the buttons outlive this call, while `place` is only a reference; each button's
  // closure keeps its own copy of the listener and of its id.
  PickerListener listener = place.listener;
  auto button = [&](const std::string& text, const std::string& id, double x) {
    return SmallButton({.text = text,
                        .listener =
                            [listener, id](const platform::TouchEvent& e) {
                              if (listener) listener({.event = e, .id = id});
                              return true;
                            },
                        .id = id,
                        .x = x,
                        .y = place.y + 135});
  };
  panel.group.Insert(button("OK", okId, place.x - 60));
  panel.group.Insert(button("Cancel", cancelId, place.x + 60));
  // The panel's place replaces any centre given in the options.
  WheelOptions o = wheelOptions;
  o.x = place.x;
  o.y = place.y;
  panel.wheel = NewWheel(o);
  panel.group.Insert(panel.wheel.View());
  return panel;
}

// A column the wheel does not report reads as "", so the texts built from it keep their
// separators.
std::string ValueOf(const std::vector<platform::PickerValue>& values, size_t column) {
  return column < values.size() ? values[column].value : "";
}

}  // namespace

platform::PickerWheel NewWheel(const WheelOptions& o) {
  platform::PickerWheelOptions options;
  options.font = o.font;
  options.fontSize = o.fontSize;
  options.rowHeight = o.rowHeight;
  if (o.rowColor) options.rowColor = *o.rowColor;
  if (o.selectedRowColor) options.selectedRowColor = *o.selectedRowColor;
  double width = 0;
  for (const auto& c : o.columns) {
    // The platform's width is filled in here, not left at 0, because the sum below needs the real
    // widths to centre the wheel. Columns of 125, 30 and 125 make 280, so the left edge lies at x
    // - 140.
    double w = c.width > 0 ? c.width : platform::kPickerColumnWidth;
    options.columns.push_back({.labels = c.labels, .startIndex = c.start, .align = c.align, .width = w});
    width += w;
  }
  // Used only to find the top edge: the default size 22 gives rows of 38. The platform itself is
  // still passed o.rowHeight, which may be 0, so this sum has to agree with the height it then
  // uses.
  double rowHeight = o.rowHeight > 0 ? o.rowHeight : o.fontSize + 16;
  options.left = o.x - width / 2;
  options.top = o.y - rowHeight * options.visibleRows / 2;
  return platform::PickerWheel(options);
}

std::vector<WheelColumn> TimeWheelColumns(const std::string& hhmm, double hourWidth, double colonWidth,
                                          double minuteWidth) {
  std::string time = hhmm.empty() ? NowTimeText().substr(0, 5) : hhmm;
  // The minute is read from the last two characters and the hour from the first two. For "14:37"
  // the hour starts on row 15, as row 1 is "00", and 37 / 5 = 7 puts the minute on row 8, "35".
  int minutes = time.size() >= 2 ? NumberIn(time, time.size() - 2, 2) : 0;
  return {{.labels = Numbered(0, 23), .start = NumberIn(time, 0, 2) + 1, .width = hourWidth},
          {.labels = {":"}, .start = 1, .width = colonWidth},
          {.labels = Numbered(0, 55, 5), .start = minutes / 5 + 1, .width = minuteWidth}};
}

PickerPanel TimePicker(const PickerPlace& place, const std::string& time) {
  return Panel(place, "DPOK" + place.ref, "DPCancel" + place.ref, {.columns = TimeWheelColumns(time, 125, 30, 125)});
}

// The parts are cut at fixed places, so the day and month need their leading zeros. Days and
// months begin at 1, so their number is already their row; the year is counted from 2013, which
// puts "05/11/2023" on rows 5, 11 and 10.
PickerPanel DatePicker(const PickerPlace& place, const std::string& date) {
  std::string d = date.empty() ? TodayText() : date;
  std::vector<std::string> years;
  for (int y = kFirstYear; y < kFirstYear + kYears; ++y) years.push_back(std::to_string(y));
  return Panel(place, "DPOK" + place.ref, "DPCancel" + place.ref,
               {.columns = {{.labels = Numbered(1, 31), .start = NumberIn(d, 0, 2), .width = 60},
                            {.labels = Numbered(1, 12), .start = NumberIn(d, 3, 2), .width = 140},
                            {.labels = years, .start = NumberIn(d, 6, 4) - (kFirstYear - 1), .width = 80}}});
}

PickerPanel NumberPicker(const PickerPlace& place, std::vector<std::string> numbers, int start) {
  return Panel(place, "OK" + place.ref, "Cancel" + place.ref,
               {.columns = {{.labels = std::move(numbers), .start = start, .width = 60}}});
}

PickerPanel StandardPickerWheel(const PickerPlace& place, std::vector<std::vector<std::string>> columns,
                                std::vector<int> starts) {
  WheelOptions o;
  // The wheel gets three columns whatever is passed: lists beyond the third are ignored, and one
  // that is missing or empty becomes a single blank row. Widths stay 0, so NewWheel uses the
  // platform's.
  for (size_t i = 0; i < 3; ++i) {
    std::vector<std::string> labels = i < columns.size() ? columns[i] : std::vector<std::string>{};
    if (labels.empty()) labels = {""};
    o.columns.push_back({.labels = std::move(labels), .start = i < starts.size() ? starts[i] : 1});
  }
  return Panel(place, "DPOK" + place.ref, "DPCancel" + place.ref, o);
}

std::string PickerTimeText(const platform::PickerWheel& wheel) {
  auto v = wheel.Values();
  // Column 1 is the fixed ":" of TimeWheelColumns, so the minutes are in column 2.
  return ValueOf(v, 0) + ":" + ValueOf(v, 2);
}

std::string PickerDateText(const platform::PickerWheel& wheel) {
  auto v = wheel.Values();
  return ValueOf(v, 0) + "/" + ValueOf(v, 1) + "/" + ValueOf(v, 2);
}

platform::ScrollView CreateScrollArea(const ScrollAreaOptions& o) {
  // The size offsets are taken off the whole canvas, and the centre stays put unless it has an
  // offset of its own: a widthOffset of 100 alone brings each side in by 50.
  double width = platform::kCanvasWidth - o.widthOffset, height = platform::kCanvasHeight - o.heightOffset;
  platform::ScrollView area({.left = platform::kCanvasWidth / 2 + o.centreXOffset - width / 2,
                             .top = platform::kCanvasHeight / 2 + o.centreYOffset - height / 2,
                             .width = width,
                             .height = height,
                             .horizontalScrollDisabled = o.horizontalScrollDisabled,
                             .verticalScrollDisabled = o.verticalScrollDisabled,
                             .backgroundColor = o.background.value_or(platform::colors::kWhite),
                             .topPadding = 20,
                             .bottomPadding = 90,
                             .hideScrollBar = false,
                             .onScroll = o.onScroll});
  area.View().SetName("onBottom");
  return area;
}

}  // namespace core
