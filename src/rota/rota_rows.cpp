/*
 * Turns the home's replies into the typed rows and small values that the rota screens work with.
 * Some functions take rows already read, others take the raw reply and split it with PortalRows
 * first. Fields are picked by position, so a change in the home's column order must be matched
 * here. Nothing is kept between calls.
 */
#include "rota/rota_rows.h"

#include <algorithm>

#include "core/link/portal.h"

namespace rota {
using core::Row;
using core::Rows;

std::vector<Named> NamedRows(const Rows& rows) {
  std::vector<Named> named;
  for (const Row& r : rows) named.push_back({r[1], r[2]});
  return named;
}

std::vector<std::string> ModelNames(std::string_view reply) {
  std::vector<std::string> names;
  for (const Row& r : core::portal::PortalRows(reply, core::portal::Entities::Amp)) names.push_back(r[1]);
  return names;
}

// Filled by position, so the order must match the struct's members; r[1] and r[5] are left out.
StaffRotaDayRow StaffRotaDayRow::From(const Row& r) { return {r[2], r[3], r[4], r[6], r[7]}; }

std::vector<StaffRotaDayRow> StaffRotaDays(const Rows& rows) {
  std::vector<StaffRotaDayRow> days;
  for (const Row& r : rows) days.push_back(StaffRotaDayRow::From(r));
  return days;
}

int WeeksToShow(const std::string& setting, int most) {
  // Text that is no number, or one below 1, gives one week; with most = 12, "5" gives 5 and "30"
  // gives 12.
  auto weeks = core::ReadNumber<int>(setting);
  if (!weeks || *weeks < 1) return 1;
  return std::min(*weeks, most);
}

// An empty cover id becomes "0", and the two flags are true for exactly "1".
AbsenceDetail AbsenceDetail::From(const Row& r) {
  return {.StaffName = r[1],
          .Role = r[2],
          .AbsenceDate = r[3],
          .RotaNumber = r[4],
          .Shift = r[5],
          .NumberHours = r[6],
          .AbsenceReason = r[7],
          .AssocAbsents = r[8],
          .CoveredBy = r[9],
          .CoverStaffID = r[10].empty() ? "0" : r[10],
          .RotaGroup = r[11],
          .CoverNotRequired = r[12] == "1",
          .Unconfirmed = r[13] == "1"};
}

std::vector<ListedRecord> ListedRecords(std::string_view reply) {
  std::vector<ListedRecord> records;
  for (const Row& r : core::portal::PortalRows(reply)) {
    ListedRecord record{.pkIndex = r[1], .columns = {}};
    for (size_t n = 2; n <= 6; ++n) record.columns.push_back(r[n]);
    records.push_back(record);
  }
  return records;
}

std::vector<ModelRow> ModelRows(std::string_view reply) {
  std::vector<ModelRow> rows;
  const core::Rows read = core::portal::PortalRows(reply, core::portal::Entities::Amp);
  rows.reserve(read.size());
  for (const Row& r : read) {
    ModelRow row{.staffIndex = r.Int(1), .staffName = r[2], .pkIndex = r[18]};
    // The columns start at field 3: data[0] is r[3].
    for (int c = 0; c < kModelColumns; ++c) row.data[c] = r[static_cast<size_t>(c) + 3];
    rows.push_back(std::move(row));
  }
  return rows;
}

// Weeks 1 to 4 without the one shown: "2" gives 1, 3, 4.
std::vector<int> TargetWeeks(const std::string& shown) {
  std::vector<int> weeks;
  for (int w = 1; w <= 4; ++w)
    if (std::to_string(w) != shown) weeks.push_back(w);
  return weeks;
}

// Just the part before the first semicolon counts, and it must match whole: "AB;7" fits "AB" but
// not "A".
bool IsHomesCode(std::string_view scanned, const std::string& prefix) {
  std::vector<std::string> fields = core::split(scanned, ";");
  return !fields.empty() && fields[0] == prefix;
}

}  // namespace rota
