#pragma once
// What the system settings read and offer, without drawing: the site's
// values by row, the lists of the drop-downs and their presets, and the
// display mode kept in the device's configuration file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/replies.h"

namespace admin {

// The site's settings as the home sends them: rows of a name and a value,
// read by their position (from 1), the names passed over. A missing row
// reads as an empty value.
class SiteSettings {
 public:
  SiteSettings() = default;
  explicit SiteSettings(core::Rows rows) : rows_(std::move(rows)) {}
  const std::string& Value(size_t row) const { return rows_[row][2]; }
  size_t size() const { return rows_.size(); }

 private:
  core::Rows rows_;
};
// Every "&#x0D;" dropped, "&amp;" made "&", unescaped, then cut at "Æ" and
// "ç".
SiteSettings ReadSiteSettings(std::string_view reply);
// The group rows of GetCareServicesGroups, read as the data-set reader does.
core::Rows ReadGroupRows(std::string_view reply);

// The screens the device may start on (value, caption).
const core::ChoiceList& StartScreenList();
// How staff sign in to work and log in to the device.
const core::ChoiceList& SignInList();
// How many weeks ahead staff see the rota: 1 to 12, then 999 "Forever".
const core::ChoiceList& WeeksAheadList();
const core::ChoiceList& RotaDays();

// The row of the list whose value is `value`, if any.
std::optional<core::ChoiceRow> ChoiceFor(const core::ChoiceList& list, const std::string& value);
// The home keeps the rota's reach in days and takes it back in weeks: the
// first row whose weeks equal the days over 7, else "Forever".
core::ChoiceRow WeeksAheadPreset(const std::string& days);

// 1 (in proportion) or 2 (stretched), from the "ZoomMode:" of the first
// piece of the file's last line; 1 without a file.
int ReadZoomMode(std::string_view configText);

}  // namespace admin
