// The older air-mattress check: the same record as airMattress2 with fewer
// aids. Its choices open as short lists under their boxes, its weight
// starts at the resident's latest, and its typed fields are native ones,
// which float above everything and so are put away while a list or the
// question is up. A record menu may name it with nobody chosen: then the
// frame says so and nothing can be saved.
#include <memory>
#include <string>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/widget_picker.h"
#include "platform/widget_text.h"
#include "recording/air_mattress_rules.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// kBoxX and kTimeX are left edges, while rectangles are placed by their centres, hence the half
// widths added further down: the time box runs from 760 to 860 and is centred on 810.
constexpr double kCaptionX = 40, kBoxX = 300, kBoxWidth = 300, kRowHeight = 34;
constexpr double kDateY = 180, kTypeY = 236, kIssueY = 292, kWeightY = 344, kSettingY = 424, kCommentY = 520;
constexpr double kTimeX = 760, kTimeWidth = 100;

const RecordShape kAirMattress = {
    .title = "Record Air Mattress Settings for ",
    .band = theme::kRecordBand,
    .titleColor = platform::colors::kWhite,
    .question = {"Save Record?", "Are you sure the air mattress record is correct?"},
    .saveCommand = "SaveAirMattress",
    .savedText = "Your air matress record has been saved.",
};

// The minutes taken down to a multiple of five: "14:07" is "14:05".
std::string InFives(const std::string& hhmm) {
  // A text that is not five characters long is handed back untouched, since the digits are read by
  // position. "09:58" gives minute 58, less 58 % 5 = 3, so "09:55"; the hour is never affected.
  if (hhmm.size() != 5) return hhmm;
  int minute = (hhmm[3] - '0') * 10 + (hhmm[4] - '0');
  minute -= minute % 5;
  return hhmm.substr(0, 3) + static_cast<char>('0' + minute / 10) + static_cast<char>('0' + minute % 10);
}

// A box that opens its short list of choices under itself: a tap on a row
// chooses it and closes the list, a second tap on the box closes it too.
struct ChoiceBox {
  core::ChoiceList rows;  // value, text
  // The value is what gets saved and the text is what is shown. Both stay empty until Choose runs,
  // and Check and SaveFields take an empty value to mean that nothing was chosen.
  std::string value, text;
  double y = 0;
  // The first is the label of the current choice, the second the group of rows that ToggleList
  // builds afresh at each opening.
  DisplayObject shown, list;
};

// The two lists are stored in members, from which BuildForm lays out three choice boxes, the time
// wheel and three native fields. Taps change the boxes and time_, while the native fields keep
// their own text until Check and SaveFields read it. Whatever opens over the form has to go
// through ShowNativeFields, or the typed fields would show on top of it.
class AirMattress final : public ResidentRecordScreen {
 public:
  AirMattress() : ResidentRecordScreen(kAirMattress) {}

 private:
  std::vector<ListRequest> Lists() override {
    return {{.command = "MattressList",
             .onReply =
                 [this](const std::string& reply) {
                   types_ = MattressTypes(reply);
                   return true;
                 }},
            {.command = "WeightDetails", .parameters = {Resident().MCID}, .onReply = [this](const std::string& reply) {
               // Row 1 of the reply is kept whole: BuildForm takes the weight from its column 1
               // and the note beside it from column 2.
               latest_ = PipeRows(reply)[1];
               return true;
             }}};
  }

