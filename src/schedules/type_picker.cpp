// The monitoring type picker: the kinds that can be added for a resident
// ("Client") or as a home's default (any other `monType`), chosen in the
// kit's list picker with its search and "Continue". It only chooses: the
// chosen type id goes back in RecordsChanged (0 when closed without one),
// and the screen beneath opens the editor. After a refused or failed read
// the overlay closes itself once the alert is answered, so no cover stays.
#include <string>

#include "core/overlay_screen.h"
#include "core/toolkit/modal_list.h"
#include "core/toolkit/replies.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "schedules/schedule_rows.h"

namespace schedules {
namespace {

using namespace core;

class TypePicker final : public OverlayScreen {
 public:
  TypePicker() : OverlayScreen({.title = "Add New Monitoring Area", .window = kSmallOverlayWindow}) {}

 private:
  void Opening(const platform::Params& params) override {
    pid_ = platform::Field(params, "pid").Text();
    forResident_ = platform::Field(params, "monType").Text() == "Client";
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    MakeNetworkCall(
        guard(),
        [this](const NetworkResponseEvent& e) {
          Ready();
          if (!ReplyIsUsable(e)) return Leave();
          Choose(ReadChoiceRows(e.response));
        },
        forResident_ ? "AddMonitoringListClient" : "AddMonitoringListDef",
        forResident_ ? std::vector<std::string>{pid_} : std::vector<std::string>{});
  }

  void Choose(const ChoiceList& types) {
    StandAsideForDialog();
    ShowModalListView({.owner = guard(),
                       .list = types,
                       .selectionListener =
                           [this](const ListRowParams& row) {
                             chosen_ = true;
                             State().RecordsChanged = row.value.Text();
                             platform::HideOverlay(platform::Effect::None, 0);
                           },
                       .closeListener =
                           [this] {
                             // The close mark: nothing chosen.
                             platform::After(guard(), 0, [this] {
                               if (!chosen_) Leave();
                             });
                           },
                       .showSearch = true,
                       .showContinue = true,
                       .title = "Add New Monitoring Area"});
  }

  // Closes with RecordsChanged as the caller left it (0), once any alert
  // on show has been answered: the alert stands over the page beneath.
  void Leave() {
    if (left_) return;
    left_ = true;
    platform::HideOverlay(platform::Effect::None, 0);
  }

  std::string pid_;
  bool forResident_ = true, asked_ = false, chosen_ = false, left_ = false;
};

platform::SceneRegistrar<TypePicker> registrar("manageMonitoringAdd");

}  // namespace
}  // namespace schedules
