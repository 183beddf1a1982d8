// The meal library and the meal editor: the list by type and name, the
// editor's checks in order and its save, a picture that goes up only when
// the camera has just taken it, and a deactivation that reloads the list.
#include "core/link/pictures.h"
#include "platform/files.h"
#include "tests/kitchen/kitchen_fixture.h"
#include "tests/support/page.h"

namespace kitchen {
using namespace core;
namespace {

// Drives the meal library and the editor that opens over it, checking each step against the
// requests sent, the screen and the home's tables. Tests start from OpenLibrary, whose one list
// request is the base for later counts: a second one means that the library has reloaded.
// QueuePhoto must run before the picture button is tapped, because the camera yields only what was
// queued.
class MealLibrary : public KitchenTest {
 protected:
  static void OpenLibrary() {
    OpenFresh("manageMeals");
    Drive().Wait(300);
  }
  // Types into the field of a label, in place of what it held.
  static void TypeBy(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(Drive(), label)) << label;
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
  }
  // A photo for the camera to yield next.
  static void QueuePhoto() {
    std::string photo = Drive().DataRoot() + "/meal_photo.jpg";
    // A plain coloured box is drawn and captured to make a real picture file, then removed so that
    // it does not lie over the screen under test.
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(200, 120, 40));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    Drive().Run({"photo", photo});
  }
  static void OpenNewMeal() {
    OpenLibrary();
    Drive().Tap("New Meal");
    ASSERT_EQ(Drive().OverlayName(), "mealView");
  }
};

TEST_F(MealLibrary, ListsEveryMealByTypeAndNarrowsOnlyWhenTheFilterIsApplied) {
  OpenLibrary();
  auto asked = Home().RequestsFor("GetMealList").back();
  EXPECT_EQ(asked.Param(1), "0");
  EXPECT_EQ(asked.Param(2), "");
  EXPECT_EQ(asked.Param(3), "0");
  EXPECT_TRUE(Drive().Sees("Breakfast") && Drive().Sees("Porridge"));
  EXPECT_TRUE(Drive().Sees("<<Please Select >>"));

  ASSERT_TRUE(driver::TapField(Drive(), "Meal Type:"));
  ASSERT_TRUE(Drive().Tap("Lunch"));  // the drop-down's row
  EXPECT_TRUE(Drive().Sees("Lunch"));
  EXPECT_EQ(Home().RequestsFor("GetMealList").size(), 1u) << "a chosen type waits for Apply Filter";
  ASSERT_TRUE(driver::TapField(Drive(), "Meal Name:"));
  Drive().Type("Liver");
  Drive().Tap("OK");
  Drive().Tap("Apply Filter");
  asked = Home().RequestsFor("GetMealList").back();
  // Lunch is sent by its id, 2, the same one that the editor saves as the meal's type.
  EXPECT_EQ(asked.Param(1), "2");
  EXPECT_EQ(asked.Param(2), "Liver");
  EXPECT_TRUE(Drive().Sees("Liver & Onions") && Drive().Sees("Not Active")) << "a meal no longer offered is listed";
  EXPECT_FALSE(Drive().Sees("Porridge"));

  Drive().Tap("Clear Filter");
  asked = Home().RequestsFor("GetMealList").back();
  EXPECT_EQ(asked.Param(1), "0");
  EXPECT_EQ(asked.Param(2), "");
  EXPECT_TRUE(Drive().Sees("<<Please Select >>"));
}

