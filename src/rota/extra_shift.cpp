// Adds an extra shift to the live rota (addShift), from the jump page: who
// owns it, the day, who covers it (if anyone), the shift itself (one of
// the home's or a time range of one's own) and its rota group (if any). The
// home decides what the shift means for the rota; any answer it gives is
// taken as done, but a server's failure (an HTTP error status) is not.
//
// The day is chosen on the month-name date wheel, which offers the years
// round this one and refuses a day that the month does not have.
#include <memory>
#include <string>
#include <vector>

#include "core/portal_form.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/day_stepper.h"
#include "core/toolkit/month_date_wheel.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "rota/rota_rows.h"
#include "rota/shift_choice.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kBoxWidth = 320;

class ExtraShift final : public PortalForm {
 public:
  ExtraShift()
      : PortalForm({.picture = "Images/AddExtraShift.png",
                    .buttons = {{.caption = "Add Extra Shift", .act = [this] { Add(); }}}}) {}

 private:
  void Opening(const platform::Params&) override {
    staff_.clear();
    groups_.clear();
    lists_ = {};
    owner_ = cover_ = group_ = "0";
    date_ = CivilDate::Today().Format("%d/%m/%Y");
  }

  std::vector<PortalLoad> Loads() override {
    std::vector<PortalLoad> loads = {{.command = "GetActiveStaffListWithRole",
                                      .pairs = {{"A", "1"}},
                                      .entities = portal::Entities::Angles,
                                      .read = [this](const Rows& rows) { staff_ = NamedRows(rows); }}};
    for (PortalLoad& load : ShiftListLoads(lists_)) loads.push_back(std::move(load));
    loads.push_back({.command = "GetRotaGroups",
                     .entities = portal::Entities::Angles,
                     .read = [this](const Rows& rows) { groups_ = NamedRows(rows); }});
    return loads;
  }

  static std::vector<std::string> Names(const std::vector<Named>& rows) {
    std::vector<std::string> names;
    names.reserve(rows.size());

    for (const auto& r : rows) names.push_back(r.name);
    return names;
  }

  void BuildForm() override {
    Caption(0, "Shift Owner:");
    ownerField_ = &DropField(
        0, Names(staff_), [this](size_t i) { Pick(ownerField_, staff_, i, owner_); }, kBoxWidth);
    Caption(1, "Working Date:");
    DisplayObject box = platform::NewRoundedRect(FieldX() + 90, RowY(1), 180, 44, 6);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    box.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended && !Busy()) DateTouched();
      return true;
    });
    Body().Insert(box);
    dateText_ = PlacedText(date_, {.x = FieldX() + 90, .y = RowY(1), .anchorX = 0.5, .anchorY = 0.5});
    dateText_.SetHitTestable(false);
    Body().Insert(dateText_);
    Caption(2, "Covered by:");
    coverField_ = &DropField(
        2, Names(staff_), [this](size_t i) { Pick(coverField_, staff_, i, cover_); }, kBoxWidth);
    Caption(3, "Shift Details:");
    shift_ = std::make_unique<ShiftChoice>(guard(), lists_,
                                           ShiftChoiceOptions{.parent = Body(),
                                                              .left = FieldX(),
                                                              .y = RowY(3),
                                                              .width = kBoxWidth,
                                                              .mayOpen =
                                                                  [this] {
                                                                    // The shift's field closes the date wheel and opens
                                                                    // nothing.
                                                                    if (DateWheelOpen()) {
                                                                      wheel_->Close();
                                                                      return false;
                                                                    }
                                                                    if (AnyListOpen()) {
                                                                      CloseLists();
                                                                      return false;
                                                                    }
                                                                    return true;
                                                                  },
                                                              .mayChoose = [this] { return !Busy(); },
                                                              .wheelX = Options().window.CentreX(),
                                                              .wheelY = RowY(0) + 5});
    Caption(4, "Rota Group:");
    groupField_ = &DropField(
        4, Names(groups_), [this](size_t i) { Pick(groupField_, groups_, i, group_); }, kBoxWidth);
  }

  bool DateWheelOpen() const { return wheel_ && wheel_->IsOpen(); }

  // While a wheel is open the other fields open nothing.
  bool MayOpenList() override { return !DateWheelOpen() && !(shift_ && shift_->WheelOpen()); }

  void Pick(ComboDropList* field, const std::vector<Named>& rows, size_t i, std::string& chosen) {
    if (i >= rows.size()) return;
    chosen = rows[i].id;
    if (field) field->Show(rows[i].name);
  }

  void DateTouched() {
    if (DateWheelOpen()) return wheel_->Close();
    if (shift_ && shift_->WheelOpen()) return shift_->CloseWheel();
    wheel_ = OpenMonthDateWheel({.owner = guard(),
                                 .parent = WindowGroup(),
                                 .x = Options().window.CentreX(),
                                 .y = 360,
                                 .date = date_,
                                 .mayChoose = [this] { return !Busy(); },
                                 .chosen =
                                     [this](const std::string& chosen) {
                                       date_ = chosen;
                                       dateText_.SetText(chosen);
                                     }});
  }

  void Add() {
    if (owner_ == "0" || owner_.empty()) {
      ShowSimpleAlert("No Shift Owner Selected", "You need to select a staff member to own this new shift.");
      return;
    }
    std::string shift = shift_ ? shift_->Text() : "";
    if (shift.empty()) {
      ShowSimpleAlert("No Shift Selected", "You need to select a shift to add.");
      return;
    }
    // The shift text is the home's own or built on the wheel; it travels
    // escaped, so that "&" or "+" in it cannot add or change a field.
    Change({.command = "AddShift",
            .pairs = {{"O", owner_}, {"St", date_}, {"Sh", shift}, {"Co", cover_}, {"Rg", group_}},
            .verdict = PortalVerdict::Arrived});
  }

  void Left() override {
    if (wheel_) wheel_->Close();
    shift_.reset();
    ownerField_ = coverField_ = groupField_ = nullptr;
    PortalForm::Left();
  }

  std::vector<Named> staff_, groups_;
  ShiftLists lists_;
  std::string owner_, cover_, group_, date_;
  ComboDropList *ownerField_ = nullptr, *coverField_ = nullptr, *groupField_ = nullptr;
  std::unique_ptr<ShiftChoice> shift_;
  std::shared_ptr<MonthDateWheel> wheel_;
  DisplayObject dateText_;
};

platform::SceneRegistrar<ExtraShift> registrar("addShift");

}  // namespace
}  // namespace rota
