/*
 * Checks how calendar rows become the lines of a list, and how a long detail is shortened. Entries
 * builds rows with ids counted from 1, and Shown writes each line from CalendarLines as one
 * string, so that kind, text, entry id and order are compared together. ShortDetail is tested on
 * its own, around its limit of 55 bytes.
 */
#include "admin/two_week_calendar.h"

#include <gtest/gtest.h>

namespace admin {
using namespace core;
namespace {

Rows Entries(std::vector<std::pair<std::string, std::string>> titleAndDay) {
  Rows rows;
  int id = 1;
  for (auto& [title, day] : titleAndDay) rows.Add(Row({std::to_string(id++), title, "detail", day, "1"}));
  return rows;
}

std::vector<std::string> Shown(const Rows& rows) {
  std::vector<std::string> out;
  for (const auto& line : CalendarLines(rows)) {
    const char* kind = line.kind == CalendarLine::Kind::EmptyToday   ? "empty "
                       : line.kind == CalendarLine::Kind::DayHeading ? "day "
                                                                     : "";
    // An entry of 0 adds no number, as in "empty Today". A heading carries the id of the first row
    // under it.
    out.push_back(kind + line.text + (line.entry ? " #" + std::to_string(line.entry) : ""));
  }
  return out;
}

TEST(TwoWeekCalendar, TodayComesFirstAndEachRunOfADayHasOneHeading) {
  EXPECT_EQ(Shown({}), std::vector<std::string>{"empty Today"});
  EXPECT_EQ(Shown(Entries({{"Fire drill", "Tomorrow"}, {"GP round", "Tomorrow"}, {"Fair", "Friday"}})),
            (std::vector<std::string>{"empty Today", "day Tomorrow #1", "Fire drill #1", "GP round #2", "day Friday #3",
                                      "Fair #3"}));
  // Rows aren't sorted or gathered by day: the second "Today" follows Monday and gets a heading of
  // its own.
  EXPECT_EQ(Shown(Entries({{"Handover", "Today"}, {"Audit", "Monday"}, {"Visit", "Today"}})),
            (std::vector<std::string>{"day Today #1", "Handover #1", "day Monday #2", "Audit #2", "day Today #3",
                                      "Visit #3"}));
  EXPECT_EQ(CalendarLines({})[0].detail, "You have nothing scheduled today.");
}

TEST(TwoWeekCalendar, ALongDetailIsCutAtAWholeCharacter) {
  std::string exact(55, 'a');
  EXPECT_EQ(ShortDetail(exact), exact);
  EXPECT_EQ(ShortDetail(exact + "b"), exact + "...");
  // "é" is two bytes: byte 55 is the middle of the one that starts at 54.
  std::string accented = std::string(54, 'a') + "\u00e9tage";
  EXPECT_EQ(ShortDetail(accented), std::string(54, 'a') + "...");
}

}  // namespace
}  // namespace admin
