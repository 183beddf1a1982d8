// The cover of one absent shift (updateCover): who is absent and why, what
// belongs with the absence, and the cover to arrange: the shift the cover
// works (the absent shift to begin with), who covers it, the rota group the
// cover stands in, and two flags, no cover needed and cover not yet
// confirmed. The absence can be cancelled too, with every absence that
// belongs to it (a booked holiday's, the whole holiday).
//
// Differences from the other shift choices: the lists open as the finger
// lifts, each under a strip that closes it; the shift starts on the absent
// shift and cannot be cleared; and the shift of a paid holiday cannot be
// changed at all, though its cover, group and flags can. The rota group
// goes as 0 unless one is chosen here: the group shown is the home's.
//
// Neither change has a word of success: any answer means done, unless it
// came with an HTTP error status (a server's failure), which keeps the form
// and its values under the network alert.
#include <memory>
#include <string>
#include <vector>

#include "core/portal_form.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "rota/rota_rows.h"
#include "rota/shift_choice.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr OverlayWindow kWindow{.left = 112, .top = 64, .width = 800, .height = 664};
constexpr double kWideBox = 300, kDateBox = 120, kReasonBox = 200, kLinkedHeight = 45;
constexpr const char* kListHeader = "Images/listTop.png";

class UpdateCover final : public PortalForm {
 public:
  UpdateCover()
      : PortalForm({.picture = "Images/updateCoverScreen.png",
                    .window = kWindow,
                    .buttons = {{.caption = "Cancel Absence", .act = [this] { Cancel(); }},
                                {.caption = "Update Cover", .act = [this] { Update(); }}}}) {}

 private:
  void Opening(const platform::Params& params) override {
    absence_ = platform::Field(params, "absenceID").Text();
    staff_.clear();
    groups_.clear();
    lists_ = {};
    detail_.reset();
    coverId_ = "0";
    groupId_ = "0";
  }

  std::vector<PortalLoad> Loads() override {
    std::vector<PortalLoad> loads = {
        {.command = "GetActiveStaffListWithRole",
         .pairs = {{"A", "1"}},
         .read = [this](const Rows& rows) { staff_ = NamedRows(rows); }},
        {.command = "GetRotaGroups", .read = [this](const Rows& rows) { groups_ = NamedRows(rows); }}};
    for (PortalLoad& load : ShiftListLoads(lists_)) loads.push_back(std::move(load));
    loads.push_back(
        {.command = "GetAbsenceDetail", .pairs = {{"AbsenceID", absence_}}, .read = [this](const Rows& rows) {
           if (!rows.empty()) detail_ = AbsenceDetail::From(rows[1]);
         }});
    return loads;
  }

  static std::vector<std::string> Names(const std::vector<Named>& rows) {
    std::vector<std::string> names;
    names.reserve(rows.size());

    for (const auto& r : rows) names.push_back(r.name);
    return names;
  }

  // A value the form only shows, in a box of its own.
  void Boxed(double left, double y, double width, const std::string& text, double height = 44) {
    DisplayObject box = platform::NewRect(left + width / 2, y, width, height);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    Body().Insert(box);
    if (height > 44) {
      DisplayObject wrapped = platform::NewText(
          {.text = text, .width = width - 16, .height = height - 6, .size = 14, .color = theme::kValueInk});
      wrapped.SetAnchor(0, 0.5).SetPosition(left + 8, y);
      Body().Insert(wrapped);
      return;
    }
    Body().Insert(PlacedText(
        text, {.x = left + 8, .y = y, .size = 15, .color = theme::kValueInk, .maxWidth = width - 16, .anchorY = 0.5}));
  }

  // A caption in the middle of a row, after a first value.
  DisplayObject InlineCaption(double left, int row, const std::string& text) {
    DisplayObject label = PlacedText(
        text, {.x = left, .y = RowY(row), .size = 17, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5});
    Body().Insert(label);
    return label;
  }

