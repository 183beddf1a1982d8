// One set of a resident's vital observations: temperature, pulse,
// respiration, blood pressure, blood sugar and oxygen saturation, any of
// which may be left out, beside the observations taken before; the note
// can be flagged for the next care review.
#include <array>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/value.h"
#include "recording/resident_record_screen.h"
#include "recording/value_picker.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The observations' care review section.
constexpr int kReviewSection = 22;

// One value the carer may pick: its caption, the unit after its box, the
// wheel's columns and where they start, and whether the value is the first
// two columns joined by "." (else the middle column alone).
struct Observation {
  // The caption and key are separate strings because the carer reads one and the save sends the
  // other, as with "Pulse:" and "Pulse".
  const char* caption;
  const char* unit;
  const char* key;  // the save's field
  // A single number sits in the middle column with an empty column on each side, so a pick is read
  // from index 1 whether or not the outer columns hold anything.
  std::vector<std::vector<std::string>> columns;
  // One row for each column, counted from 1, as the one-entry "c" column shows by starting at 1.
  // Systolic counts up from 60, so its row 61 is 120; diastolic counts up from 20, so its row 61
  // is 80.
  std::vector<int> starts;
  // When true, picks of "37" and "2" become "37.2", and a third column is shown but not read.
  bool decimal;
};

// The order is shared by ObservationTable, kRowY and values_, which are all indexed by it. A new
// reading needs an entry at the same place in the table and in kRowY, and must come before
// kValues, which is the count.
enum Reading { kTemp, kPulse, kResp, kSystolic, kDiastolic, kSugar, kOxygen, kValues };

// Built on the first call and kept for the rest of the run, so the reference handed out stays
// valid for callbacks that run later.
const std::array<Observation, kValues>& ObservationTable() {
  static const std::array<Observation, kValues> table = {{
      {"Temp:", "oC", "Temp", {NumberColumn(0, 50), NumberColumn(0, 9), {"c"}}, {38, 1, 1}, true},
      {"Pulse:", " beats per minute", "Pulse", {{}, NumberColumn(0, 300), {}}, {1, 76, 1}, false},
      {"Respiration:", " breaths per minute", "Resp", {{}, NumberColumn(0, 300), {}}, {1, 16, 1}, false},
      {"Systolic:", "", "Sys", {{}, NumberColumn(60, 300), {}}, {1, 61, 1}, false},
      {"Diastolic:", "", "Dia", {{}, NumberColumn(20, 240), {}}, {1, 61, 1}, false},
      {"Blood Sugar:", "", "Sugar", {NumberColumn(0, 30), NumberColumn(0, 9), {}}, {6, 1, 1}, true},
      {"Oxygen Saturation:", " %", "Oxy", {{}, NumberColumn(0, 100), {}}, {1, 96, 1}, false},
  }};
  return table;
}

// Where each value's box stands; systolic and diastolic are framed
// together under "Blood Pressure".
constexpr std::array<double, kValues> kRowY = {262, 306, 350, 438, 478, 530, 574};
// kBoxX is the box's left edge, while rectangles are placed by their centre, so the boxes and
// their texts are put at 240 + 50 = 290.
constexpr double kCaptionX = 40, kBoxX = 240, kBoxWidth = 100;

const RecordShape kObservations = {
    .title = "Record Observations for ",
    .saveCaption = "Save Observations",
    .question = {"Save Record?", "Are you sure the observations record is correct?"},
    .saveCommand = "SaveObservations3",
    .savedText = "Your observations record has been saved.",
};

// values_ ties the screen together: Pick writes it, ShowValues draws it, Check judges it and
// SaveFields sends it.
class Observations final : public ResidentRecordScreen {
 public:
  Observations() : ResidentRecordScreen(kObservations) {}

 private:
  // Clears the picked values and the earlier rows, so that nothing from a former entry can be
  // shown or saved with this one.
  void Entered() override {
    values_.fill("");
    previous_ = {};
    picker_.Close();
  }

  // The reply only fills previous_. BuildForm copies those rows into its table, so they must have
  // arrived before the form is built to be seen.
  std::vector<ListRequest> Lists() override {
    return {{.command = "GetPreviousObservations",
             .parameters = {Resident().MCID},
             .onReply = [this](const std::string& reply) {
               previous_ = DataSetRows(reply);
               return true;
             }}};
  }

  void BuildForm(RecordForm& form) override {
    // Kept because Pick and ShowValues insert into the view after this method has returned.
    view_ = form.View();
    form.DateTimeAndHealthIssue();
    form.Caption("Enter at least one observation:", kCaptionX, 220);
    // Centred on y 448 and 96 high, the panel runs from 400 to 496 and so takes in its title at
    // 412 and the rows at 438 and 478. It is inserted before them so that they are drawn on top.
    DisplayObject pressure = platform::NewRoundedRect(kCaptionX + 250, 448, 500, 96, 8);
    pressure.SetFill(theme::kInfoPanel).SetStroke(theme::kLine, 1);
    view_.Insert(pressure);
    form.Caption("Blood Pressure", kCaptionX + 10, 412, {.size = 15});
    for (int v = 0; v < kValues; ++v) {
      const Observation& o = ObservationTable()[v];
      double x = v == kSystolic || v == kDiastolic ? kCaptionX + 20 : kCaptionX;
      form.Caption(o.caption, x, kRowY[v], {.bold = false});
      DisplayObject box = platform::NewRect(kBoxX + kBoxWidth / 2, kRowY[v], kBoxWidth, 32);
      box.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
      // v is captured by value, so each box keeps its own reading. While a request runs the touch
      // is still taken but opens no picker.
      box.SetTouchSize(theme::kTouchTarget).OnTouch([this, v](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended && !core::State().NetworkCallOn.Truthy()) Pick(v);
        return true;
      });
      view_.Insert(box);
      // Tests the first character, so a reading whose unit is "" gets no caption after its box.
      if (*o.unit) form.Caption(o.unit, kBoxX + kBoxWidth + 6, kRowY[v], {.size = 15, .bold = false});
    }
    // Must follow the loop, so that the texts lie above the white boxes.
    ShowValues();

