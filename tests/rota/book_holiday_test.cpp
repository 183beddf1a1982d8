// The portal's holiday request: the checks made on the device, the home's
// refusals in their table order, a booking that closes the overlay, and a
// request sent only for the dates of the last check.
#include "core/toolkit/day_stepper.h"
#include "rota/holiday_rules.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace rota {
using namespace core;
namespace {

// Drives the bookHoliday overlay over JumpPage and separately tests JudgeHolidayReply, the
// function that turns the home's words into a verdict. OpenAs sets up State and must run before
// the taps. A check posts CheckHoliday; its reply either closes the overlay, raises an alert over
// the kept form, or shows its text with a Send Request button that posts RecordHolidayRequest.
// Invalid dates are stopped before anything is posted.
class BookHolidayTest : public launcher::LauncherTest {
 protected:
  // ForceRefresh is put to false here, so finding it true later proves that the booking set it.
  // The final ASSERT ends this helper and not the test that called it.
  static void OpenAs(int staff, const std::string& name, int admin) {
    State().StaffIndex = staff;
    State().StaffName = name;
    State().AdminFlag = admin;
    State().ForceRefresh = false;
    Drive().Open("JumpPage", platform::MakeParams({{"paramData1", ""}}));
    Drive().Overlay("bookHoliday");
    ASSERT_EQ(Drive().OverlayName(), "bookHoliday");
  }
};

TEST(HolidayRequestReplies, TheFirstMarkerInTableOrderDecides) {
  // The first reply holds two markers, and the one written second wins, so the order of the table
  // decides and not the order in the text. The request flag matters too: "Holiday has been booked"
  // closes the overlay after a check but is an error after a request. A check reply without a
  // known marker gives no title and has its text shown.
  struct Case {
    std::string reply;
    bool request;
    std::string title;
    bool closes, shows;
  } cases[] = {
      {"No Hours; Dates Not Correct", false, "Dates  Not Valid", false, false},
      {"Dates Too Late", true, "Future Holiday Dates", false, false},
      {"Holiday has been booked", false, "Holiday Booked", true, false},
      {"Holiday request sent", false, "Holiday Request Sent", true, false},
      {"Over your entitlement", false, "", false, true},
      {"COMPLETED", true, "Holiday Request Sent", true, false},
      {"Holiday has been booked", true, "Error with Holiday Request", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    HolidayVerdict v = JudgeHolidayReply(c.reply, c.request);
    EXPECT_EQ(v.title, c.title);
    EXPECT_EQ(v.closes, c.closes);
    EXPECT_EQ(v.showsText, c.shows);
  }
}

TEST_F(BookHolidayTest, AMemberChecksTheirOwnDatesAndTheHomeBooksThem) {
  OpenAs(103, "Marta Kowalczyk", 0);
  EXPECT_EQ(Count("GetActiveStaffListWithRole"), 0u);
  EXPECT_TRUE(Drive().Sees("Marta Kowalczyk"));
  Drive().Tap("Check Holiday");
  std::string body = PostBody("CheckHoliday");
  std::string start = CivilDate::Today().Format("%d/%m/%Y"), end = CivilDate::Today().AddDays(7).Format("%d/%m/%Y");
  // Only this stretch of the body is pinned: the site, the member's number and the two dates, in
  // this order. The site's hyphen travels escaped as %2d.
  EXPECT_NE(body.find("&guid=SIT%2dDEMO&S=103&St=" + platform::EscapeForServer(start) +
                      "&Et=" + platform::EscapeForServer(end)),
            std::string::npos)
      << body;
  EXPECT_TRUE(Drive().Sees("Holiday Booked"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "");
  // OpenAs had set this to false, so the booking has marked the page beneath for refreshing.
  EXPECT_TRUE(State().ForceRefresh.Truthy());
}

TEST_F(BookHolidayTest, AnAdministratorChoosesTheMemberAndSendsAFreeTextCheckAsARequest) {
  OpenAs(104, "Helen Marsh", 1);
  // Nobody is chosen yet, so the check must stop with an alert.
  Drive().Tap("Check Holiday");
  EXPECT_TRUE(Drive().Sees("No Staff Member Selected"));
  Drive().Tap("OK");
  ASSERT_TRUE(driver::TapField(Drive(), "Staff Member:"));
  ASSERT_TRUE(Drive().Tap("Amy Holt (Care Assistant)"));
  Drive().Tap("Check Holiday");
  // Her day off in four days' time is booked already: the home says so.
  ASSERT_TRUE(Drive().Sees("Send Request"));
  EXPECT_EQ(Drive().OverlayName(), "bookHoliday");
  // A change of date takes the request away; the wheel's dimming goes with it.
  ASSERT_TRUE(driver::TapField(Drive(), "End Date:"));
  // The wheel is accepted without being turned, and that alone counts as a change of date.
  ASSERT_TRUE(Drive().Tap("OK"));
  EXPECT_FALSE(Drive().Sees("Send Request"));
  // The request button comes back only through a fresh check, so the dates sent are the dates last
  // checked.
  Drive().Tap("Check Holiday");
  Drive().Tap("Send Request");
  // The request is made for the chosen member, 101, though 104 is signed in.
  EXPECT_NE(PostBody("RecordHolidayRequest").find("&S=101&"), std::string::npos);
  EXPECT_TRUE(Drive().Sees("Your holiday request has been sent for manager review."));
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM HolidayRequest WHERE StaffID = 101")[0][0], "1");
}

TEST_F(BookHolidayTest, RefusalsKeepTheFormAndAFailedListLeavesAWayOut) {
  OpenAs(101, "Amy Holt", 0);
  Home().Script("CheckHoliday", {.text = "Dates Too Early"});
  Drive().Tap("Check Holiday");
  EXPECT_TRUE(Drive().Sees("You cannot book a holiday before todays date."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "bookHoliday");
  Home().ClearScripts();
  // Scripted before OpenAs, because the administrator's staff list is fetched as the overlay
  // opens.
  Home().Script("GetActiveStaffListWithRole", {.text = "User Not Active"});
  OpenAs(104, "Helen Marsh", 1);
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  Drive().Tap("OK");
  // A failed list must also end the network call's flag; the close button is then tried to show
  // that the overlay can be left.
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  EXPECT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
}

TEST_F(BookHolidayTest, ADayTheMonthLacksIsWrittenAndRefusedByTheCheckNotByTheWheel) {
  struct Case {
    std::string field;
    int daysAhead;  // the date the field holds at first
    std::string title, text;
  };
  const std::vector<Case> cases = {
      {"Start Date:", 0, "Start Date Invalid", "The start date you have selected is not a valid date."},
      {"End Date:", 7, "End Date Invalid", "The end date you have selected is not a valid date."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    OpenAs(103, "Marta Kowalczyk", 0);
    // Forgets earlier requests, so the count of zero below speaks for this case alone.
    Home().ClearRequests();
    ASSERT_TRUE(driver::TapField(Drive(), c.field));
    // The day is turned first and the month second, which leaves 31 beside April. The wheel must
    // keep that pair and not pull the day back to 30.
    EXPECT_EQ(Drive().TurnWheel(1, "31"), "");
    EXPECT_EQ(Drive().TurnWheel(2, "April"), "");
    Drive().Tap("OK");
    EXPECT_FALSE(Drive().Sees("Date Invalid"));
    // The year is that of the date the field held at first. On 28/12/2027 the end date starts at
    // 04/01/2028, so the field then reads 31/04/2028.
    EXPECT_TRUE(Drive().Sees("31/04/" + std::to_string(CivilDate::Today().AddDays(c.daysAhead).year)));
    Drive().Tap("Check Holiday");
    EXPECT_TRUE(SeesAlert(c.title, c.text));
    EXPECT_EQ(Count("CheckHoliday"), 0u) << "nothing is sent";
    Drive().Tap("OK");
    EXPECT_EQ(Drive().OverlayName(), "bookHoliday");
    // Closes the overlay so that the next case opens a new one with the starting dates.
    ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  }
}

}  // namespace
}  // namespace rota
