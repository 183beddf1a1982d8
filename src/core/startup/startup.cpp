#include "core/startup/startup.h"

#include <algorithm>
#include <cctype>

#include "core/config.h"
#include "core/developer.h"
#include "core/files/local_files.h"
#include "core/link/directory.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace core {
namespace {

using platform::Value;

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

std::vector<std::string> SplitSettings(const std::string& reply) {
  // Empty values between separators count; the text after the last
  // separator counts only when it is not empty.
  std::vector<std::string> values;
  size_t start = 0;
  for (;;) {
    size_t at = reply.find("Æ", start);
    if (at == std::string::npos) {
      if (start < reply.size()) values.push_back(reply.substr(start));
      break;
    }
    values.push_back(reply.substr(start, at - start));
    start = at + std::string("Æ").size();
  }
  return values;
}

Value NumberOrEmpty(const std::string& text) {
  auto n = platform::ParseNumber(text);
  return n ? Value(*n) : Value();
}

platform::Params SignInParams() { return platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}}); }

}  // namespace

StartupSequence::StartupSequence(platform::Guard owner, std::function<void(const std::string&)> showDeviceId)
    : owner_(std::move(owner)), showDeviceId_(std::move(showDeviceId)) {}

std::string StartupSequence::SettingNames() {
  return "UsePicturesMobile;PinLength;Multiselect;ResidentsPlural;ResidentsNoun;PreciseBulkMonitoring;SiteGUID;"
         "CareWording;ShowProposeChanges;KeyringReset;Cloud_SCF_On";
}

void StartupSequence::PurgeTemporaryFolder() {
  for (const auto& entry : platform::ListFolder(platform::Folder::Temporary)) {
    if (entry.name == "settings.txt" || entry.isFolder) continue;
    bool cached =
        entry.name.find("resimage") != std::string::npos || entry.name.find("staffimage") != std::string::npos;
    if (cached && entry.modifiedSecondsAgo <= 43200) continue;
    platform::RemoveFile(entry.name, platform::Folder::Temporary);
  }
}

bool StartupSequence::ApplySiteSettings(const std::string& reply) {
  auto& s = State();
  auto v = SplitSettings(reply);
  auto at = [&](size_t i) { return i <= v.size() ? v[i - 1] : std::string(); };
  s.UsePicturesMobile = NumberOrEmpty(at(1));
  s.PinLength = NumberOrEmpty(at(2));
  s.Multiselect = NumberOrEmpty(at(3));
  // A reply too short to carry the wording keeps the defaults.
  if (v.size() >= 4) {
    s.ResidentPlural = at(4);
    s.ResidentPluralL = LowerCase(at(4));
  }
  if (v.size() >= 5) {
    s.ResidentNoun = at(5);
    s.ResidentNounL = LowerCase(at(5));
  }
  s.PreciseBulk = NumberOrEmpty(at(6));
  s.SiteGUID = at(7);
  s.StoredSiteGUID = at(7);
  if (v.size() >= 8) s.CareNoun = at(8);
  s.ShowCRProposeChanges = at(9);
  bool keyringReset = platform::ParseNumber(at(10)) == 1.0;
  s.Cloud_SCF_On = v.size() < 11 ? Value(0) : NumberOrEmpty(at(11));
  if (s.Cloud_SCF_On.IsEmpty()) s.Cloud_SCF_On = 0;
  return keyringReset;
}

void StartupSequence::Run() {
  platform::CancelAllTimers();
  State().InitVariables();
  PurgeTemporaryFolder();
  auto& s = State();
  if (!SettingsFileExists()) {
    s.PageLoaded = "firstPage";
    platform::After(owner_, 1000, [] { LoadScreen("launcher.screen1_begin", {.effect = "slideLeft", .time = 800}); });
    return;
  }
  LoadSettingsFile();
  if (showDeviceId_) showDeviceId_("Device ID: " + s.TabletName.Text());
  LoadCSGLocationID();
  s.WorkingOffline = platform::FileExists("offline.txt", platform::Folder::Documents) ? 1 : 0;
  if (Is(s.UserLocalIPAddress, 0) && Is(s.WorkingOffline, 0)) {
    platform::After(owner_, 1000, [this] { LookUpServer(); });
  } else if (Is(s.WorkingOffline, 1)) {
    MakeNetworkCall(owner_,
                    [](const NetworkResponseEvent& e) {
                      // The override password: the first column of the first row.
                      std::string first = e.response.substr(0, e.response.find("Æ"));
                      first = first.substr(0, first.find("ç"));
                      State().OverridePassword = first;
                      Route(false);
                    },
                    "GetOverridePassword", {"OverridePassword"});
  } else {
    s.UseSSL = "";
    CheckVersion();
  }
}

void StartupSequence::LookUpServer() {
  ConfigIPAddress(owner_, [this](const NetworkResponseEvent& e) {
    auto& s = State();
    if (e.isError) {
      ShowSimpleAlert("Network Connection Error",
                      "There seems to be a problem connecting to Tendwick.  Check your internet connection.");
      return;
    }
    if (DirectoryField(e.response, 1) == "FAILED") {
      ShowSimpleAlert("Invalid Code", "We cannot find the code you have entered in our systems.");
      platform::GotoScene("setup", {.effect = platform::Effect::SlideLeft, .time = 800});
      return;
    }
    s.IPAddress = DirectoryField(e.response, 6);
    s.PortNumber = DirectoryField(e.response, 7);
    s.UserLocalIPAddress = 0;
    s.UseSSL = "s";
    CheckVersion();
  });
}

