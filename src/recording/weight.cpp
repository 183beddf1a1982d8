// One weight of one resident, picked on a wheel or typed, in stone and
// pounds or in kilograms and grams, beside the weights recorded before;
// the home always gets kilograms.
#include <string>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "platform/scene.h"
#include "platform/widget_picker.h"
#include "recording/drop_list.h"
#include "recording/record_lists.h"
#include "recording/resident_record_screen.h"
#include "recording/weight_rules.h"

namespace recording {
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr const char* kDates = "dates";
constexpr const char* kWhole = "weightValue1";
constexpr const char* kPart = "weightValue2";
constexpr int kReviewSection = 3;

// The previous weights on the left, the weight itself on the right.
constexpr double kLeftX = 40, kRightX = 560, kRightWidth = 420;
constexpr double kWheelX = kRightX + kRightWidth / 2, kWheelY = 410, kColumnWidth = 180;
constexpr double kFieldY = 395, kFieldWidth = 110, kFooterY = 734;

const RecordShape kWeight = {
    .title = "Record Weight for ",
    .question = {"Save Weight?", "Are you sure the weight have entered is correct correct?"},
    .saveCommand = "SaveWeight",
    .savedText = "Your weight record has been saved.",
    .haltWhileSaving = true,
};

// A wheel column: the numbers from 0 to `last` in steps, each with its unit.
std::vector<std::string> Column(int last, int step, const std::string& unit) {
  std::vector<std::string> labels;
  for (int n = 0; n <= last; n += step) labels.push_back(std::to_string(n) + " " + unit);
  return labels;
}

// A row's number is its label without the unit.
std::string NumberOf(const std::string& label) { return label.substr(0, label.find(' ')); }

struct UnitWords {
  std::vector<std::string> wholes, parts;
  std::string whole, part;  // the typed fields' labels
};
const UnitWords& Words(WeightUnit unit) {
  static const UnitWords imperial = {Column(55, 1, "Stone"), Column(13, 1, "pound"), "Stone", "Pounds"};
  static const UnitWords metric = {Column(350, 1, "Kilogram"), Column(950, 50, "grams"), "Kilograms", "Grams"};
  return unit == WeightUnit::Imperial ? imperial : metric;
}

bool MayAct() { return !core::State().NetworkCallOn.Truthy() && !core::State().HaltNav.Truthy(); }

class Weight final : public ResidentRecordScreen {
 public:
  Weight() : ResidentRecordScreen(kWeight) {}
  ~Weight() override { DestroyFields(); }

 private:
  void Entered() override {
    unit_ = WeightUnit::Imperial;
    accurate_ = false;
    issues_.Forget();
    DestroyFields();
  }

  std::vector<ListRequest> Lists() override {
    return {{.command = "GetSystemSetting",
             .parameters = {"WeightDefault"},
             .onReply =
                 [this](const std::string& reply) {
                   unit_ = reply == "1" ? WeightUnit::Imperial : WeightUnit::Metric;
                   return true;
                 },
             .beforeHealthIssues = true},
            {.command = "GetWeightDetails",
             .parameters = {Resident().MCID, "M"},
             .onReply =
                 [this](const std::string& reply) {
                   previous_.clear();
                   for (const core::Row& row : DataSetRows(reply))
                     if (!row[1].empty()) previous_.push_back({row[1], row[2], row[3]});
                   return true;
                 },
             .beforeHealthIssues = true}};
  }

  void BuildForm(RecordForm& form) override {
    view_ = form.View();
    form.Caption("Date Recorded", kLeftX, 160);
    core::ChoiceList dates = Choices(form.Dates());
    form.DropDownAt(kDates, dates, {.x = kLeftX, .y = 195, .width = 300}, dates.empty() ? nullptr : &dates.front());
    form.Caption("Previous Recordings", kLeftX, 245);
    form.TableAt({.x = kLeftX,
                  .top = 262,
                  .height = 420,
                  .columns = {{"Recorded Date", 130}, {"Weight - KG", 110}, {"Weight - Stone (nearest pound)", 240}},
                  .rows = previous_,
                  .rowHeight = 26,
                  .fontSize = 14});

    form.Caption("Measurement Type", kRightX, 160);
    imperialBox_ = UnitBox(form, "Stone & Pounds (Imperial):", 200, WeightUnit::Imperial);
    metricBox_ = UnitBox(form, "Kilograms & Grams (Metric):", 250, WeightUnit::Metric);
    form.Caption("Select Weight Below", kRightX, 300);
    entry_ = platform::NewGroup();
    view_.Insert(entry_);
    ShowEntry();

    form.Caption("Associate with Health Issue:", kRightX, 560);
    core::ChoiceList issues = Choices(form.Issues());
    issue_ = issues_.Add(view_, {.left = kRightX,
                                 .y = 596,
                                 .width = kRightWidth,
                                 .rows = issues,
                                 .upwards = true,
                                 .textBelow = true,
                                 .mayOpen = [] { return !core::State().NetworkCallOn.Truthy(); }});

    // The clear button takes the health issue away.
    DisplayObject clear = platform::NewImage("Images/clearButton.png", 96, 51);
    clear.SetPosition(kLeftX + 48, kFooterY).OnTouch([this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended && MayAct()) issues_.Clear(issue_);
      return true;
    });
    view_.Insert(clear);
    form.ReviewButtonAt(Resident().RealClientID, kReviewSection, 320, kFooterY);
    ShowModeButton();
  }

