// The "Historical" tab (for a home care client "Personal 2"): the maiden
// name, where the resident came from and who admitted them, their former
// work, and their previous address (for home care, their own address).
#include <string>

#include "careplan/personal_details2_common.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

// Draws the personal history in a left column and the address in a right one, each row prefilled
// from the loaded record or left empty without one. Saving goes through the same PersonalUpdate as
// the appearance tab, which carries both tabs' values in one set. SaveData therefore begins with
// everything as loaded and replaces only the nine fields drawn here.
constexpr double kRowPitch = 48, kRightColumn = 470;
constexpr ViewOptions kRow{.labelWidth = 190, .spacing = 10, .valueWidth = 240};

class HistoricalTab final : public SubScene {
 public:
  void Enter(const StartParams& p) override {
    params_ = p;
    const PersonalDetailsRow r = p.dataModel->target.value_or(PersonalDetailsRow{});
    platform::DisplayObject view = p.view;
    ViewOptions row = kRow;
    row.readOnly = p.readOnly;
    int n = 0;
    double x = p.viewBounds.left;
    // Takes the next slot of the current column. It sees n and x by reference, so changing them
    // below moves later rows to the other column. Slot 0 is centred 24 below the top, slot 1 at
    // 72. The returned row is a copy, but it shares its control with the one on screen, so the
    // members read what the carer types.
    auto place = [&](FieldRow field) {
      field.view.SetPosition(x, p.viewBounds.top + kRowPitch * n++ + kRowPitch / 2);
      view.Insert(field.view);
      return field;
    };
    maidenName_ = place(CreateTextBoxOrReadOnlyField("Maiden Name:", r.maidenName, row));
    admittedFrom_ = place(CreateTextBoxOrReadOnlyField("Admitted From:", r.admittedFrom, row));
    admittedBy_ = place(CreateTextBoxOrReadOnlyField("Admitted By:", r.admittedBy, row));
    occupation_ = place(CreateTextBoxOrReadOnlyField("Previous Occupation:", r.previousOccupation, row));

    // Starts again at the top for the right column. A row on the left is 190 + 10 + 240 = 440
    // wide, so starting at 470 leaves a gap of 30.
    n = 0;
    x = p.viewBounds.left + kRightColumn;
    platform::DisplayObject heading = platform::NewText({.text = r.HomeCare() ? "Address" : "Previous Address",
                                                         .font = "Arial-Bold",
                                                         .size = 17,
                                                         .color = core::theme::kInk});
    // The heading uses up slot 0, so "Address 1:" falls in slot 1, level with "Admitted From:",
    // and the postcode in slot 5, centred 264 below the top.
    heading.SetAnchor(0, 0.5).SetPosition(x, p.viewBounds.top + kRowPitch * n++ + kRowPitch / 2);
    view.Insert(heading);
    // The rows on the left pass no options and so get the "letters" set; the address rows ask for
    // "restrict" instead.
    ControlOptions address{.restrictChars = "restrict"};
    address1_ = place(CreateTextBoxOrReadOnlyField("Address 1:", r.previousAddress1, row, address));
    address2_ = place(CreateTextBoxOrReadOnlyField("Address 2:", r.previousAddress2, row, address));
    address3_ = place(CreateTextBoxOrReadOnlyField("Address 3:", r.previousAddress3, row, address));
    address4_ = place(CreateTextBoxOrReadOnlyField("Address 4:", r.previousAddress4, row, address));
    postcode_ = place(CreateTextBoxOrReadOnlyField("Postcode:", r.previousPostcode, row, address));
  }

  bool ValidateData() override { return true; }

  void SaveData() override {
    // The appearance and the home care details go back as they were
    // loaded, an own word for an appearance term included.
    AppearanceAndHistory values = AppearanceAndHistoryOf(*params_.dataModel);
    values.maidenName = maidenName_.Text();
    values.admittedFrom = admittedFrom_.Text();
    values.admittedBy = admittedBy_.Text();
    values.previousOccupation = occupation_.Text();
    values.previousAddress1 = address1_.Text();
    values.previousAddress2 = address2_.Text();
    values.previousAddress3 = address3_.Text();
    values.previousAddress4 = address4_.Text();
    values.previousPostcode = postcode_.Text();
    SaveInOneStep(params_.parentScene, PersonalUpdate(params_.dataModel->target, values));
  }

 private:
  FieldRow maidenName_, admittedFrom_, admittedBy_, occupation_, address1_, address2_, address3_, address4_, postcode_;
};

}  // namespace

std::unique_ptr<SubScene> NewHistoricalTab() { return std::make_unique<HistoricalTab>(); }

}  // namespace careplan