  void BuildForm(RecordForm& form) override {
    view_ = form.View();
    // The boxes are known by their index, so a rebuild has to start from an empty vector;
    // leftovers would shift the numbers used in Check and SaveFields.
    boxes_.clear();
    open_ = -1;
    core::ChoiceList dates, types;
    for (const auto& d : form.Dates()) dates.push_back({d.DateValue, d.DisplayValue});
    for (const auto& t : types_) types.push_back({t, t});
    // The order fixes the indexes: 0 is the date, 1 the mattress type, 2 the health issue. Only
    // the date starts with its first row chosen, so the type must be picked on purpose and the
    // issue may be left out.
    AddBox("Date:", kDateY, dates, true);
    AddBox("Air Mattress Type:", kTypeY, types, false);
    AddBox("Associate with Health Issue:", kIssueY, Choices(form.Issues()), false);

    form.Caption("Time:", kTimeX - 56, kDateY);
    time_ = InFives(core::TimeNow());
    DisplayObject timeBox = platform::NewRect(kTimeX + kTimeWidth / 2, kDateY, kTimeWidth, 30);
    timeBox.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    timeBox.SetTouchSize(theme::kTouchTarget).OnTouch([this](const TouchEvent& e) {
      // A tap during a network call is swallowed without opening the wheel.
      if (e.phase == TouchPhase::Ended && !core::State().NetworkCallOn.Truthy()) ToggleWheel();
      return true;
    });
    view_.Insert(timeBox);
    ShowTime();

    // The native fields stand clear of the middle, where dialogs open.
    form.Caption(Worded("<ResidentPlural> Weight: "), kCaptionX, kWeightY);
    std::string start;
    // Only a weight above zero is offered as a start: "72.5" is filled in as it stands, while "0"
    // or a text that is no number leaves the field empty, and Check then asks for an entry.
    if (auto kg = TypedNumber(latest_[1]); kg && *kg > 0) start = latest_[1];
    weight_ = core::StandardNumericField({.x = kCaptionX + 60,
                                          .y = kWeightY + 32,
                                          .width = 120,
                                          .text = start,
                                          .inputType = platform::InputType::Decimal});
    view_.Insert(weight_.View());
    DisplayObject kg = form.Caption("kg", kCaptionX + 130, kWeightY + 32, {.bold = false});
    // The note belongs to the latest weight, so it is shown only when that weight was filled in.
    // It is placed after the measured width of "kg".
    if (!start.empty())
      form.Caption(latest_[2], kCaptionX + 130 + kg.Width() + 10, kWeightY + 32,
                   {.size = 14, .bold = false, .color = theme::kSoftInk});
    form.Caption("Mattress Setting: ", kCaptionX, kSettingY);
    setting_ = core::StandardNumericField(
        {.x = kCaptionX + 60, .y = kSettingY + 32, .width = 120, .inputType = platform::InputType::Number});
    view_.Insert(setting_.View());
    form.Caption("Comment (Optional):", kCaptionX, kCommentY);
    comment_ = core::StandardTextBox({.x = kCaptionX + 330, .y = kCommentY + 96, .width = 660, .height = 148});
    view_.Insert(comment_.View());
  }

