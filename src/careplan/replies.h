#pragma once
// The two things that the care plan's screens read the same way: replies
// that they cut themselves, and the relatives' portal configuration that
// decides what a relative may see and change.
#include <string>
#include <string_view>

#include "core/toolkit/replies.h"

namespace careplan {

// How a reply cut by hand is cleaned and cut. The defaults are the care
// plan's own: every "&#x0D;" dropped (not made a line break), "&amp;" made
// "&", the text URL-unescaped, then rows at "Æ" and fields at "ç".
struct CutOptions {
  bool dropCarriageReturns = true;  // "&#x0D;" removed; false keeps it as sent
  bool ampersands = true;           // "&amp;" becomes "&"
  bool greaterThan = false;         // "&gt;" becomes ">"
  bool strayAmps = false;           // an "amp;" left after that is removed
  std::string rowSeparator = core::kRowSeparator;
  std::string columnSeparator = core::kColumnSeparator;
};

// A reply cut by hand, as the options say. A trailing separator adds
// nothing; an empty reply has no rows.
core::Rows CutReply(std::string_view reply, const CutOptions& options = {});
// The cleaning alone, for a reply that is cut otherwise.
std::string CleanReply(std::string_view reply, const CutOptions& options = {});

// One row of the GetFFConfig reply, named.
struct PortalConfigRow {
  std::string area;     // "View Care Plan", "Edit Care Plan", ...
  std::string caption;  // the section's caption in the portal
  std::string enabled;  // "1" when the relative may
  std::string section;  // the care plan section number, as text

  static PortalConfigRow From(const core::Row& row);
};

// CheckConfig: the setting of `area` for `caption`: the enabled field (as a number) of
// the last row that names both, and 0 when none does.
int CheckConfig(const core::Rows& config, std::string_view area, std::string_view caption);

}  // namespace careplan
