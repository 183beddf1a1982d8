// A resident's behaviour scored on six ten-step scales, from the top step
// (10) to the bottom one (1), with the usual date, time, comment, health
// issue and red flag. It also runs inside the multi-record screen, where
// its post becomes the pending record: only a monitoring instance id is
// given there, and the title names nobody.
#include <array>
#include <string>

#include "core/state/session.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

struct Scale {
  const char* heading;
  const char* top;     // the text of step 1, scoring 10
  const char* bottom;  // the text of step 10, scoring 1
  const char* key;     // the save's field
};

constexpr std::array<Scale, 6> kScales = {{
    {"General Mood", "Very Happy / Manic", "Depressed / Tearful", "GM"},
    {"Energy Levels", "Constant Pacing", "Sitting / Sleeping", "EL"},
    {"Temperament", "Very Aggressive", "Very Calm / Passive", "T"},
    {"Communication", "Unintelligible", "Easily Understood", "C"},
    {"Social Interaction", "Very Poor / Disruptive", "Excellent", "SI"},
    {"Contentness", "Suspicious / Scared", "Trusting / Feels Safe", "CN"},
}};

// Step i (from 1 at the top) scores 11 - i.
constexpr int ScoreOfStep(int step) { return 11 - step; }

// The scale buttons down the left; the step panel beside them, its steps
// as tall as the marks of the scale picture.
constexpr double kButtonX = 150, kButtonTop = 240, kButtonGap = 72;
constexpr double kScaleX = 262, kStepsX = 306, kStepsWidth = 290, kStepsTop = 264, kStepHeight = 40;

const RecordShape kBehaviour = {
    .title = "Record Behaviour for ",
    .question = {"Save Behaviour Record?", "Are you sure the behaviour record is correct?"},
    .saveCommand = "SaveBehaviour2",
    .savedText = "Your behaviour record has been saved.",
};

class Behaviour final : public ResidentRecordScreen {
 public:
  Behaviour() : ResidentRecordScreen(kBehaviour) {}

 private:
  // The buttons come at once; the rest of the form once the lists have.
  void Entered() override {
    scores_.fill(0);
    buttonsGroup_.Remove();
    buttonsGroup_ = platform::NewGroup();
    View().Insert(buttonsGroup_);
    for (size_t s = 0; s < kScales.size(); ++s) MakeButton(s);
  }

  void BuildForm(RecordForm& form) override {
    form.DateTimeAndHealthIssue();
    form.Comment("Comment (Optional):");
    form.RedFlag();
  }

  // A scale's button: its unscored, scored and pressed pictures, one
  // shown at a time, under its heading and score.
  void MakeButton(size_t s) {
    ScaleButton& b = buttons_[s];
    b.group = platform::NewGroup();
    double y = kButtonTop + kButtonGap * static_cast<double>(s);
    for (const char* name : {"Images/btnVwideDef.png", "Images/btnVwideDefH.png", "Images/btnVwideOver.png"}) {
      DisplayObject picture = platform::NewImage(name);
      picture.SetPosition(kButtonX, y);
      b.group.Insert(picture);
    }
    b.label = platform::NewText({.text = "", .font = "Arial-Bold", .size = 16});
    b.label.SetAnchor(0, 0.5).SetPosition(kButtonX - 98, y);
    b.group.Insert(b.label);
    b.group.OnTouch([this, s](const TouchEvent& e) {
      ShowButton(s, e.phase == TouchPhase::Began || e.phase == TouchPhase::Moved);
      if (e.phase == TouchPhase::Ended) OpenPanel(s);
      return true;
    });
    buttonsGroup_.Insert(b.group);
    ShowButton(s, false);
  }

  void ShowButton(size_t s, bool pressed) {
    ScaleButton& b = buttons_[s];
    bool scored = scores_[s] > 0;
    for (int p = 0; p < 3; ++p) b.group.Child(p).SetVisible(p == (pressed ? 2 : scored ? 1 : 0));
    b.label.SetText(std::string(kScales[s].heading) + " " + std::to_string(scores_[s]));
    b.label.SetTextColor(scored && !pressed ? platform::colors::kBlack : platform::colors::kWhite);
  }

