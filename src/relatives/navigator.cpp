// The way into the resident's care plan on a relative's device. It reads
// the family code's configuration each time it is entered, takes the first
// care plan area the relative may view, and opens the staff screen of that
// area, which runs in relatives' mode. It shows nothing of its own: a step
// back from the screen it opened comes back here and opens that screen
// again, so the relative leaves the care plan by the header's Home.
//
// A screen that steps back by itself as soon as it opens (the summary does
// when the home refuses its access log) would be opened again for ever:
// when the navigator is entered again with no touch or key since it opened
// a screen, it opens the dashboard instead.
#include <cstdint>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/screen.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/replies.h"
#include "platform/stage.h"
#include "relatives/dashboard_data.h"
#include "relatives/navigator_rules.h"

namespace relatives {
using namespace core;
namespace {

// What the navigator opened last, and the user's input count then.
struct LastOpened {
  bool any = false;
  uint64_t inputs = 0;
};
LastOpened& Last() {
  static LastOpened last;
  return last;
}

void OpenHome() {
  ReleaseAllHolds();
  LoadScreen(State().HomePage.Text(), {.effect = "slideLeft"});
}

class Navigator final : public Screen {
  void Create(const Params&) override { RemovePrevious(); }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || entered_) return;
    entered_ = true;
    LastOpened& last = Last();
    bool steppedBackByItself = last.any && last.inputs == platform::UserInputCount();
    last.any = false;
    if (steppedBackByItself) return OpenHome();
    // A refused account has its alert; the dashboard is the way on.
    FetchPortalConfig(guard(),
                      {.read =
                           [](const PortalConfig& config) {
                             const CarePlanArea* area = FirstViewableArea(config);
                             if (!area) return OpenHome();
                             ReleaseAllHolds();
                             auto& s = State();
                             LoadOptions options{.effect = "slideLeft", .skipPush = area->skipPush};
                             if (area->incidentParams)
                               options.params = platform::MakeParams({{"Origin", 2}, {"ResidentID", s.ClientID}});
                             Last() = {.any = true, .inputs = platform::UserInputCount()};
                             LoadScreen(area->scene, options);
                           },
                       .failed = [] { OpenHome(); }});
  }

  bool entered_ = false;
};

platform::SceneRegistrar<Navigator> registrar("ffNavigator");

}  // namespace
}  // namespace relatives
