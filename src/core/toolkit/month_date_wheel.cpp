/*
 * Opens a date wheel or a single-column value wheel in a framed panel and hands the answer to the
 * form. Opening builds a shared object, puts its group into the parent and ties the object's life
 * to that group, while the panel's callbacks hold only weak pointers. Choose() reads the wheel,
 * closes it and then calls the form's listener if the owner is still alive. Closing empties the
 * handles, and an empty group is what marks a wheel as closed.
 */
#include "core/toolkit/month_date_wheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/toolkit/alerts.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "platform/value.h"

namespace core {
namespace {

constexpr int kYearsEitherSide = 5;
constexpr double kFrameWidth = 360, kFrameHeight = 290;

// The parts of a dd/mm/yyyy text, also of a date that does not exist (a
// field may hold 31/02 from elsewhere): the wheel can stand on it.
struct Parts {
  // Zero stands for a part that could not be read; no valid day, month or year is zero.
  int day = 0, month = 0, year = 0;
};

int NumberAt(const std::string& text, size_t from, size_t count) {
  // substr() throws when it starts beyond the end of the text, so short texts are caught here.
  if (from >= text.size()) return 0;
  auto n = platform::ParseNumber(text.substr(from, count));
  return n ? static_cast<int>(std::floor(*n)) : 0;
}

// The ranges are checked part by part, not as a date: "31/02/2024" is kept as it is, while
// "1/2/2024", being only 8 long, falls back to today.
Parts FieldParts(const std::string& text) {
  Parts p{NumberAt(text, 0, 2), NumberAt(text, 3, 2), NumberAt(text, 6, 4)};
  bool readable = text.size() == 10 && text[2] == '/' && text[5] == '/' && p.day >= 1 && p.day <= 31 && p.month >= 1 &&
                  p.month <= 12 && p.year >= 1900 && p.year <= 9999;
  if (readable) return p;
  CivilDate today = CivilDate::Today();
  return {today.day, today.month, today.year};
}

// Row numbers count from 1, so a day's row is the day itself and needs no conversion either way.
std::vector<std::string> Days() {
  std::vector<std::string> days;
  for (int d = 1; d <= 31; ++d) days.push_back(std::to_string(d));
  return days;
}

// The white panel outlined in red that keeps the touches missing its wheel,
// and its "OK" beneath; `wheel` goes between the two.
void DrawPanel(platform::DisplayObject group, double x, double y, double width, const platform::DisplayObject& wheel,
               std::function<void()> ok) {
  // The frame's centre lies 30 below the wheel's, so it covers y - 115 to y + 175 and takes in the
  // button, which covers y + 117 to y + 163.
  platform::DisplayObject frame = platform::NewRect(x, y + 30, width, kFrameHeight);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kDatePickerFrame, 1);
  // Both handlers are needed: a touch let through here could reach the backdrop, which closes the
  // wheel.
  frame.OnTouch([](const platform::TouchEvent&) { return true; });
  frame.OnTap([](const platform::TouchEvent&) { return true; });
  group.Insert(frame);
  group.Insert(wheel);
  auto button = NewStandardButton({.x = x,
                                   .y = y + 140,
                                   .width = 140,
                                   .height = 46,
                                   .onClickListener = [ok = std::move(ok)](const platform::TouchEvent&) { ok(); },
                                   .label = "OK"});
  group.Insert(button->View());
}

}  // namespace

// Built once, on the first call. The names are in calendar order, so a month's number is also its
// row; the year and day only complete the date to be formatted.
const std::vector<std::string>& MonthNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (int m = 1; m <= 12; ++m) out.push_back(CivilDate{2001, m, 1}.Format("%B"));
    return out;
  }();
  return names;
}

std::vector<int> MonthWheelYears(int thisYear, int fieldYear) {
  // With this year 2024, a field year of 2031 gives 2019 to 2031, and one of 2010 gives 2010 to
  // 2029.
  int first = std::min(thisYear - kYearsEitherSide, fieldYear);
  int last = std::max(thisYear + kYearsEitherSide, fieldYear);
  std::vector<int> years;
  for (int y = first; y <= last; ++y) years.push_back(y);
  return years;
}

