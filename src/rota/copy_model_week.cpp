// Copies the week of a rota model that the model editor shows over all the
// other weeks or over one of them (copyRotaModelWeek). Nothing is read on
// opening; the home makes the copy once it is confirmed.
#include <string>
#include <vector>

#include "core/portal_form.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/radio_row.h"
#include "rota/rota_rows.h"

namespace rota {
using namespace core;
namespace {

constexpr OverlayWindow kWindow{.left = 162, .top = 170, .width = 700, .height = 400};
// The values are positions in the radio captions, since BuildForm casts the pressed index to Mode;
// reordering one means reordering the other.
enum Mode : size_t { kAllOtherWeeks = 0, kOneWeek = 1 };

// Opening takes the model and week from the parameters, BuildForm and Pick turn the user's choice
// into target_, and Continue sends it. The rest of the form's work is left to PortalForm.
class CopyModelWeek final : public PortalForm {
 public:
  CopyModelWeek()
      : PortalForm({.picture = "Images/copyRotaModelWeek.png",
                    .window = kWindow,
                    .buttons = {{.caption = "Continue", .act = [this] { Continue(); }}}}) {}

 private:
  void Opening(const platform::Params& params) override {
    model_ = platform::Field(params, "ModelName").Text();
    week_ = platform::Field(params, "RotaWeek").Text();
    // Worked out from week_, so week_ must be set first.
    weeks_ = TargetWeeks(week_);
    target_ = 0;
  }

  void BuildForm() override {
    Line(0, "Copy Rota Model Week " + week_ + " To ...");
    radios_.Make(Body(), {.captions = {"Replace All Other Weeks", "Replace a Specific Week"},
                          .left = Options().window.left + 40,
                          .centreY = RowY(1),
                          .fontSize = 16,
                          .chosen = kAllOtherWeeks,
                          .onPress = [this](size_t i) { Pick(static_cast<Mode>(i)); }});
  }

  void Pick(Mode mode) {
    radios_.Light(mode);
    // Going back to all weeks also drops a week chosen earlier; otherwise Continue would send that
    // week instead of 0.
    if (mode == kAllOtherWeeks) {
      weekCaption_.Remove();
      RemoveDropField(weekField_);
      weekField_ = nullptr;
      target_ = 0;
      return;
    }
    // Pressing the lit radio again keeps the existing list and its choice.
    if (weekField_) return;
    weekCaption_ = Caption(2, "Select Week:");
    std::vector<std::string> names;
    for (int w : weeks_) names.push_back("Rotal Week " + std::to_string(w));
    weekField_ = &DropField(2, names, [this](size_t i) {
      // names was filled from weeks_ in order, so the same index fits both.
      target_ = weeks_[i];
      weekField_->Show("Rotal Week " + std::to_string(target_));
    });
  }

  void Continue() {
    // 0 is what the all-weeks choice sends, so a single-week copy with no week picked has to stop
    // here.
    if (radios_.Chosen() == kOneWeek && target_ == 0) {
      ShowSimpleAlert("Need to Select a Week", "You need to select a week to replace.");
      return;
    }
    Change({.command = "CopyRotaWeek",
            .pairs = {{"RI", model_}, {"CI", week_}, {"Sh", std::to_string(target_)}},
            .questionTitle = "Confirm Week Copy",
            .questionText = "Are you sure you want to complete this copy?"});
  }

  std::string model_, week_;
  std::vector<int> weeks_;
  int target_ = 0;
  RadioRow radios_;
  platform::DisplayObject weekCaption_;
  // Null while no week list is shown; Pick relies on this to tell whether to build one.
  ComboDropList* weekField_ = nullptr;
};

platform::SceneRegistrar<CopyModelWeek> registrar("copyRotaModelWeek");

}  // namespace
}  // namespace rota
