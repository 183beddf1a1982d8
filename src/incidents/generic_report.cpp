// A bare report page that a menu of the home may name: it asks for the
// sign-in report and shows a pale panel over an empty list, whatever the
// answer; the panel says where the reports are.
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/header.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace incidents {
namespace {

using core::State;

class GenericReport final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("RunReport", {"SignInSignOut", "", "-1", ""}, [this](const std::string&) {
      platform::DisplayObject panel = platform::NewRect(512, 110, 1000, 60);
      panel.SetFill(core::theme::kMist);
      View().Insert(panel);
      // The page never lists anything: its panel says where the reports are.
      platform::DisplayObject line = platform::NewText(
          {.text = "This page lists no report. The home's reports are in the administration menu, under Care "
                   "Records, then Reports.",
           .width = 960,
           .font = "Arial",
           .size = 17,
           .align = platform::Align::Center,
           .color = core::theme::kSoftInk});
      line.SetPosition(512, 110);
      View().Insert(line);
      View().Insert(core::CreateListView({.left = 12, .top = 150, .width = 1000, .height = 600}).View());
    });
  }
};

platform::SceneRegistrar<GenericReport> registrar("genericReport");

}  // namespace
}  // namespace incidents