  void AddBox(const std::string& caption, double y, core::ChoiceList rows, bool presetFirst) {
    auto box = std::make_shared<ChoiceBox>();
    box->rows = std::move(rows);
    box->y = y;
    // Taken before the box is added, this is the index the box will have. The listener keeps the
    // index and finds the box through boxes_ when tapped.
    size_t n = boxes_.size();
    view_.Insert(core::CreateComboBoxDropDownLarge(
        {.width = kBoxWidth, .left = kBoxX, .y = y, .listener = [this, n](const TouchEvent& e) {
           if (e.phase == TouchPhase::Ended) ToggleList(n);
           return true;
         }}));
    DisplayObject label = platform::NewText({.text = caption, .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(kCaptionX, y);
    view_.Insert(label);
    boxes_.push_back(box);
    // Has to follow push_back, because Choose looks the box up by its index. An empty list of rows
    // leaves the box without a choice.
    if (presetFirst && !box->rows.empty()) Choose(n, 0);
  }

  void ToggleList(size_t n) {
    // Read before CloseList, which resets open_ to -1; afterwards a second tap on the same box
    // could not be told from a first one, and the list would open again.
    bool wasOpen = open_ == static_cast<int>(n);
    CloseList();
    // During a network call an open list can still be closed but no list is opened.
    if (wasOpen || core::State().NetworkCallOn.Truthy()) return;
    ChoiceBox& box = *boxes_[n];
    box.list = platform::NewGroup();
    for (size_t r = 0; r < box.rows.size(); ++r) {
      // Rows are placed by their centres, starting 13 below the box's middle. For the date box at
      // 180 the list begins at 193, with the first row centred on 210 and the second on 244.
      double y = box.y + 13 + kRowHeight * (static_cast<double>(r) + 0.5);
      DisplayObject row = platform::NewRect(kBoxX + kBoxWidth / 2, y, kBoxWidth, kRowHeight);
      row.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
      row.OnTouch([this, n, r](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) {
          Choose(n, r);
          CloseList();
        }
        return true;
      });
      box.list.Insert(row);
      DisplayObject text = platform::NewText({.text = box.rows[r][1].Text(), .size = 15, .color = theme::kInk});
      core::ResizeLabelForMaxWidth(text, kBoxWidth - 16);
      text.SetAnchor(0, 0.5).SetPosition(kBoxX + 8, y);
      box.list.Insert(text);
    }
    // Inserted after the form's own parts, so the rows lie over the boxes below. The native fields
    // do not follow that order and are hidden instead.
    view_.Insert(box.list);
    open_ = static_cast<int>(n);
    ShowNativeFields(false);
  }

  void CloseList() {
    for (auto& b : boxes_) b->list.Remove();
    // The fields are brought back only if a list was really open, so a call with nothing open
    // leaves their visibility as it was.
    if (open_ >= 0) ShowNativeFields(true);
    open_ = -1;
  }

  // Both indexes must be in range, as neither is checked. The old label is removed before the new
  // one is drawn; the new one starts 10 inside the box and may be 260 wide, which leaves 30 free
  // at the right end.
  void Choose(size_t n, size_t r) {
    ChoiceBox& box = *boxes_[n];
    box.value = box.rows[r][0].Text();
    box.text = box.rows[r][1].Text();
    box.shown.Remove();
    box.shown = platform::NewText({.text = box.text, .size = 15, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(box.shown, kBoxWidth - 40);
    box.shown.SetAnchor(0, 0.5).SetPosition(kBoxX + 10, box.y);
    view_.Insert(box.shown);
  }

  void ShowTime() {
    timeLabel_.Remove();
    timeLabel_ = platform::NewText({.text = time_, .size = 18, .align = platform::Align::Center});
    timeLabel_.SetPosition(kTimeX + kTimeWidth / 2, kDateY);
    view_.Insert(timeLabel_);
  }

  // The wheel under the time field, at the field's time, with "OK" below.
  void ToggleWheel() {
    // A second tap on the time box closes the wheel without reading it, so time_ keeps its last
    // value.
    if (wheel_.Exists()) return wheelGroup_.Remove();
    wheelGroup_ = platform::NewGroup();
    wheel_ = core::NewWheel(
        {.x = kTimeX + kTimeWidth / 2, .y = kDateY + 130, .columns = core::TimeWheelColumns(time_, 80, 24, 80)});
    wheelGroup_.Insert(wheel_.View());
    wheelGroup_.Insert(core::WideButton({.text = "OK",
                                         .listener =
                                             [this](const TouchEvent& e) {
                                               if (e.phase != TouchPhase::Ended) return true;
                                               std::string picked = core::PickerTimeText(wheel_);
                                               // A reading that is not in the five character form
                                               // is dropped and the earlier time stands; the wheel
                                               // closes either way.
                                               if (picked.size() == 5) time_ = picked;
                                               wheelGroup_.Remove();
                                               ShowTime();
                                               return true;
                                             },
                                         .id = "timeOK",
                                         .x = kTimeX + kTimeWidth / 2,
                                         .y = kDateY + 250}));
    view_.Insert(wheelGroup_);
  }

  // The three native fields are hidden and shown as one, whether a list or the question is the
  // cause.
  void ShowNativeFields(bool shown) {
    weight_.SetVisible(shown);
    setting_.SetVisible(shown);
    comment_.SetVisible(shown);
  }

  void Asking(bool asking) override { ShowNativeFields(!asking); }
  void SaveTapped() override {
    // Anything still open is put away when saving begins. A wheel turned but not confirmed with
    // "OK" does not count: the time saved is the one on show.
    CloseList();
    wheelGroup_.Remove();
  }

  std::optional<Alert> Check() const override {
    std::string weight = weight_.Text(), setting = setting_.Text();
    // The size test comes first: with the form not built there are no boxes to index, and the save
    // stops here. Passing it also assures SaveFields of its three boxes.
    if (boxes_.size() < 3 || boxes_[1]->value.empty())
      return Alert{"No Mattress Type", "You must select a mattress type."};
    if (weight.empty())
      return Alert{"No <ResidentNoun> Weight Entered",
                   "You must ensure that there is a <ResidentNounL> weight recorded."};
    if (setting.empty())
      return Alert{"No Mattress Setting Entered", "You must enter a mattress setting in order to save this record."};
    // Reached only with some text in the field, so an empty weight and one that is not a number
    // get different messages.
    if (!ReadsAsNumber(weight))
      return Alert{"No <ResidentNoun> Weight Entered",
                   "You must enter a valid <ResidentPluralL> weight - numbers only."};
    // A setting has to be at least 1, so "0" is refused along with text that is no number. The
    // test for a missing number comes first, since *n may not be read without one.
    if (auto n = TypedNumber(setting); !n || *n < 1)
      return Alert{"No Mattress Setting Entered", "You must enter a valid mattress setting - numbers only."};
    return std::nullopt;
  }

  std::string SaveFields(const RecordForm&) const override {
    // The health issue is optional, and "0" is sent when none was chosen. The indexes rely on
    // Check having passed.
    const std::string& issue = boxes_[2]->value;
    return Fields({Number("StaffIndex", core::State().StaffIndex.Text()), Field("DateValue", boxes_[0]->value),
                   Field("Time", time_), Number("MCID", Resident().MCID), Field("MattressType", boxes_[1]->value),
                   Plain("MattressSetting", setting_.Text()), Field("ClientWeightKG", weight_.Text()),
                   Number("HealthIssueID", issue.empty() ? "0" : issue), Field("MessageText", comment_.Text())});
  }

  std::vector<std::string> types_;
  core::Row latest_;
  std::vector<std::shared_ptr<ChoiceBox>> boxes_;
  // The index of the box whose list is open, or -1 for none; at most one list is open at a time.
  int open_ = -1;
  // The time as shown and saved. It starts at the current time in fives and changes only through
  // the wheel's "OK".
  std::string time_;
  DisplayObject view_, timeLabel_, wheelGroup_;
  platform::PickerWheel wheel_;
  platform::TextField weight_, setting_;
  platform::TextBox comment_;
};

platform::SceneRegistrar<AirMattress> registrar("airMattress");

}  // namespace
}  // namespace recording
