// The large-button menu: a column of three large buttons ends above the
// canvas's foot on every menu; only the kitchen's options wait while an
// overlay is open; and a menu answers while its parts still fade in.
#include <algorithm>

#include "tests/launcher/fixture.h"

namespace core {
namespace {

struct Menu {
  const char* scene;
  const char *option, *opens;
  bool optionWaitsForOverlay;
};

class LargeButtonMenuTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = State();
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
    s.AdminFlag = 1;
    s.SeniorFlag = 1;
    s.KitchenFlag = 1;
  }
};

TEST_F(LargeButtonMenuTest, ThreeLargeButtonsFitAndOnlyTheKitchensOptionsWaitForAnOverlay) {
  const std::vector<Menu> menus = {
      {"kitchenMenu2", "Manage Meals", "manageMeals", true},
      {"careManagerMenu2", "Pre Assessments", "PreAssessment_Home", false},
      {"staff2", "Calendar", "calendar", false},
  };
  for (const Menu& m : menus) {
    SCOPED_TRACE(m.scene);
    launcher::StandIn target(m.opens);
    OpenFresh(m.scene);
    Drive().Wait(1500);
    std::vector<driver::Seen> plates;
    for (const auto& p : Drive().Pictures())
      if (p.text == "Images/wideButton.png") plates.push_back(p);
    ASSERT_EQ(plates.size(), 3u) << "every flag is set";
    std::sort(plates.begin(), plates.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    // The panel reaches 31 units below its plate's middle.
    EXPECT_LE(plates[2].y + plates[2].h / 2 + 31, 768);
    State().OverlayShow = true;
    ASSERT_TRUE(Drive().Tap(m.option));
    EXPECT_EQ(target.WasOpened(), !m.optionWaitsForOverlay);
    State().OverlayShow = false;
    if (!target.WasOpened()) {
      ASSERT_TRUE(Drive().Tap(m.option));
      EXPECT_TRUE(target.WasOpened());
    }
  }
}

TEST_F(LargeButtonMenuTest, AMenuAnswersWhileItsPartsStillFadeIn) {
  for (const char* scene : {"kitchenMenu2", "careManagerMenu2"}) {
    SCOPED_TRACE(scene);
    launcher::StandIn staff("staff2");
    Drive().Open("launcher.screen_error");
    LoadScreen(scene);
    Advance(300);
    EXPECT_FALSE(State().HaltNav.Truthy());
    QuickTap(190, 256);
    EXPECT_TRUE(staff.WasOpened()) << "the first large button, the staff menu";
    Drive().Settle();
  }
}

}  // namespace
}  // namespace core
