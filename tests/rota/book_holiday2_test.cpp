// The holiday wizard through the driver: the dates, the hours by the
// member's booking method, the company's check and the booking, for a
// member of staff and for an administrator who books for another and may
// force it through.
#include "core/toolkit/day_stepper.h"
#include "platform/scene.h"
#include "tests/launcher/fixture.h"
#include "tests/support/first_team.h"
#include "tests/support/page.h"
#include "tests/support/touch_checks.h"

namespace rota {
using namespace core;
namespace {

// Drives the bookHoliday2 overlay, opened over the staff2 scene, by tapping captions, and then
// looks at what the home received and stored. SignIn fills the shared State before the scene opens
// and must come before the taps of a test. From there the path is Next Step, Run Check and
// Process, which send Holiday_BookingStep1, CheckHoliday2 and ProcessHoliday. Where a test scripts
// no reply, the home answers from its own data and its tables can be queried; scripted replies
// replace that answer until ClearScripts.
class BookHoliday2Test : public launcher::LauncherTest {
 protected:
  // The administrator's staff list shows the first team.
  void SetUp() override {
    // The base fixture comes first, because the next line already works on Home().
    launcher::LauncherTest::SetUp();
    driver::SetAsideTheRestOfTheTeam(Home());
  }
  // State is written before Open, so that scene and overlay are built for this member. A failed
  // ASSERT here leaves this helper alone and not the calling test, which would run on without the
  // overlay.
  static void SignIn(int staff, const std::string& name, int admin) {
    State().StaffIndex = staff;
    State().StaffName = name;
    State().AdminFlag = admin;
    Drive().Open("staff2");
    Drive().Overlay("bookHoliday2");
    ASSERT_EQ(Drive().OverlayName(), "bookHoliday2");
  }
  // Counts from today, so the tests do not age. AddDays carries over a month's end: on 28/01/2027,
  // Day(7) is 04/02/2027.
  static std::string Day(int fromToday) { return CivilDate::Today().AddDays(fromToday).Format("%d/%m/%Y"); }
  static std::string Escaped(const std::string& date) { return platform::EscapeForServer(date); }
};

TEST_F(BookHoliday2Test, AMemberBooksForThemselvesAndABreachOfTheRulesIsOnlyRequested) {
  SignIn(101, "Amy Holt", 0);
  // With the admin flag at 0 there is nobody to choose, so the staff list is not even requested.
  EXPECT_EQ(Count("GetPrimaryStaffListWithRole"), 0u);
  EXPECT_TRUE(Drive().Sees("Hello Amy Holt"));
  EXPECT_FALSE(Drive().Sees("Select Staff Member:"));
  Drive().Tap("Next Step");
  auto step = Home().RequestsFor("Holiday_BookingStep1").back();
  // Nobody touched the date fields, so the parameters show the starting values: the signed-in
  // member, today, and seven days on.
  EXPECT_EQ(step.Param(1), "101");
  EXPECT_EQ(step.Param(2), Day(0));
  EXPECT_EQ(step.Param(3), Day(7));
  ASSERT_TRUE(Drive().Sees("Planned Hours to Work:"));
  Drive().Tap("Run Check");
  // Her day off in four days' time is booked already.
  ASSERT_TRUE(Drive().Sees("There are issues with this booking based on your company rules."));
  EXPECT_FALSE(Drive().Sees("As Admin, force the booking to be made."));
  // Two rounds show that closing the issues leaves the button able to open them again. The
  // overlay's own close button has the same picture name, so the overlay name is checked to prove
  // that the issues alone were closed.
  for (int n = 0; n < 2; ++n) {
    Drive().Tap("View Issues");
    EXPECT_TRUE(Drive().Sees("Issues with your booking..."));
    Drive().Tap("closeWindow.png");
    EXPECT_FALSE(Drive().Sees("Issues with your booking..."));
    EXPECT_EQ(Drive().OverlayName(), "bookHoliday2");
  }
  Drive().Tap("Process");
  ASSERT_TRUE(Drive().Sees("Issues with this Holoday"));
  Drive().Tap("No");
  // An empty body means that answering No posted nothing.
  EXPECT_EQ(PostBody("ProcessHoliday"), "");
  Drive().Tap("Process");
  Drive().Tap("Yes");
  // The hours are the home's own figure, so they are read from the last check instead of being
  // written here. The booking must carry the same hours that were checked.
  std::string hours = Home().RequestsFor("CheckHoliday2").back().Param(4);
  // The whole body is compared, so the order of the fields counts too. StaffID and BookingStaff
  // are both 101 because the member books for herself.
  EXPECT_EQ(PostBody("ProcessHoliday"),
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&StaffID=101"
            "&HolsStart=" +
                Escaped(Day(0)) + "&HolsEnd=" + Escaped(Day(7)) + "&Hours=" + platform::EscapeForServer(hours) +
                "&BookingStaff=101&MasterOverride=0");
  EXPECT_TRUE(Drive().Sees("Holiday Requested"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "");
  // The booking broke the rules, so it lands in HolidayRequest; the administrator's forced one
  // below goes to HolidayBooking. A count of 1 also shows that the earlier No wrote no row.
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM HolidayRequest WHERE StaffID = 101")[0][0], "1");
}

TEST_F(BookHoliday2Test, AnAdministratorChoosesTheMemberTypesTheHoursAndForcesTheBooking) {
  SignIn(104, "Helen Marsh", 1);
  Drive().Tap("Next Step");
  EXPECT_TRUE(Drive().Sees("Select Staff Member")) << "nobody chosen yet";
  Drive().Tap("OK");
  ASSERT_TRUE(driver::TapField(Drive(), "Select Staff Member:"));
  ASSERT_TRUE(Drive().Tap("Daniel Okafor (Senior Carer)"));
  Drive().Tap("Next Step");
  // The request names the chosen member, 102, and not the signed-in administrator, 104.
  EXPECT_EQ(Home().RequestsFor("Holiday_BookingStep1").back().Param(1), "102");
  ASSERT_TRUE(Drive().Sees("Enter the number of hours:"));
  Drive().Tap("Run Check");
  // The check accepts zero hours; it is Process that stops them.
  Drive().Tap("Process");
  EXPECT_TRUE(Drive().Sees("Zero Hours")) << "the field still holds 0";
  Drive().Tap("OK");
  ASSERT_TRUE(driver::TapField(Drive(), "Enter the number of hours:"));
  // Emptied first, so that the typed digits do not join the 0 already in the field.
  platform::FocusedTextField().SetText("");
  Drive().Type("30");
  Drive().Tap("OK");
  Drive().Tap("Run Check");
  EXPECT_EQ(Home().RequestsFor("CheckHoliday2").back().Param(4), "30");
  // Another check puts the override back to no.
  Drive().Tap("As Admin, force the booking to be made.");
  driver::TapTickBefore(Drive(), "As Admin, force the booking to be made.");
  Drive().Tap("Run Check");
  // The check has reset the override, so this tap sets it once more. Had the tick stayed on, the
  // tap would clear it and the body would not end in MasterOverride=1.
  driver::TapTickBefore(Drive(), "As Admin, force the booking to be made.");
  Drive().Tap("Process");
  std::string body = PostBody("ProcessHoliday");
  // The ampersands on both sides keep a longer number, such as 1020, from matching.
  EXPECT_NE(body.find("&StaffID=102&"), std::string::npos) << body;
  EXPECT_NE(body.find("&Hours=30&BookingStaff=104&MasterOverride=1"), std::string::npos) << body;
  EXPECT_TRUE(Drive().Sees("Holiday Booked"));
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM HolidayBooking WHERE StaffID = 102 AND Hours = 30")[0][0], "1");
}

TEST_F(BookHoliday2Test, TheHomesFirstStepDecidesTheHoursStage) {
  // A reply is cut at its semicolons: outcome, then method or message, then figures. An empty
  // processAlert marks a reply that ends the wizard at the first step. Zero hours pass for
  // ManagerDefined but not for UserDefined, where 37.5 is merely advice. Rostered shows the
  // manager's caption as well, yet Process still answers Zero Hours.
  struct Case {
    std::string reply, sees, processAlert;
  } cases[] = {
      {"Failed;The dates overlap;more", "The dates overlap", ""},
      {"Completed;ManagerDefined;0;37.5", "Manager to enter hours:", "Holiday Booked"},
      {"Completed;UserDefined;0;37.5", "Advisory amount: 37.5 hours", "Zero Hours"},
      {"Completed;Rostered;10;37.5", "Manager to enter hours:", "Zero Hours"},
      {"Completed;PerContractedHours;0;21.4", "Based on Contracted Hours", "Holiday Booked"},
      {"Sorry", "There is an error trying to process your request.", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    SignIn(102, "Daniel Okafor", 0);
    Home().Script("Holiday_BookingStep1", {.text = c.reply});
    // Check and booking are scripted to succeed, so a Zero Hours alert can come from nothing but
    // the hours stage that the first reply set up.
    Home().Script("CheckHoliday2", {.text = "ALL OK"});
    Home().Script("ProcessHoliday", {.text = "Holiday Booked"});
    Drive().Tap("Next Step");
    EXPECT_TRUE(Drive().Sees(c.sees));
    // The hours' note and every caption stand whole, clear of the buttons.
    EXPECT_EQ(driver::CutTexts([](platform::DisplayObject o) {
                for (auto p = o; p; p = p.Parent())
                  if (platform::CurrentOverlay() && p == platform::CurrentOverlay()->View()) return true;
                return false;
              }),
              std::vector<std::string>{});
    if (!c.processAlert.empty()) {
      Drive().Tap("Run Check");
      EXPECT_TRUE(Drive().Sees("Holiday Looks OK based on Company Rules"));
      Drive().Tap("Process");
      EXPECT_TRUE(Drive().Sees(c.processAlert));
    }
    if (c.reply.starts_with("Failed")) {
      EXPECT_FALSE(Drive().Sees("more"));
    }
    Drive().Tap("OK");
    Home().ClearScripts();
  }
}

TEST_F(BookHoliday2Test, ARefusedBookingKeepsEveryStage) {
  SignIn(103, "Marta Kowalczyk", 0);
  // Only the last step is scripted; the first step and the check get the home's own answers.
  Home().Script("ProcessHoliday", {.text = "<html><body>Server Error</body></html>"});
  Drive().Tap("Next Step");
  ASSERT_TRUE(Drive().Sees("Calculated Hours to Book:"));
  Drive().Tap("Run Check");
  Drive().Tap("Process");
  EXPECT_TRUE(Drive().Sees("Something has gone wrong with the booking."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().OverlayName(), "bookHoliday2");
  // The check's result still stands after the alert, so the member need not start the wizard
  // again.
  EXPECT_TRUE(Drive().Sees("Holiday Looks OK based on Company Rules"));
  EXPECT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
}

}  // namespace
}  // namespace rota
