#include "platform/speech.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/loop.h"
#include "scratch_folder.h"

namespace platform {
namespace {

// Start-up stays as quick as it was: the device's engine, and the voices it
// loads, come only when something is to be read aloud. Asking whether it
// speaks, or stopping it, makes none.
TEST(Speech, TheDevicesEngineIsMadeOnFirstUseOnly) {
  SetSpeechEngine(nullptr);
  ASSERT_FALSE(DeviceSpeechEngineMade()) << "nothing before this test reads aloud";
  EXPECT_FALSE(IsSpeaking());
  StopSpeaking();
  EXPECT_FALSE(DeviceSpeechEngineMade());

  Lifetime life;
  std::optional<bool> ready;
  InitialiseSpeech(life.guard(), [&](bool ok) { ready = ok; });
  EXPECT_TRUE(DeviceSpeechEngineMade());
  EXPECT_FALSE(ready) << "the report comes on the loop, not during the call";
  // Whether this machine has an engine or not, the report comes.
  ASSERT_TRUE(PumpUntil([&] { return ready.has_value(); }));
}

}  // namespace
}  // namespace platform
