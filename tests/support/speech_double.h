#pragma once
// What the driver gives the client in place of the device's speech engine:
// it hears every request and says nothing, so that no test needs a sound
// device. An utterance goes on until it is stopped, replaced or finished by
// the test.
#include <functional>
#include <utility>
#include <vector>

#include "platform/speech.h"

namespace driver {

class SpeechDouble final : public platform::SpeechEngine {
 public:
  void Initialise(std::function<void(bool ok)> done) override {
    ++initialisations;
    done(!failToStart);
  }
  void Speak(const platform::Utterance& utterance, std::function<void()> ended) override {
    spoken.push_back(utterance);
    ended_ = std::move(ended);
    speaking_ = true;
  }
  bool Speaking() const override { return speaking_; }
  void Stop() override {
    ++stops;
    if (speaking_) ++cutShort;
    speaking_ = false;
    ended_ = nullptr;
  }
  // The utterance on hand is spoken to its end.
  void Finish() {
    speaking_ = false;
    if (auto ended = std::exchange(ended_, nullptr)) ended();
  }

  // The engine's answer to being asked to get ready.
  bool failToStart = false;
  int initialisations = 0;
  // Every utterance asked for, in order.
  std::vector<platform::Utterance> spoken;
  // Stops asked for, and those of them that cut an utterance short.
  int stops = 0, cutShort = 0;

 private:
  std::function<void()> ended_;
  bool speaking_ = false;
};

// The driver's speech double, fresh for every test.
SpeechDouble& Speech();

}  // namespace driver