  platform::Switch UnitBox(RecordForm& form, const std::string& caption, double y, WeightUnit unit) {
    form.Caption(caption, kRightX + 56, y);
    platform::Switch box = core::CreateYesNoButton({.left = kRightX,
                                                    .top = y - 22,
                                                    .initState = unit_ == unit,
                                                    .onSwitch = [this, unit](const core::SwitchEvent& e) {
                                                      // One unit is always in force: the box already on stays on.
                                                      if (!MayAct() || !e.isOn) return ShowUnits();
                                                      unit_ = unit;
                                                      ShowUnits();
                                                      ShowEntry();
                                                    }});
    view_.Insert(box.View());
    return box;
  }

  void ShowUnits() {
    imperialBox_.SetState(unit_ == WeightUnit::Imperial);
    metricBox_.SetState(unit_ == WeightUnit::Metric);
  }

  // The wheel of the unit in force at its first rows, or the two typed
  // fields at "0".
  void ShowEntry() {
    DestroyFields();
    entry_.RemoveChildren();
    wheel_ = {};
    const UnitWords& words = Words(unit_);
    if (!accurate_) {
      wheel_ = core::NewWheel({.x = kWheelX,
                               .y = kWheelY,
                               .columns = {{.labels = words.wholes, .width = kColumnWidth},
                                           {.labels = words.parts, .width = kColumnWidth}}});
      entry_.Insert(wheel_.View());
      return;
    }
    double wholeX = kWheelX - 20 - kFieldWidth, partX = kWheelX + 20;
    core::CoolEdit({.startText = "0",
                    .x = wholeX,
                    .y = kFieldY,
                    .width = kFieldWidth,
                    .id = kWhole,
                    .group = entry_,
                    .type = "number"});
    core::CoolEdit({.startText = "0",
                    .x = partX,
                    .y = kFieldY,
                    .width = kFieldWidth,
                    .id = kPart,
                    .group = entry_,
                    .type = "number",
                    .onchange = [this](const TouchEvent&) {
                      core::CoolEdit_SetText(kPart, CorrectedSecondPart(unit_, core::CoolEdit_GetText(kPart)));
                    }});
    DisplayObject point = platform::NewText({.text = ".", .font = "Arial-Bold", .size = 30});
    point.SetPosition(kWheelX, kFieldY + 4);
    entry_.Insert(point);
    for (auto [x, label] : {std::pair{wholeX, words.whole}, std::pair{partX, words.part}}) {
      DisplayObject text = platform::NewText({.text = label, .font = "Arial", .size = 15});
      text.SetPosition(x + kFieldWidth / 2, kFieldY + 44);
      entry_.Insert(text);
    }
  }

  void ShowModeButton() {
    modeButton_.Remove();
    modeButton_ = core::WideButton4({.text = accurate_ ? "Selector" : "Accurate",
                                     .listener =
                                         [this](const TouchEvent& e) {
                                           if (e.phase != TouchPhase::Ended) return true;
                                           accurate_ = !accurate_;
                                           ShowUnits();
                                           ShowEntry();
                                           ShowModeButton();
                                           return true;
                                         },
                                     .id = "entryMode",
                                     .x = 700,
                                     .y = kFooterY},
                                    /*clear=*/true);
    view_.Insert(modeButton_);
  }

  void DestroyFields() {
    for (const char* id : {kWhole, kPart})
      if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
  }

  // The whole part and the second part, as read when the save is pressed.
  std::pair<std::string, std::string> Values() const {
    if (accurate_) {
      core::CoolEditHandle whole = core::CoolEdit_GetHandle(kWhole), part = core::CoolEdit_GetHandle(kPart);
      return {whole ? whole.getText() : "", part ? part.getText() : ""};
    }
    std::vector<platform::PickerValue> shown = wheel_.Values();
    if (shown.size() < 2) return {"", ""};
    return {NumberOf(shown[0].value), NumberOf(shown[1].value)};
  }

  void SaveTapped() override {
    issues_.Close();
    weight_ = Values();
  }

  std::optional<Alert> Check() const override {
    // Nothing typed counts as no weight at all, as 0 does.
    if (WholePartIsZero(weight_.first)) return Alert{"Weight is Zero", "You must select a weight over zero"};
    return std::nullopt;
  }

  std::string SaveFields(const RecordForm& form) const override {
    std::string issue = issues_.Value(issue_);
    return Fields({Number("StaffIndex", core::State().StaffIndex.Text()), Number("MCID", Resident().MCID),
                   Field("DateValue", form.ChoiceValue(kDates)),
                   Plain("Weight1", PostedKilograms(unit_, weight_.first, weight_.second)),
                   Number("associateHealthID", issue.empty() ? "0" : issue)});
  }

  WeightUnit unit_ = WeightUnit::Imperial;
  bool accurate_ = false;
  std::vector<std::vector<std::string>> previous_;
  std::pair<std::string, std::string> weight_;
  DropLists issues_;
  int issue_ = -1;
  platform::Switch imperialBox_, metricBox_;
  platform::PickerWheel wheel_;
  DisplayObject view_, entry_, modeButton_;
};

platform::SceneRegistrar<Weight> registrar("weight");

}  // namespace
}  // namespace recording
