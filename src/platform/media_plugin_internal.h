#pragma once
// What the media plug-in offers: the camera's windows (a photo, a video, a
// QR code), the video player, and the reading of a video file's length. The
// plug-in alone links the multimedia library and what it brings (the sound
// server's client, the codecs), which the client loads the first time it
// needs a camera or a video.
#include <QImage>
#include <functional>
#include <string>

#include "platform/device.h"

namespace platform::internal {

// What the plug-in asks of the client.
struct MediaHost {
  // Saves a picture as a JPEG of the temporary folder under that name.
  std::function<bool(const QImage& image, const std::string& fileName)> saveJpeg;
  // The first QR code in a picture; empty when there is none.
  std::function<std::string(const QImage& image)> readQrCode;
  // The client's clock, in ms.
  std::function<double()> nowMs;
};

// Each window answers once, however it is left; the answers come on the
// loop's turn that heard them.
class Media {
 public:
  virtual ~Media() = default;
  virtual bool HasCamera() = 0;
  virtual void OpenPhotoWindow(CameraSide side, const std::string& fileName, std::function<void(bool ok)> done) = 0;
  // The recording is written to `path` (an MPEG-4 file).
  virtual void OpenVideoWindow(double maxSeconds, const std::string& path,
                               std::function<void(const VideoInfo&)> done) = 0;
  // `cancelled` alone hears the window closed before a code was read; the
  // prompt, when given, is the window's title.
  virtual void OpenScannerWindow(std::function<void(bool ok, const std::string& text)> done,
                                 std::function<void()> cancelled, const std::string& prompt) = 0;
  virtual void OpenPlayerWindow(const std::string& path, std::function<void()> done) = 0;
  // Opens a file as media: its length in seconds once loaded, or not
  // loaded (no playable media, or nothing known within the time-out).
  virtual void ReadVideoLength(const std::string& path, int timeoutMs,
                               std::function<void(bool loaded, double seconds)> done) = 0;
};

using MakeMediaFn = Media* (*)(MediaHost host);
inline constexpr const char* kMakeMediaSymbol = "TwMakeMedia";
inline constexpr const char* kMediaPluginName = "libtw_media.so";

}  // namespace platform::internal
