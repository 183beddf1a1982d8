/*
 * Cuts a hub reply into rows and fields first and decodes each field afterwards, so a separator
 * that arrives URL-escaped stays inside its field.
 */
#include "staff/staff_links.h"

#include "platform/http.h"

namespace staff {

core::Rows ReadHubRows(std::string_view reply) {
  core::Rows rows;
  for (const std::string& line : core::split(reply, core::kRowSeparator)) {
    std::vector<std::string> fields;
    for (std::string field : core::split(line, core::kColumnSeparator)) {
      // Searching on from at + 1 decodes one level only: "&amp;amp;" becomes "&amp;".
      for (size_t at = field.find("&amp;"); at != std::string::npos; at = field.find("&amp;", at + 1))
        field.replace(at, 5, "&");
      fields.push_back(platform::Unescape(field));
    }
    rows.Add(core::Row(std::move(fields)));
  }
  return rows;
}

bool OffersSupervisions(const std::string& setting) { return setting == "Mobile" || setting == "Both"; }

}  // namespace staff
