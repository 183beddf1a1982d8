// Text to speech on the system's speech engine, or on the stand-in that a
// test sets. The system's engine (its plug-in, the speech library and its
// voices) is loaded only when it is first asked for.
#include "platform/speech.h"

#include <memory>
#include <utility>

#include "platform/device_internal.h"
#include "platform/loop.h"
#include "platform/plugins_internal.h"
#include "platform/speech_plugin_internal.h"

namespace platform {
namespace {

// What a device without the speech plug-in has: an engine that cannot
// start and says nothing.
class SilentEngine final : public SpeechEngine {
 public:
  void Initialise(std::function<void(bool ok)> done) override { done(false); }
  void Speak(const Utterance&, std::function<void()>) override {}
  bool Speaking() const override { return false; }
  void Stop() override {}
};

std::shared_ptr<SpeechEngine> MakeDeviceEngine() {
  auto make = reinterpret_cast<internal::MakeSpeechEngineFn>(
      internal::PluginEntry(internal::kSpeechPluginName, internal::kMakeSpeechEngineSymbol));
  if (!make) return std::make_shared<SilentEngine>();
  return std::shared_ptr<SpeechEngine>(make());
}

struct SpeechState {
  std::shared_ptr<SpeechEngine> standIn;
  std::shared_ptr<SpeechEngine> device;
};

SpeechState& S() {
  static auto* state = new SpeechState;  // lives for the process
  return *state;
}

SpeechEngine& Engine() {
  if (S().standIn) return *S().standIn;
  if (!S().device) S().device = MakeDeviceEngine();
  return *S().device;
}

}  // namespace

void InitialiseSpeech(const Guard& owner, std::function<void(bool ok)> done) {
  Engine().Initialise([owner, done = std::move(done)](bool ok) {
    // Reported on the loop, after the caller has returned.
    Soon(owner, [done, ok] {
      if (done) done(ok);
    });
  });
}

void Speak(const Guard& owner, const Utterance& utterance, std::function<void(const std::string& id)> ended) {
  Engine().Speak(utterance, [owner, id = utterance.id, ended = std::move(ended)] {
    if (ended) internal::Deliver(owner, [&] { ended(id); });
  });
}

// Asking or stopping makes no engine: one never made says nothing.
bool IsSpeaking() { return (S().standIn || S().device) && Engine().Speaking(); }

void StopSpeaking() {
  if (S().standIn || S().device) Engine().Stop();
}

void SetSpeechEngine(std::shared_ptr<SpeechEngine> engine) { S().standIn = std::move(engine); }

bool DeviceSpeechEngineMade() { return S().device != nullptr; }

}  // namespace platform
