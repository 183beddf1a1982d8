#include "core/relatives.h"

#include <cmath>
#include <memory>

#include "core/state/session.h"

namespace core {

bool RelativesMode() { return !State().FFCode.Text().empty(); }

PortalConfigRow PortalConfigRow::From(const Row& row) {
  std::optional<double> section = row.MaybeNumber(6);
  return {
      .area = row[1], .caption = row[2], .enabled = row.Number(3), .section = section && *section > 0 ? *section : 0};
}

double FamilyLevel(int section) {
  platform::List levels = State().FF.AsList();
  if (section < 1 || static_cast<size_t>(section) > levels.size()) return 0;
  return levels[static_cast<size_t>(section) - 1].NumberOr(0);
}

PortalConfig::PortalConfig(const Rows& rows) {
  for (const Row& row : rows) rows_.push_back(PortalConfigRow::From(row));
}

int PortalConfig::Setting(std::string_view area, std::string_view caption) const {
  int setting = 0;
  for (const PortalConfigRow& r : rows_)
    if (r.area == area && r.caption == caption)
      // A value beyond an int's range is no setting the home gives: nothing granted.
      setting = std::abs(r.enabled) < 1e9 ? static_cast<int>(r.enabled) : 0;
  return setting;
}

void WithPortalConfig(const platform::Guard& owner, PortalConfigUse use) {
  std::string code = State().FFCode.Text();
  if (auto kept = State().portalConfig; kept && kept->code == code) {
    if (use.read) use.read(kept->config);
    return;
  }
  MakeNetworkCall(owner,
                  [use = std::move(use), code](const NetworkResponseEvent& e) {
                    if (use.intercept && use.intercept(e)) return;
                    Rows rows;
                    if (!LoadDataSet(e, rows)) {
                      if (use.failed) use.failed();
                      return;
                    }
                    auto kept = std::make_shared<const KeptPortalConfig>(KeptPortalConfig{code, PortalConfig(rows)});
                    State().portalConfig = kept;
                    if (use.read) use.read(kept->config);
                  },
                  "GetFFConfig", {code});
}

void ForgetPortalConfig() { State().portalConfig.reset(); }

}  // namespace core
