#pragma once
// Sending a registered video to the page that stores it, and the figures
// the video mode shows about it.
#include <cstdint>
#include <string>

#include "core/link/server_link.h"

namespace imaging {

// Uploads the file `localFile` of the temporary folder as an MP4 body with
// progress events. A device whose server address was typed in sends it to
// the home's own server, any other to the media service. The ids come from
// the server's reply, so they are escaped like any value of a query.
void SendVideoUpload(const platform::Guard& owner, const std::string& localFile, const std::string& videoId,
                     const std::string& fileType, const std::string& guidStore, core::NetworkCallback callback);

// Bytes as megabytes, rounded half up to two decimals, without trailing
// zeros: 5767168 gives "5.5", 1048576 gives "1".
std::string FormatMegabytes(double bytes);
// The upload's progress: "Loading..." and the share sent with exactly two
// decimals and "%"; "Loading..." alone when no total is known.
std::string ProgressText(int64_t sent, int64_t expected);

}  // namespace imaging
