/*
 * Holds the program's single configuration and fills it from a JSON file. LoadConfig takes the
 * file's path from the environment, ReadConfigFile lays the keys it finds over the values already
 * there, and GetConfig hands out a reference to the shared object. Values read before LoadConfig
 * has run are the defaults or whatever SetConfig put there.
 */
#include "core/config.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/http.h"

namespace core {
namespace {
Config& C() {
  // Built on first use, so it is ready even for code that runs during static initialisation.
  static Config c;
  return c;
}
// A key that is absent or of another type leaves the old value standing. The contains test must
// come first, because indexing a const object with a missing key is undefined in this library.
void Take(const nlohmann::json& j, const char* key, std::string& into) {
  if (j.contains(key) && j[key].is_string()) into = j[key].get<std::string>();
}
// Accepts only JSON true or false; the string "true" or the number 1 is ignored.
void Take(const nlohmann::json& j, const char* key, bool& into) {
  if (j.contains(key) && j[key].is_boolean()) into = j[key].get<bool>();
}
}  // namespace

const Config& GetConfig() { return C(); }
// Assigns into the same object, so references from GetConfig stay valid and show the new values.
void SetConfig(Config config) { C() = std::move(config); }

bool ReadConfigFile(const std::string& path, Config& config) {
  auto text = platform::ReadPath(path);
  // Parsing with exceptions off gives a discarded value for bad JSON, and an unread file gives
  // null. Neither is an object, so both end in false.
  nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!j.is_object()) return false;
  // Works on a copy, so the caller's config changes only on success.
  Config c = config;
  Take(j, "directoryUrl", c.directoryUrl);
  Take(j, "mediaUrl", c.mediaUrl);
  Take(j, "helpUrl", c.helpUrl);
  Take(j, "downloadUrl", c.downloadUrl);
  Take(j, "testInternetUrl", c.testInternetUrl);
  Take(j, "referralUrl", c.referralUrl);
  Take(j, "feedbackUrl", c.feedbackUrl);
  Take(j, "chartHost", c.chartHost);
  Take(j, "cloudSignInUrl", c.cloudSignInUrl);
  Take(j, "websiteUrl", c.websiteUrl);
  Take(j, "remoteSupportUrl", c.remoteSupportUrl);
  Take(j, "helpVideoUrl", c.helpVideoUrl);
  Take(j, "directionsUrl", c.directionsUrl);
  Take(j, "demoSiteCode", c.demoSiteCode);
  Take(j, "adminDemoSiteCode", c.adminDemoSiteCode);
  Take(j, "helpSiteCode", c.helpSiteCode);
  Take(j, "founderName", c.founderName);
  Take(j, "supportPhone", c.supportPhone);
  Take(j, "individualConsoleMode", c.individualConsoleMode);
  Take(j, "sharedStaffAccessMode", c.sharedStaffAccessMode);
  Take(j, "appTitle", c.appTitle);
  Take(j, "demoPins", c.demoPins);
  Take(j, "demoAdminPassword", c.demoAdminPassword);
  Take(j, "caFile", c.caFile);
  Take(j, "developerScreens", c.developerScreens);
  Take(j, "developerLauncher", c.developerLauncher);
  Take(j, "developerStaffIndex", c.developerStaffIndex);
  Take(j, "developerStaffName", c.developerStaffName);
  Take(j, "developerStaffGuid", c.developerStaffGuid);
  Take(j, "developerClientId", c.developerClientId);
  Take(j, "developerVisitIndex", c.developerVisitIndex);
  Take(j, "webViewTestUrl", c.webViewTestUrl);
  Take(j, "logServerHost", c.logServerHost);
  config = std::move(c);
  return true;
}

void LoadConfig() {
  // An empty variable counts as unset.
  if (const char* data = std::getenv("TENDWICK_DATA"); data && *data) platform::SetDataRoot(data);
  if (const char* path = std::getenv("TENDWICK_CONFIG"); path && *path) {
    if (!ReadConfigFile(path, C()))
      std::fprintf(stderr, "The configuration file %s is not a JSON object; using the defaults.\n", path);
  }
  // Has to follow the file, which may be what sets caFile.
  if (!C().caFile.empty()) platform::SetExtraCaFile(C().caFile);
}

}  // namespace core
