// One meal for one resident: the day, the meal type, how much was eaten on
// the plate slider (kept in step with the result drop-down) and what was
// offered. It records what the food intake overlay records, with the same
// checks and the same fields, but sends the staff GUID and every value
// escaped. Alone the home's reply is judged as the overlay judges it;
// inside the multi-record screen the post becomes the pending record.
#include <memory>
#include <optional>

#include "core/state/session.h"
#include "multirecord/care_form.h"
#include "multirecord/notched_slider.h"
#include "platform/scene.h"
#include "recording/food_intake_rules.h"
#include "recording/record_lists.h"

namespace multirecord {
namespace {

using core::State;

constexpr const char* kPleaseSelect = "<< Please Select >>";
constexpr double kPairGap = 24, kDescriptionHeight = 80;
// The slider stands at "Half" until it is moved: result row 4.
constexpr size_t kStartNotch = 4;

class FoodForm final : public CareForm {
 public:
  FoodForm()
      : CareForm({.title = "Food Intake",
                  .saveText = "Save Meal",
                  .reply = {.successWords = {recording::kFoodIntakeSaved},
                            .savedText = "Your food intake record has been saved.",
                            .failedTitle = "unknown Error",
                            .failedText = "There was an unknown error saving your record.  Please contact support."}}) {
  }

 private:
  void Queue(core::NetworkCallQueue& q) override {
    q.AddNetworkCall(Read([this](const std::string& reply) { dates_ = recording::DateListRows(reply); }), "BathDates");
    q.AddNetworkCall(Read([this](const std::string& reply) { mealList_ = recording::MealChoices(reply); }),
                     "MealTypeList");
    q.AddNetworkCall(Read([this](const std::string& reply) { resultList_ = recording::MealChoices(reply); }),
                     "MealResultList");
  }

  void BuildForm() override {
    const double left = Left(), width = Width();
    double y = Top();
    const std::vector<Notch>& notches = MealResultNotches();
    slider_ = std::make_unique<NotchedSlider>(
        NotchedSliderOptions{.left = left + NotchedSlider::kPlateSize / 2,
                             .y = y + NotchedSlider::kPlateSize + 24,
                             .width = width - NotchedSlider::kPlateSize,
                             .maximum = kMaxMealResult,
                             .notches = notches,
                             .rider = Rider::Plate,
                             .unit = "",
                             .snap = true,
                             .onNotch = [this](size_t notch) { ShowResultRow(notch); }});
    slider_->SetAmount(notches[kStartNotch - 1].amount);
    Form().Insert(slider_->View());
    y += NotchedSlider::kPlateHeight + kFormGap;

    Caption("Date:", left, y + kCaptionHeight / 2);
    y += kCaptionHeight + kFieldHeight / 2;
    date_ = DateDropDown(left, y, width * 0.6, recording::Choices(dates_));
    y += kFieldHeight / 2 + kFormGap;

    const double half = (width - kPairGap) / 2, right = left + half + kPairGap;
    Caption("Meal Type:", left, y + kCaptionHeight / 2, half);
    Caption("Meal Result:", right, y + kCaptionHeight / 2, half);
    y += kCaptionHeight + kFieldHeight / 2;
    mealType_ = DropDown("Meal Type:", mealList_, left, y, half, kPleaseSelect);
    result_ = DropDown("Meal Result:", resultList_, right, y, half, kPleaseSelect,
                       [this](const core::ListRowParams& row) { ResultChosen(row); });
    // The drop-down starts where the slider stands.
    ShowResultRow(kStartNotch);
    y += kFieldHeight / 2 + kFormGap;

    Caption("Meal Description:", left, y + kCaptionHeight / 2);
    y += kCaptionHeight;
    description_ = CommentBox(left, y, width, kDescriptionHeight, "", "Meal Description:");
  }

  // Shows result row n in the drop-down without it moving the slider back.
  // A notch with no row of its own leaves no result chosen, so that nothing
  // but what the plate shows can be saved.
  void ShowResultRow(size_t n) {
    if (!result_) return;
    handleResultDropdownListener_ = false;
    if (n >= 1 && n <= resultList_.size()) {
      result_->SelectItem(core::RowParams(resultList_[n - 1], static_cast<int>(n)));
    } else {
      result_->ClearSelection();
      result_->SetText(kPleaseSelect);
    }
    handleResultDropdownListener_ = true;
  }

  // A row the carer chose moves the slider to the notch of the same number;
  // rows past the last notch leave it where it is.
  void ResultChosen(const core::ListRowParams& row) {
    if (!handleResultDropdownListener_) return;
    const std::vector<Notch>& notches = MealResultNotches();
    for (size_t i = 0; i < resultList_.size() && i < notches.size(); ++i)
      if (core::RowValue(resultList_[i]) == row.value) return slider_->SetAmount(notches[i].amount);
  }

  void SaveRecord() override {
    recording::FoodIntakeEntry entry{.staff = State().StaffGuid.Text(),
                                     .mcid = Mcid(),
                                     .food = description_->GetText(),
                                     .mealTypeId = mealType_->value.Text(),
                                     .mealResultId = result_->value.Text(),
                                     .runDate = date_->value.Text()};
    if (auto missing = recording::CheckFoodIntake(entry)) return recording::ShowAlert(*missing);
    Post(recording::kAddFoodIntake, recording::AddFoodIntakeFields(entry, recording::FoodIntakeSender::MultiRecordForm),
         {.detail = mealType_->item ? core::RowText(*mealType_->item) : "", .date = DayAndMonth(entry.runDate)});
  }

  void Destroy() override { slider_.reset(); }

  std::vector<recording::DateListRow> dates_;
  core::ChoiceList mealList_, resultList_;
  std::unique_ptr<NotchedSlider> slider_;
  std::shared_ptr<core::DropDownObject> date_, mealType_, result_;
  std::shared_ptr<core::TextBoxObject> description_;
  // False while the slider sets the result drop-down, so that the change
  // does not come back to the slider.
  bool handleResultDropdownListener_ = true;
};

platform::SceneRegistrar<FoodForm> registrar("multiRecord_food");

}  // namespace
}  // namespace multirecord
