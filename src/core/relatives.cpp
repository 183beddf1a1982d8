/*
 * Reads the family code and levels from the session and turns the portal's configuration rows into
 * on or off answers. FetchPortalConfig and PortalConfigLoad send the same command, the first as a
 * call of its own and the second as a step of an ordered load, and both hand over a fresh
 * PortalConfig.
 */
#include "core/relatives.h"

#include "core/state/session.h"

namespace core {
namespace {

constexpr const char* kPortalConfigCommand = "GetFFConfig";

}  // namespace

bool RelativesMode() { return !State().FFCode.Text().empty(); }

bool PortalSwitchOn(std::string_view text) { return ReadNumber<double>(text) == 1.0; }

// A loaded field of "2" counts as loaded, while "2" in the on or needsData field is off. A missing
// or negative section becomes 0.
PortalConfigRow PortalConfigRow::From(const Row& row) {
  std::optional<double> section = row.MaybeNumber(6);
  std::optional<double> loaded = row.MaybeNumber(5);
  return {.area = row[1],
          .caption = row[2],
          .on = PortalSwitchOn(row[3]),
          .needsData = PortalSwitchOn(row[4]),
          .loaded = loaded && *loaded != 0,
          .section = section && *section > 0 ? *section : 0};
}

double FamilyLevel(int section) {
  platform::List levels = State().FF.AsList();
  // Sections count from 1: with three levels, section 3 reads index 2 and section 4 gives 0. The
  // test for less than 1 comes first because a negative number cast to size_t would be huge.
  if (section < 1 || static_cast<size_t>(section) > levels.size()) return 0;
  return levels[static_cast<size_t>(section) - 1].NumberOr(0);
}

PortalConfig::PortalConfig(const Rows& rows) {
  for (const Row& row : rows) rows_.push_back(PortalConfigRow::From(row));
}

bool PortalConfig::On(std::string_view area, std::string_view caption) const {
  bool on = false;
  // No early exit, so a later row for the same pair overrides an earlier one.
  for (const PortalConfigRow& r : rows_)
    if (r.area == area && r.caption == caption) on = r.on;
  return on;
}

void FetchPortalConfig(const platform::Guard& owner, PortalConfigUse use) {
  MakeNetworkCall(owner,
                  [use = std::move(use)](const NetworkResponseEvent& e) {
                    if (use.intercept && use.intercept(e)) return;
                    Rows rows;
                    if (!LoadDataSet(e, rows)) {
                      if (use.failed) use.failed();
                      return;
                    }
                    // The configuration lasts only for this call; the reader copies what it needs.
                    if (use.read) use.read(PortalConfig(rows));
                  },
                  kPortalConfigCommand, {State().FFCode.Text()});
}

LoadStep PortalConfigLoad(std::function<void(const PortalConfig&)> read) {
  return {.command = kPortalConfigCommand,
          .parameters = [] { return std::vector<std::string>{State().FFCode.Text()}; },
          .readRows =
              [read = std::move(read)](const Rows& rows) {
                // Called without a check, so read must be given here, unlike in PortalConfigUse.
                read(PortalConfig(rows));
                return true;
              }};
}

}  // namespace core
