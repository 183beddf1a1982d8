#pragma once
// Replies that the care plan's screens cut themselves. (The relatives'
// portal configuration is the core's: core/relatives.h.)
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

}  // namespace careplan
