#pragma once
// What the food intake tests share: where the entry overlay's fields and
// slider stand, and the meals the demo home keeps.
#include <string>
#include <vector>

#include "tests/recording/fixture.h"
#include "tests/support/driver.h"

namespace recording {

class FoodTest : public RecordingTest {
 protected:
  // The entry overlay's drop-downs (their centre height) and slider.
  static constexpr double kFieldX = 575, kResidentY = 150, kMealTypeY = 195, kResultY = 352;
  static constexpr double kSliderX = 330, kSliderBottom = 585, kSliderLength = 150;

  // Opens the screen of every resident's day, as the navigator does for
  // Edith Carr's task when `edith`.
  void OpenAllResidents(bool edith = true) {
    Open("foodIntake3", edith ? platform::MakeParams({{"ClientID", 8007}, {"ClientName", "Edith Carr"}}) : nullptr);
    ASSERT_EQ(drive_->Scene(), "foodIntake3");
  }
  // Opens a drop-down's list; what was shown before, to tell its rows by.
  std::vector<driver::Seen> OpenList(double y) {
    std::vector<driver::Seen> before = drive_->Texts();
    drive_->TapAt(kFieldX, y);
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
  void Choose(double y, const std::string& row) { TapListRow(row, OpenList(y)); }
  double SliderY(double value) const { return kSliderBottom - kSliderLength * value / 100; }
  // Drags the slider's handle from where it rests to a value and lets go.
  void SlideTo(double from, double to) { drive_->Drag(kSliderX, SliderY(from), kSliderX, SliderY(to)); }
  bool ShowsPlate(int position) const {
    for (const auto& p : drive_->Pictures())
      if (p.text == "Images/foodIntake_" + std::to_string(position) + ".png") return true;
    return false;
  }
  std::string ResultShown() const {
    for (const auto& t : drive_->Texts())
      if (t.y > kResultY - 15 && t.y < kResultY + 5 && t.x > 370 && t.x < 500) return t.text;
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
