/*
 * Builds wheel pickers on a modal layer. The time picker is a thin front: it turns a time into
 * three columns of labels and hands them to the general picker, which measures the labels, lays
 * out title, wheel and buttons, and centres the result. No picker object is kept; the button
 * callbacks hold the handles they need. Continue reads the wheel, removes the dialog and then
 * calls the listener, while Cancel only removes it.
 */
#include "core/toolkit/modal_wheel.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

#include "core/toolkit/kit_style.h"
#include "core/toolkit/layout.h"
#include "core/toolkit/modal_frame.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/clock/calendar_clock.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace core {
namespace {

constexpr platform::Color kRowColor = theme::kKitLightText.WithAlpha(112 / 255.f);

// 7 gives "07" and 12 gives "12". Labels and start labels must share this form, since they are
// matched as strings.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string TimeNow() {
  std::tm tm = platform::LocalCalendar();
  return TwoDigits(tm.tm_hour) + ":" + TwoDigits(tm.tm_min);
}

}  // namespace

// Rounds down, also below zero: 47 by 5 gives 45, -3 by 5 gives -5. `mult` must not be zero.
double FloorToMultiple(double num, double mult) { return std::floor(num / mult) * mult; }

void ShowMultiListPicker(const MultiListPickerOptions& o) {
  platform::DisplayObject modal = NewModalGroup();
  platform::DisplayObject dialog = platform::NewGroup();
  modal.Insert(dialog);
  auto column = NewVerticalLayoutGroup(10);
  dialog.Insert(column->View());

  platform::DisplayObject title;
  if (!o.title.empty()) {
    title = ModalText(o.title, 15, "light", style().textColorLightGray);
    column->append(title);
  }
  std::vector<WheelColumn> columns;
  for (const WheelList& list : o.lists) {
    // The label with the most bytes, the first of equals, sets the column's width, with 20 added.
    std::string longest;
    for (const std::string& label : list.labels)
      if (label.size() > longest.size()) longest = label;
    double textWidth = platform::MeasureText({.text = longest, .font = "Poppins-Bold", .size = o.fontSize}).x;
    auto at = std::find(list.labels.begin(), list.labels.end(), list.startLabel);
    // Wheel rows count from 1: a label at index 14 starts on row 15, and an unknown label falls
    // back to row 1.
    int start = at == list.labels.end() ? 1 : static_cast<int>(at - list.labels.begin()) + 1;
    columns.push_back({.labels = list.labels, .start = start, .width = textWidth + 20});
  }
  platform::PickerWheel wheel = NewWheel({.columns = columns,
                                          .font = "Poppins-Bold",
                                          .fontSize = o.fontSize,
                                          .rowHeight = o.fontSize + 16,
                                          .rowColor = kRowColor,
                                          .selectedRowColor = theme::kKitInk});
  platform::DisplayObject wheelView = wheel.View();
  double wheelWidth = wheelView.ContentBounds().Width();
  // The widest of wheel, title and 300 wins, so a narrow wheel still leaves room for two buttons.
  double contentW = std::max({wheelWidth, title ? title.Width() : 0.0, 300.0});
  column->append(wheelView);
  wheelView.SetX(contentW / 2 - wheelWidth / 2);

  // At a width of 300 each button is 145 wide, Cancel covering 0 to 145 and Continue 155 to 300.
  double buttonW = (contentW - 10) / 2;
  platform::DisplayObject buttons = platform::NewGroup();
  auto cancel = NewGreyCancelButton(
      {.x = buttonW / 2, .y = 20, .width = buttonW, .onClickListener = [modal](const platform::TouchEvent&) mutable {
         modal.Remove();
       }});
  buttons.Insert(cancel->View());
  auto listener = OwnedListener(o.owner, o.selectionListener);
  auto next = NewStandardButton({.x = contentW - buttonW / 2,
                                 .y = 20,
                                 .width = buttonW,
                                 .onClickListener =
                                     [modal, wheel, listener](const platform::TouchEvent&) mutable {
                                       // The values are read while the wheel still stands; the
                                       // listener runs after the removal, so it may open a dialog
                                       // of its own.
                                       WheelValues values = wheel.Values();
                                       modal.Remove();
                                       if (listener) listener(values);
                                     },
                                 .label = "Continue"});
  buttons.Insert(next->View());
  column->append(buttons);

  // Takes off the spacing that follows the last piece, so that the dialog is centred on what it
  // shows. This has to wait until everything has been appended.
  double contentH = column->getContentPosition() - column->spacing;
  column->View().SetPosition(platform::kCanvasWidth / 2 - contentW / 2, platform::kCanvasHeight / 2 - contentH / 2);
  platform::DisplayObject backing = ApplyBackingToModal(dialog, contentW + 50, contentH + 50);
  backing.SetPosition(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2);
}

void ShowModalTimePicker(const TimePickerOptions& o) {
  std::string time = o.time.value_or(TimeNow());
  // The colon is a wheel column with a single row, which is why the minute arrives as the third
  // value.
  WheelList hours, colon{.labels = {":"}, .startLabel = ":"}, minutes;
  for (int h = 0; h < 24; ++h) hours.labels.push_back(TwoDigits(h));
  for (int m = 0; m < 60; m += 5) minutes.labels.push_back(TwoDigits(m));
  // The hour needs both digits: "9:30" yields "9:", which matches no label, and the wheel starts
  // on "00".
  hours.startLabel = time.substr(0, 2);
  // The minute is taken from the end of the text: "14:37" gives "37", which starts on "35".
  std::string last = time.size() >= 2 ? time.substr(time.size() - 2) : "";
  auto minute = core::ReadNumber<int>(last);
  // Both characters must be digits, so the ":3" of "14:3" is turned away. The start label then
  // stays empty and the minutes open on their first row.
  if (last.size() == 2 && std::isdigit(static_cast<unsigned char>(last[0])) &&
      std::isdigit(static_cast<unsigned char>(last[1])) && minute)
    minutes.startLabel = TwoDigits(static_cast<int>(FloorToMultiple(*minute, 5)));
  ShowMultiListPicker({.owner = o.owner,
                       .title = o.title.value_or("SELECT TIME"),
                       .lists = {hours, colon, minutes},
                       .fontSize = o.fontSize,
                       .selectionListener = o.selectionListener});
}

}  // namespace core
