// A record screen of the intensive care group that holds no form: it asks
// the home for nothing and shows no record. It has the header's back arrow
// all the same, so that whoever lands on it can step back on a tablet
// without a back key.
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/header.h"
#include "platform/scene.h"

namespace recording {
namespace {

class RecordingScreenNew final : public core::Screen {
  void Create(const platform::Params&) override {
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = core::State().StaffName.Text()}));
  }
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }
};

platform::SceneRegistrar<RecordingScreenNew> registrar("recordingScreenNew");

}  // namespace
}  // namespace recording
