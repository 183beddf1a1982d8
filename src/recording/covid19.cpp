// A COVID-19 check of a resident or a member of staff: the temperature,
// taken again when the first reading is high, and whether there is a
// cough, with the advice the home has set for those answers.
#include <optional>
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "core/state/session.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/resident_record_screen.h"
#include "recording/value_picker.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The name under which the cough answer is created in BuildForm and read back in Advise, Check and
// SaveFields.
constexpr const char* kCough = "txtHasCough";
// These two words are compared with the opening parameter and with the UserType of the advice
// rows, and are sent in the save, so they must match what the other side uses letter for letter.
constexpr const char* kStaff = "StaffMember";
constexpr const char* kResident = "ServiceUser";
// A reading of 37.8 or more is high; readings are kept in tenths.
constexpr int kHighTenths = 378;

constexpr double kCaptionX = 60, kFieldX = 300, kTimeY = 180, kAskY = 228, kTempY = 276, kCoughY = 332;
// The recheck panel fills the gap between the questions and the picture: it spans x 470 to 790,
// with the picture's frame from 816, and ends at y 388, above the advice at 410.
constexpr double kRecheckX = 470, kRecheckWidth = 320, kRecheckTop = 250, kRecheckHeight = 138;
constexpr double kPictureX = 820, kPictureTop = 160, kPictureWidth = 150, kPictureHeight = 140;
constexpr double kAdviceTop = 410;

const RecordShape kCovid19 = {
    .title = "Record COVID 19 Record for ",
    .dates = false,
    .healthIssueKind = "",
    .saveCaption = "Save Record",
    .question = {"Save Record?", "Are you sure the details are correct?"},
    .saveCommand = "RecordCovid",
    .savedText = "Your Covid-19 record has been saved.",
};

// One advice row of the home: the text, whom it is for and the answers it
// applies to.
struct CovidActionRow {
  std::string ActionID, ActionText, UserType;
  // Flags compared for equality with the 0 or 1 that Advise works out. There is no value for
  // "either", so advice that ignores the cough needs a row for 0 and another for 1.
  int Temp1High = 0, Temp2High = 0, HasCough = 0;
};

// A reading: its text ("37.8") and its value in tenths.
struct Reading {
  std::string text;
  // Whole tenths keep the comparison with kHighTenths exact; 37.8 has no exact binary
  // floating-point form.
  int tenths = 0;
};

// Records one check for a resident or a member of staff, with staff_ deciding which identity the
// methods use. Picking a reading stores it in first_ or second_, shows or removes the recheck
// panel, and then refreshes the advice. Check and SaveFields work from those stored readings and
// the form's cough answer, not from what is drawn, so a change to a reading must update both the
// stored value and its box.
class Covid19 final : public ResidentRecordScreen {
 public:
  Covid19() : ResidentRecordScreen(kCovid19) {}

 private:
  void Opening(const core::Params& params) override {
    // Any user type other than the staff word, including a missing one, is treated as a resident.
    staff_ = platform::Field(params, "UserType").Text() == kStaff;
    staffName_ = platform::Field(params, "StaffName").Text();
    staffIndex_ = platform::Field(params, "StaffIndex").Text();
  }
  std::string PersonName() const override { return staff_ ? staffName_ : Resident().ClientName; }
  // A resident by the client id, a member of staff by the staff index.
  std::string PersonIndex() const { return staff_ ? staffIndex_ : Resident().RealClientID; }
  std::string UserType() const { return staff_ ? kStaff : kResident; }

  std::optional<Alert> NobodyToRecord() const override {
    // A resident needs both ids because SaveFields sends both, the client id as UserIndex and the
    // MCID beside it. A member of staff has only the staff index to check.
    if (staff_ ? IsPositiveId(staffIndex_) : IsPositiveId(Resident().MCID) && IsPositiveId(Resident().RealClientID))
      return std::nullopt;
    return staff_ ? Alert{"No Staff Selected", "There is no staff member to record this for."}
                  : ResidentRecordScreen::NobodyToRecord();
  }

  // Clears what belongs to the previous check. actions_ must be emptied because the list reply
  // appends to it, and old readings would otherwise count towards the next person's advice and
  // save.
  void Entered() override {
    first_.reset();
    second_.reset();
    actions_.clear();
    picker_.Close();
  }

  std::vector<ListRequest> Lists() override {
    return {{.command = "GetCovidActions", .onReply = [this](const std::string& reply) {
               // Reply order is kept, and it matters: Advise takes the first row that matches, so
               // an earlier row wins over a later duplicate.
               for (const core::Row& r : DataSetRows(reply))
                 actions_.push_back({.ActionID = r[1],
                                     .ActionText = r[2],
                                     .UserType = r[3],
                                     .Temp1High = static_cast<int>(r.Int(4)),
                                     .Temp2High = static_cast<int>(r.Int(5)),
                                     .HasCough = static_cast<int>(r.Int(6))});
               return true;
             }}};
  }

