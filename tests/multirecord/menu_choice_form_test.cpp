// The menu choice form: eleven days with today chosen, the meals of the
// chosen day and meal type with their pictures, ticks that a new choice
// clears, and the record held with the meal type's name.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/http.h"
#include "tests/multirecord/form_fixture.h"
#include "tests/support/page.h"

namespace multirecord {
namespace {

class MenuChoiceForm : public FormTest {
 protected:
  void Choose(const std::string& shown, const std::string& row) {
    ASSERT_TRUE(drive_->Tap(shown)) << shown;
    ASSERT_TRUE(drive_->Tap(row)) << row;
  }
};

TEST_F(MenuChoiceForm, TicksInOrderAreHeldForTheResidentAndANewMealTypeClearsThem) {
  platform::RemoveFile("mealimage102.jpg", platform::Folder::Temporary);
  OpenInside("Menu Choice");
  auto menus = drive_->Home()->RequestsFor("GetMenuChoice");
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].Param(1), Today());
  EXPECT_EQ(menus[0].Param(2), "-1");
  EXPECT_EQ(menus[0].Param(3), "1");
  EXPECT_TRUE(platform::FileExists("mealimage102.jpg", platform::Folder::Temporary)) << "the picture is cached";

  drive_->Tap("Boiled Egg & Soldiers");
  Choose("Breakfast", "Lunch");
  AddRecord();
  CloseAlert("Missing Information");
  EXPECT_TRUE(Gathered().empty()) << "the ticks went with the meal type";
  drive_->Tap("Cottage Pie");
  drive_->Tap("Roast Chicken");
  // The box below its caption.
  ASSERT_TRUE(driver::TapField(*drive_, "Additional Information:"));
  ASSERT_TRUE(drive_->Type("No gravy & extra peas"));
  ASSERT_TRUE(drive_->Tap("Continue"));
  AddRecord();
  ASSERT_EQ(Gathered().size(), 1u);
  const PendingRecord& r = *Gathered()[0];
  EXPECT_EQ(r.command, "SaveMenuChoice2");
  EXPECT_EQ(r.body, SiteFields() + "StaffID=101&Date=" + platform::EscapeForServer(Today()) +
                        "&ClientIDs=7&MealTypeID=2&MealIDs=" + platform::EscapeForServer("202~201~") +
                        "&ExtraInfo=" + platform::EscapeForServer("No gravy & extra peas"));
  EXPECT_EQ(r.detail, "Lunch");
  EXPECT_EQ(r.datetime, Today().substr(0, 5) + " ");
}

}  // namespace
}  // namespace multirecord
