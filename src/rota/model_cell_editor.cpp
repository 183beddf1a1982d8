// Sets the shift of one day of one row of a rota model week: the cell
// touched in the model editor (rotaUpdateValue). The shift is chosen from
// the home's list or as a time range of one's own; an empty one clears the
// cell, and nothing is checked before it is sent.
#include <memory>
#include <string>

#include "core/portal_form.h"
#include "core/toolkit/picture_buttons.h"
#include "rota/shift_choice.h"

namespace rota {
using namespace core;
namespace {

constexpr OverlayWindow kWindow{.left = 162, .top = 90, .width = 700, .height = 590};
constexpr double kBoxWidth = 300;

class ModelCellEditor final : public PortalForm {
 public:
  ModelCellEditor()
      : PortalForm({.picture = "Images/UpdateRotaValue.png",
                    .window = kWindow,
                    .buttons = {{.caption = "Update Value", .act = [this] { Update(); }}}}) {}

 private:
  void Opening(const platform::Params& params) override {
    auto text = [&](const char* key) { return platform::Field(params, key).Text(); };
    member_ = text("StaffMember");
    week_ = text("RotaWeek");
    day_ = text("WeekDay");
    current_ = text("CurrentShift");
    row_ = text("pkIndex");
    column_ = text("colID");
    lists_ = {};
  }

  std::vector<PortalLoad> Loads() override { return ShiftListLoads(lists_); }

  void BuildForm() override {
    const std::pair<const char*, std::string> rows[] = {
        {"Staff Member:", member_}, {"Rota Week:", week_}, {"Week Day:", day_}, {"Current Shift:", current_}};
    int n = 0;
    for (const auto& [caption, value] : rows) {
      Caption(n, caption);
      Value(n++, value);
    }
    Caption(4, "New Shift:");
    shift_ = std::make_unique<ShiftChoice>(
        guard(), lists_,
        ShiftChoiceOptions{.parent = Body(),
                           .left = FieldX(),
                           .y = RowY(4),
                           .width = kBoxWidth,
                           .mayChoose = [this] { return !Busy(); },
                           .wheelX = kWindow.CentreX(),
                           // Clear of the shift box, so that a touch on the box closes it.
                           .wheelY = RowY(0) + 5});
    Body().Insert(WideButton({.text = "Clear",
                              .listener =
                                  [this](const platform::TouchEvent& e) {
                                    if (e.phase == platform::TouchPhase::Ended && !Busy() && shift_) shift_->Clear();
                                    return true;
                                  },
                              .id = "Clear",
                              .x = FieldX() + kBoxWidth + 70,
                              .y = RowY(4),
                              .fontSize = 16,
                              .width = 110,
                              .height = 44}));
  }

  // Nothing is sent before the lists have come: an unbuilt form would
  // clear the cell.
  void Update() {
    if (!Built()) return;
    Change({.command = "UpdateRotaModelShift",
            .pairs = {{"RI", row_}, {"CI", column_}, {"Sh", shift_ ? shift_->Text() : ""}}});
  }

  void Left() override {
    shift_.reset();
    PortalForm::Left();
  }

  std::string member_, week_, day_, current_, row_, column_;
  ShiftLists lists_;
  std::unique_ptr<ShiftChoice> shift_;
};

platform::SceneRegistrar<ModelCellEditor> registrar("rotaUpdateValue");

}  // namespace
}  // namespace rota
