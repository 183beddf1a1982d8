// Records that a member of staff is absent (recordAbsence), from the jump
// page: who, why, from which day to which, what was said and whether a
// doctor's note came. The home turns the days into absent shifts that need
// cover. It refuses an end before the start ("Dates Not Correct"); any other
// answer means the absence was recorded, unless it came with an HTTP error
// status (a server's failure), which keeps the form and all that was
// entered under the network alert.
//
// The days are chosen on the month-name date wheel, which offers the years
// round this one and the field's, and refuses a day that the month lacks.
// An opener may name the member (`staffid`) and the day (`rundate`, a time
// value); a member who is not among the home's active staff is not taken,
// so that nobody's absence is filed under a name the form does not show.
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/portal_form.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/day_stepper.h"
#include "core/toolkit/month_date_wheel.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/clock/calendar_clock.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kStaffWidth = 300, kReasonWidth = 240, kDateWidth = 140;
constexpr double kDescriptionWidth = 350, kDescriptionHeight = 55;
constexpr double kWheelY = 540;

struct Named {
  std::string id, name;
};

// The date of a time value, as the device's clock reads it.
CivilDate DateOf(double seconds) {
  std::tm local = platform::LocalTimeOf(static_cast<std::time_t>(seconds));
  return {.year = local.tm_year + 1900, .month = local.tm_mon + 1, .day = local.tm_mday};
}

// A parameter given as a number or as numeric text.
std::optional<double> NumberIn(const platform::Params& params, const char* key) {
  platform::Value v = platform::Field(params, key);
  if (std::optional<double> n = v.Number()) return n;
  return v.IsText() ? platform::ParseNumber(v.Text()) : std::nullopt;
}

class RecordAbsence final : public PortalForm {
 public:
  RecordAbsence()
      : PortalForm({.picture = "Images/recordAbsence.png",
                    .buttons = {{.caption = "Record Absence", .act = [this] { Record(); }}}}) {}

 private:
  void Opening(const platform::Params& params) override {
    staff_.clear();
    reasons_.clear();
    staffId_ = "0";
    staffName_.clear();
    reason_.reset();
    doctorsNote_ = false;
    std::optional<double> id = NumberIn(params, "staffid");
    CivilDate day = CivilDate::Today();
    if (id && *id > 0) {
      wanted_ = std::to_string(static_cast<long long>(*id));
      if (std::optional<double> run = NumberIn(params, "rundate")) day = DateOf(*run);
    } else {
      wanted_.clear();
    }
    start_ = end_ = day.Text();
  }

  std::vector<PortalLoad> Loads() override {
    return {{.command = "GetActiveStaffListWithRole",
             .pairs = {{"A", "0"}},
             .read =
                 [this](const Rows& rows) {
                   for (const Row& r : rows) {
                     staff_.push_back({r[1], r[2]});
                     if (!wanted_.empty() && r[1] == wanted_) {
                       staffId_ = r[1];
                       staffName_ = r[2];
                     }
                   }
                 }},
            {.command = "GetAbsenceReasons", .read = [this](const Rows& rows) {
               for (const Row& r : rows) reasons_.push_back({r[1], r[2]});
             }}};
  }

  static std::vector<std::string> Names(const std::vector<Named>& rows) {
    std::vector<std::string> names;
    names.reserve(rows.size());

    for (const auto& r : rows) names.push_back(r.name);
    return names;
  }

