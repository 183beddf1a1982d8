// One check of a resident's air mattress: its type, its setting and the
// resident's weight, beside the weights recorded before, with a health
// issue and a comment. A type the home does not list yet can be typed in.
#include <string>

#include "core/state/session.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/widget_text.h"
#include "recording/air_mattress_rules.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;

// These names key the fields: BuildForm creates them, and Check and SaveFields read them back, so
// all three must use the same constants.
constexpr const char* kType = "txtMattressType";
constexpr const char* kWeight = "txtWeight";
constexpr const char* kSetting = "txtSetting";
// This and kAddNew share the drop-down's value slot with real type names. Check refuses both, so
// neither is saved as a mattress type.
constexpr const char* kPleaseSelect = "-1";
constexpr const char* kAddNew = "0";
// The air mattress's care review section.
constexpr int kReviewSection = 15;

// A white panel for the settings on the left, a tinted one on the right.
constexpr double kPanelTop = 150, kPanelBottom = 690, kLeftX = 40, kLeftWidth = 464, kRightX = 524, kRightWidth = 460;
// Inset from the panels' left edges: 40 + 24 = 64 on the left and 524 + 20 = 544 on the right.
constexpr double kLeftField = 64, kRightField = 544;

// With saveInFooter false, the save button is the one BuildForm places on the right panel.
const RecordShape kAirMattress2 = {
    .title = "Record Air Matress Settings for ",
    .titleSize = 22,
    .saveCaption = "Save Entry",
    .saveInFooter = false,
    .question = {"Save Record?", "Are you sure the air mattress record is correct?"},
    .saveCommand = "SaveAirMattress2",
    .savedText = "Your air matress record has been saved.",
};

// x is the panel's left edge, while NewRect takes a centre: 40 and a width of 464 give 272. Both
// panels share the vertical centre 420 and a height of 540.
DisplayObject Panel(double x, double width, Color fill) {
  DisplayObject panel =
      platform::NewRect(x + width / 2, (kPanelTop + kPanelBottom) / 2, width, kPanelBottom - kPanelTop);
  panel.SetFill(fill).SetStroke(theme::kLine, 1);
  return panel;
}

// The replies to Lists fill types_ and weights_, BuildForm lays the form out from them, Check
// looks over what was entered and SaveFields turns it into the post.
class AirMattress2 final : public ResidentRecordScreen {
 public:
  AirMattress2() : ResidentRecordScreen(kAirMattress2) {}
  // The popup's listener captures this, so a popup still open must go when the screen does.
  ~AirMattress2() override { editBox_.Remove(); }

 private:
  std::vector<ListRequest> Lists() override {
    return {{.command = "GetWeightDetails",
             .parameters = {Resident().MCID, "M"},
             .onReply =
                 [this](const std::string& reply) {
                   // Emptied first so that a repeated reply replaces the history instead of
                   // doubling it. Fields 1 and 2 are the date and the weight, the order the
                   // table's columns follow.
                   weights_.clear();
                   for (const core::Row& row : DataSetRows(reply)) weights_.push_back({row[1], row[2]});
                   return true;
                 },
             .beforeHealthIssues = true},
            {.command = "MattressList", .onReply = [this](const std::string& reply) {
               types_ = MattressTypes(reply);
               return true;
             }}};
  }

  void BuildForm(RecordForm& form) override {
    // The panels go in first so that the fields inserted later are drawn over them.
    form.View().Insert(Panel(kRightX, kRightWidth, theme::kInfoPanel));
    form.View().Insert(Panel(kLeftX, kLeftWidth, platform::colors::kWhite));
    form.DateAt({.x = kRightField + 56, .y = 184, .width = 180, .caption = "Date:"});
    form.TimeAt({.x = kRightField + 320, .y = 184, .width = 96});

    form.Caption("Enter Mattress Settings Below", kLeftField, 186, {.size = 15, .underline = true});
    core::ChoiceList types = {{kPleaseSelect, "<< Please Select >>"}, {kAddNew, "Add New Value..."}};
    // Value and caption are both the name, so ChoiceValue gives the very text that is saved.
    for (const auto& t : types_) types.push_back({t, t});
    // The field's own border is white: it is framed to stand out on white.
    DisplayObject frame = platform::NewRoundedRect(kLeftField + 190, 266, 384, 34, 7);
    // Centred on 254 and 384 wide, the frame runs from 62 to 446, two units beyond the 380-wide
    // field at either end.
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1);
    form.View().Insert(frame);
    form.DropDownAt(kType, types,
                    {.x = kLeftField, .y = 266, .width = 380, .caption = "Air Mattress Type:", .captionAbove = true},
                    &types.front(), [this] {
                      if (Form() && Form()->ChoiceValue(kType) == kAddNew) AskForNewType();
                    });
    form.TextFieldAt(
        kWeight, "decimal",
        {.x = kLeftField, .y = 346, .width = 150, .caption = Worded("<ResidentPlural> Weight:"), .captionAbove = true});
    form.Caption("kg", kLeftField + 160, 346, {.bold = false});
    form.TextFieldAt(kSetting, "web",
                     {.x = kLeftField, .y = 426, .width = 150, .caption = "Mattress Setting:", .captionAbove = true});

