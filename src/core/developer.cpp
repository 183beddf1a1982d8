/*
 * Keeps the set of developer scene names that RegisterDeveloperScene fills and SceneMayOpen tests,
 * and reads the setting at each test, so a changed configuration takes effect at the next opening.
 */
#include "core/developer.h"

#include <set>

#include "core/config.h"
#include "core/state/session.h"

namespace core {
namespace {

// Built on first use, so a registrar run during static initialisation finds the set ready.
std::set<std::string>& Names() {
  static std::set<std::string> names;
  return names;
}

// An id as the sign-in leaves one: a number when it is written as one.
platform::Value Id(const std::string& text) {
  // Digits alone, 15 at most, fit a double exactly: "4821" becomes a number, while "48a" and an
  // empty text stay text.
  if (text.empty() || text.size() > 15 || text.find_first_not_of("0123456789") != std::string::npos)
    return platform::Value(text);
  return platform::Value(std::stod(text));
}

}  // namespace

bool DeveloperScreensOn() { return GetConfig().developerScreens; }

bool IsDeveloperScene(const std::string& name) { return Names().count(name) > 0; }

bool SceneMayOpen(const std::string& name) { return !IsDeveloperScene(name) || DeveloperScreensOn(); }

void RegisterDeveloperScene(const std::string& name, platform::SceneFactory factory) {
  Names().insert(name);
  platform::RegisterScene(name, std::move(factory));
}

void TakeDeveloperIdentity() {
  const Config& c = GetConfig();
  auto& s = State();
  if (!c.developerStaffIndex.empty()) s.StaffIndex = Id(c.developerStaffIndex);
  if (!c.developerStaffName.empty()) s.StaffName = c.developerStaffName;
  if (!c.developerStaffGuid.empty()) s.StaffGuid = c.developerStaffGuid;
  if (!c.developerClientId.empty()) s.ClientID = Id(c.developerClientId);
}

}  // namespace core
