// The scene "quickToolbar": the first trial of a quick toolbar beside a
// resident's screens. It reads the chosen resident's card and, when the
// home has one, shows the toolbar's icon at the left edge.
#include "core/developer.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "developer/developer_look.h"

namespace developer {
namespace {

using core::State;

// The icon is drawn at half its size, its left edge at x.
constexpr double kIconLeft = 15, kIconY = 100, kIconScale = 0.5;

class QuickToolbar final : public core::Screen {
  void Create(const platform::Params&) override {
    Ready();
    View().Insert(WayBack());
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Fetch("GetCarePlan_Client", {State().ClientID.Text()}, [this](const core::Rows& rows) {
      if (rows.empty()) return;
      platform::DisplayObject icon = platform::NewImage("Images/quickToolbar.png");
      icon.SetScale(kIconScale);
      icon.SetAnchor(0, 0.5).SetPosition(kIconLeft, kIconY);
      View().Insert(icon);
    });
  }

  bool asked_ = false;
};

core::DeveloperSceneRegistrar<QuickToolbar> registrar("quickToolbar");

}  // namespace
}  // namespace developer
