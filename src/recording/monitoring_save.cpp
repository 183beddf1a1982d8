#include "recording/monitoring_save.h"

#include "platform/http.h"

namespace recording {

std::vector<SiteRun> SiteRuns(const std::vector<SiteRow>& rows) {
  std::vector<SiteRun> runs;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].siteGuid != rows[i - 1].siteGuid) runs.push_back({rows[i].siteGuid, ""});
    if (rows[i].ticked) runs.back().saveString += rows[i].id + ",";
  }
  return runs;
}

std::string MonitoringSaveJson(const MonitoringSave& r) {
  nlohmann::ordered_json record = {{"StaffGuid", r.StaffGuid}, {"DateValue", r.DateValue}, {"Comment", r.Comment}};
  for (const auto& [key, value] : r.extra.items()) record[key] = value;
  nlohmann::ordered_json sites = nlohmann::ordered_json::array();
  for (const auto& run : r.SiteSave) sites.push_back({{r.siteKey, run.siteGuid}, {"SaveString", run.saveString}});
  record["SiteSave"] = r.oneSite && !sites.empty() ? sites[0] : sites;
  // Text that is not valid UTF-8 is replaced rather than refused, so that
  // a stray byte in a comment cannot stop a record from being saved.
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string MonitoringSavePostData(const MonitoringSave& record) {
  return platform::EscapeForServer(MonitoringSaveJson(record));
}

}  // namespace recording
