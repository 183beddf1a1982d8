#pragma once
// Relatives' mode. A device that a relative signs in to with the family
// code reads one resident's record through the portal's configuration:
// which sections they view, which they may edit, which notes they read. It
// records nothing else. Whether the device is in that mode is one question,
// RelativesMode(); the configuration is read from the home once, kept in
// the session for the family code it was read for, and read through
// PortalConfig.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/server_link.h"
#include "core/toolkit/replies.h"
#include "platform/lifetime.h"

namespace core {

// The device is signed in with a relative's family code.
bool RelativesMode();
// The account's level of the older relatives' care plan section 1 to 8, as
// the sign-in kept it in FF; 0 for a level missing or not a number.
double FamilyLevel(int section);

// One row of the portal's configuration, named.
struct PortalConfigRow {
  std::string area;     // "View Care Plan", "Edit Care Plan", ...
  std::string caption;  // the section's caption in the portal
  double enabled = 0;   // 1 when the relative may
  double section = 0;   // the care plan section number; 0 when none or no number

  static PortalConfigRow From(const Row& row);
};

class PortalConfig {
 public:
  PortalConfig() = default;
  explicit PortalConfig(const Rows& rows);

  // The setting of `area` for `caption`: the enabled field of the last row
  // that names both, and 0 when none does.
  int Setting(std::string_view area, std::string_view caption) const;
  const std::vector<PortalConfigRow>& Entries() const { return rows_; }

 private:
  std::vector<PortalConfigRow> rows_;
};

// The configuration as the session keeps it.
struct KeptPortalConfig {
  std::string code;  // the family code it was read for
  PortalConfig config;
};

struct PortalConfigUse {
  // The configuration, kept or just read.
  std::function<void(const PortalConfig&)> read;
  // A read that failed, once its alert (a refused account, a failed load)
  // is up. Nothing is kept, so the next screen asks again.
  std::function<void()> failed;
  // Sees a reply before it is judged; true takes it over, and nothing is
  // kept or called.
  std::function<bool(const NetworkResponseEvent&)> intercept;
};

// Hands the portal's configuration to `use`: the kept one at once, or else
// read with GetFFConfig for the family code, kept, and then handed over.
void WithPortalConfig(const platform::Guard& owner, PortalConfigUse use);
// Drops the kept configuration, so that it is read again when next asked.
void ForgetPortalConfig();

}  // namespace core
