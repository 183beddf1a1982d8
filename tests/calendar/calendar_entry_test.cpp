// The calendar's entry form: its wheels, the all-day mark against the
// times, dates that do not exist, and a refused save.
#include "tests/calendar/calendar_fixture.h"

namespace calendar {
using namespace core;
namespace {

using CalendarEntryForm = CalendarTest;

TEST_F(CalendarEntryForm, APickedTimeClearsTheAllDayMarkAndTheMarkClearsTheTimes) {
  OpenNewEntry();
  ChooseType("Meeting");
  Describe("Staff meeting");
  ASSERT_TRUE(driver::TapField(Drive(), kAllDay));
  // An empty start opens the wheel at eight o'clock.
  ASSERT_TRUE(driver::TapField(Drive(), kStart));
  Turn(kHour, 6);
  Turn(kMinute, 6);
  Drive().Tap("OK");
  EXPECT_EQ(FieldText(kStart), "14:30");
  // An empty end opens at nine, the minute wheel where it last stood.
  ASSERT_TRUE(driver::TapField(Drive(), kEnd));
  Turn(kHour, 6);
  Drive().Tap("OK");
  EXPECT_EQ(FieldText(kEnd), "15:30");
  Drive().Tap("Save Entry");
  std::string body = PostBody("AddAmendCalendarDetails");
  EXPECT_NE(body.find("&AllDay=0&STime=14:30&ETime=15:30"), std::string::npos) << body;

  OpenNewEntry();
  ASSERT_TRUE(driver::TapField(Drive(), kStart));
  Drive().Tap("OK");
  EXPECT_EQ(FieldText(kStart), "08:00");
  ASSERT_TRUE(driver::TapField(Drive(), kAllDay));
  EXPECT_EQ(FieldText(kStart), "");
  // A touch on another field while a wheel is open only closes it.
  ASSERT_TRUE(driver::TapField(Drive(), kEnd));
  ASSERT_TRUE(driver::TapField(Drive(), kDate));
  EXPECT_FALSE(Drive().Sees("OK"));
}

TEST_F(CalendarEntryForm, ADateThatDoesNotExistIsRefused) {
  OpenNewEntry();
  ChooseType("Activity");
  Describe("Garden party");
  std::string today = Today();
  ASSERT_TRUE(driver::TapField(Drive(), kDate));
  Turn(kDay, 31 - std::stoi(today.substr(0, 2)));
  Turn(kMonth, 2 - std::stoi(today.substr(3, 2)));
  Drive().Tap("OK");
  EXPECT_TRUE(SeesAlert("Invalid Date", "The date you have chosen does not exist.  Please choose another date."));
  Drive().Tap("OK");
  EXPECT_EQ(FieldText(kDate), today);
  // The wheels stay open for another choice: the 28th goes.
  Turn(kDay, -3);
  Drive().Tap("OK");
  EXPECT_EQ(FieldText(kDate), "28/02/" + today.substr(6, 4));
  Drive().Tap("Save Entry");
  EXPECT_NE(PostBody("AddAmendCalendarDetails").find("&EDate=28/02/" + today.substr(6, 4) + "&"), std::string::npos);
}

TEST_F(CalendarEntryForm, AnEntryBeyondTheUsualYearsKeepsItsYear) {
  Home().Script("GetCalendarByMonth", {.text = "77¬10:00   Audit¬Annual audit¬Entered by Helen Marsh¬255¬226¬222¬"
                                               "Wednesday 05/03/2031¬2¬0¬10:00¬11:00¬0¬Inspection¬6¬05/03/2031"});
  OpenFresh("calendar");
  ASSERT_TRUE(Drive().Tap("Annual audit"));
  ASSERT_TRUE(driver::TapField(Drive(), kDate));
  EXPECT_TRUE(Drive().Sees("2031"));
  Drive().Tap("OK");
  EXPECT_EQ(FieldText(kDate), "05/03/2031");
}

TEST_F(CalendarEntryForm, ARefusedSaveKeepsTheFormAndAnyOtherReplyCountsAsDone) {
  OpenNewEntry();
  ChooseType("Visit");
  Describe("Dentist");
  Home().Script("AddAmendCalendarDetails", {.text = "User Not Active", .times = 1});
  Drive().Tap("Save Entry");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "calendarEntry");
  EXPECT_FALSE(State().ForceRefresh.Truthy());
  Home().ClearRequests();
  Drive().Tap("Save Entry");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Count("GetCalendarByMonth"), 1u);

  // The types that cannot be had leave the form usable.
  Home().Script("GetEventTypes", {.text = "User Not Active", .times = 1});
  OpenFresh("calendar");
  Drive().Tap("New Entry");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("OK");
  Drive().Tap("Images/closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
}

}  // namespace
}  // namespace calendar
