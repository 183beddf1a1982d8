#include "core/config.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/http.h"

namespace core {
namespace {
Config& C() {
  static Config c;
  return c;
}
void Take(const nlohmann::json& j, const char* key, std::string& into) {
  if (j.contains(key) && j[key].is_string()) into = j[key].get<std::string>();
}
void Take(const nlohmann::json& j, const char* key, bool& into) {
  if (j.contains(key) && j[key].is_boolean()) into = j[key].get<bool>();
}
}  // namespace

const Config& GetConfig() { return C(); }
void SetConfig(Config config) { C() = std::move(config); }

void LoadConfig() {
  if (const char* data = std::getenv("TENDWICK_DATA"); data && *data) platform::SetDataRoot(data);
  if (const char* path = std::getenv("TENDWICK_CONFIG"); path && *path) {
    auto text = platform::ReadPath(path);
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (j.is_object()) {
      Take(j, "directoryUrl", C().directoryUrl);
      Take(j, "mediaUrl", C().mediaUrl);
      Take(j, "helpUrl", C().helpUrl);
      Take(j, "downloadUrl", C().downloadUrl);
      Take(j, "testInternetUrl", C().testInternetUrl);
      Take(j, "referralUrl", C().referralUrl);
      Take(j, "feedbackUrl", C().feedbackUrl);
      Take(j, "chartHost", C().chartHost);
      Take(j, "cloudSignInUrl", C().cloudSignInUrl);
      Take(j, "websiteUrl", C().websiteUrl);
      Take(j, "remoteSupportUrl", C().remoteSupportUrl);
      Take(j, "helpVideoUrl", C().helpVideoUrl);
      Take(j, "directionsUrl", C().directionsUrl);
      Take(j, "demoSiteCode", C().demoSiteCode);
      Take(j, "helpSiteCode", C().helpSiteCode);
      Take(j, "founderName", C().founderName);
      Take(j, "supportPhone", C().supportPhone);
      Take(j, "individualConsoleMode", C().individualConsoleMode);
      Take(j, "sharedStaffAccessMode", C().sharedStaffAccessMode);
      Take(j, "appTitle", C().appTitle);
      Take(j, "demoPins", C().demoPins);
      Take(j, "demoAdminPassword", C().demoAdminPassword);
      Take(j, "caFile", C().caFile);
      Take(j, "developerScreens", C().developerScreens);
      Take(j, "developerLauncher", C().developerLauncher);
      Take(j, "developerStaffIndex", C().developerStaffIndex);
      Take(j, "developerStaffName", C().developerStaffName);
      Take(j, "developerStaffGuid", C().developerStaffGuid);
      Take(j, "developerClientId", C().developerClientId);
      Take(j, "developerVisitIndex", C().developerVisitIndex);
      Take(j, "webViewTestUrl", C().webViewTestUrl);
      Take(j, "logServerHost", C().logServerHost);
    } else {
      std::fprintf(stderr, "The configuration file %s is not a JSON object; using the defaults.\n", path);
    }
  }
  if (!C().caFile.empty()) platform::SetExtraCaFile(C().caFile);
}

}  // namespace core
