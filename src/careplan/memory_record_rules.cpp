/*
 * Reads the server's resident reply into rows that can be ticked, and packs a finished memory into
 * one form body. MemoryResidents builds the rows, ChosenIds reduces them to the ids marked chosen,
 * and MemoryPostData joins such a list into MCID. Nothing is kept between calls.
 */
#include "careplan/memory_record_rules.h"

#include "core/link/pictures.h"
#include "core/toolkit/replies.h"
#include "platform/http.h"

namespace careplan {

std::vector<MemoryResident> MemoryResidents(const std::string& reply, const std::string& clientId) {
  std::string text = reply;
  // Stepping past each new "&" undoes one level of escaping only: "&amp;amp;" leaves this loop as
  // "&amp;".
  for (size_t at = 0; (at = text.find("&amp;", at)) != std::string::npos; ++at) text.replace(at, 5, "&");
  core::Rows rows = core::GetListDatasetFromResponse(platform::Unescape(text), true);
  std::vector<MemoryResident> residents;
  auto client = core::ReadNumber<double>(clientId);
  for (const core::Row& row : rows) {
    // An id that could not go into the post or a picture's name as it
    // stands is no resident to choose.
    if (!core::IsSafeServerId(row[1])) continue;
    auto id = core::ReadNumber<double>(row[1]);
    residents.push_back({row[1], row[2], client && id && *client == *id});
  }
  // Counted after the skipping above, so two rows of which one has an unusable id also leave their
  // one resident chosen.
  if (residents.size() == 1) residents[0].chosen = true;
  return residents;
}

std::vector<std::string> ChosenIds(const std::vector<MemoryResident>& residents) {
  std::vector<std::string> ids;
  for (const MemoryResident& r : residents)
    if (r.chosen) ids.push_back(r.id);
  return ids;
}

std::string MemoryFFUser(const platform::Value& parameter) {
  std::string text = parameter.Text();
  return text.empty() ? "0" : text;
}

std::string MemoryPostData(const MemoryPost& m) {
  std::string mcid;
  for (const std::string& id : m.residentIds) mcid += id + ",";
  return "StaffIndex=" + m.staffIndex + "&FFUser=" + m.ffUser + "&MCID=" + mcid +
         "&Comment=" + platform::EscapeForServer(m.comment) + "&URL=" + platform::EscapeForServer(m.url) +
         "&ImageID1=" + m.imageId1 + "&ImageID2=" + m.imageId2;
}

}  // namespace careplan
