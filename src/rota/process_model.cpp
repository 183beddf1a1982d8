// Turns a rota model into the live rota from a start date that the home
// offers (processRotaModel). The home builds the dates and the rota; the
// form asks first and judges the answer. After a processing the model
// editor beneath goes back to the list of models.
#include <string>
#include <vector>

#include "core/portal_form.h"
#include "core/toolkit/alerts.h"

namespace rota {
using namespace core;
namespace {

constexpr OverlayWindow kWindow{.left = 162, .top = 170, .width = 700, .height = 420};

struct StartDate {
  std::string runDate, displayDate;
};

class ProcessModel final : public PortalForm {
 public:
  ProcessModel()
      : PortalForm({.picture = "Images/processRotaModel.png",
                    .window = kWindow,
                    .buttons = {{.caption = "Process Model", .act = [this] { Process(); }}}}) {}

 private:
  void Opening(const platform::Params& params) override {
    model_ = platform::Field(params, "ModelName").Text();
    dates_.clear();
    start_.clear();
  }

  std::vector<PortalLoad> Loads() override {
    return {
        {.command = "BuildProcessRotaDates", .entities = portal::Entities::Angles, .read = [this](const Rows& rows) {
           for (const Row& r : rows) dates_.push_back({r[1], r[2]});
         }}};
  }

  void BuildForm() override {
    Line(0, "Process Rota Model " + model_ + " To Live...");
    Caption(1, "Select Start Date:");
    std::vector<std::string> shown;
    for (const StartDate& d : dates_) shown.push_back(d.displayDate);
    box_ = &DropField(1, shown, [this](size_t i) {
      // The list offers the dates as the home words them; the box shows
      // the date that is sent.
      start_ = dates_[i].runDate;
      box_->Show(start_);
    });
  }

  void Process() {
    if (start_.empty()) {
      ShowSimpleAlert("Need to Select a Start Date", "You need to select a date to start this rota.");
      return;
    }
    Change({.command = "ProcessModel",
            .pairs = {{"RI", model_}, {"CI", start_}},
            .questionTitle = "Process Model",
            .questionText = "Are you sure you want to process this model into live?",
            .refusedTitle = "Error Processing Rota",
            .refusedText = "There was a processing error.  Please contact support."});
  }

  void Left() override {
    box_ = nullptr;
    PortalForm::Left();
  }

  std::string model_, start_;
  std::vector<StartDate> dates_;
  ComboDropList* box_ = nullptr;
};

platform::SceneRegistrar<ProcessModel> registrar("processRotaModel");

}  // namespace
}  // namespace rota
