/*
 * Turns comma-separated section ids into a list and back: "3, ,8," reads as 3 and 8, which are
 * written as "3,8,".
 */
#include "carereview/flag_note_rules.h"

#include "core/toolkit/replies.h"

namespace carereview {

std::vector<std::string> RefListIds(std::string_view text) {
  std::vector<std::string> ids;
  for (const std::string& piece : core::split(text, ","))
    if (std::string id = core::trim(piece); !id.empty()) ids.push_back(id);
  return ids;
}

std::string RefListText(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += id + ",";
  return text;
}

}  // namespace carereview
