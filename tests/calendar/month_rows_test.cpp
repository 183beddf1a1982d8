// The month calendar's rules and the entry form's: headings and the opening
// scroll, which entries open, the months either side, the wheels and the
// body of a save.
#include "calendar/month_rows.h"

#include <gtest/gtest.h>

#include "calendar/entry_form.h"

namespace calendar {
using namespace core;
namespace {

// The server's mark for today is the text "1"; it is handed in and not worked out from the date,
// so a weekday's name will do as the heading text.
CalendarRow Day(const std::string& date, const std::string& today = "0") {
  CalendarRow r;
  r.eventDate = date;
  r.today = today;
  return r;
}

TEST(MonthRows, EachDayGetsAHeadingWhereItsTextChanges) {
  std::vector<CalendarRow> rows = {Day("Mon"), Day("Mon"), Day("Mon"), Day("Tue")};
  auto items = LayOutMonth(rows);
  // Four rows and two headings: Mon at 0 with its rows at 1 to 3, then Tue at 4 with its row at 5.
  // A heading's row is the index of the first entry under it, here 3.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_TRUE(items[0].heading);
  EXPECT_TRUE(items[4].heading);
  EXPECT_EQ(items[4].row, 3u);
  // An item's top is the sum of the heights above it: two headings and three entries.
  EXPECT_EQ(items[5].top, 2 * kDayHeadingHeight + 3 * kEntryHeight);

  // The server's order stands: a day met again gets a heading of its own.
  EXPECT_EQ(LayOutMonth({Day("Mon"), Day("Tue"), Day("Mon")}).size(), 6u);
  EXPECT_TRUE(LayOutMonth({}).empty());
}

TEST(MonthRows, TheListOpensAtTheHeadingOfToday) {
  std::vector<CalendarRow> rows = {Day("Mon"), Day("Tue"), Day("Wed", "1"), Day("Wed", "1")};
  // Above Wed's heading lie Mon and Tue, a heading and an entry each, which come to 320 together.
  // The second row of today does not move the offset.
  EXPECT_EQ(TodayOffset(rows, LayOutMonth(rows)), 320);
  std::vector<CalendarRow> none = {Day("Mon"), Day("Tue")};
  // With no row marked as today the list opens at its top.
  EXPECT_EQ(TodayOffset(none, LayOutMonth(none)), 0);
}

TEST(MonthRows, MonthsStepAcrossTheYearAndBirthdaysAndAdvanceTasksStayShut) {
  EXPECT_EQ(CalendarMonth({1, 2025}).Previous().Label(), "December 2024");
  EXPECT_EQ(CalendarMonth({12, 2025}).Next().Label(), "January 2026");
  EXPECT_EQ(CalendarMonth({6, 2025}).Next().Label(), "July 2025");
  // The bounds on either side: only 0 is tested as a birthday, and advance tasks begin at 1000000.
  EXPECT_EQ(KindOfEntry(0), EntryKind::Birthday);
  EXPECT_EQ(KindOfEntry(999999), EntryKind::Ordinary);
  EXPECT_EQ(KindOfEntry(1000000), EntryKind::AdvanceTask);
}

TEST(MonthRows, AnOpenedEntryHandsOnItsDateTimesAndType) {
  auto rows = CalendarRowsFromReply(
      "12¬10:00   Fire drill¬Meet at the car park &amp; wait¬Entered by Helen Marsh¬254¬240¬214¬Tuesday 29/12/2026¬"
      "1¬0¬09:15¬10:00¬0¬Training¬3¬29/12/2026|0¬Birthday¬Edith%20is%2088¬Born¬255¬236¬179¬x¬1¬1¬¬¬1¬Birthday¬0¬01/01/"
      "2027");
  ASSERT_EQ(rows.size(), 2u);
  // Replies may carry HTML entities or percent escapes; both are turned back into plain text.
  EXPECT_EQ(rows[0].data, "Meet at the car park & wait");
  EXPECT_EQ(rows[1].data, "Edith is 88");
  platform::Params p = EntryParams(rows[0]);
  EXPECT_EQ(platform::Field(p, "calID").Text(), "12");
  EXPECT_EQ(platform::Field(p, "eventDate").Text(), "29/12/2026");
  EXPECT_EQ(platform::Field(p, "Description").Text(), "Meet at the car park & wait");
  EXPECT_EQ(platform::Field(p, "EventTypeID").Text(), "3");

  // The second date is only a fallback for when the params bring none, as for the fresh entry
  // below.
  CalendarEntryDraft d = CalendarEntryDraft::FromParams(p, "28/12/2026");
  EXPECT_TRUE(d.Existing());
  EXPECT_EQ(d.startTime, "09:15");
  // Wheel rows count from 1 while hours start at 00, so hour 9 is row 10.
  EXPECT_EQ(TimeStart(d.startTime, 8).hour, 10) << "the row of 09 is the tenth";
  EXPECT_EQ(TimeStart(d.startTime, 8).minute, 4) << "15 is the fourth five-minute step";
  // Minutes between steps go down to the step before: 17 / 5 is 3, plus 1 gives row 4, the same as
  // for 15.
  EXPECT_EQ(TimeStart("09:17", 8).minute, 4);
  EXPECT_EQ(TimeStart("", 9).hour, 10);
  EXPECT_EQ(TimeStart("", 9).minute, 0) << "the minute wheel stays where it was";

  CalendarEntryDraft fresh = CalendarEntryDraft::FromParams(platform::MakeParams({{"calID", 0}}), "28/12/2026");
  EXPECT_EQ(fresh.eventTypeID, "0");
  EXPECT_EQ(fresh.eventTypeName, "<< Please Select >>");
  EXPECT_EQ(fresh.date, "28/12/2026");
}

TEST(EntryForm, TheYearWheelTakesInTheEntryTheYearAndTheNext) {
  // The arguments are the entry's year and the current one. The wheel spans 2014 to 2028 and is
  // widened only where either year calls for it.
  std::vector<int> plain = YearWheel(2020, 2026);
  EXPECT_EQ(plain.front(), 2014);
  EXPECT_EQ(plain.back(), 2028);
  std::vector<int> late = YearWheel(2031, 2028);
  EXPECT_EQ(late.back(), 2031);
  EXPECT_EQ(YearWheel(2010, 2028).front(), 2010);
  EXPECT_EQ(YearWheel(2020, 2028).back(), 2029) << "the year after the current one";
  // This wheel runs from 2014 to 2031, so 2031 is row 2031 - 2014 + 1 = 18.
  EXPECT_EQ(DateStart("05/03/2031", late).year, 18);
  EXPECT_EQ(DateStart("05/03/2031", late).month, 3);
}

TEST(EntryForm, OnlyDaysThatExistAreTaken) {
  // An empty text is the refusal. 29 February passes in 2028, a leap year, but not in 2025.
  EXPECT_EQ(ChosenDate(31, 2, 2026), "");
  EXPECT_EQ(ChosenDate(29, 2, 2025), "");
  EXPECT_EQ(ChosenDate(29, 2, 2028), "29/02/2028");
  EXPECT_EQ(ChosenDate(7, 11, 2026), "07/11/2026");
}

TEST(EntryForm, TheSaveEscapesTheDescriptionAndWhatTheServerSent) {
  CalendarEntryDraft d;
  d.calID = 0;
  d.eventTypeID = "3";
  d.description = "Fire safety & first aid";
  d.date = "28/12/2026";
  d.allDay = true;
  EXPECT_EQ(EntrySaveData(d, "101"),
            "StaffID=101&CalID=0&EType=3&EDesc=Fire%20safety%20%26%20first%20aid&EDate=28/12/2026&AllDay=1&STime=&"
            "ETime=");
  // An id holding an & must stay inside EType; unescaped it would add a second CalID to the body.
  d.eventTypeID = "3&CalID=9";
  EXPECT_EQ(EntrySaveData(d, "101").find("&CalID=9"), std::string::npos);
  EXPECT_EQ(EntryRemoveData(12, "101"), "StaffID=101&CalID=12");
}

}  // namespace
}  // namespace calendar
