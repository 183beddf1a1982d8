#pragma once
// The rows that the rota's screens read from the home's replies, each turned
// into a struct once: the lists of (id, name) pairs that fill their choices,
// the models' names, a member's own days, an absence's detail, the historic
// absences and holidays, and the staff rows of a model week.
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"

namespace rota {

// An id and the name shown for it: a member of staff, a group, a reason.
struct Named {
  std::string id, name;
};
// Fields 1 and 2 of every row.
std::vector<Named> NamedRows(const core::Rows& rows);

// The models' names, the first field of each row of the portal's list.
std::vector<std::string> ModelNames(std::string_view reply);

// One day of a member's own rota.
struct StaffRotaDayRow {
  std::string DayDate, Shift, ShiftNote, StaffName, Role;
  static StaffRotaDayRow From(const core::Row& r);
};
std::vector<StaffRotaDayRow> StaffRotaDays(const core::Rows& rows);
// The weeks the rota span setting asks for, from 1 to `most`; one when it
// reads as no number.
int WeeksToShow(const std::string& setting, int most);

// The absent shift as the home describes it; a missing cover reads as "0".
struct AbsenceDetail {
  std::string StaffName, Role, AbsenceDate, RotaNumber, Shift, NumberHours, AbsenceReason, AssocAbsents, CoveredBy,
      CoverStaffID, RotaGroup;
  bool CoverNotRequired = false, Unconfirmed = false;
  static AbsenceDetail From(const core::Row& r);
  // The shift belongs to a paid holiday.
  bool Holiday() const { return AssocAbsents.starts_with("Holiday"); }
};

// A historic absence or holiday: its id, then the five columns as sent.
struct ListedRecord {
  std::string pkIndex;
  std::vector<std::string> columns;
  bool ticked = false;
};
std::vector<ListedRecord> ListedRecords(std::string_view reply);

// One staff row of a model week: seven days, then eight figures. A row of a
// negative staff index is read only.
inline constexpr int kModelColumns = 15;
struct ModelRow {
  long long staffIndex = 0;
  std::string staffName;
  std::string data[kModelColumns];
  std::string pkIndex;
  bool ReadOnly() const { return staffIndex < 0; }
};
std::vector<ModelRow> ModelRows(std::string_view reply);

// The weeks of the four that a week may be copied to: all but the one shown.
std::vector<int> TargetWeeks(const std::string& shown);

// Whether a scanned code is one of the home's: its first ";" field is the
// home's prefix.
bool IsHomesCode(std::string_view scanned, const std::string& prefix);

}  // namespace rota
