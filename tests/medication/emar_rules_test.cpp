// The chart's rules: its day columns across the clock changes, its cells,
// its time groups, its lines and the address of its printable page.
#include "medication/emar_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace medication {
namespace {

using namespace std::chrono;

// The device's clock set to a zone for one test.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~LocalZone() {
    had_ ? setenv("TZ", old_.c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

std::time_t LocalMoment(int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

TEST(EmarDays, PagingThroughAYearOfClockChangesShowsEveryDateOnce) {
  LocalZone london("Europe/London");
  // Late in the evening before the spring change, and just after midnight
  // on the night the clocks go back.
  for (std::time_t start : {LocalMoment(2026, 3, 28, 23, 30), LocalMoment(2026, 10, 25, 0, 30)}) {
    Day target = LocalDay(start);
    std::set<std::string> seen;
    std::string previous;
    int shown = 0;
    // Fourteen-day pages back over a whole year, as the left arrow goes.
    for (int page = 0; page < 27; ++page, target = AddDays(target, -kPageDays)) {
      auto columns = DayColumns(target);
      EXPECT_EQ(columns[kTargetColumn - 1].date, DateText(target));
      for (int i = 1; i < kDayColumns; ++i)
        EXPECT_EQ(sys_days{columns[i].day} - sys_days{columns[i - 1].day}, days{1}) << columns[i].date;
      for (const DayColumn& c : columns) {
        EXPECT_TRUE(seen.insert(c.date).second) << c.date << " shown twice";
        ++shown;
      }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(shown));
    EXPECT_EQ(shown, 27 * kDayColumns);
  }
}

TEST(EmarDays, ColumnsRunFromTenDaysBeforeTheTargetToThreeAfter) {
  Day target = 2026y / March / 15;
  auto columns = DayColumns(target);
  EXPECT_EQ(columns.front().date, "05/03/2026");
  EXPECT_EQ(columns[kTargetColumn - 1].date, "15/03/2026");
  EXPECT_EQ(columns.back().date, "18/03/2026");
  EXPECT_EQ(columns.front().caption, "Th\n05");
  EXPECT_EQ(columns[kTargetColumn - 1].caption, "Su\n15");
  EXPECT_EQ(RangeLine(columns), "05 Mar to 18 Mar 2026");
  // Across the end of a year the range names the later year.
  EXPECT_EQ(RangeLine(DayColumns(2026y / December / 30)), "20 Dec to 02 Jan 2027");
}

TEST(EmarCells, TheFormatCodeDecidesTheCellAndWhetherItOpens) {
  struct Case {
    const char* format;
    const char* content;
    CellState state;
    bool opens;
    const char* picture;
  };
  const Case cases[] = {
      {"0", "", CellState::NotScheduled, false, "eMar_NCell.png"},
      {"8", "08:00", CellState::NotScheduled, false, "eMar_NCell.png"},
      {"5", "08:00", CellState::Missed, false, "eMar_MCell.png"},
      {"7", "", CellState::Late, true, "eMar_LCell.png"},
      {"7.0", "09:35", CellState::Late, true, "eMar_LCell.png"},
      {"1", "08:04", CellState::Scheduled, true, "eMar_ECell.png"},
      {"1", "", CellState::Scheduled, false, "eMar_ECell.png"},
      {"", "R", CellState::Scheduled, true, "eMar_ECell.png"},
      {"late", "", CellState::Scheduled, false, "eMar_ECell.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + "/" + c.content);
    EXPECT_EQ(CellStateOf(c.format), c.state);
    EXPECT_EQ(CellOpens(c.state, c.content), c.opens);
    EXPECT_EQ(CellPicture(c.state, false), c.picture);
  }
  EXPECT_EQ(CellPicture(CellState::Missed, true), "eMar_MCell_now.png");
  EXPECT_EQ(DateCellPicture(true), "eMar_DTCell_now.png");
}

TEST(EmarGroups, AHeaderTakesItsColourFromTheDescriptionsStartAsWritten) {
  EXPECT_EQ(TimeGroupColour("MORNING MEDS"), platform::Color::Rgb(113, 140, 73));
  EXPECT_EQ(TimeGroupColour("LUNCH TIME"), platform::Color::Rgb(219, 181, 1));
  EXPECT_EQ(TimeGroupColour("Lunch Time"), platform::Color::Rgb(150, 150, 150));
  EXPECT_EQ(TimeGroupColour("EVENING"), platform::Color::Rgb(191, 28, 49));
  EXPECT_EQ(TimeGroupColour("NIGHTLY"), platform::Color::Rgb(112, 107, 137));
  EXPECT_EQ(TimeGroupColour("AS REQUIRED"), platform::Color::Rgb(150, 150, 150));
}

core::Row Medicine(const std::string& group, const std::string& prescription = "Take one") {
  return core::Row({"41", "08:00", group, "Name", prescription});
}

TEST(EmarLines, EachRunOfAGroupHasItsHeaderAndLegend) {
  using K = ChartLine::Kind;
  auto kinds = [](const std::vector<core::Row>& rows) {
    std::vector<EmarRow> chart;
    for (const auto& r : rows) chart.push_back(EmarRow::From(r));
    std::string shape;
    for (const ChartLine& l : ChartLines(chart)) shape += l.kind == K::Header ? 'H' : l.kind == K::Legend ? 'L' : 'm';
    return shape;
  };
  EXPECT_EQ(kinds({Medicine("MORNING"), Medicine("MORNING"), Medicine("NIGHT")}), "HmmLHmL");
  // A group split by another is shown once for each run.
  EXPECT_EQ(kinds({Medicine("MORNING"), Medicine("NIGHT"), Medicine("MORNING")}), "HmLHmLHmL");
  // Rows without a group at the start get no header, but the closing legend.
  EXPECT_EQ(kinds({Medicine(""), Medicine("")}), "mmL");
  EXPECT_EQ(kinds({}), "");
}

TEST(EmarLines, ARowIsTallWhenItsPrescriptionIsLongerThanFortyFiveBytes) {
  EXPECT_EQ(EmarRow::From(Medicine("M", std::string(45, 'x'))).Height(), 40);
  EXPECT_EQ(EmarRow::From(Medicine("M", std::string(46, 'x'))).Height(), 60);
  // Counted in bytes: 23 two-byte letters are 46.
  std::string accented;
  for (int i = 0; i < 23; ++i) accented += "é";
  EXPECT_EQ(EmarRow::From(Medicine("M", accented)).Height(), 60);
}

TEST(EmarLines, TheIconSaysWhatTheRowIs) {
  std::vector<std::string> fields(35);
  fields[33] = "1";
  fields[34] = "Controlled Drug";
  EXPECT_EQ(EmarRow::From(core::Row(fields)).Icon(), "EMarHome.png") << "a homely remedy whatever its type";
  fields[33] = "0";
  EXPECT_EQ(EmarRow::From(core::Row(fields)).Icon(), "EMarCD.png");
  fields[34] = "controlled drug";
  EXPECT_EQ(EmarRow::From(core::Row(fields)).Icon(), "EMarInfo.png");
  // A row cut short reads its missing columns as empty.
  EmarRow shortRow = EmarRow::From(core::Row({"7"}));
  EXPECT_EQ(shortRow.Icon(), "EMarInfo.png");
  EXPECT_EQ(CellStateOf(shortRow.format[13]), CellState::Scheduled);
}

TEST(EmarPrint, TheAddressEscapesEveryValueButTheDatesSlashes) {
  const std::string base = "https://home.example:443/Tendwick/";
  EXPECT_EQ(PrintAddress(base, {.siteGuid = "6f1c2a9e-4b7d",
                                .targetDate = "01/03/2026",
                                .clientGuid = "5e0b7c1a-93d2",
                                .staffGuid = "b4e6",
                                .medType = "2"}),
            base +
                "eMar/eMarPrint.aspx?UCode=6f1c2a9e%2d4b7d&DevCode=Device1&SysCode=Web1&TargetDate=01/03/2026"
                "&Cguid=5e0b7c1a%2d93d2&Sguid=b4e6&MedType=2");
  // A value that would add a pair of its own stays inside its pair, and the
  // site is never put in place of an empty GUID.
  std::string sneaky = PrintAddress(base, {.siteGuid = "",
                                           .targetDate = "01/03/2026&MedType=1",
                                           .clientGuid = "x&Sguid=admin",
                                           .staffGuid = "b4e6",
                                           .medType = "2"});
  EXPECT_NE(sneaky.find("UCode=&DevCode=Device1"), std::string::npos) << sneaky;
  EXPECT_EQ(sneaky.find("&MedType=1"), std::string::npos) << sneaky;
  EXPECT_EQ(sneaky.find("&Sguid=admin"), std::string::npos) << sneaky;
}

}  // namespace
}  // namespace medication
