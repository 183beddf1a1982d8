// The day's rota stepped through both clock changes of the year, near
// midnight, on a device in a zone that has them: every date shows once and
// in turn, and the day asked for is the day shown.
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/toolkit/day_stepper.h"
#include "tests/launcher/fixture.h"

namespace rota {
using namespace core;
namespace {

class DayRotaClockTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    hadZone_ = old != nullptr;
    if (hadZone_) oldZone_ = old;
    setenv("TZ", "Europe/London", 1);
    tzset();
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().CompanyName = "Hollybrook House";
  }
  void TearDown() override {
    launcher::LauncherTest::TearDown();
    hadZone_ ? setenv("TZ", oldZone_.c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  bool hadZone_ = false;
  std::string oldZone_;
};

TEST_F(DayRotaClockTest, StepsAcrossBothClockChangesFindEveryDateOnce) {
  struct Case {
    int year, month, day;  // the evening the steps begin on, at 23:30
    std::vector<std::string> dates;
  } cases[] = {
      {2027, 3, 26, {"27/03/2027", "28/03/2027", "29/03/2027", "30/03/2027"}},
      {2027, 10, 29, {"30/10/2027", "31/10/2027", "01/11/2027", "02/11/2027"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dates.front());
    driver::Driver::SetCalendar(c.year, c.month, c.day, 23, 30);
    OpenFresh("absencesAdmin", platform::MakeParams({{"InitialDate", 0}}));
    Drive().Wait(1600);
    // The demo home's rota runs round the day its data were made: these
    // days have none, which the screen says after each load.
    auto dismiss = [] {
      if (Drive().Sees("No Rota Active")) Drive().Tap("OK");
    };
    dismiss();
    std::vector<std::string> shown, asked;
    for (size_t i = 0; i < c.dates.size(); ++i) {
      ASSERT_TRUE(Drive().Tap("->"));
      dismiss();
      for (const std::string& d : c.dates) {
        auto date = CivilDate::FromText(d);
        if (Drive().Sees(date->Format("%A, %d %B %Y"))) shown.push_back(d);
      }
      asked.push_back(Home().RequestsFor("RotaViewAdmin").back().Field("runDate"));
    }
    EXPECT_EQ(shown, c.dates);
    EXPECT_EQ(asked, c.dates);
  }
}

}  // namespace
}  // namespace rota