std::shared_ptr<MonthDateWheel> OpenMonthDateWheel(const MonthDateWheelOptions& o) {
  auto wheel = std::make_shared<MonthDateWheel>();
  wheel->options_ = o;
  Parts at = FieldParts(o.date);
  // The list is kept because the wheel reports only row numbers, which StandingText() turns back
  // into years.
  wheel->years_ = MonthWheelYears(CivilDate::Today().year, at.year);
  std::vector<std::string> yearLabels;
  for (int y : wheel->years_) yearLabels.push_back(std::to_string(y));
  // The search cannot miss, since the run of years includes the field's year. With years from
  // 2019, 2024 is at index 5 and so on row 6.
  int yearRow =
      static_cast<int>(std::find(wheel->years_.begin(), wheel->years_.end(), at.year) - wheel->years_.begin()) + 1;

  wheel->group_ = platform::NewGroup();
  platform::DisplayObject parent = o.parent;
  if (parent.Exists()) parent.Insert(wheel->group_);
  // The callbacks must not own the wheel: they belong to pieces of its own group, and the wheel
  // holds that group.
  std::weak_ptr<MonthDateWheel> weak = wheel;
  if (o.backdrop) {
    wheel->backdrop_ = platform::NewRect(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2,
                                         platform::kCanvasWidth, platform::kCanvasHeight);
    wheel->backdrop_.SetFill(theme::kWheelBackdrop);
    // Only the end of a touch closes the wheel, but every phase is consumed so that the page
    // beneath gets none of it.
    wheel->backdrop_.OnTouch([weak](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended)
        if (auto w = weak.lock()) w->Close();
      return true;
    });
    wheel->backdrop_.OnTap([](const platform::TouchEvent&) { return true; });
    // Goes in before the panel, so that it lies behind it.
    wheel->group_.Insert(wheel->backdrop_);
  }
  wheel->wheel_ = NewWheel({.x = o.x,
                            .y = o.y,
                            .columns = {{.labels = Days(), .start = at.day, .width = 70},
                                        {.labels = MonthNames(), .start = at.month, .width = 170},
                                        {.labels = yearLabels, .start = yearRow, .width = 90}}});
  DrawPanel(wheel->group_, o.x, o.y, kFrameWidth, wheel->wheel_.View(), [weak] {
    if (auto w = weak.lock()) w->Choose();
  });
  // The wheel lives as long as its group, also when the form lets go of it.
  KeepAliveWith(wheel->group_, wheel);
  return wheel;
}

// Builds the text without checking that the day exists, so 31 February comes out as text too. A
// closed wheel, a missing column or a year row outside the list gives "".
std::string MonthDateWheel::StandingText() const {
  if (!wheel_.Exists()) return "";
  auto values = wheel_.Values();
  if (values.size() < 3) return "";
  int day = values[0].index, month = values[1].index;
  int yearIndex = values[2].index - 1;
  if (yearIndex < 0 || yearIndex >= static_cast<int>(years_.size())) return "";
  return CivilDate{years_[yearIndex], month, day}.Text();
}

// Goes through the text so that FromText() does the checking.
std::optional<CivilDate> MonthDateWheel::Standing() const { return CivilDate::FromText(StandingText()); }

void MonthDateWheel::Choose() {
  if (!IsOpen()) return;
  // A refusal here is silent and leaves the wheel open for another try.
  if (options_.mayChoose && !options_.mayChoose()) return;
  std::string text = StandingText();
  if (text.empty()) return;
  // With `anyDay` set, the check and its alert are skipped and the text goes out as it stands.
  if (!options_.anyDay && !CivilDate::FromText(text)) {
    ShowSimpleAlert(options_.invalidTitle, options_.invalidText);
    return;
  }
  // Copied before Close(), so that the hand-over does not rely on the wheel, and the listener may
  // open a new one.
  auto chosen = options_.chosen;
  platform::Guard owner = options_.owner;
  Close();
  if (chosen && platform::Alive(owner)) chosen(text);
}

// Removing the group can release the reference that kept this object alive; the panel's and
// backdrop's callbacks therefore hold a locked pointer during the call. Emptying the handles makes
// IsOpen() false.
void MonthDateWheel::Close() {
  group_.Remove();
  group_ = {};
  backdrop_ = {};
  wheel_ = {};
}

std::shared_ptr<ValueWheel> OpenValueWheel(const ValueWheelOptions& o) {
  auto wheel = std::make_shared<ValueWheel>();
  wheel->options_ = o;
  wheel->group_ = platform::NewGroup();
  platform::DisplayObject parent = o.parent;
  if (parent.Exists()) parent.Insert(wheel->group_);
  std::weak_ptr<ValueWheel> weak = wheel;
  // `start` is passed on as a row counted from 1, whereas the answer is an index from 0.
  wheel->wheel_ = NewWheel({.x = o.x, .y = o.y, .columns = {{.labels = o.values, .start = o.start, .width = 180}}});
  DrawPanel(wheel->group_, o.x, o.y, 240, wheel->wheel_.View(), [weak] {
    if (auto w = weak.lock()) w->Choose();
  });
  KeepAliveWith(wheel->group_, wheel);
  return wheel;
}

void ValueWheel::Choose() {
  if (!IsOpen()) return;
  auto values = wheel_.Values();
  // Row 0 must be stopped here, as subtracting 1 would wrap round to a huge index. Row 1 gives
  // index 0.
  if (values.empty() || values[0].index < 1) return;
  size_t index = static_cast<size_t>(values[0].index - 1);
  auto chosen = options_.chosen;
  platform::Guard owner = options_.owner;
  Close();
  if (chosen && platform::Alive(owner)) chosen(index);
}

// Like the date wheel's Close(), it may drop the last reference, so the caller must hold one of
// its own.
void ValueWheel::Close() {
  group_.Remove();
  group_ = {};
  wheel_ = {};
}

}  // namespace core