    form.Caption("Previous Weights", kRightField, 232, {.size = 15});
    std::vector<std::vector<std::string>> rows;
    for (const auto& w : weights_) rows.push_back({w.DTS, w.Weight});
    form.TableAt({.x = kRightField,
                  .top = 248,
                  .height = 80,
                  .columns = {{"Recorded Date", 200}, {"Weight KG", 150}},
                  .rows = rows});
    form.HealthIssueAt({.x = kRightField,
                        .y = 386,
                        .width = 390,
                        .caption = "Associate with a Health Issue (Optional):",
                        .captionAbove = true},
                       "txtHealthIssue");
    form.Caption("Comment (Optional)", kRightField, 426);
    form.TextBoxAt({.x = kRightField, .top = 442, .width = kRightWidth - 40, .height = 160}, "Comment (Optional)");
    form.ReviewButtonAt(Resident().RealClientID, kReviewSection, kRightField + 110, 648);
    form.SaveButton(kRightX + kRightWidth - 90, 648, /*onPress=*/true);
  }

  // The one-line popup: "OK" makes the typed text the type, "Cancel"
  // leaves no type at all.
  void AskForNewType() {
    // An earlier popup goes first, so that reopening does not stack two.
    editBox_.Remove();
    editBox_ = core::ShowSimpleEdit([this](const platform::TouchEvent& e, const std::string& button,
                                           const core::SimpleEditPopup& popup) {
                 // A touch reports several phases. Acting only on its end keeps one tap from being
                 // handled more than once.
                 if (e.phase != platform::TouchPhase::Ended) return true;
                 // The text is copied out before the popup holding the field is removed. "Cancel"
                 // gives an empty type, which Check then refuses.
                 std::string typed = button == "2" ? popup.field.Text() : "";
                 DisplayObject(popup.group).Remove();
                 platform::ClearKeyboardFocus();
                 // The typed name becomes this form's choice without joining types_.
                 if (Form()) Form()->SetChoice(kType, typed, typed);
                 return true;
               }).group;
  }

  // The first failing test decides the alert. A blank weight is caught before ReadsAsNumber, which
  // would refuse it too, so that it gets its own wording. "72.5" passes, while "72kg" and "-5" do
  // not. The setting only has to be non-empty.
  std::optional<Alert> Check() const override {
    std::string type = Form()->ChoiceValue(kType);
    std::string weight = Form()->FieldText(kWeight), setting = Form()->FieldText(kSetting);
    if (type.empty() || type == kPleaseSelect || type == kAddNew)
      return Alert{"No Mattress Type", "You must select a mattress type."};
    if (weight.empty())
      return Alert{"No <ResidentNoun> Weight Entered",
                   "You must ensure that there is a <ResidentNounL> weight recorded."};
    if (setting.empty())
      return Alert{"No Mattress Setting Entered", "You must enter a mattress setting in order to save this record."};
    if (!ReadsAsNumber(weight))
      return Alert{"No <ResidentNoun> Weight Entered",
                   "You must enter a valid <ResidentPluralL> weight - numbers only."};
    return std::nullopt;
  }

  // The weight is handed on as the text typed, not as the double that TypedNumber computes; Check
  // uses the number only to accept or refuse.
  std::string SaveFields(const RecordForm& form) const override {
    return Fields({Number("StaffIndex", core::State().StaffIndex.Text()), Field("DateValue", form.Date()),
                   Field("Time", form.Time()), Number("MCID", Resident().MCID),
                   Field("MattressType", form.ChoiceValue(kType)), Plain("MattressSetting", form.FieldText(kSetting)),
                   Plain("ClientWeightKG", form.FieldText(kWeight)), Number("HealthIssueID", form.HealthIssue("-1")),
                   Field("MessageText", form.CommentText()), "CRRef="});
  }

  struct WeightHistoryRow {
    std::string DTS, Weight;
  };
  std::vector<WeightHistoryRow> weights_;
  std::vector<std::string> types_;
  // The popup's group, held here so that a second opening and the destructor can both reach it.
  DisplayObject editBox_;
};

platform::SceneRegistrar<AirMattress2> registrar("airMattress2");

}  // namespace
}  // namespace recording
