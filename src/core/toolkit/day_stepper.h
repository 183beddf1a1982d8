#pragma once
// A date shown on a day screen and moved a day at a time by its arrows,
// loaded after a pause: every step restarts a one-shot timer, so a run of
// quick steps costs one load, of the last day reached. A step moves the
// calendar date, never a count of seconds, so a change of the clocks neither
// skips nor repeats a day. Until the shown date's rows are on screen the
// stepper is not settled, and a screen ignores whatever acts on the day's
// rows (a touch on a row, "Toggle Served", "Confirm"), so nothing of the old
// day is posted under the new date.
#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lifetime.h"
#include "platform/loop.h"

namespace core {

// A date of the calendar, without a time of day.
struct CivilDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's last

  // The calendar's date today (the one clock).
  static CivilDate Today();
  // "dd/mm/yyyy"; nothing when the text is no date that exists.
  static std::optional<CivilDate> FromText(std::string_view ddmmyyyy);
  CivilDate AddDays(int days) const;
  // Days from `other` to this date (negative when this one is earlier).
  int DaysSince(const CivilDate& other) const;
  // "dd/mm/yyyy".
  std::string Text() const;
  // The pattern with English names whatever the process's locale: %A and %a
  // (weekday), %B and %b (month), %d, %m, %Y, %y and %% as strftime has them.
  std::string Format(std::string_view pattern) const;
  // Noon of this date, local time, in seconds since 1970: the time value of
  // a date that a screen sends as a number.
  long long NoonTime() const;

  auto operator<=>(const CivilDate&) const = default;
};

class DayStepper {
 public:
  // `load` runs when the pause after the last step has passed, with the
  // date to fetch; `shown` runs at once on every move, for the date label.
  DayStepper(platform::Guard owner, double pauseMs, std::function<void(const CivilDate&)> load,
             std::function<void(const CivilDate&)> shown = {});
  ~DayStepper() { Cancel(); }
  DayStepper(const DayStepper&) = delete;
  DayStepper& operator=(const DayStepper&) = delete;

  // Shows today moved by `daysFromToday` and loads it after the pause.
  void Start(int daysFromToday = 0);
  // Moves the shown date by `days` (-1, +1 for the arrows) and restarts
  // the pause; the previous pending load is dropped.
  void Step(int days);
  // Loads the shown date at once, without the pause (after a save).
  void Reload();
  // The screen has drawn the shown date's rows (or its empty state).
  void MarkLoaded();
  // Drops a pending load (the screen is left).
  void Cancel();

  const CivilDate& Shown() const { return shown_; }
  // A load waits for the pause.
  bool Pending() const;
  // The shown date has loaded and no step waits: its rows may be acted on.
  bool Settled() const { return loaded_ && !Pending(); }

 private:
  void Move(const CivilDate& to);

  platform::Guard owner_;
  double pauseMs_;
  std::function<void(const CivilDate&)> load_, onShown_;
  CivilDate shown_;
  platform::TimerHandle timer_;
  bool loaded_ = false;
};

}  // namespace core
