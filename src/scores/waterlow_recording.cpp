// The Waterlow pressure ulcer risk assessment of one resident: the server's
// base score and ten groups of options in a scrolling panel, the total in
// the bottom bar.
#include <array>

#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/value.h"
#include "platform/widget_scroll.h"
#include "scores/score_screen_frame.h"
#include "scores/waterlow_score.h"

namespace scores {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;

// The panel is a grid of rows 44 high, so that no text lies across its
// lower edge when it rests. Eleven rows show every option of the first two
// groups of each column but continence's last; the scroll bar stays on
// show, as a sign that the rest and the special risks lie below.
constexpr double kPanelLeft = 50, kPanelTop = 212, kPanelWidth = 924, kPanelHeight = 11 * 44;
// Three equal columns of 308 share the panel's 924. Group headings, option rows and controls are
// all placed by multiples of kRow and kColumn, so a change here moves them together.
constexpr double kRow = 44, kColumn = kPanelWidth / 3;
constexpr Color kInk = core::theme::kInk;
constexpr Color kLine = core::theme::kLine;

// Where each group stands: its column and the row of its heading.
struct Place {
  WaterlowGroupId group;
  int column;
  int row;
};
// A group takes its heading row plus one row for each option, and the next group in the column
// must start below that. Skin at row 0 has seven options and fills rows 0 to 7, so eating starts
// at 8. Adding an option to WaterlowItems means moving the places below it, and perhaps
// kSpecialRisksRow and kRowCount too.
constexpr std::array<Place, kWaterlowGroupCount> kPlaces = {{
    {kWaterlowBmi, 0, 0},
    {kWaterlowWeightLoss, 0, 5},
    {kWaterlowSkin, 1, 0},
    {kWaterlowEating, 1, 8},
    {kWaterlowMobility, 2, 0},
    {kWaterlowContinence, 2, 7},
    {kWaterlowTissue, 0, 13},
    {kWaterlowNeuro, 1, 13},
    {kWaterlowMedication, 1, 17},
    {kWaterlowSurgery, 2, 13},
}};
// The longest column ends with medication: heading at row 17 and three options down to row 20,
// hence 21 rows of scroll height.
constexpr int kSpecialRisksRow = 12, kRowCount = 21;

// All answers live in choices_. BuildForm fills it with the defaults, the controls change it
// through OptionClick and Clear, each change redraws the total, and Check and Body read it when
// the assessment is saved.
class WaterlowRecording final : public ScoreScreenFrame {
  ScoreScreenTexts Texts() const override {
    return {.titleLeadIn = "Waterlow Assessment for ",
            .saveCaption = "Save Waterlow",
            .confirmTitle = "Save Waterlow?",
            .command = "SaveWaterlow",
            .successDetail = "Your Waterlow assessment has been saved.",
            .title = kAccentScoreTitle};
  }

  void DecorateBottomBar(DisplayObject bar) override {
    // The group stays in the bar for the life of the screen, while CalculateScore replaces the box
    // inside it. The empty box holds the place until the form is built.
    total_ = platform::NewGroup();
    total_.Insert(TotalBox("", 720, kBarCentre, 110, 54));
    bar.Insert(total_);
  }

  void BuildForm(const BMIData& bmi, const std::vector<WeightRow>& weights) override {
    bmi_ = bmi;
    base_ = bmi.BaseWaterlow();
    AddInformationPanel(bmi, weights, 106);
    // The defaults must be set before the groups are added, because AddGroup reads choices_ to
    // decide which switches start on.
    choices_ = WaterlowDefaults(bmi.KnownBmi());
    platform::ScrollView panel({.left = kPanelLeft,
                                .top = kPanelTop,
                                .width = kPanelWidth,
                                .height = kPanelHeight,
                                .scrollHeight = kRow * kRowCount,
                                .horizontalScrollDisabled = true,
                                .keepScrollBar = true});
    Form().Insert(panel.View());
    DisplayObject content = panel.Content();
    for (const Place& p : kPlaces) AddGroup(content, p);
    content.Insert(core::PlacedText("Special Risks (Optional)", {.x = 20,
                                                                 .y = kRow * kSpecialRisksRow + kRow / 2,
                                                                 .size = 17,
                                                                 .font = "Arial-Bold",
                                                                 .color = platform::colors::kBlack,
                                                                 .anchorY = 0.5}));
    CalculateScore();
    // The form is still shown without a base score, with "-" as its total. The alert tells the
    // user at once rather than only when they try to save.
    if (!base_) NoBaseScore();
  }

  std::optional<Refusal> Check() const override {
    // The missing base is tested first, since no choice on the form can make up for it;
    // NoBaseScore also relies on this order.
    if (!base_)
      return Refusal{"Waterlow Score Missing", "The home's server sent no base Waterlow score for this " +
                                                   State().ResidentNounL.Text() +
                                                   ", so this assessment cannot be saved.  Please contact support."};
    // Only BMI can still be unanswered among the groups that need exactly one option. The others
    // start at position 1 and a radio button never sets 0, whereas the BMI preset is 0 when the
    // BMI is unknown or outside its ranges.
    if (choices_.position[kWaterlowBmi] == 0) return Refusal{"BMI Score Missing", "You must select a BMI Score."};
    return std::nullopt;
  }

  // The total is worked out afresh from choices_, not read back from the box. Check refuses a
  // missing base, so the fallback of 0 only keeps this method from reading an empty optional.
  std::string Body() const override {
    return SaveWaterlowBody({.mcid = MCID(),
                             .bmiValue = bmi_.BMIValue,
                             .ageScore = bmi_.WaterlowScore,
                             .choices = choices_,
                             .total = WaterlowScore(base_.value_or(0), choices_),
                             .completedBy = State().StaffIndex.Text(),
                             .healthIssueID = HealthIssueID()});
  }

