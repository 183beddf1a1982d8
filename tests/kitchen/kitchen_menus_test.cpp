// The kitchen's two menus: the same alert for the menu on both, the large
// buttons by the staff member's flags, and the feedback page from the
// configuration.
#include "core/config.h"
#include "tests/kitchen/kitchen_fixture.h"

namespace kitchen {
using namespace core;
namespace {

// Opens each kitchen menu afresh, taps an option and checks the alert, the scene or the browser
// address that follows. The fixture adds nothing to KitchenTest, whose set-up signs in the kitchen
// assistant; it only gives these tests a suite of their own.
class KitchenMenus : public KitchenTest {};

TEST_F(KitchenMenus, TheMenuCannotBeEditedFromEitherMenuNorTheKitchenHeader) {
  struct Case {
    const char* scene;
    const char* option;
  };
  for (const Case& c : {Case{"kitchenMenu", "Images/amendMenuButon.png"}, Case{"kitchenMenu2", "View & Amend Menu"},
                        Case{"orders", "Menus"}}) {
    OpenFresh(c.scene);
    Drive().Wait(1200);
    ASSERT_TRUE(Drive().Tap(c.option)) << c.scene;
    EXPECT_TRUE(
        SeesAlert("Menus Cannot be Edited", "At present the menus can only be created or edited on Tendwick Windows"))
        << c.scene;
    Drive().Tap("OK");
    EXPECT_EQ(Drive().Scene(), c.scene);
  }
  // The counterpart to the refusals above: managing meals does leave the menu.
  OpenFresh("kitchenMenu");
  Drive().Tap("Images/manageMealsButton.png");
  EXPECT_EQ(Drive().Scene(), "manageMeals");
}

TEST_F(KitchenMenus, CareManagementOnlyForSeniorsAndAdministratorsAndTheFeedbackPageFromTheSettings) {
  // Both flags are set before the scene opens, and the menu is opened again after a change, since
  // the buttons are checked on a fresh scene.
  State().SeniorFlag = 0;
  State().AdminFlag = 0;
  OpenFresh("kitchenMenu2");
  Drive().Wait(1500);
  EXPECT_FALSE(Drive().Sees("Care Management"));
  double staffY = 0, feedbackY = 0;
  for (const auto& t : Drive().Texts()) {
    if (t.text == "Staff Menu") staffY = t.y;
    if (t.text == "Your Feedback") feedbackY = t.y;
  }
  EXPECT_NEAR(feedbackY - staffY, 220, 1) << "the feedback takes the next place, 220 below";
  Drive().Tap("Your Feedback");
  EXPECT_EQ(NewlyOpened(), std::vector<std::string>{GetConfig().feedbackUrl});

  // The administrator flag is still 0, so the senior flag alone is enough.
  State().SeniorFlag = 1;
  OpenFresh("kitchenMenu2");
  Drive().Wait(1500);
  EXPECT_TRUE(Drive().Sees("Care Management"));
  Drive().Tap("Staff Menu");
  EXPECT_EQ(Drive().Scene(), "staff2");
}

}  // namespace
}  // namespace kitchen
