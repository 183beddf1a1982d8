#pragma once
// How the read-aloud overlay speaks a text: in US English at the engine's
// own pitch and full volume, at half speed on the device whose engine runs
// fast at its own speed (a model named exactly "iPad"), at the engine's own
// speed on every other.
#include <string>

#include "platform/speech.h"

namespace careplan {

// The id that the end of a read-aloud utterance is reported under.
inline constexpr const char* kReadAloudId = "fish";

platform::Utterance ReadAloudUtterance(const std::string& text, const std::string& deviceModel);

}  // namespace careplan
