#pragma once
// Text to speech. The device's engine is made the first time it is asked
// to initialise or to speak, never at start-up, so a client that reads
// nothing aloud never loads it. Every report arrives
// later on the event loop, through a callback that ends with its owner.
#include <functional>
#include <memory>
#include <string>

#include "platform/lifetime.h"

namespace platform {

struct Utterance {
  std::string text;
  std::string language = "en-US";
  // 1 is the engine's own pitch and speed, 0.5 half of it, 2 twice.
  double pitch = 1, rate = 1;
  // 0 silent to 1 full.
  double volume = 1;
  // Named in the report that the utterance has ended.
  std::string id;
};

// Asks the engine to get ready. `ok` false: the device has no engine, or
// it failed to start.
void InitialiseSpeech(const Guard& owner, std::function<void(bool ok)> done);
// Speaks a text in place of anything being spoken. `ended` is told the
// utterance's id when it has been spoken to its end; not when it was
// stopped or replaced.
void Speak(const Guard& owner, const Utterance& utterance, std::function<void(const std::string& id)> ended = nullptr);
bool IsSpeaking();
// Stops at once; nothing more of the text is heard.
void StopSpeaking();

// What stands in for the device's engine (tests need no sound device).
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  virtual void Initialise(std::function<void(bool ok)> done) = 0;
  virtual void Speak(const Utterance& utterance, std::function<void()> ended) = 0;
  virtual bool Speaking() const = 0;
  virtual void Stop() = 0;
};
// Null: the device's own engine again, made on first use.
void SetSpeechEngine(std::shared_ptr<SpeechEngine> engine);
// Whether the device's own engine has been made in this run.
bool DeviceSpeechEngineMade();

}  // namespace platform