  void BuildForm() override {
    if (!detail_) {
      Line(0, "This absence is no longer on the rota.");
      return;
    }
    const AbsenceDetail& d = *detail_;
    coverId_ = d.CoverStaffID;
    Caption(0, "Person Absent:");
    Boxed(FieldX(), RowY(0), kWideBox, d.StaffName);
    Caption(1, "Role:");
    Boxed(FieldX(), RowY(1), kWideBox, d.Role);
    Caption(2, "Absent Date:");
    Boxed(FieldX(), RowY(2), kDateBox, d.AbsenceDate);
    DisplayObject reason = InlineCaption(FieldX() + kDateBox + 20, 2, "Reason:");
    Boxed(FieldX() + kDateBox + 30 + reason.Width(), RowY(2), kReasonBox, d.AbsenceReason);
    Caption(3, "Associated Absence Records:");
    Boxed(FieldX(), RowY(3), kWideBox, d.AssocAbsents, kLinkedHeight);

    Caption(4, "Shift Details:");
    shift_ = std::make_unique<ShiftChoice>(guard(), lists_,
                                           ShiftChoiceOptions{.parent = Body(),
                                                              .left = FieldX(),
                                                              .y = RowY(4),
                                                              .width = kWideBox,
                                                              .opensOn = platform::TouchPhase::Ended,
                                                              .initial = d.Shift,
                                                              .listHeader = kListHeader,
                                                              .mayOpen = [this] { return MayOpenShifts(); },
                                                              .mayChoose = [this] { return !Busy(); },
                                                              .wheelX = kWindow.CentreX(),
                                                              .wheelY = RowY(1)});
    Caption(5, "Covered by:");
    coverField_ = &DropField(
        5, Names(staff_), [this](size_t i) { ChooseCover(i); },
        DropFieldStyle{.width = kWideBox, .opensOn = platform::TouchPhase::Ended, .header = kListHeader});
    coverField_->Show(d.CoveredBy);
    Caption(6, "Rota Group:");
    groupField_ = &DropField(
        6, Names(groups_), [this](size_t i) { ChooseGroup(i); },
        DropFieldStyle{.width = kWideBox, .opensOn = platform::TouchPhase::Ended, .header = kListHeader});
    groupField_->Show(d.RotaGroup);

    Caption(7, "Cover Not Required:");
    notRequired_ = CreateYesNoButton({.left = FieldX(),
                                      .top = RowY(7) - 22,
                                      .id = "coverNotRequired",
                                      .initState = d.CoverNotRequired,
                                      .onSwitch = [this](const SwitchEvent& e) {
                                        if (e.isOn && !Busy()) ChooseNobody();
                                      }});
    Body().Insert(notRequired_.View());
    DisplayObject unconfirmed = InlineCaption(FieldX() + 80, 7, "Cover Unconfirmed?:");
    unconfirmed_ = CreateYesNoButton({.left = FieldX() + 90 + unconfirmed.Width(),
                                      .top = RowY(7) - 22,
                                      .id = "coverUnconfirmed",
                                      .initState = d.Unconfirmed});
    Body().Insert(unconfirmed_.View());
  }

  // The paid holiday's shift stays; an open wheel or list only closes.
  bool MayOpenShifts() {
    if (detail_ && detail_->Holiday()) {
      ShowSimpleAlert("Holiday Shift",
                      "This shift is associated with a member of staffs paid holiday.  You not able to modify this "
                      "shift as the staff member needs to be paid for the entire shift.");
      return false;
    }
    if (AnyListOpen()) {
      CloseLists();
      return false;
    }
    return true;
  }

  // While the time wheel is open no list opens; an open shift list closes.
  bool MayOpenList() override {
    if (!shift_) return true;
    if (shift_->WheelOpen()) return false;
    if (shift_->ListOpen()) {
      shift_->CloseList();
      return false;
    }
    return true;
  }

  void ChooseCover(size_t i) {
    if (i >= staff_.size()) return;
    coverId_ = staff_[i].id;
    coverField_->Show(staff_[i].name);
  }

  void ChooseNobody() {
    coverId_ = "0";
    if (coverField_) coverField_->Show("");
  }

  void ChooseGroup(size_t i) {
    if (i >= groups_.size()) return;
    groupId_ = groups_[i].id;
    groupField_->Show(groups_[i].name);
  }

  void Update() {
    if (!detail_ || !shift_) return;
    Change({.command = "UpdateCoverRecord",
            .pairs = {{"AbsenceID", absence_},
                      {"S", shift_->Text()},
                      {"C", coverId_},
                      {"NR", notRequired_.IsOn() ? "1" : "0"},
                      {"UN", unconfirmed_.IsOn() ? "1" : "0"},
                      {"AG", groupId_}},
            .verdict = PortalVerdict::Arrived});
  }

  void Cancel() {
    if (!detail_) return;
    Change({.command = "CancelAbsence",
            .pairs = {{"AbsenceID", absence_}, {"StaffID", State().StaffIndex.Text()}},
            .verdict = PortalVerdict::Arrived,
            .questionTitle = "Cancel Absence?",
            .questionText = "If you cancel this absence, any associated absence will also be cancelled.  E.g. if the "
                            "staff member is absent due to a booked holiday, cancelling the absent will cancel the "
                            "entire holiday.  Are you sure you want to continue?"});
  }

  void Left() override {
    shift_.reset();
    coverField_ = groupField_ = nullptr;
    PortalForm::Left();
  }

  std::string absence_, coverId_ = "0", groupId_ = "0";
  std::vector<Named> staff_, groups_;
  ShiftLists lists_;
  std::optional<AbsenceDetail> detail_;
  std::unique_ptr<ShiftChoice> shift_;
  ComboDropList *coverField_ = nullptr, *groupField_ = nullptr;
  platform::Switch notRequired_, unconfirmed_;
};

platform::SceneRegistrar<UpdateCover> registrar("updateCover");

}  // namespace
}  // namespace rota
