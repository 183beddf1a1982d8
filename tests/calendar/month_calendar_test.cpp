// The month calendar on the demo home: adding an entry and finding it in
// the month, moving between months, and who may change what.
#include "tests/calendar/calendar_fixture.h"

namespace calendar {
using namespace core;
namespace {

using MonthCalendar = CalendarTest;

// One row of the month's reply for today, with the id and text given.
std::string TodayRow(const std::string& id, const std::string& text, const std::string& date) {
  // Sixteen fields joined by ¬, in the order of the month's reply. The two empty ones are the
  // start and end times, and the 5 before the date is the id of the type "Visit". Callers join
  // such rows with | to make a longer reply.
  return id + "¬" + text + "¬Detail of " + text + "¬Entered by Helen Marsh¬236¬240¬244¬Today¬2¬1¬¬¬1¬Visit¬5¬" + date;
}

TEST_F(MonthCalendar, AnEntryAddedIsReadBackInTheMonth) {
  OpenNewEntry();
  // Saved blank, the form lacks both a type and a description, yet only the type is complained of:
  // the checks run in that order, one alert at a time.
  Drive().Tap("Save Entry");
  EXPECT_TRUE(
      SeesAlert("No Event Type Selected", "Please select an event type from the list to save your calendar entry."));
  Drive().Tap("OK");
  ChooseType("Training");
  Drive().Tap("Save Entry");
  EXPECT_TRUE(SeesAlert("No Description Entered", "Please enter some comments with regards this calendar event."));
  Drive().Tap("OK");
  // Neither refused save got as far as a request.
  EXPECT_EQ(Count("AddAmendCalendarDetails"), 0u);

  // The & is there on purpose: sent bare it would end the EDesc field, so the body below must
  // carry it as %26.
  Describe("Fire safety talk & tea");
  ASSERT_TRUE(driver::TapField(Drive(), kAllDay));
  // Opening the calendar already loaded the month once. Clearing here lets the count of one below
  // stand for the reload after the save.
  Home().ClearRequests();
  ASSERT_TRUE(Drive().Tap("Save Entry"));
  // CalID=0 marks a new entry, and Training goes as its id, 3. An all-day entry still sends both
  // time fields, left empty.
  EXPECT_EQ(PostBody("AddAmendCalendarDetails"),
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&StaffID=101&CalID=0&EType=3&EDesc=Fire%"
            "20safety%20talk%20%26%20tea&EDate=" +
                Today() + "&AllDay=1&STime=&ETime=");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_FALSE(State().ForceRefresh.Truthy()) << "set back once the month has loaded again";

  // Read back: the month loads again and lists the entry under today.
  ASSERT_EQ(Count("GetCalendarByMonth"), 1u);
  EXPECT_EQ(Home().RequestsFor("GetCalendarByMonth")[0].Param(1), std::to_string(Now().month));
  EXPECT_TRUE(Drive().Sees("Fire safety talk & tea"));
  EXPECT_TRUE(Drive().Sees("Entered by Amy Holt on " + Today()));
  // Asks the home's own table as well, so that the entry is known to be stored and not merely
  // shown.
  auto stored = Home().Query("SELECT AllDay, EventTypeID, date(StartsAt) FROM CalendarEntry WHERE Detail = ?1",
                             {"Fire safety talk & tea"});
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0][0], "1");
  EXPECT_EQ(stored[0][1], "3");
}

TEST_F(MonthCalendar, TheMonthButtonsStepThroughTheYears) {
  OpenFresh("calendar");
  CalendarMonth shown = Now();
  EXPECT_TRUE(Drive().Sees(shown.Label()));
  Drive().Tap("->");
  Drive().Tap("<-");
  Drive().Tap("<-");
  // Four requests: the opening load and one for each of the three taps.
  auto sent = Home().RequestsFor("GetCalendarByMonth");
  ASSERT_EQ(sent.size(), 4u);
  // Month and year are both compared because a step can cross the year. Opened in December 2025,
  // the requests would be 12/2025, 1/2026, 12/2025 and 11/2025.
  const std::vector<CalendarMonth> want = {shown, shown.Next(), shown, shown.Previous()};
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].Label());
    EXPECT_EQ(sent[i].Param(1), std::to_string(want[i].month));
    EXPECT_EQ(sent[i].Param(2), std::to_string(want[i].year));
  }
  EXPECT_TRUE(Drive().Sees(shown.Previous().Label()));

  // A refused month leaves the list empty and the buttons working.
  Home().Script("GetCalendarByMonth", {.text = "User Not Active", .times = 1});
  Drive().Tap("->");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  // Checked while the alert is still up: a guard left set would keep the next press of a month
  // button from working.
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Rota Week:1"));
  Drive().Tap("->");
  // Nothing was cleared since the opening, so this is the four above, the refused load and the one
  // after it.
  EXPECT_EQ(Count("GetCalendarByMonth"), 6u);
}

