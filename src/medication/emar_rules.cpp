/*
 * Turns the GetEmar reply and a target day into what the chart shows, without drawing anything.
 * EmarRows copies the reply into named fields, ChartLines arranges those rows into headers,
 * medicines and legends, and DayColumns works out the dates from the target day. The format code
 * of a cell becomes a CellState, on which both its picture and its response to a tap depend. The
 * functions keep no state between calls.
 */
#include "medication/emar_rules.h"

#include <cstdio>

#include "core/toolkit/theme.h"
#include "platform/clock/calendar_clock.h"
#include "platform/http.h"

namespace medication {
namespace {

using namespace std::chrono;

// Sunday comes first because c_encoding numbers it 0; reordering the names would shift each
// caption.
constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string TwoDigits(unsigned n) {
  char buffer[8];
  // The remainder keeps the result at two digits: 7 gives "07".
  std::snprintf(buffer, sizeof buffer, "%02u", n % 100);
  return buffer;
}

}  // namespace

Day LocalDay(std::time_t moment) {
  std::tm tm = platform::LocalTimeOf(moment);
  // std::tm counts years from 1900 and months from 0, hence both corrections.
  return Day{year{tm.tm_year + 1900}, month{static_cast<unsigned>(tm.tm_mon + 1)},
             day{static_cast<unsigned>(tm.tm_mday)}};
}

// Going through sys_days carries over month and year ends: 25 February 2026 plus 14 days is 11
// March 2026.
Day AddDays(Day d, int days) { return Day{sys_days{d} + std::chrono::days{days}}; }

std::string DateText(Day d) {
  return TwoDigits(static_cast<unsigned>(d.day())) + "/" + TwoDigits(static_cast<unsigned>(d.month())) + "/" +
         std::to_string(static_cast<int>(d.year()));
}

std::array<DayColumn, kDayColumns> DayColumns(Day target) {
  std::array<DayColumn, kDayColumns> columns;
  for (int i = 0; i < kDayColumns; ++i) {
    // The offset runs from -10 at i = 0, through 0 at i = 10, to 3 at i = 13. Target 15 March thus
    // gives 5 to 18 March.
    Day d = AddDays(target, i + 1 - kTargetColumn);
    unsigned weekday = std::chrono::weekday{sys_days{d}}.c_encoding();
    columns[static_cast<size_t>(i)] = {
        d, std::string(kWeekdays[weekday], 2) + "\n" + TwoDigits(static_cast<unsigned>(d.day())), DateText(d)};
  }
  return columns;
}

// The year is that of the last column, so a range over New Year reads "25 Dec to 07 Jan 2027".
std::string RangeLine(const std::array<DayColumn, kDayColumns>& columns) {
  auto dayMonth = [](Day d) {
    return TwoDigits(static_cast<unsigned>(d.day())) + " " + kMonths[static_cast<unsigned>(d.month()) - 1];
  };
  Day last = columns.back().day;
  return dayMonth(columns.front().day) + " to " + dayMonth(last) + " " + std::to_string(static_cast<int>(last.year()));
}

CellState CellStateOf(const std::string& format) {
  std::optional<double> code = core::ReadNumber<double>(format);
  // Text that is not a number counts as scheduled, as does a code not listed below, so the cell
  // still shows its content.
  if (!code) return CellState::Scheduled;
  if (*code == 0 || *code == 8) return CellState::NotScheduled;
  if (*code == 5) return CellState::Missed;
  if (*code == 7) return CellState::Late;
  return CellState::Scheduled;
}

bool CellOpens(CellState state, const std::string& content) {
  return state == CellState::Late || (state == CellState::Scheduled && !content.empty());
}

std::string CellPicture(CellState state, bool targetDay) {
  const char* name = "eMar_ECell";
  switch (state) {
    case CellState::NotScheduled:
      name = "eMar_NCell";
      break;
    case CellState::Missed:
      name = "eMar_MCell";
      break;
    case CellState::Late:
      name = "eMar_LCell";
      break;
    case CellState::Scheduled:
      break;
  }
  return std::string(name) + (targetDay ? "_now" : "") + ".png";
}

std::string DateCellPicture(bool targetDay) { return targetDay ? "eMar_DTCell_now.png" : "eMar_DTCell.png"; }

platform::Color TimeGroupColour(const std::string& description) {
  // The match is on the exact start, capitals included: "Morning" would fall through to the colour
  // for other groups.
  if (description.starts_with("MORNING")) return core::theme::kMorningGroup;
  if (description.starts_with("LUNCH T")) return core::theme::kLunchTimeGroup;
  if (description.starts_with("EVENING")) return core::theme::kEveningGroup;
  if (description.starts_with("NIGHT")) return core::theme::kNightGroup;
  return core::theme::kOtherTimeGroup;
}

EmarRow EmarRow::From(const core::Row& row) {
  EmarRow r{.prescriptionId = row[1],
            .sortTime = row[2],
            .timeGroup = row[3],
            .medicineName = row[4],
            .prescription = row[5],
            .isHomelyRemedy = row[34],
            .medType = row[35]};
  // The texts lie in fields 6 to 19 and their codes in 20 to 33, in the same day order; the target
  // day, i = 10, takes 16 and 30.
  for (size_t i = 0; i < kDayColumns; ++i) {
    r.content[i] = row[6 + i];
    r.format[i] = row[20 + i];
  }
  return r;
}

// A value that cannot be read as a number compares unequal to 1.0, so the row counts as a
// prescription.
bool EmarRow::HomelyRemedy() const { return core::ReadNumber<double>(isHomelyRemedy) == 1.0; }

std::string EmarRow::Icon() const {
  // Tested first, so a homely remedy keeps its own icon even if its type marks a controlled drug.
  if (HomelyRemedy()) return "EMarHome.png";
  return ControlledDrug() ? "EMarCD.png" : "EMarInfo.png";
}

std::vector<EmarRow> EmarRows(const core::Rows& rows) {
  std::vector<EmarRow> out;
  out.reserve(rows.size());
  for (const core::Row& row : rows) out.push_back(EmarRow::From(row));
  return out;
}

double ChartLine::Height(const std::vector<EmarRow>& rows) const {
  if (kind != Kind::Medicine) return 60;
  return row < rows.size() ? rows[row].Height() : 40;
}

// Groups are runs of neighbouring rows, so a group that returns later gets a second header. Rows
// of MORNING, MORNING, NIGHT give header, two medicines, legend, header, medicine, legend.
std::vector<ChartLine> ChartLines(const std::vector<EmarRow>& rows) {
  std::vector<ChartLine> lines;
  std::string group;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].timeGroup != group) {
      // This legend closes the previous run, though its index is that of the next run's first row;
      // drawing a legend does not use the index.
      if (!group.empty()) lines.push_back({ChartLine::Kind::Legend, i});
      lines.push_back({ChartLine::Kind::Header, i});
      group = rows[i].timeGroup;
    }
    lines.push_back({ChartLine::Kind::Medicine, i});
  }
  if (!rows.empty()) lines.push_back({ChartLine::Kind::Legend, rows.size() - 1});
  return lines;
}

std::string PrintAddress(const std::string& base, const PrintRequest& r) {
  std::string date;
  // The day is escaped part by part and joined again, since escaping it whole could also change
  // the slashes.
  for (const std::string& part : core::split(r.targetDate + "/", "/"))
    date += (date.empty() ? "" : "/") + platform::EscapeForServer(part);
  auto e = [](const std::string& v) { return platform::EscapeForServer(v); };
  return base + "eMar/eMarPrint.aspx?UCode=" + e(r.siteGuid) + "&DevCode=Device1&SysCode=Web1&TargetDate=" + date +
         "&Cguid=" + e(r.clientGuid) + "&Sguid=" + e(r.staffGuid) + "&MedType=" + e(r.medType);
}

}  // namespace medication
