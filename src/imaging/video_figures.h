#pragma once
// The figures the video mode shows about a video and its upload.
#include <cstdint>
#include <string>

namespace imaging {

// Bytes as megabytes, rounded half up to two decimals, without trailing
// zeros: 5767168 gives "5.5", 1048576 gives "1".
std::string FormatMegabytes(double bytes);
// The upload's progress: "Loading..." and the share sent with exactly two
// decimals and "%"; "Loading..." alone when no total is known.
std::string ProgressText(int64_t sent, int64_t expected);

}  // namespace imaging
