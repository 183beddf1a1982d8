#include "relatives/dashboard_data.h"

namespace relatives {

ConfigRow ConfigRow::From(const core::Row& row) {
  std::optional<double> loaded = row.MaybeNumber(5);
  return {.area = row[1], .detail = row[2], .enabled = row[3], .needsData = row[4], .loaded = loaded && *loaded != 0};
}

DashboardConfig::DashboardConfig(const core::Rows& rows) {
  for (const core::Row& row : rows) rows_.push_back(ConfigRow::From(row));
}

int DashboardConfig::Check(const std::string& area, const std::string& detail) const {
  int value = 0;
  for (const ConfigRow& r : rows_) {
    if (r.area != area || r.detail != detail) continue;
    std::optional<double> enabled = core::ReadNumber<double>(r.enabled);
    value = enabled && *enabled == 1 ? 1 : 0;
  }
  return value;
}

std::optional<size_t> DashboardConfig::NextToFetch() const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    const ConfigRow& r = rows_[i];
    if (core::ReadNumber<double>(r.enabled) == 1.0 && core::ReadNumber<double>(r.needsData) == 1.0 && !r.loaded)
      return i + 1;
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
  if (row[7] == "Has Image!") n.media = DashboardNote::Media::Picture;
  if (row[7] == "Has Video!") n.media = DashboardNote::Media::Video;
  return n;
}

}  // namespace

void TakeDashboardData(const core::Rows& reply, size_t asked, DashboardConfig& config, DashboardStore& store) {
  std::optional<double> named = reply.empty() ? std::nullopt : reply[1].MaybeNumber(1);
  size_t number = named && *named >= 1 && *named <= static_cast<double>(config.size()) &&
                          *named == static_cast<double>(static_cast<size_t>(*named))
                      ? static_cast<size_t>(*named)
                      : 0;
  // The row asked for is answered whatever row the reply names, so that a
  // reply naming another row cannot have it asked for again and again.
  config.MarkLoaded(asked);
  if (number == 0) return;
  config.MarkLoaded(number);
  const ConfigRow& row = config.Row(number);
  // A list's reply whose first row stops after the row number is an empty list.
  bool emptyList = reply[1].size() < 3;
  if (row.detail == "Personal Allowance Balance") {
    store.allowanceBalance = reply[1][2];
  } else if (row.detail == "Fees Account Balance") {
    store.feesBalance = reply[1][2];
  } else if (row.detail == "14 Days of Notes" || row.detail == "Display 14 Days Activity Notes") {
    store.notes.clear();
    if (!emptyList)
      for (const core::Row& r : reply) store.notes.push_back(NoteOf(r));
  } else if (row.detail == "Display Calendar Events") {
    store.calendar.clear();
    if (!emptyList)
      for (const core::Row& r : reply) store.calendar.Add(core::Row({r[2], r[3], r[4], r[5]}));
  } else if (row.detail == "Display Messages") {
    store.messages.clear();
    if (!emptyList)
      for (const core::Row& r : reply) store.messages.push_back({r[2], r[3], r[4], r[5]});
  }
}

}  // namespace relatives