    double x = 620;
    form.Caption("Previous Observation Entries", x, 220);
    std::vector<std::vector<std::string>> rows;
    // The cells follow the order of the column headings below: r[4] falls under BP and r[7] under
    // Who / When. Blood pressure is one cell here, though it is picked as two values.
    for (const core::Row& r : previous_) rows.push_back({r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
    // The widths add up to 364, the same as the comment box below, so the two line up.
    form.TableAt(
        {.x = x,
         .top = 234,
         .height = 150,
         .columns = {{"Te", 40}, {"Pu", 34}, {"Re", 34}, {" BP", 62}, {" BS", 36}, {" OS", 34}, {"Who / When", 124}},
         .rows = rows,
         .fontSize = 12});
    form.Caption("Comment (Optional):", x, 408);
    // The first text box on a form is the one that CommentText reads, so a further box would have
    // to come after this one.
    form.TextBoxAt({.x = x, .top = 424, .width = 364, .height = 160}, "Comment (Optional)");
    form.RedFlagAt({.x = x, .y = 652, .width = 334, .caption = "Red Flag Record:", .captionAbove = true});

    view_.Insert(core::WideButton4({.text = "Flag Note",
                                    .listener =
                                        [](const TouchEvent& e) {
                                          // A second touch while an overlay is already up does
                                          // nothing.
                                          if (e.phase == TouchPhase::Ended && !core::State().OverlayShow.Truthy())
                                            core::OverlayShow("crRef", "fade");
                                          return true;
                                        },
                                    .id = "flagNote",
                                    .x = 510,
                                    .y = 734}));
    // Left of the save, which is as wide as its caption.
    form.ReviewButtonAt(Resident().RealClientID, kReviewSection, 680, 734);
  }

  // Each opening starts at the value's default row, not at what it holds.
  void Pick(int v) {
    const Observation& o = ObservationTable()[v];
    // The callback runs after Pick has returned, so it captures the index and looks the table up
    // again.
    picker_.Open(view_, {.columns = o.columns, .starts = o.starts, .onPicked = [this, v](const auto& picked) {
                           values_[v] = ObservationTable()[v].decimal ? picked[0] + "." + picked[1] : picked[1];
                           ShowValues();
                         }});
  }

  // Draws all the texts afresh in a new group after taking the old one away; otherwise a new value
  // would be drawn over the former one. A reading not yet picked is drawn as an empty text.
  void ShowValues() {
    shown_.Remove();
    shown_ = platform::NewGroup();
    for (int v = 0; v < kValues; ++v) {
      DisplayObject text =
          platform::NewText({.text = values_[v], .font = "Arial-Bold", .size = 17, .color = theme::kInk});
      text.SetPosition(kBoxX + kBoxWidth / 2, kRowY[v]);
      shown_.Insert(text);
    }
    view_.Insert(shown_);
  }

  // Returns the first problem found, or nullopt when the record may be saved.
  std::optional<Alert> Check() const override {
    bool any = false;
    for (const auto& v : values_) any = any || !v.empty();
    if (!any) return Alert{"No Observations Recorded", "You must record at least one observation."};
    const std::string &sys = values_[kSystolic], &dia = values_[kDiastolic];
    // Blood pressure is all or nothing: both values or neither. Past this test, a systolic value
    // means there is a diastolic one too.
    if (sys.empty() != dia.empty())
      return Alert{"Blood Pressure Incorrect", "You must enter a systolic and a diastolic value for blood pressure."};
    // Compared as numbers, because as text "90" would rank above "120". Equal values pass; 80 over
    // 120 is refused.
    if (!sys.empty() && platform::ParseNumber(dia).value_or(0) > platform::ParseNumber(sys).value_or(0))
      return Alert{"Blood Pressure Incorrect", "Your systolic value cannot be lower than your diastolic value."};
    return std::nullopt;
  }

  std::string SaveFields(const RecordForm& form) const override {
    std::string body = Fields({Number("StaffIndex", core::State().StaffIndex.Text()), Field("DateValue", form.Date()),
                               Field("Time", form.Time()), Number("MCID", Resident().MCID)});
    // Readings that were not picked are passed on as empty values rather than skipped. The "&" is
    // added by hand here and below because these fields stand between two separate Fields lists.
    for (int v = 0; v < kValues; ++v) body += "&" + Field(ObservationTable()[v].key, values_[v]);
    return body + "&" +
           Fields({Field("HealthIssueID", form.HealthIssue("-1")), Field("Comment", form.CommentText()),
                   Field("RedFlag", form.RedFlagValue()), IdList("CRList", core::State().RefList.Text())});
  }

  // An empty string means not picked, which keeps it apart from a picked "0".
  std::array<std::string, kValues> values_;
  core::Rows previous_;
  ValuePicker picker_;
  DisplayObject view_, shown_;
};

platform::SceneRegistrar<Observations> registrar("observations");

}  // namespace
}  // namespace recording