  void BuildForm() override {
    Caption(0, "Staff Member:");
    staffField_ = &DropField(
        0, Names(staff_),
        [this](size_t i) {
          if (i >= staff_.size()) return;
          staffId_ = staff_[i].id;
          staffName_ = staff_[i].name;
          staffField_->Show(staffName_);
        },
        kStaffWidth);
    staffField_->Show(staffName_);
    Caption(1, "Reason Code:");
    reasonField_ = &DropField(
        1, Names(reasons_),
        [this](size_t i) {
          if (i >= reasons_.size()) return;
          reason_ = reasons_[i];
          reasonField_->Show(reasons_[i].name);
        },
        kReasonWidth);
    Caption(2, "Start Date:");
    startText_ = DateField(2, start_, [this] { DateTouched(start_, startText_); });
    Caption(3, "End Date:");
    endText_ = DateField(3, end_, [this] { DateTouched(end_, endText_); });
    Caption(4, "Full Description:");
    MultilineEdit description = MultilineLabelEdit({.x = FieldX(),
                                                    .y = RowY(4),
                                                    .width = kDescriptionWidth,
                                                    .height = kDescriptionHeight,
                                                    .title = "Full Description"});
    Body().Insert(description.group);
    description_ = description.number;
    // The area's own border does not show on the white window: an outline
    // over its edge (the area is 10 wider and higher than its text).
    DisplayObject outline = platform::NewRoundedRect(FieldX() + (kDescriptionWidth + 10) / 2, RowY(4),
                                                     kDescriptionWidth + 10, kDescriptionHeight + 10, 6);
    outline.SetFill(theme::kClearWhite).SetStroke(theme::kLine, 1);
    outline.SetHitTestable(false);
    Body().Insert(outline);
    Caption(5, "Doctors Note?:");
    platform::Switch note = CreateYesNoButton(
        {.left = FieldX(), .top = RowY(5) - 22, .id = "doctorsNote", .onSwitch = [this](const SwitchEvent& e) {
           doctorsNote_ = e.isOn;
         }});
    Body().Insert(note.View());
  }

  // A boxed date that opens the wheel as the finger lands.
  DisplayObject DateField(int row, const std::string& date, const std::function<void()>& touched) {
    DisplayObject box = platform::NewRoundedRect(FieldX() + kDateWidth / 2, RowY(row), kDateWidth, 44, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    box.OnTouch([touched](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began) touched();
      return true;
    });
    Body().Insert(box);
    DisplayObject text = PlacedText(date, {.x = FieldX() + kDateWidth / 2,
                                           .y = RowY(row),
                                           .size = 17,
                                           .color = theme::kValueInk,
                                           .anchorX = 0.5,
                                           .anchorY = 0.5});
    text.SetHitTestable(false);
    Body().Insert(text);
    return text;
  }

  bool WheelOpen() const { return wheel_ && wheel_->IsOpen(); }

  // No list opens while a wheel is; the touch does nothing else.
  bool MayOpenList() override { return !WheelOpen(); }

  void DateTouched(std::string& field, DisplayObject text) {
    if (WheelOpen()) return wheel_->Close();
    CloseLists();
    wheel_ = OpenMonthDateWheel({.owner = guard(),
                                 .parent = WindowGroup(),
                                 // Below the date fields, so that a touch on
                                 // either still reaches it and closes the wheel.
                                 .x = Options().window.CentreX(),
                                 .y = kWheelY,
                                 .date = field,
                                 .mayChoose = [this] { return !Busy(); },
                                 .chosen =
                                     [&field, text](const std::string& chosen) mutable {
                                       field = chosen;
                                       text.SetText(chosen);
                                     }});
  }

  void Record() {
    if (staffId_ == "0" || staffId_.empty()) {
      ShowSimpleAlert("No Staff Member Selected", "You have not selected staff member to mark as absence.");
      return;
    }
    if (!reason_) {
      ShowSimpleAlert("No Reason Selected", "You have not selected a reason for the absence.");
      return;
    }
    // The home compares the days; they go as they stand.
    Change({.command = "ProcessAbsence",
            .pairs = {{"S", staffId_},
                      {"R", reason_->id},
                      {"St", start_},
                      {"Et", end_},
                      {"D", GetMultiLineText(description_)},
                      {"Dn", doctorsNote_ ? "1" : "0"}},
            .verdict = PortalVerdict::Arrived,
            .done = [this](const std::string& reply) {
              if (reply.find("Dates Not Correct") != std::string::npos) {
                ShowSimpleAlert("Dates  Not Valid", "You must select a start date equal to or before the end date.");
                return;
              }
              Done();
            }});
  }

  void Left() override {
    if (wheel_) wheel_->Close();
    DestroyMultiLineEdits();
    staffField_ = reasonField_ = nullptr;
    PortalForm::Left();
  }

  std::vector<Named> staff_, reasons_;
  std::string wanted_, staffId_ = "0", staffName_, start_, end_;
  std::optional<Named> reason_;
  bool doctorsNote_ = false;
  int description_ = 0;
  ComboDropList *staffField_ = nullptr, *reasonField_ = nullptr;
  std::shared_ptr<MonthDateWheel> wheel_;
  DisplayObject startText_, endText_;
};

platform::SceneRegistrar<RecordAbsence> registrar("recordAbsence");

}  // namespace
}  // namespace rota