  void BuildForm(RecordForm& form) override {
    // Set before anything else, since ReadingBox, the picker and the advice all place their
    // objects on view_.
    view_ = form.View();
    form.Caption("Recorded Time:", kCaptionX, kTimeY);
    DisplayObject timeBox = platform::NewRect(kFieldX + 50, kTimeY, 100, 30);
    timeBox.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    view_.Insert(timeBox);
    // The time is taken once, when the form is built, and is only shown: SaveFields does not
    // include it.
    DisplayObject time = platform::NewText({.text = core::TimeNow(), .size = 18});
    time.SetPosition(kFieldX + 50, kTimeY);
    view_.Insert(time);
    form.Caption("You must answer all questions:", kCaptionX, kAskY, {.size = 17, .color = theme::kWarning});
    form.Caption("Current Temperature:", kCaptionX, kTempY);
    firstBox_ = ReadingBox(kFieldX, kTempY, [this] { Pick(true); });
    form.Caption("Any Associated Cough:", kCaptionX, kCoughY);
    // The first string of the chosen pair matters beyond the screen: Advise tests for "Yes", and
    // SaveFields sends the answer as it stands.
    form.DropDownAt(kCough, {{"No", "No"}, {"Yes", "Yes"}}, {.x = kFieldX, .y = kCoughY, .width = 120}, nullptr,
                    [this] {
                      // Once there is a first reading, a cough answer changes the advice too.
                      if (first_) Advise();
                    });
    // The person's picture, once it is in the cache; until then the frame
    // stands empty.
    DisplayObject frame = platform::NewRect(kPictureX + kPictureWidth / 2, kPictureTop + kPictureHeight / 2,
                                            kPictureWidth + 8, kPictureHeight + 8);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    view_.Insert(frame);
    Picture({.type = staff_ ? "Staff" : "Resident", .id = PersonIndex(), .siteCode = true},
            [this](const std::string& path) {
              // An empty path means no picture to show, and the frame is left as it is.
              if (path.empty()) return;
              DisplayObject picture = platform::NewImageFile(path, kPictureWidth, kPictureHeight);
              picture.SetPosition(kPictureX + kPictureWidth / 2, kPictureTop + kPictureHeight / 2);
              view_.Insert(picture);
            });
  }

  // A framed reading with "oC" after it; a tap opens the picker.
  DisplayObject ReadingBox(double x, double y, std::function<void()> onTap) {
    // The group must hold exactly two fixed children, the box and the unit. ShowReading takes
    // whatever stands third for the old reading and removes it, so a further fixed child would
    // vanish at the first update.
    DisplayObject group = platform::NewGroup();
    DisplayObject box = platform::NewRect(x + 50, y, 100, 34);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
    box.SetTouchSize(theme::kTouchTarget).OnTouch([onTap = std::move(onTap)](const TouchEvent& e) {
      // Taps are ignored while a network call is running, yet the handler still returns true, so
      // the touch counts as handled.
      if (e.phase == TouchPhase::Ended && !core::State().NetworkCallOn.Truthy()) onTap();
      return true;
    });
    group.Insert(box);
    DisplayObject unit = platform::NewText({.text = "oC", .size = 16, .color = theme::kInk});
    unit.SetAnchor(0, 0.5).SetPosition(x + 108, y);
    group.Insert(unit);
    view_.Insert(group);
    return group;
  }

  void ShowReading(DisplayObject box, const std::optional<Reading>& reading, double x, double y) {
    // Children count from 0 here, so Child(2) is the third, the reading drawn last time. Removing
    // it first keeps two readings from lying on top of each other; an empty reading then leaves
    // the box blank.
    if (box.NumChildren() > 2) box.Child(2).Remove();
    if (!reading) return;
    DisplayObject text = platform::NewText({.text = reading->text, .font = "Arial-Bold", .size = 18});
    // The position is worked out from the same x and y that were given to ReadingBox; passing
    // others would put the text outside its box.
    text.SetPosition(x + 50, y);
    box.Insert(text);
  }

  // Whole degrees 0 to 50 and tenths, starting at 37.0 every time.
  void Pick(bool first) {
    // The starts are positions counted from 1: the 38th entry of 0 to 50 is 37 and the first of 0
    // to 9 is 0. The third column has a single entry and is not read back.
    picker_.Open(view_, {.columns = {NumberColumn(0, 50), NumberColumn(0, 9), {"c"}},
                         .starts = {38, 1, 1},
                         .onPicked = [this, first](const std::vector<std::string>& v) {
                           auto whole = core::ReadNumber<int>(v[0]), tenth = core::ReadNumber<int>(v[1]);
                           if (!whole || !tenth) return;
                           // Picking 37 and 8 gives the text "37.8" and 37 * 10 + 8 = 378 tenths,
                           // which is just high.
                           Reading r{.text = v[0] + "." + v[1], .tenths = *whole * 10 + *tenth};
                           if (first) {
                             first_ = r;
                             ShowReading(firstBox_, first_, kFieldX, kTempY);
                             // A first reading changed from one high value to another keeps the
                             // second reading, and ShowRecheck draws it again.
                             if (first_->tenths >= kHighTenths) {
                               ShowRecheck();
                             } else {
                               // The second reading goes with its panel. Left in place, it would
                               // still count in Advise and be sent as Temp2 although nobody could
                               // see it.
                               second_.reset();
                               recheck_.Remove();
                             }
                           } else {
                             second_ = r;
                             ShowRecheck();
                           }
                           // Runs after either reading is stored, because a lower first reading or
                           // a new second one can select a different row.
                           Advise();
                         }});
  }

