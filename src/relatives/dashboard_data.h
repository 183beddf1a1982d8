#pragma once
// What the home has switched on for a relative's family code, and the data
// of the dashboard's elements, as rules that draw nothing. The dashboard
// reads the configuration each time it is entered, then fetches, one after
// another in row order, every switched-on row that needs data, and is
// drawn once all have answered.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace relatives {

// One row of GetFFConfig.
struct ConfigRow {
  std::string area;    // "Dashboard Element", "View Care Plan" or "Edit Care Plan"
  std::string detail;  // compared exactly, leading blanks included
  std::string enabled, needsData;
  bool loaded = false;  // its data has arrived (or it was sent as loaded)
  static ConfigRow From(const core::Row& row);
};

class DashboardConfig {
 public:
  DashboardConfig() = default;
  explicit DashboardConfig(const core::Rows& rows);

  // The enabled value of the last row naming both; 0 when none does, and
  // when the value is not a number.
  int Check(const std::string& area, const std::string& detail) const;
  bool On(const std::string& detail) const { return Check("Dashboard Element", detail) == 1; }
  // The number (from 1) of the first switched-on row that needs data and
  // has none yet.
  std::optional<size_t> NextToFetch() const;
  const ConfigRow& Row(size_t number) const { return rows_.at(number - 1); }
  size_t size() const { return rows_.size(); }
  void MarkLoaded(size_t number) { rows_.at(number - 1).loaded = true; }

 private:
  std::vector<ConfigRow> rows_;
};

struct DashboardNote {
  std::string dateTime, detail, enteredBy, enteredWhen, noteId;
  bool redFlag = false;
  enum class Media { None, Picture, Video } media = Media::None;
};
struct DashboardMessage {
  std::string id, text, raisedBy, after;
};

// What the elements show, filled while the dashboard loads.
struct DashboardStore {
  std::string allowanceBalance, feesBalance;
  std::vector<DashboardNote> notes;
  // The calendar's rows as the home calendar list reads them: id, title,
  // detail, day label.
  core::Rows calendar;
  std::vector<DashboardMessage> messages;
};

// Takes the data reply for the row `asked`: the row that the reply names
// in its first column is marked loaded and its element's data kept. The
// row asked for is marked loaded too, also by a reply that is empty or
// names no row or another row, so that loading always comes to an end.
void TakeDashboardData(const core::Rows& reply, size_t asked, DashboardConfig& config, DashboardStore& store);

}  // namespace relatives
