// The way into a resident's care plan: a bare screen that asks for the
// resident at once and then opens the summary (or the picture grid, when
// the switcher asks for it). Closing the switcher without a choice steps
// back to where the care plan was opened from.
#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/navigation/section_maps.h"
#include "core/screen.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"

namespace careplan {
namespace {

using core::State;

class CarePlanEntry final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(core::StandardDisplayBox_New({.color = core::theme::kEntryHeaderBar}));
    View().Insert(core::CarePlanResidentSelect([](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended && !State().OverlayShow.Truthy()) OpenSwitcher();
      return true;
    }));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    platform::After(guard(), 100, core::Holding([] {
                      OpenSwitcher();
                      Ready();
                    }));
  }

  static void OpenSwitcher() { core::OverlayShow("residentSelectOverlay", "fromRight"); }

  void OverlayEnded(const std::string&) override {
    auto& s = State();
    s.OverlayShow = false;
    if (core::Is(s.RecordsChanged, kResidentChosen)) {
      s.RecordsChanged = 0;
      core::LoadScreenAfterEmptyScreen("carePlan_Summary", {.effect = "slideLeft"});
    } else if (core::Is(s.RecordsChanged, kPictureGrid)) {
      s.RecordsChanged = 0;
      core::LoadScreen("residentSelectImages",
                       {.effect = "slideLeft", .params = platform::MakeParams({{"LoadType", 1}})});
    } else {
      core::GoBack();
    }
  }
};

platform::SceneRegistrar<CarePlanEntry> registrar("carePlan");

}  // namespace
}  // namespace careplan
