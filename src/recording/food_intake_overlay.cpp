// The overlay that records what a resident was offered at one meal and how
// much of it was eaten, for one day. It stays open after each save, so that
// several meals or residents can be recorded in a row, and tells the screen
// beneath through RecordsChanged 1 that something was saved.
#include <algorithm>
#include <optional>

#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/food_intake_rules.h"
#include "recording/food_look.h"
#include "recording/result_slider.h"

namespace theme = core::theme;

namespace recording {
namespace {

using core::State;
using platform::DisplayObject;
using platform::Value;

constexpr const char* kResidents = "ClientList";
constexpr const char* kMealTypes = "MealTypeList";
constexpr const char* kMealResults = "MealResultList";

// The small window runs from x 192 to 832 and from y 59 to 709, its title
// row to y 135.
constexpr double kCaptionRight = 365, kFieldLeft = 375, kFieldWidth = 400;
constexpr double kResidentY = 162, kMealTypeY = 206, kDescriptionY = 284, kResultY = 360;
// The description fills its frame, clear of its rounded corners.
constexpr double kDescriptionWidth = kFieldWidth + 28, kDescriptionHeight = 90;
constexpr double kSliderX = 330, kSliderY = 510, kPlateX = 590;
constexpr double kBandTop = 640, kBandY = 672;

// The fields lie on the white window: a frame shows where each one is.
DisplayObject Frame(double left, double top, double width, double height) {
  DisplayObject frame = platform::NewRoundedRect(left + width / 2, top + height / 2, width, height, 8);
  frame.SetFill(theme::kPage).SetStroke(theme::kFrame, 1.5);
  return frame;
}

DisplayObject Caption(const std::string& text, double y) {
  DisplayObject label = platform::NewText({.text = text, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
  label.SetAnchor(1, 0.5).SetPosition(kCaptionRight, y);
  return label;
}

// The residents to choose from: pairs of MCID and name. An opener that
// hands none over records for the one resident it names.
core::ChoiceList ResidentChoices(const core::Params& params) {
  core::ChoiceList list;
  for (const Value& pair : platform::Field(params, "ClientList").AsList()) {
    const platform::List& p = pair.AsList();
    if (p.size() >= 2) list.push_back({p[0], p[1]});
  }
  if (list.empty()) list.push_back({platform::Field(params, "MCID"), platform::Field(params, "ClientName")});
  return list;
}

// A named drop-down that can be filled again once its list has come.
class Choice {
 public:
  Choice(const char* name, double y) : name_(name), y_(y) {}

  void Make(DisplayObject parent, core::ChoiceList list, std::function<void(int row)> onChoose) {
    if (holder_) holder_.Remove();
    core::ClearListValue(name_);
    list_ = std::move(list);
    holder_ = platform::NewGroup();
    parent.Insert(holder_);
    holder_.Insert(core::SuperDropDown({.parent = holder_,
                                        .width = kFieldWidth,
                                        .left = kFieldLeft,
                                        .y = y_,
                                        .list = list_,
                                        .name = name_,
                                        .selectFunction =
                                            [this, onChoose = std::move(onChoose)](const std::string&, double, double) {
                                              row_ = core::GetListIndex(name_, 0).NumberOr(0);
                                              if (onChoose) onChoose(static_cast<int>(row_));
                                            },
                                        .fontSize = 15,
                                        .boxHeight = 32}));
  }
  // Shows row n (from 1) as chosen, as a choice would; beyond the list,
  // nothing is chosen.
  void Show(size_t n) {
    row_ = n >= 1 && n <= list_.size() ? static_cast<double>(n) : 0;
    Value value = row_ > 0 ? list_[n - 1][0] : Value("");
    std::string text = row_ > 0 ? list_[n - 1][1].Text() : "";
    holder_.Insert(
        core::SetListValue({.name = name_, .value = value, .text = text, .x = kFieldLeft, .y = y_, .fontSize = 15}));
  }
  // The first row whose id is this number, from 1; 0 for none.
  size_t RowOf(const Value& id) const {
    for (size_t i = 0; i < list_.size(); ++i)
      if (list_[i][0].Number() == id.Number() && !list_[i][0].Text().empty()) return i + 1;
    return 0;
  }
  std::string Id() const { return core::GetListValue(name_, "").Text(); }
  std::string Text() const { return core::GetListText(name_, "").Text(); }
  void Clear() { core::ClearListValue(name_); }

 private:
  const char* name_;
  double y_;
  core::ChoiceList list_;
  DisplayObject holder_;
  double row_ = 0;
};

class FoodIntakeOverlay final : public core::OverlayScreen {
 public:
  FoodIntakeOverlay() : OverlayScreen({.window = core::kSmallOverlayWindow}) {}

 private:
  void Opening(const core::Params& params) override {
    // Nothing is touched until the lists have come.
    opening_.emplace();
    runDate_ = platform::Field(params, "RunDate").Text();
    SetTitle("Add/Edit Food Intake - " + runDate_);
  }

  void DrawStill() override {
    const core::Params& params = Parameters();
    DisplayObject body = Body();
    for (double y : {kResidentY, kMealTypeY, kResultY})
      body.Insert(Frame(kFieldLeft - 6, y - 20, kFieldWidth + 46, 40));
    body.Insert(
        Frame(kFieldLeft - 6, kDescriptionY - kDescriptionHeight / 2 - 6, kFieldWidth + 46, kDescriptionHeight + 12));
    body.Insert(Caption(State().ResidentNoun.Text() + ":", kResidentY));
    body.Insert(Caption("Meal Type:", kMealTypeY));
    body.Insert(Caption("Meal Description:", kDescriptionY - kDescriptionHeight / 2 + 12));
    body.Insert(Caption("Meal Result:", kResultY));
    residents_.Make(body, ResidentChoices(params), nullptr);
    residents_.Show(residents_.RowOf(platform::Field(params, "MCID")));
    mealTypes_.Make(body, {}, nullptr);
    results_.Make(body, {}, nullptr);
    core::MultilineEdit box = core::MultilineLabelEdit({.x = kFieldLeft,
                                                        .y = kDescriptionY,
                                                        .width = kDescriptionWidth,
                                                        .height = kDescriptionHeight,
                                                        .fontSize = 15,
                                                        .title = "Meal Description"});
    body.Insert(box.group);
    description_ = box.number;
    slider_ = ResultSlider({.x = kSliderX, .y = kSliderY, .plateX = kPlateX, .onRelease = [this](double value) {
                              return SliderReleased(value);
                            }});
    body.Insert(slider_.View());
    DisplayObject band = platform::NewRect(512, (kBandTop + 700) / 2, 620, 700 - kBandTop);
    band.SetFill(theme::kBand);
    body.Insert(band);
    body.Insert(WindowButton("Close", 290, [this] { Close(); }));
    body.Insert(WindowButton("Update", 735, [this] { Update(); }));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("MealTypeList", {}, core::Holding([this](const std::string& reply) {
                mealTypes_.Make(Body(), MealChoices(reply), [this](int) { MealTypeChosen(); });
                FetchText("MealResultList", {}, [this](const std::string& reply) {
                  results_.Make(Body(), MealChoices(reply), [this](int row) { ResultChosen(row); });
                  // All eaten, where the slider starts.
                  ResultChosenAt(kResultPositions - 1);
                });
              }),
              {.ready = false});
    opening_.reset();
  }

  void Left() override {
    opening_.reset();
    core::DestroyAMultiLineEdits(description_);
    results_.Clear();
    mealTypes_.Clear();
    residents_.Clear();
  }

  DisplayObject WindowButton(const std::string& caption, double x, std::function<void()> onRelease) {
    DisplayObject button = FoodButton(caption, x, std::move(onRelease));
    button.SetY(kBandY);
    return button;
  }

  static bool Idle() { return !State().NetworkCallOn.Truthy() && !State().HaltNav.Truthy(); }
  // Neither close leaves while a list or a save is on its way.
  bool MayClose() const override { return Idle(); }

  void MealTypeChosen() {
    FetchText("GetMealChoice", {residents_.Id(), runDate_, mealTypes_.Id()},
              [this](const std::string& reply) { core::SetMultiLineText(description_, reply); });
  }

  // A result row chosen in its list moves the slider to its position.
  void ResultChosen(int row) {
    if (row >= 1 && row <= kResultPositions) slider_.SetPosition(row - 1);
  }

  void ResultChosenAt(int position) {
    slider_.SetPosition(position);
    results_.Show(static_cast<size_t>(position) + 1);
  }

  bool SliderReleased(double value) {
    if (State().HaltNav.Truthy()) return false;
    ResultChosenAt(ResultPosition(value));
    return true;
  }

  void Update() {
    if (!Idle()) return;
    FoodIntakeEntry entry = {.staff = State().StaffIndex.Text(),
                             .mcid = residents_.Id(),
                             .food = core::GetMultiLineText(description_),
                             .mealTypeId = mealTypes_.Id(),
                             .mealResultId = results_.Id(),
                             .runDate = runDate_};
    if (auto missing = CheckFoodIntake(entry)) return ShowAlert(*missing);
    std::string name = residents_.Text();
    platform::Guard g = guard();
    ConfirmAndSave({.command = kAddFoodIntake,
                    .postData = AddFoodIntakeFields(entry, FoodIntakeSender::EntryOverlay),
                    .holds = true,
                    .successWords = {kFoodIntakeSaved},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this, g, name](const std::string&) { Saved(g, name); },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  void Saved(const platform::Guard& g, const std::string& name) {
    auto& s = State();
    s.RecordsChanged = 1;
    core::ShowToast2("Food Intake for " + name + " saved successfully!", "");
    core::NativeReplaceQuestion(g, "Use Meal Again", "Would you like to use this meal description again?",
                                [this](const core::DialogAnswer& answer) {
                                  if (answer.index != 1) core::SetMultiLineText(description_, "");
                                });
  }

  std::string runDate_;
  Choice residents_{kResidents, kResidentY}, mealTypes_{kMealTypes, kMealTypeY}, results_{kMealResults, kResultY};
  int description_ = 0;
  ResultSlider slider_;
  std::optional<core::Hold> opening_;  // from the opening until the first list is asked for
};

platform::SceneRegistrar<FoodIntakeOverlay> registrar("foodIntakeOverlay");

}  // namespace
}  // namespace recording
