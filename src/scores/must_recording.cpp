// The malnutrition screening of one resident: three steps side by side,
// the first two pre-filled from the server's BMI row, the total with its
// band and advice, and for a total of 1 or more the choice to start the
// resident on food intake monitoring.
#include <array>

#include "core/toolkit/labels.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "scores/must_score.h"
#include "scores/score_screen_frame.h"

namespace scores {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// The boxes are 280 wide about these centres, so they span 42 to 322, 372 to 652 and 702 to 982,
// with 50 between neighbours. The middle centre also places the total and what hangs under it.
constexpr std::array<double, 3> kStepCentres = {182, 512, 842};
constexpr double kStepWidth = 280, kHeadingY = 226, kBoxY = 264, kTotalY = 344;
constexpr Color kLineGrey = core::theme::kFrame;
constexpr Color kOrange = core::theme::kDue;

// answers_ is the one source for the box texts, the total, the check and the posted body. A pick
// writes it first and then redraws from it, so a new way of changing an answer has to end in
// SetMUSTScore as well.
class MustRecording final : public ScoreScreenFrame {
  ScoreScreenTexts Texts() const override {
    return {.titleLeadIn = "Must Assessment for ",
            .saveCaption = "Save MUST",
            .confirmTitle = "Save MUST?",
            .command = "SaveMust",
            .successDetail = "Your MUST assessment has been saved."};
  }

  // The row is kept because Body posts its texts later. The prefill has to come before the box
  // texts and the total, since both read answers_. A BMI of 19 with no known loss gives 1 and two
  // open steps, so the form opens with a total of 1.
  void BuildForm(const BMIData& bmi, const std::vector<WeightRow>& weights) override {
    bmi_ = bmi;
    AddInformationPanel(bmi, weights, 106);
    answers_ = MustPrefill(bmi.KnownBmi(), bmi.KnownWeightLoss());
    DrawLines();
    for (int step = 0; step < 3; ++step) boxes_[step].SetText(EntryText(step));
    SetMUSTScore();
  }

  // The step boxes are there from the start; they open once the form is built.
  void CreateControls() override {
    for (int step = 0; step < 3; ++step) {
      double left = kStepCentres[step] - kStepWidth / 2;
      DisplayObject heading = platform::NewText({.text = MustSteps[step].Heading, .font = "Arial-Bold", .size = 15});
      heading.SetAnchor(0, 0.5).SetPosition(left, kHeadingY);
      View().Insert(heading);
      boxes_[step] = PickBox({.left = left, .y = kBoxY, .width = kStepWidth, .text = kMustPleaseSelect});
      View().Insert(boxes_[step].View());
      boxes_[step].OnTouchDown([this, step] {
        if (Built()) OpenStep(step);
      });
    }
  }

  // An open step adds nothing to the total, so a half-answered form can already show Low Risk; it
  // is refused until no step is open.
  std::optional<Refusal> Check() const override {
    if (MustComplete(answers_)) return std::nullopt;
    return Refusal{"Complete Must", "You need to answer each question before you can complete the MUST Assessment."};
  }

  // Exists is asked before IsOn because a total of 0 leaves no switch to read.
  std::string Body() const override {
    return SaveMustBody({.staffIndex = State().StaffIndex.Text(),
                         .mcid = MCID(),
                         .bmiValue = bmi_.BMIValue,
                         .weightLossPercent = bmi_.WeightLoss,
                         .answers = answers_,
                         .foodChart = foodChart_.Exists() && foodChart_.IsOn(),
                         .healthIssueID = HealthIssueID()});
  }

  int& Answer(int step) { return step == 0 ? answers_.Step1Val : step == 1 ? answers_.Step2Val : answers_.Step3Val; }
  int AnswerOf(int step) const {
    return step == 0 ? answers_.Step1Val : step == 1 ? answers_.Step2Val : answers_.Step3Val;
  }

  // Finds the text by the entry's score, not by its place in the list. An open step holds -1,
  // matches no entry and falls through to the prompt.
  std::string EntryText(int step) const {
    for (const auto& entry : MustSteps[step].Entries)
      if (entry.Value == AnswerOf(step)) return entry.Description;
    return kMustPleaseSelect;
  }

