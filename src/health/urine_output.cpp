// What was emptied from a resident's catheter bag: the bag's size, how full
// it was (a touch on the bag's picture, or millilitres typed), when, the
// urine's colour from the chart, whether the catheter was changed, an
// optional health issue and a comment.
#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/theme.h"
#include "health/urine_chart.h"
#include "platform/scene.h"
#include "platform/value.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace health {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;
using recording::Alert;
using recording::Field;
using recording::Number;
using recording::Plain;
using recording::RecordForm;

// Each name ties a control to its later use: the string that creates a field in BuildForm is the
// one that reads or sets it in ShowOutput, Check and SaveFields, so both ends must change
// together.
constexpr const char* kBagSize = "txtBagSize";
constexpr const char* kChanged = "txtCathChanged";
constexpr const char* kIssue = "txtHealthIssue";
constexpr const char* kOutput = "txtOutput";
constexpr double kPanelLeft = 560, kPanelTop = 146, kPanelWidth = 440, kPanelHeight = 610;
constexpr double kFieldX = 720, kSwatchWidth = 120, kSwatchHeight = 34;

const recording::RecordShape kOutputShape = {
    .title = "Record Urine Output for ",
    .saveCaption = "Save Output",
    .saveInFooter = false,
    .question = {"Save Urine Output?", "Are you sure the fluid output is correct?"},
    .saveCommand = "SaveFluidOutput",
    .savedTitle = "Record Saved",
    .savedText = "Your urine output record has been saved.",
    .savedAlert = true,
};

// The value is the size in plain digits, which ShowOutput parses and SaveFields sends; the text is
// for display only, so "1.5 litre" carries 1500.
core::ChoiceList BagSizes() {
  static const std::pair<int, const char*> kSizes[] = {{250, "250 ml"},  {350, "350 ml"},   {500, "500 ml"},
                                                       {750, "750 ml"},  {1000, "1 litre"}, {1500, "1.5 litre"},
                                                       {2000, "2 litre"}};
  core::ChoiceList list;
  for (const auto& [ml, text] : kSizes) list.push_back({platform::Value(std::to_string(ml)), platform::Value(text)});
  return list;
}

// The level and the colour live in this object, while the form holds the rest. A touch on the bag
// or a change of size rewrites the output field, and the save reads that field, not the level, so
// a number typed afterwards is what goes out.
class UrineOutput final : public recording::ResidentRecordScreen {
 public:
  UrineOutput() : ResidentRecordScreen(kOutputShape) {}

 private:
  // Puts both picks back to the empty bag and the clear colour, the values that ShowBag and
  // ShowSwatch draw from.
  void Entered() override {
    level_ = 0;
    colour_ = 1;
  }

  void BuildForm(RecordForm& form) override {
    // Kept because ShowOutput, Check and OverlayEnded are not handed the form.
    form_ = &form;
    DisplayObject view = form.View();
    // The starting size is written without the list's blank.
    core::ChoiceRow start = {platform::Value("500"), platform::Value("500ml")};
    // A new size recalculates the output from the current level and replaces what the field held,
    // typed millilitres included.
    form.DropDownAt(kBagSize, BagSizes(), {.x = 200, .y = 162, .width = 170, .caption = "Catheter Bag Size:"}, &start,
                    [this] { ShowOutput(); });
    bag_ = platform::NewGroup();
    view.Insert(bag_);
    ShowBag();
    // One see-through rectangle takes the touches for all the bands. Centred at y 480 and 560
    // high, it runs from 200 to 760, which covers the full band's top at 220 and the empty band's
    // foot at 760. It goes in after the bag's group, so it lies over the picture.
    DisplayObject bands = platform::NewRect(kBandX, 480, kBandWidth, 560);
    bands.SetFill(Color::Clear());
    bands.OnTouch([this](const TouchEvent& e) {
      // Only the end of a touch counts, and not while a network call is running; the touch is
      // claimed either way.
      if (e.phase != TouchPhase::Ended || core::State().NetworkCallOn.Truthy()) return true;
      // A touch in a gap between bands gives no level and leaves the picture and the output as
      // they were.
      if (auto level = LevelAt(e.x, e.y)) {
        level_ = *level;
        ShowBag();
        ShowOutput();
      }
      return true;
    });
    view.Insert(bands);

    DisplayObject panel = platform::NewRoundedRect(kPanelLeft + kPanelWidth / 2, kPanelTop + kPanelHeight / 2,
                                                   kPanelWidth, kPanelHeight, 10);
    panel.SetFill(theme::kInfoPanel).SetStroke(theme::kLine, 1);
    view.Insert(panel);
    double x = kPanelLeft + 20;
    form.Caption("Output Date / Time:", x, 172, {.underline = true});
    form.DateAt({.x = kFieldX, .y = 212, .width = 230, .caption = "Date:"});
    form.TimeAt({.x = kFieldX, .y = 256, .width = 110});
    form.TextFieldAt(kOutput, "number", {.x = kFieldX, .y = 304, .width = 110, .caption = "Total Output:"});
    // Matches the starting level 0, which is 0 ml for every bag size.
    core::CoolEdit_SetText(kOutput, "0");
    form.Caption("ml", kFieldX + 118, 304, {.bold = false});
    form.Caption("Urine Colour:", kFieldX - 6 - 108, 350);
    swatch_ = platform::NewGroup();
    view.Insert(swatch_);
    ShowSwatch();
    core::ChoiceList changed = {{platform::Value("0"), platform::Value("No")},
                                {platform::Value("1"), platform::Value("Yes")}};
    // Starts on "No", the same answer SaveFields falls back on.
    form.DropDownAt(kChanged, changed, {.x = kFieldX, .y = 398, .width = 120, .caption = "Catheter Changed:"},
                    &changed.front());
    form.Caption("Associate with a Health Issue (Optional):", x, 442);
    form.DropDownAt(kIssue, recording::Choices(form.Issues()), {.x = x, .y = 476, .width = kPanelWidth - 40});
    form.Caption("Comment (Optional)", x, 516);
    form.TextBoxAt({.x = x, .top = 532, .width = kPanelWidth - 40, .height = 150}, "Comment (Optional)");
    form.SaveButton(kPanelLeft + kPanelWidth - 80, 720, true);
  }