void StartupSequence::CheckVersion() {
  std::string platformName = platform::IsSimulator() ? "Win" : platform::PlatformName();
  MakeNetworkCall(owner_,
                  [this](const NetworkResponseEvent& e) {
                    const std::string& r = e.response;
                    if (core::IsAccountRefused(r)) {
                      ShowAccountNotActive();
                    } else if (Contains(r, "Need Upgrade")) {
                      ShowSimpleQuestion(owner_, "An Upgrade Exists",
                                         "An upgrade exists for Tendwick Mobile.  Do you want to upgrade now?",
                                         [this](const DialogAnswer& a) {
                                           if (a.button == 1) {
                                             OpenStore();
                                           } else {
                                             // Continue with the home's settings, so that its
                                             // PIN length and wording hold for this run.
                                             ReadSiteSettings();
                                           }
                                         },
                                         {"Yes Please", "Ask me next time"});
                    } else if (Contains(r, "Force Upgrade")) {
                      ShowSimpleQuestion(owner_, "An Upgrade is Required",
                                         "Your system needs to be updated.  You cannot continue without doing this.",
                                         [this](const DialogAnswer&) { OpenStore(); }, {"Update"});
                    } else {
                      ReadSiteSettings();
                    }
                  },
                  "CheckMobileVersion", {State().VersionNumber.Text(), platformName});
}

void StartupSequence::ReadSiteSettings() {
  std::string prefix = Upper(State().SiteCode.Text());
  if (prefix.rfind("FF", 0) == 0 || prefix.rfind("BUS", 0) == 0) {
    Route(false);
    return;
  }
  MakeNetworkCall(owner_,
                  [this](const NetworkResponseEvent& e) {
                    keyringReset_ = ApplySiteSettings(e.response);
                    CheckDevice();
                  },
                  "GetSystemSetting", {SettingNames()});
}

void StartupSequence::CheckDevice() {
  if (State().TabletName.Text() == "Device1") {
    Route(keyringReset_);
    return;
  }
  MakeNetworkCall(
      owner_,
      [this](const NetworkResponseEvent& e) {
        if (Contains(e.response, "NotActive")) {
          State().SiteGUID = "";
          ShowSimpleAlert(
              owner_, "Device Not Active",
              "This device is no longer active and you cannot access Tendwick.  If this is not correct please "
              "contact your Administrator.",
              [](const DialogAnswer&) {
                DeleteSettingsFile();
                LoadScreen("launcher.screen1_begin", {.effect = "slideLeft"});
              });
        } else if (Contains(e.response, "DeviceOK")) {
          Route(keyringReset_);
        } else {
          ShowSimpleAlert("Unknown Error", "There was an unknown error. Please contact Tendwick support.");
        }
      },
      "CheckDeviceEnabled");
}

void StartupSequence::OpenStore() {
  std::string path =
      platform::PlatformName() == "Win" ? "/downloads/TWMobile_Installer.msi" : "/downloads/TendwickMobile.dmg";
  platform::OpenInBrowser(GetConfig().downloadUrl + path);
}

void StartupSequence::Route(bool keyringReset) {
  auto& s = State();
  s.FFCode = "";
  if (platform::FileExists("loader.txt", platform::Folder::Documents)) {
    LoadScreen("loader", {.effect = "slideLeft", .time = 2000});
    return;
  }
  std::string code = Upper(s.SiteCode.Text());
  if (code.rfind("SIT", 0) == 0) {
    if (keyringReset) {
      LoadScreen("keyringReg", {.effect = "slideLeft", .params = SignInParams()});
    } else if (Is(s.AdminSignIn, 0)) {
      std::string home = s.HomePage.Text();
      // The debug launcher comes before the kiosks; off in every product
      // configuration, and only there at all with the developer screens.
      if (GetConfig().developerLauncher && DeveloperScreensOn()) {
        LoadScreen("laucher", {.effect = "slideLeft",
                               .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}})});
      } else if (home == "VisitorBook") {
        s.HomePage = "home2";
        LoadScreen("vBookLogActivity", {.effect = "flip"});
      } else if (home == "Survey") {
        LoadScreen("surveyHome", {.effect = "flip"});
      } else {
        bool four = s.PinLength.IsEmpty() || Is(s.PinLength, 4) || !s.PinLength.Number();
        bool face = !Is(s.FacialSignIn, 0);
        std::string screen = face ? (four ? "loginFace" : "loginFace6New") : (four ? "login" : "login6");
        // The sign-in pads slide in at the navigation's own pace: the start
        // has kept the user waiting for its requests already.
        LoadScreen(screen, {.effect = "slideLeft", .params = SignInParams()});
      }
    } else {
      LoadScreen("autoLogin", {.effect = "slideLeft", .params = SignInParams()});
    }
  } else if (code.rfind("BUS", 0) == 0) {
    LoadScreenPassword("verifyEmail", "slideLeft", nullptr, 800);
  } else if (code.rfind("FF", 0) == 0) {
    s.FFCode = s.SiteCode;
    LoadScreen("ffLogin", {.effect = "slideLeft", .time = 100});
  } else {
    // A code of no known kind: the device is set up again.
    ShowSimpleAlert("Invalid Code", "We cannot find the code you have entered in our systems.");
    platform::GotoScene("setup", {.effect = platform::Effect::SlideLeft, .time = 800});
  }
}

}  // namespace core