TEST_F(MealLibrary, TheEditorChecksNameDescriptionAndTypeInThatOrderAndSavesANewMeal) {
  OpenNewMeal();
  EXPECT_FALSE(Drive().Sees("Deactivate Meal") || Drive().Sees("Reactivate Meal"));
  // The editor's prompt has a blank after "<<" and the library's filter has none, so the two texts
  // are not interchangeable.
  EXPECT_TRUE(Drive().Sees("Active") && Drive().Sees("<< Please Select >>"));
  struct Step {
    std::function<void()> enter;
    const char* refusal;
  };
  // The steps build on each other: each fills the field that the step before was refused for, and
  // earlier entries stay, so the next refusal shows which check comes next.
  for (const Step& step :
       {Step{[] {}, "No Meal Name Entered"},
        Step{[] { TypeBy("Meal Name:", "Shepherd's Pie & peas"); }, "No Meal Description Entered"},
        Step{[] { TypeBy("Meal Description:", "Lamb = mince, 100% British"); }, "No Meal Type Selected"}}) {
    step.enter();
    Drive().Tap("Save Changes");
    EXPECT_TRUE(SeesAlert(step.refusal)) << step.refusal;
    Drive().Tap("OK");
  }
  EXPECT_TRUE(Home().RequestsFor("SaveMealDetails").empty());
  ASSERT_TRUE(driver::TapField(Drive(), "Suggested Meal Type:"));
  ASSERT_TRUE(Drive().Tap("Lunch"));  // the drop-down's row
  Drive().Tap("Save Changes");
  // MealID 0 marks a new meal. The name and description hold "&", "=" and "%" because these would
  // split or garble the form body if sent unescaped.
  EXPECT_EQ(Fields("SaveMealDetails", "MealID"),
            "MealID=0&MealName=" + platform::EscapeForServer("Shepherd's Pie & peas") +
                "&md=" + platform::EscapeForServer("Lamb = mince, 100% British") +
                "&mt=2&tb=" + platform::EscapeForServer(State().TabletName.Text()));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Home().RequestsFor("GetMealList").size(), 2u) << "the library reloads";
  // The doubled quote is SQL's way of writing one. The stored text equals what was typed, so the
  // escaping is undone on arrival.
  EXPECT_EQ(
      Home().Query("SELECT Description FROM MenuMeal WHERE Name = 'Shepherd''s Pie & peas' AND MealTypeID = 2")[0][0],
      "Lamb = mince, 100% British");
}

TEST_F(MealLibrary, OnlyAPhotoJustTakenGoesUpAndBecomesTheMealsPicture) {
  OpenLibrary();
  // A photo left from an earlier visit; the camera is then put away.
  ASSERT_TRUE(platform::WriteFile("mealtmp203.jpg", platform::Folder::Temporary, "old photo"));
  Drive().Tap("Cheese Omelette");
  ASSERT_EQ(Drive().OverlayName(), "mealView");
  EXPECT_TRUE(Drive().Sees("Side salad"));
  // The camera has nothing queued, yet a file for meal 203 already lies in the temporary folder;
  // its presence alone must not start an upload.
  Drive().Tap("Change Picture");
  EXPECT_EQ(SentUrl("twSaveImage"), "") << "nothing was taken, so nothing goes up";

  QueuePhoto();
  Drive().Tap("Change Picture");
  std::string upload = SentUrl("twSaveImage");
  EXPECT_NE(upload.find("ImageType=Meal"), std::string::npos) << upload;
  EXPECT_NE(upload.find("ImageID=203"), std::string::npos) << upload;
  Drive().Tap("Save Changes");
  EXPECT_EQ(Drive().OverlayName(), "");
  // The list draws from this cached file, so equal bytes show that it holds the new photo and
  // neither the earlier picture nor the old temporary one.
  std::string cached = PictureCacheName({.type = "Meal", .id = "203", .siteCode = true});
  EXPECT_EQ(platform::ReadFile(cached, platform::Folder::Temporary),
            platform::ReadPath(Drive().DataRoot() + "/meal_photo.jpg"))
      << "the list shows the new picture";
  // The working copy is gone after the save, so a later visit cannot find it.
  EXPECT_FALSE(platform::FileExists("mealtmp203.jpg", platform::Folder::Temporary));
}

TEST_F(MealLibrary, DeactivatingAMealTakesItOffAndTheLibraryReloads) {
  OpenLibrary();
  Drive().Tap("Cheese Omelette");
  Drive().Tap("Deactivate Meal");
  ASSERT_TRUE(SeesAlert("Deactivate Meal?"));
  Drive().Tap("No");
  EXPECT_TRUE(Home().RequestsFor("DeleteMeal").empty());
  Drive().Tap("Deactivate Meal");
  Drive().Tap("Yes");
  EXPECT_EQ(Home().RequestsFor("DeleteMeal").back().Param(1), "203");
  EXPECT_EQ(Drive().OverlayName(), "");
  // One request from opening and one from the confirmed change; answering No added none.
  EXPECT_EQ(Home().RequestsFor("GetMealList").size(), 2u);
  // The confirmed change closed the editor, so the meal is opened again to see its new state.
  Drive().Tap("Cheese Omelette");
  EXPECT_TRUE(Drive().Sees("Reactivate Meal") && Drive().Sees("Not Active"));
  Drive().Tap("Reactivate Meal");
  Drive().Tap("Yes");
  // Reactivating asks for the same confirmation, and the table shows the meal's status back at 1.
  EXPECT_EQ(Home().Query("SELECT Status FROM MenuMeal WHERE MealID = 203")[0][0], "1");
}

}  // namespace
}  // namespace kitchen
