// Text to speech on the system's speech engine, or on the stand-in that a
// test sets. The system's engine (and with it its voices) is loaded only
// when it is first asked for.
#include "platform/speech.h"

#include <QLocale>
#include <QTextToSpeech>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/device_internal.h"
#include "platform/loop.h"

namespace platform {
namespace {

// Our scale runs from half to twice the engine's own pitch and speed with
// 1 in the middle; the engine's runs from -1 to 1 with 0 in the middle.
double EngineScale(double ours) {
  if (!(ours > 0)) return -1;
  return std::clamp(std::log2(ours), -1.0, 1.0);
}

class DeviceEngine final : public SpeechEngine {
 public:
  DeviceEngine() {
    if (!QTextToSpeech::availableEngines().isEmpty()) tts_ = std::make_unique<QTextToSpeech>();
    if (!tts_) return;
    QObject::connect(tts_.get(), &QTextToSpeech::stateChanged, tts_.get(), [this](QTextToSpeech::State state) {
      if (state == QTextToSpeech::Speaking) heard_ = true;
      if (state == QTextToSpeech::Speaking || !heard_ || !ended_) return;
      // The end of what was said, not a stop or a replacement.
      auto ended = std::exchange(ended_, nullptr);
      heard_ = false;
      Invoke(ended);
    });
  }

  void Initialise(std::function<void(bool ok)> done) override {
    bool ok = tts_ && tts_->state() != QTextToSpeech::Error;
    done(ok);
  }

  void Speak(const Utterance& u, std::function<void()> ended) override {
    if (!tts_ || tts_->state() == QTextToSpeech::Error) return;
    ended_ = nullptr;
    heard_ = false;
    QLocale wanted(QString::fromStdString(u.language));
    const QList<QLocale> locales = tts_->availableLocales();
    if (locales.contains(wanted) && tts_->locale() != wanted) tts_->setLocale(wanted);
    tts_->setPitch(EngineScale(u.pitch));
    tts_->setRate(EngineScale(u.rate));
    tts_->setVolume(std::clamp(u.volume, 0.0, 1.0));
    if (tts_->state() == QTextToSpeech::Speaking) tts_->stop(QTextToSpeech::BoundaryHint::Immediate);
    ended_ = std::move(ended);
    tts_->say(QString::fromStdString(u.text));
  }

  bool Speaking() const override { return tts_ && tts_->state() == QTextToSpeech::Speaking; }

  void Stop() override {
    ended_ = nullptr;
    heard_ = false;
    if (tts_) tts_->stop(QTextToSpeech::BoundaryHint::Immediate);
  }

 private:
  std::unique_ptr<QTextToSpeech> tts_;
  std::function<void()> ended_;
  // Whether the utterance on hand has been heard to begin.
  bool heard_ = false;
};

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
  if (!S().device) S().device = std::make_shared<DeviceEngine>();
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
