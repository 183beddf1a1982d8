// One drink of one resident, marked by dragging the level of a glass drawn
// to scale, with what was drunk and how it was given from the home's lists.
#include <string>

#include "core/state/session.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/fluid_intake_screen.h"
#include "recording/glass.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;

constexpr const char* kDrinks = "DrnkList";
constexpr const char* kDeliveries = "DeliveryList";
// The placeholder of both lists; the home gives no row the id 0.
constexpr const char* kPleaseSelect = "0";
constexpr double kPanelX = 580, kRowX = kPanelX + 16, kRowWidth = 1000 - 32 - kPanelX;

const RecordShape kFluid3 = {
    .title = "Record Fluid Intake for ",
    .band = theme::kBand,
    .titleColor = theme::kInk,
    .saveCaption = "Save Intake",
    .saveInFooter = false,
    .question = {"Save Fluid Intake?", "Are you sure the fluid intake is correct?"},
    .saveCommand = "SaveFluid2",
    .savedText = "Your fluid intake record has been saved.",
};

// A list that starts with the placeholder, then the home's rows (id, text).
core::ChoiceList WithPlaceholder(const core::Rows& rows) {
  core::ChoiceList list = {{kPleaseSelect, "<< Please Select >>"}};
  for (const core::Row& row : rows)
    if (!row[1].empty()) list.push_back({row[1], row[2]});
  return list;
}

class Fluid3 final : public FluidIntakeScreen {
 public:
  Fluid3()
      : FluidIntakeScreen(kFluid3, {.summaryHeading = "Latest Fluid Information", .panelX = kPanelX, .intakeY = 325}) {}

 private:
  std::vector<ListRequest> OwnLists() override {
    drinks_ = WithPlaceholder({});
    deliveries_ = WithPlaceholder({});
    // Either list may be refused (its alert shown): it keeps the
    // placeholder alone and the form is built all the same.
    return {{.command = "MonCommentsWithIndex",
             .parameters = {"Fluid Drinks"},
             .onReply =
                 [this](const std::string& reply) {
                   drinks_ = WithPlaceholder(PipeRows(reply));
                   return true;
                 },
             .goesOnWhenRefused = true},
            {.command = "MonCommentsWithIndex",
             .parameters = {"Fluid Delivery"},
             .onReply =
                 [this](const std::string& reply) {
                   deliveries_ = WithPlaceholder(PipeRows(reply));
                   return true;
                 },
             .goesOnWhenRefused = true}};
  }

  void BuildMeasure(RecordForm& form) override {
    glass_.Make(form.View(), {.onAmount = [this](int millilitres) {
                  // The field takes the amount as it arrives, closing its
                  // input box if one was opened meanwhile.
                  if (core::CoolEditInputBoxOpen()) core::CancelCoolEdit();
                  SetIntake(std::to_string(millilitres));
                }});
    form.Caption("Touch the glass to mark fluid intake", 210, 716, {.size = 15, .bold = false});
  }

  double BuildOwnRows(RecordForm& form, double y) override {
    form.DropDownAt(kDrinks, drinks_,
                    {.x = kRowX, .y = y, .width = kRowWidth, .caption = "Select Drink Type:", .captionAbove = true},
                    &drinks_.front());
    form.DropDownAt(
        kDeliveries, deliveries_,
        {.x = kRowX, .y = y + 62, .width = kRowWidth, .caption = "Select Delivery Method:", .captionAbove = true},
        &deliveries_.front());
    return y + 124;
  }

  // A save straight after a touch posts the amount the glass shows, not
  // the one from before it.
  void SaveTapped() override { glass_.Complete(); }

  // The chosen row's text; nothing for the placeholder.
  std::string Chosen(const RecordForm& form, const std::string& list) const {
    return form.ChoiceValue(list, kPleaseSelect) == kPleaseSelect ? "" : form.ChoiceText(list);
  }

  std::string SaveFields(const RecordForm& form) const override {
    return Fields({Plain("StaffIndex", core::State().StaffGuid.Text()), Plain("DateValue", form.Date()),
                   Field("Time", form.Time()), Field("Comment", form.CommentText()), Number("MCID", Resident().MCID),
                   Number("Fluid", Intake()), Number("HealthIssueID", form.HealthIssue("-1")),
                   Field("Drink", Chosen(form, kDrinks)), Field("Delivery", Chosen(form, kDeliveries))});
  }

  core::ChoiceList drinks_, deliveries_;
  Glass glass_;
};

platform::SceneRegistrar<Fluid3> registrar("fluid3");

}  // namespace
}  // namespace recording