  void OpenPanel(size_t s) {
    panel_.Remove();
    panel_ = platform::NewGroup();
    View().Insert(panel_);
    DisplayObject caption = platform::NewRect(kStepsX + kStepsWidth / 2, kStepsTop - 24, kStepsWidth, 36);
    caption.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    panel_.Insert(caption);
    DisplayObject heading = platform::NewText({.text = kScales[s].heading, .font = "Arial-Bold", .size = 18});
    heading.SetPosition(kStepsX + kStepsWidth / 2, kStepsTop - 24);
    panel_.Insert(heading);
    DisplayObject scale = platform::NewImage("Images/scale.jpg");
    scale.SetAnchor(0, 0).SetPosition(kScaleX, kStepsTop);
    panel_.Insert(scale);
    for (int step = 1; step <= 10; ++step) {
      DisplayObject band = platform::NewRect(kStepsX + kStepsWidth / 2, StepY(step), kStepsWidth, kStepHeight);
      band.SetFill(theme::kBehaviourSteps[static_cast<size_t>(step - 1)]);
      band.OnTouch([this, s, step](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) Choose(s, step);
        return true;
      });
      panel_.Insert(band);
    }
    panel_.Insert(StepText(kScales[s].top, 1, platform::colors::kWhite));
    panel_.Insert(StepText(kScales[s].bottom, 10, platform::colors::kWhite));
  }

  void Choose(size_t s, int step) {
    chosen_.Remove();
    chosen_ = platform::NewGroup();
    panel_.Insert(chosen_);
    DisplayObject band = platform::NewRect(kStepsX + kStepsWidth / 2, StepY(step), kStepsWidth, kStepHeight);
    band.SetFill(theme::kBehaviourChosenStep);
    // The band takes no touch: the step beneath may be chosen again.
    chosen_.Insert(band);
    if (step == 1) chosen_.Insert(StepText(kScales[s].top, 1, theme::kBehaviourSteps[0]));
    if (step == 10) chosen_.Insert(StepText(kScales[s].bottom, 10, theme::kBehaviourSteps[0]));
    scores_[s] = ScoreOfStep(step);
    ShowButton(s, false);
  }

  static double StepY(int step) { return kStepsTop + kStepHeight * (step - 0.5); }

  static DisplayObject StepText(const std::string& text, int step, Color colour) {
    DisplayObject label = platform::NewText({.text = text, .font = "Arial-Bold", .size = 15, .color = colour});
    label.SetPosition(kStepsX + kStepsWidth / 2, StepY(step));
    return label;
  }

  std::optional<Alert> Check() const override {
    for (size_t s = 0; s < kScales.size(); ++s)
      if (scores_[s] == 0)
        return Alert{"Cannot Save Record", std::string("You must enter a score for ") + kScales[s].heading + "."};
    return std::nullopt;
  }

  std::string SaveFields(const RecordForm& form) const override {
    std::string scores;
    for (size_t s = 0; s < kScales.size(); ++s) scores += "&" + Number(kScales[s].key, std::to_string(scores_[s]));
    return Fields({Number("StaffIndex", core::State().StaffIndex.Text()), Number("MCID", Resident().MCID),
                   Field("DateValue", form.Date()), Field("Time", form.Time()),
                   Field("Comment", form.CommentText()) + scores, Field("HealthIssueID", form.HealthIssue("-1")),
                   Field("RedFlag", form.RedFlagValue())});
  }

  struct ScaleButton {
    DisplayObject group, label;
  };
  std::array<int, kScales.size()> scores_{};
  std::array<ScaleButton, kScales.size()> buttons_;
  DisplayObject buttonsGroup_, panel_, chosen_;
};

platform::SceneRegistrar<Behaviour> registrar("behaviour");

}  // namespace
}  // namespace recording
