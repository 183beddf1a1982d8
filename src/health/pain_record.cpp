// The observed pain score of a resident who may not be able to say how much
// pain they are in: six signs, each rated on four levels, add up to a total
// and its band; the carer names the type of pain, may comment and may tie
// the record to one of the resident's health issues.
#include <array>
#include <string>

#include "core/state/session.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/resident_record_screen.h"
#include "scores/pain_score.h"
#include "scores/score_screen_frame.h"

namespace theme = core::theme;

namespace health {
namespace {

using platform::DisplayObject;
using recording::Number;
using recording::RecordForm;

constexpr const char* kIssue = "HealthIssue";
// The items stand one under the other in the left column, the date, time,
// total and comment in the right one; the issue sits in the footer.
constexpr double kItemTop = 150, kItemHeight = 66, kLevelLeft = 400, kLevelWidth = 190;
constexpr double kRightX = 640, kFooterY = 734;

const recording::RecordShape kPain = {
    .title = "Pain Record for ",
    .healthIssuesFirst = true,
    .saveCaption = "Save Assessment",
    .question = {"Continue?", "Are you sure the information entered is correct?"},
    .saveCommand = "PainRecording",
    .savedText = "Your Pain Record assessment has been saved.",
};

// Each entry pairs the level's value with its text. The value is what the drop-down callback in
// BuildForm parses back into a number.
core::ChoiceList LevelChoices() {
  core::ChoiceList list;
  for (const auto& level : scores::PainLevels)
    list.push_back({platform::Value(level.value), platform::Value(level.text)});
  return list;
}

class PainRecord final : public recording::ResidentRecordScreen {
 public:
  PainRecord() : ResidentRecordScreen(kPain) {}

 private:
  // The answers are members of the screen and not of the form, so they are cleared here; levels
  // left over would count in the total that BuildForm draws.
  void Entered() override {
    levels_ = {};
    type_.reset();
    types_.clear();
  }

  // The title and save button of the score screens, whose family this is.
  DisplayObject TitleBand(const std::string& title) const override {
    return scores::ScoreTitle(title, scores::kLightScoreTitle);
  }
  DisplayObject FooterSaveButton(std::function<void()> save) const override {
    return scores::ScoreSaveButton(Shape().saveCaption, std::move(save));
  }