  void ShowBag() {
    // Only the group's content is replaced. The group keeps its place in the view, so a new
    // picture stays beneath the touch rectangle. There must be an image for each level from 0 to
    // 13.
    bag_.RemoveChildren();
    DisplayObject picture = platform::NewImage("Images/level" + std::to_string(level_) + "beaker2.png");
    picture.SetPosition(kBagX, kBagY);
    bag_.Insert(picture);
  }

  void ShowOutput() {
    // A size that is missing or can't be parsed counts as 0 and shows an output of 0. With 1000
    // chosen and level 13 the field reads "1,000".
    double size = platform::ParseNumber(form_->ChoiceValue(kBagSize, "0")).value_or(0);
    core::CoolEdit_SetText(kOutput, OutputFor(size, level_));
  }

  void ShowSwatch() {
    swatch_.RemoveChildren();
    DisplayObject box = platform::NewRect(kFieldX + kSwatchWidth / 2, 350, kSwatchWidth, kSwatchHeight);
    // The chart counts from 1 and the array from 0, so colour_ must stay within 1 to 9 here;
    // OverlayEnded checks that before storing a pick.
    box.SetFill(UrineColours[static_cast<size_t>(colour_) - 1].Color()).SetStroke(theme::kSoftInk, 2);
    box.SetName("urineColour");
    box.SetTouchSize(theme::kTouchTarget).OnTouch([this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began && !core::State().NetworkCallOn.Truthy()) PickColour();
      return true;
    });
    swatch_.Insert(box);
  }

  void PickColour() {
    if (core::State().OverlayShow.Truthy()) return;
    // Cleared before the chart opens, so that a value left by an earlier overlay can't be taken
    // for a colour.
    core::State().ReturnVariable = "";
    // Drops any earlier cover first, since cover_ can hold only one and a second would leave the
    // first on screen with nothing to remove it.
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow("urinePickerOverlay", "fromRight");
    // The flag is read again after the call: if it is still down, no chart opened, and the cover
    // would otherwise stay over the form.
    if (!core::State().OverlayShow.Truthy()) cover_.Remove();
  }

  // Takes the chart's answer from ReturnVariable, then clears it so that it is used once. Anything
  // but a number from 2 to 9 keeps the present colour, which also keeps the array index in
  // ShowSwatch within bounds.
  void OverlayEnded(const std::string&) override {
    core::State().OverlayShow = false;
    cover_.Remove();
    auto picked = platform::ParseNumber(core::State().ReturnVariable.Text());
    core::State().ReturnVariable = "";
    if (!picked || *picked < 2 || *picked > static_cast<double>(UrineColours.size())) return;
    colour_ = static_cast<int>(*picked);
    // form_ is null until BuildForm has run, and before that there is no swatch group to redraw.
    if (form_) ShowSwatch();
  }

  std::optional<Alert> Check() const override {
    // Only an empty field stops the save; the starting "0" passes.
    if (form_->FieldText(kOutput).empty()) return Alert{"Missing Information", "Please enter a output value."};
    return std::nullopt;
  }

  // The output goes as shown, its thousands comma included.
  std::string SaveFields(const RecordForm& form) const override {
    // BagChanged sends the choice's text, "Yes" or "No", not its 1 or 0. UrineColour sends the
    // packed code rather than the chart number, and HealthIssueID is -1 when no issue is chosen.
    return recording::Fields(
        {Number("StaffIndex", core::State().StaffIndex.Text()), Number("MCID", Resident().MCID),
         Plain("DateValue", form.Date()), Field("Time", form.Time()), IdList("Fluid", form.FieldText(kOutput)),
         Number("BagSize", form.ChoiceValue(kBagSize)), Plain("BagChanged", form.ChoiceText(kChanged, "No")),
         Number("UrineColour", std::to_string(UrineColourCode(colour_))),
         Number("HealthIssueID", form.ChoiceValue(kIssue, "-1")), Field("Comment", form.CommentText())});
  }

  static std::string IdList(const std::string& key, const std::string& value) { return recording::IdList(key, value); }

  // Not owned: it points at the form last passed to BuildForm.
  RecordForm* form_ = nullptr;
  // level_ runs from 0 (empty) to 13 (full), colour_ from 1 to 9.
  int level_ = 0, colour_ = 1;
  DisplayObject bag_, swatch_, cover_;
};

platform::SceneRegistrar<UrineOutput> registrar("output");

}  // namespace
}  // namespace health
