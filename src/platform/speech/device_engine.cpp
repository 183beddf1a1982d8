// The speech plug-in: the system's speech engine behind the client's
// SpeechEngine. It alone links the speech library, which the client loads
// the first time something is to be read aloud.
#include <QLocale>
#include <QTextToSpeech>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/speech_plugin_internal.h"

namespace {

using platform::SpeechEngine;
using platform::Utterance;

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
      ended();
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

}  // namespace

extern "C" __attribute__((visibility("default"))) SpeechEngine* TwMakeSpeechEngine() { return new DeviceEngine; }
