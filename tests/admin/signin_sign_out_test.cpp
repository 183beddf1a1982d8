// The sign-in report: a month of the home's sign-ins for all staff, one
// member's after a choice, and all again after the clear button.
#include "core/toolkit/day_stepper.h"
#include "tests/admin/admin_settings_fixture.h"

namespace admin {
using namespace core;
namespace {

class SignInReport : public AdminSettingsTest {};

TEST_F(SignInReport, AMonthOfSignInsThenOneMemberThenAllAgain) {
  Drive().Open("signinSignOut");
  ASSERT_EQ(Commands(), (std::vector<std::string>{"SignInSignOutFilterList", "SignInSignOutReport"}));
  EXPECT_EQ(Home().RequestsFor("SignInSignOutReport").back().Param(1), "-1");
  EXPECT_TRUE(Drive().Sees("Sign In / Sign Out Report - Last 30 Days"));
  EXPECT_TRUE(Drive().Sees("Staff Name") && Drive().Sees("Sign In Date / Time") &&
              Drive().Sees("Sign Out Date / Time"));
  // The newest first: the senior carer's shift of this morning, still open.
  EXPECT_TRUE(Drive().Sees(CivilDate::Today().Text()));
  EXPECT_TRUE(Drive().Sees(CivilDate::Today().AddDays(-2).Text())) << "the month behind is there";
  EXPECT_FALSE(State().HaltNav.Truthy());

  Pick("Filter by Staff Name:", "Marta Kowalczyk");
  EXPECT_EQ(Home().RequestsFor("SignInSignOutReport").back().Param(1), "103");
  EXPECT_EQ(Shown("Daniel Okafor"), 0) << "only the chosen member's sign-ins";
  EXPECT_GT(Shown("Marta Kowalczyk"), 2);

  Drive().Tap("clearButton.png");
  EXPECT_EQ(Home().RequestsFor("SignInSignOutReport").back().Param(1), "-1");
  EXPECT_EQ(GetListValue("FilterList", platform::Value("none")).Text(), "none") << "the drop-down shows no choice";
  EXPECT_GT(Shown("Daniel Okafor"), 0);
}

TEST_F(SignInReport, ShortRowsAndAnEmptyFilterListStillShowTheReport) {
  Home().Script("SignInSignOutFilterList", {.text = ""});
  Home().Script("SignInSignOutReport", {.text = "1çAmy Holtç01/12/2026ç07:58Æ2çDaniel Okafor"});
  Drive().Open("signinSignOut");
  EXPECT_EQ(Home().RequestsFor("SignInSignOutReport").back().Param(1), "-1");
  EXPECT_TRUE(Drive().Sees("Amy Holt") && Drive().Sees("01/12/2026") && Drive().Sees("07:58"));
  EXPECT_TRUE(Drive().Sees("Daniel Okafor")) << "a row cut short shows what it has";
}

TEST_F(SignInReport, ARefusedAccountAsksForNoReportAndTheScreenCanBeLeft) {
  Drive().Open("adminMenu");
  Drive().Open("signinSignOut");
  Home().ClearRequests();
  Home().Script("SignInSignOutFilterList", {.text = "User Not Active"});
  OpenFresh("signinSignOut");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_EQ(Count("SignInSignOutReport"), 0);
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("Home");
  EXPECT_NE(Drive().Scene(), "signinSignOut");
}

// The device's medication settings show no form: one request, and once it
// has come the header works without the menu having been opened first.
class DeviceSettings : public AdminSettingsTest {};

TEST_F(DeviceSettings, AskOnceAndFreeTheHeader) {
  Drive().Open("settingsThisDevice");
  EXPECT_EQ(Commands(), (std::vector<std::string>{"GetThisDeviceSettings"}));
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("Admin Home");
  EXPECT_EQ(Drive().Scene(), "adminMenu");
}

}  // namespace
}  // namespace admin