  void ShowRecheck() {
    // The panel is rebuilt from nothing on each call, so a new second reading appears without
    // separate update code and panels do not pile up.
    recheck_.Remove();
    recheck_ = platform::NewGroup();
    view_.Insert(recheck_);
    DisplayObject panel = platform::NewRect(kRecheckX + kRecheckWidth / 2, kRecheckTop + kRecheckHeight / 2,
                                            kRecheckWidth, kRecheckHeight);
    panel.SetFill(theme::kWarning.WithAlpha(40 / 255.f)).SetStroke(theme::kWarning, 1);
    recheck_.Insert(panel);
    DisplayObject caption =
        platform::NewText({.text = "Recheck Temperature:", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(kRecheckX + 12, kRecheckTop + 26);
    recheck_.Insert(caption);
    double boxX = kRecheckX + 190;
    DisplayObject box = ReadingBox(boxX, kRecheckTop + 26, [this] { Pick(false); });
    // ReadingBox has put the group on view_; placing it in recheck_ makes it go when the panel is
    // removed.
    recheck_.Insert(box);
    ShowReading(box, second_, boxX, kRecheckTop + 26);
    DisplayObject warning = platform::NewText(
        {.text = "If you can, use a different temperature measuring device.  Be sure of your measurement. ",
         .width = kRecheckWidth - 24,
         .size = 15,
         .color = theme::kWarning});
    warning.SetAnchor(0, 0).SetPosition(kRecheckX + 12, kRecheckTop + 52);
    recheck_.Insert(warning);
  }

  // The first of the home's rows for this kind of person whose answers
  // match; none, no advice.
  void Advise() {
    // A reading not yet taken counts as not high, and an unanswered cough as no. With 38.1 first,
    // 37.2 second and a cough, the row wanted is 1, 0, 1; before the second reading is taken it is
    // the same row.
    int high1 = first_ && first_->tenths >= kHighTenths ? 1 : 0;
    int high2 = second_ && second_->tenths >= kHighTenths ? 1 : 0;
    int cough = Form() && Form()->ChoiceValue(kCough) == "Yes" ? 1 : 0;
    // The old advice goes before the search, so that when no row matches, the screen does not keep
    // advice for earlier answers.
    advice_.Remove();
    for (const auto& a : actions_) {
      if (a.UserType != UserType() || a.Temp1High != high1 || a.Temp2High != high2 || a.HasCough != cough) continue;
      advice_ = platform::NewText({.text = a.ActionText,
                                   .width = 900,
                                   .size = 26,
                                   .color = high1 && high2 ? theme::kWarning : platform::colors::kBlack});
      advice_.SetAnchor(0, 0).SetPosition(kCaptionX, kAdviceTop);
      view_.Insert(advice_);
      return;
    }
  }

  // Reports the first thing missing, in the order of the form. A second reading is demanded from
  // 37.8 up: 37.7 passes without one.
  std::optional<Alert> Check() const override {
    if (!first_) return Alert{"No Temperature Recorded", "You must record at the temperature."};
    if (first_->tenths >= kHighTenths && !second_)
      return Alert{"No Temperature Recorded", "You must record a second temperature."};
    if (Form()->ChoiceValue(kCough).empty())
      return Alert{"Has a Cough", "Please answer the question with regards having a cough."};
    return std::nullopt;
  }

  std::string SaveFields(const RecordForm& form) const override {
    // A member of staff has no MCID and a normal first reading has no second, so "0" is sent in
    // both places. UserIndex means a staff index or a client id depending on the UserType sent
    // with it.
    return Fields({Plain("UserType", UserType()), Number("UserIndex", PersonIndex()),
                   Number("MCID", staff_ ? "0" : Resident().MCID), Field("Temp1", first_ ? first_->text : ""),
                   Field("Temp2", second_ ? second_->text : "0"), Plain("HasCough", form.ChoiceValue(kCough)),
                   Number("RecordedBy", core::State().StaffIndex.Text())});
  }

  bool staff_ = false;
  std::string staffName_, staffIndex_;
  std::vector<CovidActionRow> actions_;
  // Empty until picked. second_ is meant to hold a value only while first_ is high, which the
  // picker's callback keeps true.
  std::optional<Reading> first_, second_;
  ValuePicker picker_;
  DisplayObject view_, firstBox_, recheck_, advice_;
};

// Constructing this object at program start registers the screen under the name "covid19", by
// which it is opened.
platform::SceneRegistrar<Covid19> registrar("covid19");

}  // namespace
}  // namespace recording