  void NoBaseScore() {
    // The result is used without a test, so this may be called only while base_ is empty, when
    // Check is certain to return a refusal.
    auto refusal = Check();
    ShowSimpleAlert(refusal->title, refusal->text);
  }

  // A group: its heading (with a clear button for the special risks) and
  // one row an option, its text at the left and its control at the right.
  void AddGroup(DisplayObject content, const Place& p) {
    const WaterlowGroup& g = WaterlowItems[p.group];
    double left = kColumn * p.column, y = kRow * p.row;
    // No line is drawn above the groups in the top row, nor above those in row 13, which stand
    // directly under the special risks heading.
    if (p.row > 0 && p.row != kSpecialRisksRow + 1)
      content.Insert(platform::NewLine({{left + 20, y}, {left + kColumn - 20, y}}, kLine, 1));
    content.Insert(
        core::PlacedText(WaterlowHeading(p.group, State().ResidentNoun.Text()), {.x = left + 20,
                                                                                 .y = y + kRow / 2,
                                                                                 .size = 15,
                                                                                 .font = "Arial-Bold",
                                                                                 .color = platform::colors::kBlack,
                                                                                 .anchorY = 0.5}));
    if (g.control == WaterlowControl::Optional) {
      DisplayObject clear = platform::NewImage("Images/clearButton.png");
      clear.SetPosition(left + kColumn - 44, y + kRow / 2);
      WaterlowGroupId id = p.group;
      clear.SetTouchSize(platform::kLeastTouchTarget);
      clear.OnTouch([this, id](const TouchEvent& e) {
        // A clear is ignored while a request runs, so the choices do not change under a save in
        // progress.
        if (e.phase == platform::TouchPhase::Began && !State().NetworkCallOn.Truthy()) Clear(id);
        return true;
      });
      content.Insert(clear);
    }
    // Radio buttons of one parent group exclude each other.
    DisplayObject buttons = platform::NewGroup();
    content.Insert(buttons);
    for (size_t i = 0; i < g.options.size(); ++i) {
      // Row 0 of the group is its heading, so option i stands i + 1 rows down. For weight loss at
      // row 5, "No Loss" has its top at 220 + 44 = 264.
      double rowY = y + kRow * static_cast<double>(i + 1);
      DisplayObject text = core::PlacedText(
          g.options[i].text, {.x = left + 20, .y = rowY + kRow / 2, .size = 14, .color = kInk, .anchorY = 0.5});
      // The text starts 20 from the column's edge and may be 218 wide, so it ends at 238, short of
      // the control at 248.
      ResizeLabelForMaxWidth(text, kColumn - 90);
      content.Insert(text);
      // Positions count from 1, leaving 0 to mean that nothing is chosen. The handler copies the
      // position and the group, because both loop values are gone by the time a switch is touched.
      int position = static_cast<int>(i) + 1;
      WaterlowGroupId id = p.group;
      SwitchMakerOptions o{
          .left = left + kColumn - 60,
          .top = rowY,
          .id = std::string(g.name) + "_" + std::to_string(position),
          .onSwitch = [this, id, position](const SwitchEvent& e) { OptionClick(id, position, e.isOn); }};
      if (g.control == WaterlowControl::Toggles) {
        o.initState = choices_.skin[i] ? 1 : 0;
        // Each toggle gets a parent group of its own, so that switching one on leaves the other
        // skin types as they are.
        DisplayObject own = platform::NewGroup();
        buttons.Insert(own);
        own.Insert(CreateYesNoButton(o).View());
      } else {
        o.initState = choices_.position[p.group] == position ? 1 : 0;
        platform::Switch radio = CreateRadioButton(o);
        buttons.Insert(radio.View());
        // Kept so that Clear can switch the group's buttons off. Skin's toggles are not kept, so
        // its list stays empty.
        switches_[p.group].push_back(radio);
      }
    }
  }

  // For a radio button only the switch going on counts. The one that goes off in its favour must
  // not reset the position, whichever of the two events comes first.
  void OptionClick(WaterlowGroupId group, int position, bool on) {
    if (group == kWaterlowSkin) {
      choices_.skin[position - 1] = on;
    } else if (on) {
      choices_.position[group] = position;
    }
    CalculateScore();
  }

  void Clear(WaterlowGroupId group) {
    for (auto& s : switches_[group]) s.SetState(false);
    // Set here directly, because OptionClick ignores a radio button that goes off.
    choices_.position[group] = 0;
    CalculateScore();
  }

  // Redraws the total from scratch after any change, so no running sum can drift from choices_.
  // With a base of 3 and only "BMI = 25 - 29.9" scoring, the box shows 4.
  void CalculateScore() {
    total_.RemoveChildren();
    std::string shown = base_ ? platform::FormatNumber(WaterlowScore(*base_, choices_)) : "-";
    total_.Insert(TotalBox(shown, 720, kBarCentre, 110, 54));
  }

  BMIData bmi_;
  // Empty when the server's data gives no base score; the total then shows "-" and Check refuses
  // the save.
  std::optional<double> base_;
  WaterlowChoices choices_;
  std::array<std::vector<platform::Switch>, kWaterlowGroupCount> switches_;
  DisplayObject total_;
};

platform::SceneRegistrar<WaterlowRecording> registrar("waterlowRecording");

}  // namespace
}  // namespace scores
