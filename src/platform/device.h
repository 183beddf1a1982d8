#pragma once
// Device services: protected storage, camera and pictures, video, QR codes,
// short notices, the system browser, suspend and resume, and what the
// platform is. Every answer arrives later on the event loop, through a
// callback that ends with its owner.
#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace platform {

// "Linux" here; "iPhone OS", "Android" or "Win" on those systems.
std::string PlatformName();
// Whether the client runs in a development simulator (never, here).
bool IsSimulator();
std::string DeviceModel();
// The system's identifier of this machine ("" when it has none).
std::string DeviceIdentifier();

// Protected storage (the system keyring). Without a keyring a secret lives
// in memory for this run only; it never reaches a file.
void StoreSecret(const Guard& owner, const std::string& key, const std::string& secret,
                 std::function<void(bool ok)> done);
void ReadSecret(const Guard& owner, const std::string& key,
                std::function<void(bool found, const std::string& secret)> done);
void DeleteSecret(const Guard& owner, const std::string& key, std::function<void()> done);

enum class CameraSide { Back, Front };
// Takes a photo into a file of the temporary folder. Without a camera the
// user chooses a picture file instead. `ok` false: cancelled or failed.
void TakePhoto(const Guard& owner, CameraSide side, const std::string& fileName, std::function<void(bool ok)> done);
// Lets the user choose a picture from the library into the temporary folder.
void ChoosePhoto(const Guard& owner, const std::string& fileName, std::function<void(bool ok)> done);

struct VideoInfo {
  bool ok = false;
  std::string path;
  double durationSeconds = 0;
  int64_t sizeBytes = 0;
};
void CaptureVideo(const Guard& owner, double maxSeconds, std::function<void(const VideoInfo&)> done);
void ChooseVideo(const Guard& owner, std::function<void(const VideoInfo&)> done);
// Plays a video file full screen; done when the user closes it.
void PlayVideo(const Guard& owner, const std::string& path, std::function<void()> done);

// Reads a QR code from the camera, or where there is none from a picture
// that the user chooses. `ok` false: cancelled or no code found.
void ScanQrCode(const Guard& owner, std::function<void(bool ok, const std::string& text)> done);
// The same, with the user's cancel told apart: closing the scanner, or the
// picture dialog, without a code is heard by `cancelled` alone. A picture
// that holds no code is heard by `done`, with `ok` false.
void ScanQrCode(const Guard& owner, std::function<void(bool ok, const std::string& text)> done,
                std::function<void()> cancelled);
// The same, with the words at the top of the scanner that tell the user
// what to show it.
void ScanQrCode(const Guard& owner, std::function<void(bool ok, const std::string& text)> done,
                std::function<void()> cancelled, const std::string& prompt);
// Reads the first QR code in a picture file; empty when there is none.
std::string ReadQrCodeFromFile(const std::string& path);

// A short notice at the bottom of the screen.
void ShowToast(const std::string& text, double ms = 2000);

// Opens an http or https address in the system browser; any other address
// is refused (returns false) and logged. False also when the device has no
// browser to open it with.
bool OpenInBrowser(const std::string& url);

// Suspend and resume of the application.
void OnSystemEvent(const Guard& owner, std::function<void(const std::string& event)> listener);
void DispatchSystemEvent(const std::string& event);  // "applicationSuspend" / "applicationResume"

// Stand-ins, set by the driver: what the camera, the scanner, the browser
// and the keyring yield.
struct DeviceStandIns {
  std::function<void(CameraSide, const std::string& fileName, std::function<void(bool)>)> takePhoto;
  std::function<void(const std::string& fileName, std::function<void(bool)>)> choosePhoto;
  std::function<void(std::function<void(const VideoInfo&)>)> video;
  // The scanner, shown with its prompt: it answers a code (or no code) or
  // cancels.
  std::function<void(const std::string& prompt, std::function<void(bool, const std::string&)> done,
                     std::function<void()> cancelled)>
      scan;
  // The browser: true when it took the address.
  std::function<bool(const std::string& url)> browser;
  bool memoryKeyring = false;
};
void SetDeviceStandIns(DeviceStandIns standIns);

}  // namespace platform
