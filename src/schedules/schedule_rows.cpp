/*
 * Turns the home's replies into schedule, window and choice rows, all through one shared decoding
 * step; a caller whose reply uses other separators passes its own.
 */
#include "schedules/schedule_rows.h"

#include "core/toolkit/replies.h"

namespace schedules {
namespace {

core::Rows Decoded(const std::string& reply, const std::string& rowSeparator = core::kRowSeparator,
                   const std::string& columnSeparator = core::kColumnSeparator) {
  std::string text = reply;
  // The search starts from the front again each time, so a mark formed when the text around an
  // erased one closes up goes too.
  for (size_t at; (at = text.find("&#x0D;")) != std::string::npos;) text.erase(at, 6);
  return core::GetListDatasetFromResponse(core::DecodeReply(text), true, rowSeparator, columnSeparator);
}

}  // namespace

std::optional<ScheduleRow> FirstScheduleRow(const std::string& reply) {
  core::Rows rows = Decoded(reply);
  if (rows.empty()) return std::nullopt;
  // Rows and fields are counted from 1 here.
  const core::Row& r = rows[1];
  return ScheduleRow{r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]};
}

std::vector<core::TimeWindow> ReadWindowRows(const std::string& reply) {
  std::vector<core::TimeWindow> windows;
  for (const core::Row& r : Decoded(reply)) windows.push_back({r[1], r[2]});
  return windows;
}

core::ChoiceList ReadChoiceRows(const std::string& reply, const std::string& rowSeparator,
                                const std::string& columnSeparator) {
  core::ChoiceList list;
  // A row with an empty value is left out.
  for (const core::Row& r : Decoded(reply, rowSeparator, columnSeparator))
    if (!r[1].empty()) list.push_back({platform::Value(r[1]), platform::Value(r[2])});
  return list;
}

}  // namespace schedules
