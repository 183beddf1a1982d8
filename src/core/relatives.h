#pragma once
// Relatives' mode. A device that a relative signs in to with the family
// code reads one resident's record through the portal's configuration:
// which sections they view, which they may edit, which notes they read. It
// records nothing else. Whether the device is in that mode is one question,
// RelativesMode(). The configuration is asked of the home by every screen
// that needs it, each time it is entered (FetchPortalConfig), so that a
// right the home withdraws is gone at the next screen; nothing of it is
// kept between screens. PortalConfig is its one reading.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/server_link.h"
#include "core/ordered_load.h"
#include "core/toolkit/replies.h"
#include "platform/lifetime.h"

namespace core {

// The device is signed in with a relative's family code.
bool RelativesMode();
// The account's level of the older relatives' care plan section 1 to 8, as
// the sign-in kept it in FF; 0 for a level missing or not a number.
double FamilyLevel(int section);

// A switch of the configuration is on only when it reads exactly 1: "1.5",
// "2", "0", "" and words are off.
bool PortalSwitchOn(std::string_view text);

// One row of the portal's configuration, named.
struct PortalConfigRow {
  std::string area;        // "Dashboard Element", "View Care Plan" or "Edit Care Plan"
  std::string caption;     // the element or section; compared exactly, leading blanks included
  bool on = false;         // the relative may
  bool needsData = false;  // the dashboard fetches the row's data before it is drawn
  bool loaded = false;     // sent as loaded (anything but 0): never fetched
  double section = 0;      // the care plan section number; 0 when none or no number

  static PortalConfigRow From(const Row& row);
};

class PortalConfig {
 public:
  PortalConfig() = default;
  explicit PortalConfig(const Rows& rows);

  // Whether `area` is on for `caption`: the last row that names both
  // decides, and none is off.
  bool On(std::string_view area, std::string_view caption) const;
  const std::vector<PortalConfigRow>& Entries() const { return rows_; }

 private:
  std::vector<PortalConfigRow> rows_;
};

struct PortalConfigUse {
  // The configuration just read.
  std::function<void(const PortalConfig&)> read;
  // A read that failed, once its alert (a refused account, a failed load)
  // is up.
  std::function<void()> failed;
  // Sees a reply before it is judged; true takes it over, and nothing
  // else is called.
  std::function<bool(const NetworkResponseEvent&)> intercept;
};

// Asks the home for the portal's configuration of the device's family code
// (GetFFConfig) and hands it to `use`. Called on each entry of a screen
// that needs it; it keeps nothing.
void FetchPortalConfig(const platform::Guard& owner, PortalConfigUse use);
// The same request as a step of a screen's ordered load (Screen::LoadInOrder),
// for a screen that loads more after it.
LoadStep PortalConfigLoad(std::function<void(const PortalConfig&)> read);

}  // namespace core
