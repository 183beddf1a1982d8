// The scene "laucher": the debug launcher. It starts the device straight
// into a kiosk survey, as a visitor who signs out would, without anyone
// signing in or out: it takes the configured test identity, with
// administrator rights, and hands over to the survey start page at once.
// The start-up opens it only when the developer setting and the
// configuration's developerLauncher are both on.
#include "core/config.h"
#include "core/developer.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"

namespace developer {
namespace {

using core::State;

class DebugLauncher final : public core::Screen {
  void Create(const platform::Params&) override { RemovePrevious(); }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    Ready();
    core::TakeDeveloperIdentity();
    State().AdminFlag = 1;
    const std::string& visit = core::GetConfig().developerVisitIndex;
    core::LoadScreen("surveyHome", {.effect = "slideLeft",
                                    .params = platform::MakeParams({{"SurveyID", 1},
                                                                    {"Source", "vBook"},
                                                                    {"LookupIndex", visit.empty() ? "0" : visit},
                                                                    {"NumberQuestions", 1}})});
  }
};

core::DeveloperSceneRegistrar<DebugLauncher> registrar("laucher");

}  // namespace
}  // namespace developer
