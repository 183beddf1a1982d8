#pragma once
// The schedule rows that the home sends, read once at the edge: a type's
// defaults, an instance's schedule or a site default (the same eight fields),
// and the time windows of any of them.
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/schedule_editor.h"

namespace schedules {

struct ScheduleRow {
  std::string description, days, hours, shift, startDate, startReason, healthIssue, typeId;
};

// The first row of a reply ("&#x0D;" removed, decoded, "Æ" and "ç"); none
// when the reply holds no row.
std::optional<ScheduleRow> FirstScheduleRow(const std::string& reply);
// Each row a window, its start and end; further fields are not read.
std::vector<core::TimeWindow> ReadWindowRows(const std::string& reply);
// Rows of two fields, the value and the text ("&amp;" decoded, unescaped).
core::ChoiceList ReadChoiceRows(const std::string& reply, const std::string& rowSeparator = "Æ",
                                const std::string& columnSeparator = "ç");

}  // namespace schedules
