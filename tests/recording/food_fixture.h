#pragma once
// What the food intake tests share: the entry overlay's fields by their
// labels, where its slider stands, and the meals the demo home keeps.
#include <optional>
#include <string>
#include <vector>

#include "tests/recording/fixture.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace recording {

class FoodTest : public RecordingTest {
 protected:
  // The entry overlay's drop-downs, by their labels, and its slider: where
  // the slider is let go is the amount eaten.
  static constexpr const char *kResident = "Resident:", *kMealType = "Meal Type:", *kResult = "Meal Result:";
  static constexpr double kSliderX = 330, kSliderBottom = 585, kSliderLength = 150;

  // Opens the screen of every resident's day, as the navigator does for
  // Edith Carr's task when `edith`.
  void OpenAllResidents(bool edith = true) {
    Open("foodIntake3", edith ? platform::MakeParams({{"ClientID", 8007}, {"ClientName", "Edith Carr"}}) : nullptr);
    ASSERT_EQ(drive_->Scene(), "foodIntake3");
  }
  // Opens a drop-down's list; what was shown before, to tell its rows by.
  std::vector<driver::Seen> OpenList(const std::string& label) {
    std::vector<driver::Seen> before = drive_->Texts();
    EXPECT_TRUE(driver::TapField(*drive_, label));
    return before;
  }
  // Taps a row of the list that opened: a text that was not shown before.
  void TapListRow(const std::string& row, const std::vector<driver::Seen>& before) {
    for (const auto& t : drive_->Texts()) {
      if (t.text != row) continue;
      bool old = false;
      for (const auto& b : before) old = old || (b.text == row && b.x == t.x && b.y == t.y);
      if (old) continue;
      drive_->TapAt(t.x + t.w / 2, t.y + t.h / 2);
      return;
    }
    ADD_FAILURE() << "no list row " << row;
  }
  void Choose(const std::string& label, const std::string& row) { TapListRow(row, OpenList(label)); }
  double SliderY(double value) const { return kSliderBottom - kSliderLength * value / 100; }
  // Drags the slider's handle from where it rests to a value and lets go.
  void SlideTo(double from, double to) { drive_->Drag(kSliderX, SliderY(from), kSliderX, SliderY(to)); }
  bool ShowsPlate(int position) const {
    for (const auto& p : drive_->Pictures())
      if (p.text == "Images/foodIntake_" + std::to_string(position) + ".png") return true;
    return false;
  }
  // What the result's drop-down shows.
  std::string ResultShown() const {
    std::optional<driver::Seen> field = driver::FieldOf(*drive_, kResult);
    if (!field) return "";
    for (const auto& t : drive_->Texts()) {
      const double middle = t.y + t.h / 2;
      if (middle > field->y && middle < field->y + field->h && t.x >= field->x && t.x < field->x + field->w)
        return t.text;
    }
    return "";
  }
  // The meals of a resident (client id) on a day (dd/mm/yyyy) as the home
  // keeps them: type, description, result.
  std::vector<std::vector<std::string>> Meals(const std::string& client, const std::string& day) const {
    return drive_->Home()->Query(
        "SELECT MealType, Description, Result FROM FoodIntake WHERE ClientID = ?1 "
        "AND strftime('%d/%m/%Y', MealDate) = ?2 ORDER BY IntakeID",
        {client, day});
  }
  std::string NotesOf(const std::string& text) const {
    return drive_->Home()
        ->Query("SELECT COUNT(*) FROM HandoverNote WHERE Area = 'Food Intake' AND NoteText = ?1", {text})
        .at(0)
        .at(0);
  }
};

}  // namespace recording