  void OpenStep(int step) {
    std::vector<std::string> rows;
    for (const auto& entry : MustSteps[step].Entries) rows.push_back(entry.Description);
    Picks().Toggle(View(), boxes_[step], rows, /*above=*/false, [this, step](int row) {
      // The row indexes an array of three, so anything outside 0 to 2 leaves the answer as it was.
      if (row < 0 || row >= 3) return;
      Answer(step) = MustSteps[step].Entries[row].Value;
      boxes_[step].SetText(EntryText(step));
      SetMUSTScore();
    });
  }

  // Lines lead from the three boxes down into the total.
  void DrawLines() {
    double bottom = kBoxY + PickBox::kHeight / 2;
    for (double x : kStepCentres) {
      // The middle line stops at 316, the top edge of the 56-high total box centred on 344. The
      // outer two run on to 344, where the level lines take over and stop 60 short of the centre,
      // half the box's width of 120.
      double end = x == kStepCentres[1] ? kTotalY - 28 : kTotalY;
      Form().Insert(platform::NewLine({{x, bottom}, {x, end}}, kLineGrey, 2));
    }
    Form().Insert(platform::NewLine({{kStepCentres[0], kTotalY}, {kStepCentres[1] - 60, kTotalY}}, kLineGrey, 2));
    Form().Insert(platform::NewLine({{kStepCentres[1] + 60, kTotalY}, {kStepCentres[2], kTotalY}}, kLineGrey, 2));
  }

  // Shows the total, its band and its advice, and builds the food intake
  // choice again at its band's preset.
  void SetMUSTScore() {
    int total = MustScore(answers_);
    MustBand band = MustBandFor(total, State().ResidentNounL.Text());
    // What was drawn for the last total sits in this one group, so removing it clears the texts,
    // the frame and the switch together. A switch set by hand is lost with it, even when the new
    // pick leaves the total unchanged.
    result_.Remove();
    result_ = platform::NewGroup();
    result_.Insert(TotalBox(std::to_string(total), kStepCentres[1], kTotalY, 120, 56));
    DisplayObject bandText = platform::NewText({.text = band.band, .font = "Arial-Bold", .size = 18});
    bandText.SetPosition(kStepCentres[1], kTotalY + 54);
    result_.Insert(bandText);
    DisplayObject action = platform::NewText(
        {.text = band.action, .width = 280, .font = "Arial-Bold", .size = 16, .align = platform::Align::Center});
    action.SetAnchor(0.5, 0).SetPosition(kStepCentres[1], kTotalY + 74);
    result_.Insert(action);
    if (band.offerFoodChart) {
      double left = kStepCentres[1] + 175, top = kTotalY + 74;
      DisplayObject frame = platform::NewRoundedRect(left + 140, top + 40, 280, 80, 8);
      frame.SetFill(platform::colors::kWhite).SetStroke(core::theme::kBoxLine, 1);
      result_.Insert(frame);
      DisplayObject caption =
          platform::NewText({.text = "Start " + State().ResidentNoun.Text() + " on Food Intake Monitoring",
                             .width = 190,
                             .font = "Arial-Bold",
                             .size = 15,
                             .color = kOrange});
      caption.SetAnchor(0, 0.5).SetPosition(left + 14, top + 40);
      result_.Insert(caption);
      foodChart_ = CreateYesNoButton(
          {.left = left + 222, .top = top + 18, .id = "foodChart", .initState = band.foodChartPreset ? 1 : 0});
      result_.Insert(foodChart_.View());
    } else {
      // Drops the handle to the switch just removed. Otherwise, after a total falls from 2 to 0,
      // Body could still find the old switch on and post FoodChart.
      foodChart_ = platform::Switch();
    }
    Form().Insert(result_);
  }

  BMIData bmi_;
  MustAnswers answers_;
  std::array<PickBox, 3> boxes_;
  DisplayObject result_;
  platform::Switch foodChart_;
};

platform::SceneRegistrar<MustRecording> registrar("mustRecording");

}  // namespace
}  // namespace scores
