#pragma once
// One day of the live rota as the home sends it, and the rules that draw it:
// the colours of each cover state, the group headings between the rows and
// the words of the home's answer to an offer of cover. Plain functions, so
// that the day screens only draw what these decide.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/color.h"

namespace rota {

// One rostered shift of the day.
struct RotaDayRow {
  std::string RecordIndex;  // the absence id offered for cover (states 0, 1 and 2)
  std::string GroupName, StaffWorker, StaffID, Role, Shift;
  std::optional<int> CoverStatus;  // none when the field is no number
  std::string Unconfirmed;
  std::string AllocationGRName;  // "~nil~" or empty: no allocation group
  int GRR = 0, GRG = 0, GRB = 0;
  std::string rotaWeek;  // the administrators' reply only

  static RotaDayRow From(const core::Row& row);
  bool HasAllocationGroup() const { return !AllocationGRName.empty() && AllocationGRName != "~nil~"; }
};

std::vector<RotaDayRow> RotaDayRows(const core::Rows& rows);

// How a row looks and whether a touch on it offers cover.
struct CoverLook {
  platform::Color background, text;
  bool offersCover = false;
  bool showsRole = true;
};
// An unknown state is drawn as an ordinary shift and offers nothing.
CoverLook CoverLookOf(const RotaDayRow& row);

// What the list holds, top to bottom, after its sticky column heading: a
// group heading wherever the group changes, and the rows in reply order.
struct DayListEntry {
  bool groupHeading = false;
  std::string group;
  int row = -1;  // into the day's rows, for an entry that is not a heading
};
std::vector<DayListEntry> DayListEntries(const std::vector<RotaDayRow>& rows);

// Whether the day needs the hint that a red row may be covered.
bool AnyNeedsCover(const std::vector<RotaDayRow>& rows);

// The alert for the home's answer to an offer of cover; nothing for a
// number it gives no words to. `reread` says the day is fetched again.
struct CoverAnswer {
  std::string title, text;
  bool reread = false;
};
std::optional<CoverAnswer> CoverAnswerFor(std::string_view reply);

}  // namespace rota
