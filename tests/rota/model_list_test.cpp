// The list of rota models: a model is chosen by its row before it is opened
// or removed, and a removed model's name is forgotten.
#include "tests/launcher/fixture.h"

namespace rota {
using namespace core;
namespace {

class ModelListTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    Home().Query("INSERT INTO RotaModel (ModelName, CreatedOn) VALUES ('Nights & Weekends = Cover', date('now'))");
    Drive().Open("Rota");
  }
};

TEST_F(ModelListTest, NothingIsOpenedOrRemovedBeforeAModelIsChosen) {
  EXPECT_TRUE(Drive().Sees("Current Rota Model List"));
  EXPECT_TRUE(Drive().Sees("Winter Cover Rota"));
  for (const char* button : {"Load Model", "Remove Model"}) {
    Drive().Tap(button);
    EXPECT_TRUE(SeesAlert("Need to Select a Rota Model", "You need to select a rota model to view.")) << button;
    Drive().Tap("OK");
  }
  EXPECT_EQ(Count("RemoveRotaModel"), 0u);
}

TEST_F(ModelListTest, ARemovedModelLeavesTheListAndIsNoLongerChosen) {
  Drive().Tap("Winter Cover Rota");
  Home().Script("RemoveRotaModel", {.text = "In use", .times = 1});
  Drive().Tap("Remove Model");
  Drive().Tap("Yes");
  EXPECT_TRUE(SeesAlert("Error Processing Rota", "There was a processing error.  Please contact support."));
  Drive().Tap("OK");

  Drive().Tap("Nights & Weekends = Cover");
  Drive().Tap("Remove Model");
  ASSERT_TRUE(SeesAlert("Remove Model", "Are you sure you want to remove rota mode: Nights & Weekends = Cover"));
  Drive().Tap("Yes");
  EXPECT_NE(PostBody("RemoveRotaModel").find("&RI=Nights%20%26%20Weekends%20%3D%20Cover"), std::string::npos)
      << PostBody("RemoveRotaModel");
  EXPECT_FALSE(Drive().Sees("Nights & Weekends = Cover"));
  EXPECT_TRUE(Home().Query("SELECT 1 FROM RotaModel WHERE ModelName LIKE 'Nights%'").empty());
  Drive().Tap("Load Model");
  EXPECT_TRUE(SeesAlert("Need to Select a Rota Model")) << "the removed model is not opened";
}

}  // namespace
}  // namespace rota
