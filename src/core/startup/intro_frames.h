#pragma once
// The splash's animation frames, computed rather than stored: a rocket whose
// flame flickers through one seamless cycle, and the smoke of its launch,
// one more puff a frame.
#include <optional>
#include <string>

namespace core {

inline constexpr int kRocketFrameCount = 63;
inline constexpr int kSmokeFrameCount = 88;

// The frames register with the picture pipeline when the program starts.
// The intro calls this so that the linker keeps them: a static library
// leaves out a file that nothing names.
void EnsureIntroFrames();

// The SVG document of "Rocket/Rocket_00001" to "Rocket/Rocket_00063" and
// "Smoke/Smoke_00001" to "Smoke/Smoke_00088" (names as the pipeline hands
// them over: without "Images/" and the extension); nothing for any other.
std::optional<std::string> IntroFrameSvg(const std::string& name);

}  // namespace core