TEST_F(MonthCalendar, BirthdaysAndAdvanceTasksCannotBeOpened) {
  // The ids decide what opens: 0 is a birthday, 1000000 an advance task, and 999999 the highest id
  // that is still an ordinary entry.
  Home().Script("GetCalendarByMonth", {.text = TodayRow("0", "Birthday of Edith", Today()) + "|" +
                                               TodayRow("1000000", "Care review", Today()) + "|" +
                                               TodayRow("999999", "Hairdresser", Today())});
  OpenFresh("calendar");
  Drive().Tap("Birthday of Edith");
  EXPECT_TRUE(SeesAlert("Cannot Edit Entry",
                        "You cannot change a birthday entry through the portal.  If the birth date is wrong, update "
                        "the residents personal details record."));
  Drive().Tap("OK");
  Drive().Tap("Care review");
  EXPECT_TRUE(SeesAlert("Cannot Edit Entry",
                        "This is an advance task entry.  You cannot currently edit this entry through the portal "
                        "system."));
  Drive().Tap("OK");
  Drive().Tap("Hairdresser");
  EXPECT_EQ(Drive().OverlayName(), "calendarEntry");
}

TEST_F(MonthCalendar, OnlyStaffWithCareRightsChangeTheCalendarAndRelativesOnlyRead) {
  Home().Script("GetCalendarByMonth", {.text = TodayRow("12", "Hairdresser", Today())});
  // The fixture grants care rights, so they are taken away before the calendar opens.
  State().BasicCareFlag = 0;
  OpenFresh("calendar");
  EXPECT_FALSE(Drive().Sees("New Entry"));
  for (const auto& p : Drive().Pictures()) EXPECT_NE(p.text, "Images/calendarEntryArrow.png");
  Drive().Tap("Hairdresser");
  EXPECT_EQ(Drive().OverlayName(), "") << "reading rights alone open no entry";

  // Care rights are given back first, so that the relative's code alone must account for the
  // missing button below.
  State().BasicCareFlag = 1;
  State().FFCode = "FF7Q2K9M4X1A";
  Home().ClearRequests();
  OpenFresh("calendar");
  ASSERT_EQ(Count("GetCalendarByMonthFF"), 1u);
  EXPECT_EQ(Home().RequestsFor("GetCalendarByMonthFF")[0].Param(3), "FF7Q2K9M4X1A");
  EXPECT_FALSE(Drive().Sees("New Entry"));
  Drive().Tap("Hairdresser");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_FALSE(ShownDialog());
}

TEST_F(MonthCalendar, ClosingTheFormReloadsNothingButARemovalReloadsTheMonth) {
  // The times are counted from the start of today, so the entry reads 09:15 to 10:00 at whatever
  // hour the test runs and falls in the month shown. The fixed id 501 is what the removal's body
  // is checked against.
  Home().Query(R"(
    INSERT INTO CalendarEntry (EntryID, StaffID, Title, Detail, StartsAt, Kind, EventTypeID, AllDay, EndsAt, EnteredBy)
    VALUES (501, 101, 'Visit', 'Podiatrist for Walter', datetime('now', 'localtime', 'start of day', '+9 hours',
            '+15 minutes'), 1, 5, 0, datetime('now', 'localtime', 'start of day', '+10 hours'), 102))");
  OpenFresh("calendar");
  ASSERT_TRUE(Drive().Tap("Podiatrist for Walter"));
  ASSERT_EQ(Drive().OverlayName(), "calendarEntry");
  EXPECT_EQ(FieldText(kStart), "09:15");
  EXPECT_EQ(FieldText(kEnd), "10:00");
  // The start picker opens on the entry's time: "OK" at once keeps it.
  ASSERT_TRUE(driver::TapField(Drive(), kStart));
  Drive().Tap("OK");
  EXPECT_EQ(FieldText(kStart), "09:15");
  // The start left the minute wheel at 15. Keeping 10:00 shows that a filled time sets the minutes
  // afresh, where an empty one leaves them as they stood.
  ASSERT_TRUE(driver::TapField(Drive(), kEnd));
  Drive().Tap("OK");
  EXPECT_EQ(FieldText(kEnd), "10:00");

  Home().ClearRequests();
  Drive().Tap("Images/closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Count("GetCalendarByMonth"), 0u);

  ASSERT_TRUE(Drive().Tap("Podiatrist for Walter"));
  Drive().Tap("Remove Entry");
  EXPECT_TRUE(SeesAlert("Remove Calendar Entry?", "Are you sure you want to remove this calendar entry?"));
  // "No" sends nothing and leaves the form open, as the second press of "Remove Entry" needs.
  Drive().Tap("No");
  EXPECT_EQ(Count("RemoveCalendarDetails"), 0u);
  Drive().Tap("Remove Entry");
  Drive().Tap("Yes");
  EXPECT_EQ(PostBody("RemoveCalendarDetails"),
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&StaffID=101&CalID=501");
  EXPECT_EQ(Drive().OverlayName(), "");
  // The requests were last cleared before the form was closed unsaved, so the one load counted
  // here is due to the removal.
  EXPECT_EQ(Count("GetCalendarByMonth"), 1u);
  EXPECT_FALSE(Drive().Sees("Podiatrist for Walter"));
}

}  // namespace
}  // namespace calendar
