#pragma once
// The shift choice: the box in which a rota cell's, a cover's or an extra
// shift's shift is chosen, and the text it yields (a shift text). A shift
// text is one of three things:
//
//   a named shift   the shift value of a row of the home's shift list, as it
//                   came ("Early 07:00 - 14:30")
//   a custom shift  start and end times and the indicator straight after the
//                   end: "07:00 - 14:30" followed by the code, hours "01" to
//                   "24" (there is no "00"), minutes in steps of five; the
//                   start is not compared with the end
//   no shift        "", which clears a cell
//
// Touching the box opens the list of shift values under it (the first row
// included) and touching it again closes it. The first row stands for a
// custom shift: it opens the time wheel instead of being taken. The wheel
// has six columns (start hour, start minutes, "-", end hour, end minutes,
// indicator), every one on its first entry, and its "OK" composes the
// custom text. While the wheel is open a touch on the box only closes it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/portal_form.h"
#include "core/toolkit/combo_drop_list.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_picker.h"

namespace rota {

struct ShiftRow {
  std::string lookupName, shiftValue;
};

// The home's shifts and indicators, read before the choice is drawn.
struct ShiftLists {
  std::vector<ShiftRow> shifts;
  std::vector<std::string> indicators;
};
// The two loads that fill them, in order, for a portal form's chain.
std::vector<core::PortalLoad> ShiftListLoads(ShiftLists& lists);

// "07:00 - 14:30" and the indicator, from the wheel's five columns in use.
std::string CustomShiftText(const std::string& startHour, const std::string& startMinutes, const std::string& endHour,
                            const std::string& endMinutes, const std::string& indicator);
// "01" to "24"; "00" to "55" in steps of five.
const std::vector<std::string>& ShiftHours();
const std::vector<std::string>& ShiftMinutes();

struct ShiftChoiceOptions {
  platform::DisplayObject parent;
  double left = 0, y = 0, width = 300;  // the box's left edge and centre height
  platform::TouchPhase opensOn = platform::TouchPhase::Began;
  // The shift it starts on (a cover starts on the absent shift).
  std::string initial;
  // The strip above the list that closes it; none when empty.
  std::string listHeader;
  // The form's own guard on opening the list (another list open...),
  // asked once the wheel rule has had its say; none: it may.
  std::function<bool()> mayOpen;
  // Whether the wheel's "OK" may act now (no request out).
  std::function<bool()> mayChoose;
  // Where the time wheel's panel stands, its centre.
  double wheelX = 512, wheelY = 360;
  std::function<void(const std::string& shiftText)> changed;
};

class ShiftChoice {
 public:
  ShiftChoice(platform::Guard owner, ShiftLists lists, ShiftChoiceOptions options);
  ShiftChoice(const ShiftChoice&) = delete;
  ShiftChoice& operator=(const ShiftChoice&) = delete;
  ~ShiftChoice();

  const std::string& Text() const { return text_; }
  // Takes the shift away: "" and an empty box; an open wheel closes.
  void Clear();
  bool WheelOpen() const { return wheel_.Exists(); }
  void CloseWheel();
  bool ListOpen() const { return box_->IsOpen(); }
  void CloseList() { box_->Close(); }
  // What "OK" does.
  void ChooseCustom();
  platform::PickerWheel Wheel() const { return picker_; }

 private:
  void Take(const std::string& text);
  void OpenWheel();

  platform::Guard owner_;
  ShiftLists lists_;
  ShiftChoiceOptions options_;
  std::unique_ptr<core::ComboDropList> box_;
  std::string text_;
  platform::DisplayObject wheel_;
  platform::PickerWheel picker_;
};

}  // namespace rota
