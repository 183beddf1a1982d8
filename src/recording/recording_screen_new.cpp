// A record screen of the intensive care group that holds no form: it draws
// nothing and asks the home for nothing. It only lets navigation go on, so
// that whoever lands on it can step back.
#include "core/screen.h"
#include "platform/scene.h"

namespace recording {
namespace {

class RecordingScreenNew final : public core::Screen {
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }
};

platform::SceneRegistrar<RecordingScreenNew> registrar("recordingScreenNew");

}  // namespace
}  // namespace recording
