#pragma once
// The start-up sequence, run at every finished touch of "Continue  >": it
// finds the home's server, checks this version of the client, reads the
// home's settings, checks that the device is still registered and routes to
// the screen that suits the device.
#include <functional>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace core {

class StartupSequence {
 public:
  // `owner` ends the sequence's callbacks (the splash screen's guard);
  // `showDeviceId` shows "Device ID: " and the device's name.
  StartupSequence(platform::Guard owner, std::function<void(const std::string&)> showDeviceId);
  void Run();

  // Deletes what the temporary folder holds, keeping cached resident and
  // staff pictures younger than 12 hours.
  static void PurgeTemporaryFolder();
  // Stores a GetSystemSetting reply in the shared state; returns the
  // keyring-reset flag.
  static bool ApplySiteSettings(const std::string& reply);
  // The eleven setting names, joined by ";".
  static std::string SettingNames();
  // Routes by the site code's prefix.
  static void Route(bool keyringReset);

 private:
  void LookUpServer();
  void CheckVersion();
  void ReadSiteSettings();
  void CheckDevice();
  void OpenStore();

  platform::Guard owner_;
  std::function<void(const std::string&)> showDeviceId_;
  bool keyringReset_ = false;
};

}  // namespace core
