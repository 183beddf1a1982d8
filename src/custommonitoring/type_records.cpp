/*
 * Turns the server's rows of monitoring types into records and display texts, and picks the alert
 * for a refused post. ReadAdminRows feeds ListCells, whose cells must line up with ListHeadings
 * for the same filter; ReadTypeRecord feeds GraceText, PanelState and ScheduleParams. The
 * functions keep no state, and schedule numbers stay as the server's text until a rule has to
 * compare them.
 */
#include "custommonitoring/type_records.h"

#include "core/toolkit/alerts.h"

namespace custommonitoring {

using core::Row;

std::string FilterParam(TypeFilter filter) {
  switch (filter) {
    case TypeFilter::Deactivated:
      return "0";
    case TypeFilter::Draft:
      return "2";
    case TypeFilter::Active:
      break;
  }
  return "1";
}

std::vector<AdminRow> ReadAdminRows(const core::Rows& rows) {
  std::vector<AdminRow> out;
  for (const Row& r : rows) {
    if (r[1].empty()) continue;
    out.push_back({r[1], r[2], r[3], r[4], r[5]});
  }
  return out;
}

std::vector<std::string> ListHeadings(TypeFilter filter, const std::string& residentPlural) {
  switch (filter) {
    case TypeFilter::Deactivated:
      return {"Monitoring Description", "Type", "Deactive By", "Deactived Date"};
    case TypeFilter::Draft:
      return {"Monitoring Description", "Type", "Created By", "Created Date"};
    case TypeFilter::Active:
      break;
  }
  return {"Monitoring Description", "Type", "Assigned " + residentPlural};
}

std::vector<std::string> ListCells(const AdminRow& row, TypeFilter filter) {
  // A draft's type shows as sent. In the other lists it is judged as a number: "3" gives "User
  // Defined", while "0" or an unreadable text gives "Core Monitoring".
  std::string type = row.third;
  if (filter != TypeFilter::Draft)
    type = core::ReadNumber<double>(row.third).value_or(0) > 0 ? "User Defined" : "Core Monitoring";
  if (filter == TypeFilter::Active) return {row.name, type, row.fourth};
  // The fifth field goes before the fourth because the headings put the "By" column ahead of the
  // date.
  return {row.name, type, row.fifth, row.fourth};
}

bool TypeRecord::HoursBased() const { return core::ReadNumber<double>(subFreqHours).value_or(0) > 0; }

std::optional<TypeRecord> ReadTypeRecord(const core::Rows& rows) {
  const Row& r = rows[1];
  if (r[1].empty()) return std::nullopt;
  TypeRecord t;
  t.id = r[1], t.name = r[2], t.freqDays = r[3], t.subFreqHours = r[4], t.postponeDays = r[6];
  t.targetShift = r[7], t.narrative = r[8], t.hoursThreshold = r[9];
  t.active = r.Number(10) == 1;
  t.deactivatedWhen = r[11], t.deactivatedBy = r[12], t.createdBy = r[15], t.createdWhen = r[16];
  t.customTimes = r[17];
  return t;
}

// The schedule decides which field counts: subFreqHours "4" with hoursThreshold "3" gives "Miss 3
// Times", while subFreqHours "0" with postponeDays "2" gives "By 2 days". An unreadable number
// counts as 0, which means no grace.
std::string GraceText(const TypeRecord& record) {
  if (record.HoursBased()) {
    long long n = core::ReadNumber<long long>(record.hoursThreshold).value_or(0);
    if (n <= 0) return "No Tolerance";
    if (n == 1) return "Miss Once";
    if (n == 2) return "Miss Twice";
    return "Miss " + std::to_string(n) + " Times";
  }
  long long n = core::ReadNumber<long long>(record.postponeDays).value_or(0);
  if (n <= 0) return "Cannot Postpone";
  if (n == 1) return "By 1 day";
  return "By " + std::to_string(n) + " days";
}

// The record's own flag outranks the filter, which only tells a draft from a deactivated type once
// the record is not active.
TypePanel PanelState(const TypeRecord& record, TypeFilter filter) {
  if (record.active) return TypePanel::Active;
  return filter == TypeFilter::Draft ? TypePanel::Draft : TypePanel::Deactivated;
}

platform::Params ScheduleParams(const TypeRecord& record, TypeFilter filter) {
  return platform::MakeParams({{"MonID", record.id},
                               {"MonType", FilterParam(filter)},
                               {"DefaultFreqDays", record.freqDays},
                               {"DefaultSubFreqHours", record.subFreqHours},
                               {"CustomTimes", record.customTimes},
                               {"PostponeDays", record.postponeDays},
                               {"HoursThreshold", record.hoursThreshold},
                               {"TargetShift", record.targetShift}});
}

// The name clash is tested first, so it wins when a reply also holds "ERROR". A web page that
// holds that word gets the general alert, which keeps its markup off the screen.
void TypePostRefused(const std::string& text) {
  if (text.find("NAME CLASH") != std::string::npos) {
    core::ShowSimpleAlert("Activation Failed",
                          "We cannot activate this monitoring type as you already have an active monitoring type of "
                          "the same name.  ");
  } else if (text.find("ERROR") != std::string::npos && !core::IsWebPage(text)) {
    core::ShowSimpleAlert("Error", "There was an error completing this process: " + text);
  } else {
    core::ShowSimpleAlert("Unkown Error", "There was an unkown error saving your record.  Please contact support.");
  }
}

}  // namespace custommonitoring
