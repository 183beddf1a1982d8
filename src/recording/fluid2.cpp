// One drink of one resident, marked on the beaker or typed in millilitres,
// beside the resident's fluid summary.
#include <string>

#include "core/state/session.h"
#include "core/toolkit/labels.h"
#include "platform/scene.h"
#include "recording/beaker.h"
#include "recording/fluid_intake_screen.h"

namespace recording {
namespace {

// The beaker stands on the left, its bands from 290 down to 730.
constexpr double kBeakerX = 200, kBeakerBottom = 670;

const RecordShape kFluid2 = {
    .title = "Record Fluid Intake for ",
    .saveCaption = "Save Intake",
    .saveInFooter = false,
    .question = {"Save Fluid Intake?", "Are you sure the fluid intake is correct?"},
    .saveCommand = "SaveFluid",
    .savedText = "Your fluid intake record has been saved.",
};

class Fluid2 final : public FluidIntakeScreen {
 public:
  Fluid2() : FluidIntakeScreen(kFluid2, {.summaryHeading = "For Information", .framedSummary = true}) {}

 private:
  void BuildMeasure(RecordForm& form) override {
    // Typing in the total does not move the beaker; a touch on it replaces
    // what was typed.
    beaker_.Make(form.View(), {.centreX = kBeakerX, .bottom = kBeakerBottom, .onLevel = [this](int level) {
                                 SetIntake(std::to_string(level * kMillilitresPerLevel));
                               }});
    form.Caption("Touch the beaker to mark fluid intake", kBeakerX - 150, 748, {.size = 15, .bold = false});
  }

  std::string SaveFields(const RecordForm& form) const override {
    return Fields({Number("StaffIndex", core::State().StaffIndex.Text()), Plain("DateValue", form.Date()),
                   Field("Time", form.Time()), Field("Comment", form.CommentText()), Number("MCID", Resident().MCID),
                   Number("Fluid", Intake()), Number("HealthIssueID", form.HealthIssue("-1"))});
  }

  Beaker beaker_;
};

platform::SceneRegistrar<Fluid2> registrar("fluid2");

}  // namespace
}  // namespace recording
