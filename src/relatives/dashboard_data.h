#pragma once
// What the home has switched on for a relative's family code, and the data
// of the dashboard's elements, as rules that draw nothing. The dashboard
// reads the configuration each time it is entered, then fetches, one after
// another in row order, every switched-on row that needs data, and is
// drawn once all have answered.
#include <optional>
#include <string>
#include <vector>

#include "core/relatives.h"
#include "core/toolkit/replies.h"

namespace relatives {

// The family code's configuration (core::PortalConfig, the one reading of
// it) and which of its rows have had their data.
class DashboardConfig {
 public:
  DashboardConfig() = default;
  explicit DashboardConfig(core::PortalConfig config);

  bool On(const std::string& detail) const { return config_.On("Dashboard Element", detail); }
  // The number (from 1) of the first switched-on row that needs data and
  // has none yet.
  std::optional<size_t> NextToFetch() const;
  const core::PortalConfigRow& Row(size_t number) const { return config_.Entries().at(number - 1); }
  size_t size() const { return loaded_.size(); }
  void MarkLoaded(size_t number) { loaded_.at(number - 1) = true; }
  const core::PortalConfig& Config() const { return config_; }

 private:
  core::PortalConfig config_;
  std::vector<bool> loaded_;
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
