// An expired mental capacity assessment, opened from a task row: it names
// the resident, the decision area and the decision under review, and the
// senior either lets it expire or renews it for a period. A decision that
// the home takes closes the window with RecordsChanged 1, so that the
// opener reads its tasks again; closing it otherwise hands nothing back.
//
// Opened as a screen (the task navigator opens it so, with the resident and
// no assessment), it has nothing to decide: it says so, posts nothing and
// steps back.
#include <optional>

#include "assessments/capacity_look.h"
#include "assessments/capacity_requests.h"
#include "assessments/capacity_rules.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace assessments {
namespace {

using core::State;
using platform::DisplayObject;
namespace theme = core::theme;

constexpr const char* kPeriodName = "days";
constexpr double kCaptionX = 250, kValueX = 470, kValueWidth = 420;

// The decision's two options.
enum Option { kLetExpire = 1, kRenew = 2 };

struct MentalCapacityExpireRow {
  std::string assessmentId, residentName, decisionArea, decisionUnderReview;
  static MentalCapacityExpireRow From(const core::Row& row) { return {row[1], row[2], row[3], row[4]}; }
};

class ExpiredCapacity final : public core::OverlayScreen {
 public:
  ExpiredCapacity() : OverlayScreen({.title = "Mental Capacity Assesment Expired..."}) {}

 private:
  void Opening(const platform::Params& params) override {
    assessmentId_ = platform::Field(params, "assessmentID").Text();
    State().SpeakInit = false;
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    if (assessmentId_.empty()) return Nothing();
    // Held from the assessment's request until the review period has come.
    Fetch("MentalCapacityExpireGet", {assessmentId_}, core::Holding([this](const core::Rows& rows) {
            if (rows.empty()) return Nothing();
            row_ = MentalCapacityExpireRow::From(rows[1]);
            AskReviewPeriod(
                guard(),
                [this](const std::string& period) {
                  period_ = period;
                  Build();
                },
                [this] {
                  Ready();
                  Close();
                });
          }),
          {.ready = false});
  }

  // Without an assessment there is nothing to decide: nothing is posted.
  void Nothing() {
    Ready();
    core::ShowSimpleAlert("Assessment Not Found",
                          "This mental capacity assessment could not be found.  Please refresh your task list.");
    Close();
  }

  void Build() {
    auto& s = State();
    Body().Insert(
        core::StandardImage({.name = "mentalCapictyIcon.png", .x = 170, .y = 205, .width = 96, .height = 96}));
    Body().Insert(look::Caption(s.ResidentNoun.Text() + " Name:", kCaptionX, 180, 16, true));
    Body().Insert(Value(row_.residentName, 180));
    Body().Insert(look::Caption("Decision Area:", kCaptionX, 220, 16, true));
    Body().Insert(Value(row_.decisionArea, 220));
    Body().Insert(look::Caption("Decision Under Review:", kCaptionX, 260, 16, true));
    DisplayObject box = platform::NewRoundedRect(kValueX + kValueWidth / 2, 298, kValueWidth + 16, 96, 6);
    box.SetFill(theme::kMist).SetStroke(theme::kFrame, 1);
    Body().Insert(box);
    DisplayObject decision = platform::NewText({.text = row_.decisionUnderReview,
                                                .width = kValueWidth - 8,
                                                .height = 86,
                                                .font = "Arial",
                                                .size = 15,
                                                .color = theme::kInk});
    decision.SetAnchor(0, 0).SetPosition(kValueX + 4, 256);
    Body().Insert(decision);

    Body().Insert(
        look::Caption("The above mental capacity assessment has expired. You have two options:", 150, 385, 16, true));
    choice_ = look::RadioRow({.choices = {{"1. Let the review expire as it is no longer required", kLetExpire}},
                              .start = 0,
                              .left = 150,
                              .y = 440,
                              .onChoose = [this](int) { Choose(kLetExpire); }});
    renew_ = look::RadioRow({.choices = {{"2. Renew the review for", kRenew}},
                             .start = kRenew,
                             .left = 150,
                             .y = 500,
                             .onChoose = [this](int) { Choose(kRenew); }});
    Body().Insert(choice_.View());
    Body().Insert(renew_.View());
    Body().Insert(look::DropDown({.name = kPeriodName,
                                  .list = look::PeriodChoices(),
                                  .left = 420,
                                  .y = 500,
                                  .width = 220,
                                  .startValue = period_,
                                  .startText = ReviewPeriodCaption(period_)}));
    Body().Insert(look::Button(
        "Continue...", 512, 610, [this] { Continue(); }, 220));
    Ready();
  }

  static DisplayObject Value(const std::string& text, double y) {
    DisplayObject value = platform::NewText({.text = text, .font = "Arial", .size = 16, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(value, kValueWidth);
    value.SetAnchor(0, 0.5).SetPosition(kValueX, y);
    return value;
  }

  // The two options exclude each other, though each stands on a row of its own.
  void Choose(int option) {
    option_ = option;
    choice_.Set(option == kLetExpire ? kLetExpire : 0);
    renew_.Set(option == kRenew ? kRenew : 0);
  }

  void Continue() {
    auto& s = State();
    if (s.NetworkCallOn.Truthy()) return;
    std::optional<std::string> days = RenewalDays(option_ == kRenew, core::GetListValue(kPeriodName).Text());
    if (!days)
      return core::ShowSimpleAlert("No Period Selected",
                                   "Please choose the period for which to renew this assessment.");
    core::NetworkParamsBuilder body(true);
    body.Append("AssessmentID", assessmentId_)
        .AppendRaw("StaffID", AsItStands(s.StaffIndex.Text()))
        .Append("ReviewDays", *days);
    // A refusal leaves the window, with the choice made, for another try.
    ConfirmAndSave({.command = "acknowledgeMentalCapacity",
                    .postData = body.postString(),
                    .pageIsNoReply = true,
                    .successWords = {"Success"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          State().RecordsChanged = 1;
                          Close();
                        },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText});
  }

  void Left() override {
    core::SuperDDRemoveListBox();
    core::ClearListValue(kPeriodName);
  }

  std::string assessmentId_, period_;
  MentalCapacityExpireRow row_;
  look::RadioRow choice_, renew_;
  int option_ = kRenew;
  bool asked_ = false;
};

platform::SceneRegistrar<ExpiredCapacity> registrar("MentalCapacity");

}  // namespace
}  // namespace assessments