  void BuildForm(RecordForm& form) override {
    // Kept for the callbacks, which run after this method has returned, and for ShowTotal, which
    // draws through it; it must be set before either is used.
    form_ = &form;
    for (size_t i = 0; i < scores::PainScale.size(); ++i) {
      const scores::PainItem& item = scores::PainScale[i];
      // Rows are 66 apart: the first item stands at 150, the second at 216 and the sixth at 480.
      double y = kItemTop + kItemHeight * static_cast<double>(i);
      form.Caption("Q" + std::to_string(item.number) + ". " + item.caption, 40, y + 14);
      form.Caption(item.hint, 40, y + 38,
                   {.size = 13, .bold = false, .color = theme::kSoftInk, .maxWidth = kLevelLeft - 50});
      form.DropDownAt(
          item.key, LevelChoices(), {.x = kLevelLeft, .y = y + 24, .width = kLevelWidth}, nullptr, [this, i] {
            // The level is read back from the form by the item's key. A value that does not parse
            // is stored as 0, which differs from the empty optional of an item not yet touched.
            levels_[i] =
                static_cast<int>(platform::ParseNumber(form_->ChoiceValue(scores::PainScale[i].key)).value_or(0));
            ShowTotal();
          });
    }
    // The 6 is the number of rows written out: 150 + 66 * 6 + 26 = 572. If the pain scale gets
    // more items or fewer, this has to change with it, or the rows and the pain types overlap or
    // drift apart.
    BuildPainType(form, kItemTop + kItemHeight * 6 + 26);

    form.DateAt({.x = kRightX + 112, .y = 172, .width = 220, .caption = "Event Date:"});
    form.TimeAt({.x = kRightX + 112, .y = 216, .width = 110, .caption = "Event Time:"});
    form.Caption("Total Pain Score:", kRightX, 270);
    form.Caption("=", kRightX + 150, 270, {.size = 20});
    // Draws the boxes once before a level is chosen; later each choice redraws them.
    ShowTotal();
    form.Caption("Additional Comments (Optional):", kRightX, 330);
    form.TextBoxAt({.x = kRightX, .top = 350, .width = 344, .height = 300}, "Additional Comments (Optional)");

    // The issues are read once, here, so they have to be loaded before the form is built; a list
    // that came later would not show.
    form.DropDownAt(kIssue, recording::Choices(form.Issues()),
                    {.x = 276, .y = kFooterY, .width = 330, .caption = "Associate with Health Issue:"});
    DisplayObject clear = platform::NewImage("Images/clearButton.png");
    clear.SetPosition(656, kFooterY);
    clear.SetTouchSize(platform::kLeastTouchTarget);
    // Clears both the value and the text of the chosen issue, but not while a network call is
    // running.
    clear.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended && !core::State().NetworkCallOn.Truthy())
        form_->SetChoice(kIssue, "", "");
      return true;
    });
    form.View().Insert(clear);
  }

  // Three radio buttons in one group, left to right, none chosen.
  void BuildPainType(RecordForm& form, double top) {
    form.Caption("Type of Pain", 40, top);
    DisplayObject group = platform::NewGroup();
    form.View().Insert(group);
    double x = 40;
    for (const auto& type : scores::PainTypes) {
      DisplayObject caption = form.Caption(type.caption, x, top + 38, {.bold = false});
      // Each caption's measured width decides where its button goes. A caption 50 wide at x = 40
      // puts the button at 98 and the next caption at 158.
      x += caption.Width() + 8;
      int code = type.code;
      platform::Switch radio = core::CreateRadioButton({.left = x,
                                                        .top = top + 20,
                                                        .id = "painType" + std::to_string(code),
                                                        .onSwitch = [this, code](const auto& e) {
                                                          // Only switching on is recorded. An off event is
                                                          // ignored, so the button being left cannot wipe the
                                                          // type just chosen, whichever of the two events
                                                          // comes first.
                                                          if (e.isOn) type_ = code;
                                                        }});
      group.Insert(radio.View());
      types_.push_back(radio);
      x += 60;
    }
  }

  void ShowTotal() {
    // The old boxes are removed as one group before new ones are drawn, or the numbers would pile
    // up on each other.
    total_.Remove();
    total_ = platform::NewGroup();
    int total = scores::PainTotal(levels_);
    total_.Insert(scores::TotalBox(std::to_string(total), kRightX + 200, 270, 56, 36));
    total_.Insert(scores::TotalBox(scores::PainBand(total), kRightX + 290, 270, 110, 36));
    form_->View().Insert(total_);
  }

  std::optional<recording::Alert> Check() const override {
    // Levels and type are judged together, and the returned text becomes the alert; no text means
    // that nothing is missing.
    if (auto missing = scores::PainMissing(levels_, type_)) return recording::Alert{"Missing Information", *missing};
    return std::nullopt;
  }

  std::string SaveFields(const RecordForm& form) const override {
    // Worked out anew from levels_, as ShowTotal does, so the saved total and band match the ones
    // on the screen.
    int total = scores::PainTotal(levels_);
    std::string body = Number("MCID", Resident().MCID) + "&" + recording::Field("EventDate", form.Date()) + "&" +
                       recording::Field("EventTime", form.Time());
    // Each level goes out under the same key that names its drop-down, so changing a key changes
    // the posted field as well. An unset level would be sent as 0.
    for (size_t i = 0; i < scores::PainScale.size(); ++i)
      body += "&" + Number(scores::PainScale[i].key, std::to_string(levels_[i].value_or(0)));
    return body + "&" +
           recording::Fields({Number("PainValue", std::to_string(total)),
                              recording::Plain("PainResult", scores::PainBand(total)),
                              Number("PainType", std::to_string(type_.value_or(0))),
                              Number("StaffIndex", core::State().StaffIndex.Text()),
                              recording::Field("AnyComments", form.CommentText()),
                              Number("HealthIssue", form.ChoiceValue(kIssue, "0"))});
  }

  // Borrowed, not owned: null until BuildForm runs, and valid only as long as that form lives.
  RecordForm* form_ = nullptr;
  scores::PainLevelsChosen levels_{};
  // Empty until a radio button is switched on, so that no choice can be told from a chosen code.
  std::optional<int> type_;
  std::vector<platform::Switch> types_;
  DisplayObject total_;
};

platform::SceneRegistrar<PainRecord> registrar("painRecording");

}  // namespace
}  // namespace health
