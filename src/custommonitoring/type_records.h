#pragma once
// The monitoring types as the administrators' list reads them: the rows of
// each state's list, one type's record with its default schedule, what the
// record panel offers, and the judgement of the activate, deactivate and
// delete posts.
#include <optional>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/toolkit/replies.h"
#include "platform/value.h"

namespace custommonitoring {

// The state a list shows; the parameter the home reads is its number.
enum class TypeFilter { Active, Deactivated, Draft };
std::string FilterParam(TypeFilter filter);

// A list row. `third` is a number above 0 for a type the home designed
// (active and deactivated lists) or a text shown as sent (drafts); `fourth`
// the count of residents monitored (active) or a date; `fifth` a name.
struct AdminRow {
  std::string id, name, third, fourth, fifth;
};
std::vector<AdminRow> ReadAdminRows(const core::Rows& rows);
// The captions of the list's columns and a row's cells, by filter.
std::vector<std::string> ListHeadings(TypeFilter filter, const std::string& residentPlural);
std::vector<std::string> ListCells(const AdminRow& row, TypeFilter filter);

struct TypeRecord {
  std::string id, name, freqDays, subFreqHours, postponeDays, targetShift, narrative, hoursThreshold;
  bool active = false;
  std::string deactivatedWhen, deactivatedBy, createdBy, createdWhen, customTimes;
  // A schedule in hours: its grace is the missed threshold, else postponing.
  bool HoursBased() const;
};
// The first row; none without a type id.
std::optional<TypeRecord> ReadTypeRecord(const core::Rows& rows);
// "No Tolerance", "Miss Once", "Miss 3 Times"; or "Cannot Postpone",
// "By 1 day", "By 2 days".
std::string GraceText(const TypeRecord& record);

enum class TypePanel { Active, Deactivated, Draft };
TypePanel PanelState(const TypeRecord& record, TypeFilter filter);

// What the default schedule overlay opens with.
platform::Params ScheduleParams(const TypeRecord& record, TypeFilter filter);

// The alert of an activate, deactivate or delete post that the home did not
// take ("COMPLETED" takes it).
void TypePostRefused(const std::string& reply);

}  // namespace custommonitoring
