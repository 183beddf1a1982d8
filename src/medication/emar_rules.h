#pragma once
// The rules of the administration chart that draw nothing: its fourteen day
// columns, the state of a day cell, the colour of a time group, and the
// chart's rows as the GetEmar reply gives them.
#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/color.h"

namespace medication {

using Day = std::chrono::year_month_day;

// The calendar day of the device's local clock at that moment.
Day LocalDay(std::time_t moment);
// Whole calendar days later (or earlier, for a negative count). Days are
// counted on the calendar, not in seconds, so that a clock change never
// repeats or skips a date.
Day AddDays(Day day, int days);
// dd/mm/yyyy.
std::string DateText(Day day);

inline constexpr int kDayColumns = 14;
// The target day stands in column 11, after the ten days before it.
inline constexpr int kTargetColumn = 11;
// How far the arrows move the target day.
inline constexpr int kPageDays = 14;

struct DayColumn {
  Day day;
  // The weekday's first two letters, a line break, the day of the month in
  // two digits ("Mo\n04").
  std::string caption;
  std::string date;  // dd/mm/yyyy
};
std::array<DayColumn, kDayColumns> DayColumns(Day target);
// "05 Mar to 18 Mar 2026": the first column's day and month, the last
// column's day, month and year.
std::string RangeLine(const std::array<DayColumn, kDayColumns>& columns);

// A day cell's state, from its format code read as a number.
enum class CellState { NotScheduled, Missed, Late, Scheduled };
CellState CellStateOf(const std::string& format);
// Whether a tap on the cell opens its administration: a late cell always, a
// scheduled one when it has text, a missed or unscheduled one never.
bool CellOpens(CellState state, const std::string& content);
// The cell's picture; the target day's column takes the "_now" form.
std::string CellPicture(CellState state, bool targetDay);
std::string DateCellPicture(bool targetDay);

// The colour of a time group's header row, by the start of its
// description, written as the server writes it (case counts).
platform::Color TimeGroupColour(const std::string& description);

// One row of the chart as GetEmar gives it.
struct EmarRow {
  std::string prescriptionId;  // a homely remedy's own id for its rows
  std::string sortTime;        // handed back to pick the row's administration
  std::string timeGroup;
  std::string medicineName;
  std::string prescription;
  std::array<std::string, kDayColumns> content, format;
  std::string isHomelyRemedy;
  std::string medType;  // "Controlled Drug" marks a controlled drug

  static EmarRow From(const core::Row& row);
  bool HomelyRemedy() const;
  bool ControlledDrug() const { return medType == "Controlled Drug"; }
  // Two lines of prescription text for a text longer than 45 bytes.
  bool Tall() const { return prescription.size() > 45; }
  double Height() const { return Tall() ? 60 : 40; }
  // The icon that opens the row's details.
  std::string Icon() const;
};
std::vector<EmarRow> EmarRows(const core::Rows& rows);

// The lines of the chart's list in order: a header before each run of
// rows of one time group (none for rows without a group at the start), a
// legend after each run, and one closing legend after the last row.
struct ChartLine {
  enum class Kind { Header, Medicine, Legend };
  Kind kind = Kind::Medicine;
  size_t row = 0;  // the medicine row (from 0), or the group's first row for a header
  double Height(const std::vector<EmarRow>& rows) const;
};
std::vector<ChartLine> ChartLines(const std::vector<EmarRow>& rows);

// The printable chart's address on the home's server, after `base` (the
// server's "http..." address up to and with "/Tendwick/"): the site by its
// GUID alone, fixed device and system codes, the day, the resident, the
// signed-in person and the medication type. Every value is escaped, but the
// day keeps its slashes.
struct PrintRequest {
  std::string siteGuid, targetDate, clientGuid, staffGuid, medType;
};
std::string PrintAddress(const std::string& base, const PrintRequest& request);

// The legend's codes, in their order.
inline constexpr const char* kLegend[] = {"R=Refused",        "N=Nausea/Vomiting", "H=Hospital",
                                          "L=On Leave",       "D=Destroyed",       "S=Sleeping",
                                          "P=Pulse Abnormal", "NR=Not Required",   "O=Other"};

}  // namespace medication
