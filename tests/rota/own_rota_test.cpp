// "Your Rota": the weeks the home's setting asks for, capped at twelve, and
// a day row that opens that day's full rota.
#include "core/toolkit/day_stepper.h"
#include "tests/launcher/fixture.h"

namespace rota {
using namespace core;
namespace {

// Each test opens the staff view as member 101 and checks both the request sent to the home and
// the texts on screen.
class OwnRotaTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 101;
    State().StaffName = "Amy Holt";
  }
};

TEST_F(OwnRotaTest, TheSettingsWeeksAreAskedForAndCaptioned) {
  // A setting of 20 is sent as 12 and captioned as 12, while 1 gets a caption without a number.
  struct Case {
    std::string setting, weeks, caption;
  } cases[] = {{"1", "1", "Your Rota for the coming week..."},
               {"20", "12", "Your rota for the coming 12 weeks..."},
               {"3", "3", "Your rota for the coming 3 weeks..."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    Home().Script("GetSystemSetting", {.text = c.setting});
    OpenFresh("rota_StaffView");
    // Requests are not cleared between cases, so only the latest one belongs to this setting.
    EXPECT_EQ(Home().RequestsFor("GenerateStaffRotaView").back().Param(2), c.weeks);
    EXPECT_TRUE(Drive().Sees(c.caption));
    Home().ClearScripts();
  }
}

TEST_F(OwnRotaTest, ADayRowOpensThatDaysRota) {
  launcher::StandIn day("absences");
  OpenFresh("rota_StaffView");
  ASSERT_TRUE(Drive().Sees("Absent: Sickness")) << "today's absence is noted";
  // The row is found by its weekday and date; two days after today must reach the opened screen as
  // InitialDate 2, an offset rather than a date.
  std::string third = CivilDate::Today().AddDays(2).Format("%A %d/%m/%Y");
  ASSERT_TRUE(Drive().Tap(third));
  ASSERT_TRUE(day.WasOpened());
  EXPECT_EQ(day.Param("InitialDate").Number(), 2);
}

TEST_F(OwnRotaTest, ARefusedAccountLeavesNoListAndTheHeaderWorks) {
  Home().Script("GenerateStaffRotaView", {.text = "User Not Active"});
  OpenFresh("rota_StaffView");
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  Drive().Tap("OK");
  // "Date" must be absent once the alert is closed.
  EXPECT_FALSE(Drive().Sees("Date"));
  EXPECT_TRUE(Drive().Tap("Home"));
}

}  // namespace
}  // namespace rota
