#pragma once
// What the speech plug-in offers: the system's speech engine behind the
// client's SpeechEngine. The plug-in alone links the speech library.
#include "platform/speech.h"

namespace platform::internal {

// The engine reports the end of an utterance by calling `ended` itself,
// on the loop's turn that heard it.
using MakeSpeechEngineFn = SpeechEngine* (*)();
inline constexpr const char* kMakeSpeechEngineSymbol = "TwMakeSpeechEngine";
inline constexpr const char* kSpeechPluginName = "libtw_speech.so";

}  // namespace platform::internal
