#pragma once
// Platform-only parts of the device services, shared by their source files
// and reached by the tests.
#include <functional>
#include <string>

#include "platform/device.h"

class QImage;
class QString;

namespace platform::internal {

const DeviceStandIns& StandIns();

// Calls `fn` through Invoke when the owner is still alive.
void Deliver(const Guard& owner, const std::function<void()>& fn);
// Owner of the platform's own deferred work: lives for the process.
Guard PlatformGuard();

// The application became active (true) or was suspended, hidden or made
// inactive (false): sends "applicationResume" or "applicationSuspend" once
// for each change of direction.
void ApplicationActive(bool active);

// Reads a picture file (turned upright by its orientation tag) and saves it
// as a JPEG of the temporary folder under `fileName`, readable by the user
// alone. False when the name is unsafe or the file is not a picture.
bool ImportPicture(const std::string& sourcePath, const std::string& fileName);
bool SaveJpeg(const QImage& image, const std::string& fileName);

// Reports the path, size and duration of a video file, later on the loop.
// `ok` false when the file is missing or holds no playable media.
void ReadVideoInfo(const Guard& owner, const std::string& path, std::function<void(const VideoInfo&)> done);

// The first QR code in a picture; empty when there is none.
std::string ReadQrCode(const QImage& image);

// The media plug-in, loaded on first use (the media back end chosen
// first); null when it is not found.
class Media;
Media* MediaPlugin();
// Whether the device has a camera; none without the media plug-in.
bool HasCamera();
void PrepareMedia();

// The user chooses a picture file (saved as ImportPicture does) or a video
// file; also what the camera falls back on when the device has none.
void ChoosePictureFile(const Guard& owner, const std::string& fileName, std::function<void(bool)> done);
void ChooseVideoFile(const Guard& owner, std::function<void(const VideoInfo&)> done);

// Lets the user choose an existing file; `chosen` receives the full path,
// or an empty text when the user cancelled.
void ChooseFile(const QString& title, const QString& filter, std::function<void(const std::string& path)> chosen);

}  // namespace platform::internal
