/*
 * Works through the dashboard's data one configuration row at a time. NextToFetch names a row by
 * its number, the caller sends for it, and TakeDashboardData files the reply in the store by the
 * caption of the row the reply names. The loaded marks it sets are what moves NextToFetch on, so a
 * reply has to pass through it before the next row is asked for.
 */
#include "relatives/dashboard_data.h"

#include <utility>

namespace relatives {

DashboardConfig::DashboardConfig(core::PortalConfig config) : config_(std::move(config)) {
  // Reads config_, because the parameter has been moved from. A row's mark has the same index as
  // its entry.
  for (const core::PortalConfigRow& r : config_.Entries()) loaded_.push_back(r.loaded);
}

std::optional<size_t> DashboardConfig::NextToFetch() const {
  for (size_t i = 0; i < loaded_.size(); ++i) {
    const core::PortalConfigRow& r = config_.Entries()[i];
    if (r.on && r.needsData && !loaded_[i]) return i + 1;
  }
  return std::nullopt;
}

namespace {

DashboardNote NoteOf(const core::Row& row) {
  DashboardNote n{.dateTime = row[2],
                  .detail = row[3],
                  .enteredBy = row[4],
                  .enteredWhen = row[5],
                  .noteId = row[8],
                  .redFlag = row.Number(6) == 1};
  // Other text in column 7 leaves the note without media.
  if (row[7] == "Has Image!") n.media = DashboardNote::Media::Picture;
  if (row[7] == "Has Video!") n.media = DashboardNote::Media::Video;
  return n;
}

}  // namespace

void TakeDashboardData(const core::Rows& reply, size_t asked, DashboardConfig& config, DashboardStore& store) {
  std::optional<double> named = reply.empty() ? std::nullopt : reply[1].MaybeNumber(1);
  // 0 stands for no usable row. The range is tested before the casts, so with 8 rows a reply
  // naming 0, 2.5 or 9 gives 0 and never reaches at().
  size_t number = named && *named >= 1 && *named <= static_cast<double>(config.size()) &&
                          *named == static_cast<double>(static_cast<size_t>(*named))
                      ? static_cast<size_t>(*named)
                      : 0;
  // The row asked for is answered whatever row the reply names, so that a
  // reply naming another row cannot have it asked for again and again.
  config.MarkLoaded(asked);
  if (number == 0) return;
  config.MarkLoaded(number);
  const core::PortalConfigRow& row = config.Row(number);
  // A list's reply whose first row stops after the row number is an empty list.
  bool emptyList = reply[1].size() < 3;
  if (row.caption == "Personal Allowance Balance") {
    store.allowanceBalance = reply[1][2];
  } else if (row.caption == "Fees Account Balance") {
    store.feesBalance = reply[1][2];
  } else if (row.caption == "14 Days of Notes" || row.caption == "Display 14 Days Activity Notes") {
    store.notes.clear();
    if (!emptyList)
      for (const core::Row& r : reply) store.notes.push_back(NoteOf(r));
  } else if (row.caption == "Display Calendar Events") {
    store.calendar.clear();
    // Leaving out the row number turns columns 2 to 5 into 1 to 4.
    if (!emptyList)
      for (const core::Row& r : reply) store.calendar.Add(core::Row({r[2], r[3], r[4], r[5]}));
  } else if (row.caption == "Display Messages") {
    store.messages.clear();
    if (!emptyList)
      for (const core::Row& r : reply) store.messages.push_back({r[2], r[3], r[4], r[5]});
  }
}

}  // namespace relatives
