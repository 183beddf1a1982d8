// One day of a rota model's four-week cycle (rotaModelDayAnalysis), opened
// from a day heading of the model editor: the day and week it stands on,
// stepped a day at a time across the 28 days. The home's analysis of the
// day shown is asked for once the steps have paused; the overlay hands
// nothing back, and "Continue" only closes it.
#include <algorithm>
#include <string>
#include <vector>

#include "core/link/portal.h"
#include "core/portal_form.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"

namespace rota {
using namespace core;
namespace {

constexpr OverlayWindow kWindow{.left = 192, .top = 220, .width = 640, .height = 300};
constexpr double kDayPause = 1200;
constexpr int kDaysInWeek = 7, kWeeks = 4;

// The day after or before (week, day) within the model's four weeks; the
// same day at either end of the cycle.
struct ModelDay {
  int week = 1, day = 1;
  ModelDay Next() const {
    if (day < kDaysInWeek) return {week, day + 1};
    return week < kWeeks ? ModelDay{week + 1, 1} : *this;
  }
  ModelDay Previous() const {
    if (day > 1) return {week, day - 1};
    return week > 1 ? ModelDay{week - 1, kDaysInWeek} : *this;
  }
  bool operator==(const ModelDay&) const = default;
};

class ModelDayAnalysis final : public PortalForm {
 public:
  ModelDayAnalysis()
      : PortalForm({.picture = "Images/rotaModelDayAnalysis.png",
                    .window = kWindow,
                    .buttons = {{.caption = "Continue", .act = [this] { Close(); }}}}) {}

 private:
  void Opening(const platform::Params& params) override {
    model_ = platform::Field(params, "ModelName").Text();
    shown_ = {std::clamp(static_cast<int>(platform::Field(params, "RotaWeek").NumberOr(1)), 1, kWeeks),
              std::clamp(static_cast<int>(platform::Field(params, "WeekDay").NumberOr(1)), 1, kDaysInWeek)};
    days_.clear();
    for (const platform::Value& d : platform::Field(params, "WeekDays").AsList())
      days_.push_back(platform::Field(d.AsTable(), "Value").Text());
    days_.resize(kDaysInWeek);
  }

  void DrawFrame() override {
    double y = kWindow.top + 130;
    label_ = PlacedText("", {.x = kWindow.CentreX(),
                             .y = y,
                             .size = 20,
                             .font = "Arial-Bold",
                             .color = theme::kNavy,
                             .anchorX = 0.5,
                             .anchorY = 0.5});
    Body().Insert(label_);
    Arrow("<-", kWindow.left + 70, [this] { Step(shown_.Previous()); });
    Arrow("->", kWindow.Right() - 70, [this] { Step(shown_.Next()); });
  }

  void Arrow(const std::string& caption, double x, const std::function<void()>& act) {
    auto button = NewStandardButton({.x = x,
                                     .y = kWindow.top + 130,
                                     .width = 64,
                                     .height = 44,
                                     .onClickListener =
                                         [this, act](const platform::TouchEvent&) {
                                           if (!Busy()) act();
                                         },
                                     .label = caption,
                                     .fontSize = 20});
    Body().Insert(button->View());
  }

  // Nothing is read before the form stands: the day is shown at once and
  // its analysis asked for after the pause.
  void BuildForm() override { Moved(); }

  void Step(ModelDay to) {
    if (to == shown_) return;
    shown_ = to;
    Moved();
  }

  void Moved() {
    platform::Cancel(pending_);
    label_.SetText(days_[static_cast<size_t>(shown_.day - 1)] + ", Rota Week " + std::to_string(shown_.week));
    pending_ = platform::After(guard(), kDayPause, [this] { Ask(); });
  }

  void Ask() {
    portal::PortalCall(guard(), "GetRotaModelDayAnalysis",
                       {{"nm", model_}, {"rn", std::to_string(shown_.week)}, {"ag", std::to_string(shown_.day - 1)}},
                       // The analysis is asked for; nothing of it is shown.
                       [](const std::string&) {});
  }

  void Left() override {
    platform::Cancel(pending_);
    PortalForm::Left();
  }

  std::string model_;
  ModelDay shown_;
  std::vector<std::string> days_;
  platform::TimerHandle pending_;
  platform::DisplayObject label_;
};

platform::SceneRegistrar<ModelDayAnalysis> registrar("rotaModelDayAnalysis");

}  // namespace
}  // namespace rota
