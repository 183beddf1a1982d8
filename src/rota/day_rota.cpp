/*
 * Turns the home's reply for one day into typed rows, then decides their colours, their grouping
 * and the alert that follows an offer of cover. RotaDayRows comes first: the looks, the headings
 * and the hint are worked out from its rows. The list entries point back into that vector by
 * index, so both must be replaced together. CoverAnswerFor stands apart and works on the reply to
 * the offer. Nothing here keeps state between calls.
 */
#include "rota/day_rota.h"

#include <algorithm>

#include "core/toolkit/theme.h"

namespace rota {
namespace {

using platform::Color;

constexpr Color kWhite = platform::colors::kWhite;
constexpr Color kDarkGrey = core::theme::kCaptionInk;
constexpr Color kYellow = core::theme::kCoverWanted;
constexpr Color kRed = core::theme::kCoverAbsent;
constexpr Color kMagenta = core::theme::kCoverUnconfirmed;
constexpr Color kGreen = core::theme::kCoverDone;

// Clamped while still a long long, so that a huge number cannot wrap in the cast: 300 gives 255
// and -5 gives 0.
int Channel(const core::Row& row, size_t n) { return static_cast<int>(std::clamp<long long>(row.Int(n, 0), 0, 255)); }

}  // namespace

RotaDayRow RotaDayRow::From(const core::Row& r) {
  RotaDayRow row{.RecordIndex = r[1],
                 .GroupName = r[2],
                 .StaffWorker = r[3],
                 .StaffID = r[4],
                 .Role = r[5],
                 .Shift = r[6],
                 .CoverStatus = std::nullopt,
                 .Unconfirmed = r[8],
                 .AllocationGRName = r[9],
                 .GRR = Channel(r, 10),
                 .GRG = Channel(r, 11),
                 .GRB = Channel(r, 12),
                 .rotaWeek = r[13]};
  // Text that is no number leaves the status empty, which keeps it apart from 0, a state that
  // offers cover.
  if (auto status = core::ReadNumber<int>(r[7])) row.CoverStatus = *status;
  return row;
}

std::vector<RotaDayRow> RotaDayRows(const core::Rows& rows) {
  std::vector<RotaDayRow> out;
  for (const core::Row& r : rows) out.push_back(RotaDayRow::From(r));
  return out;
}

CoverLook CoverLookOf(const RotaDayRow& row) {
  // A missing status becomes -1 and so shares the default with the unknown numbers.
  switch (row.CoverStatus.value_or(-1)) {
    case 0:
      if (row.Unconfirmed == "1") return {.background = kMagenta, .text = kWhite, .offersCover = true};
      return {.background = kYellow, .text = kRed, .offersCover = true};
    case 1:
      // The red row leaves its role out; this is also the one state that AnyNeedsCover looks for.
      return {.background = kRed, .text = kWhite, .offersCover = true, .showsRole = false};
    case 2:
      return {.background = kGreen, .text = kWhite, .offersCover = true};
    default:
      return {.background = kWhite, .text = kDarkGrey};
  }
}

std::vector<DayListEntry> DayListEntries(const std::vector<RotaDayRow>& rows) {
  std::vector<DayListEntry> out;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Only neighbours are compared. Groups A, A, B give heading A, row 0, row 1, heading B, row 2;
    // a group that comes back later gets a second heading. The test for i == 0 keeps i - 1 in
    // range.
    if (i == 0 || rows[i].GroupName != rows[i - 1].GroupName)
      out.push_back({.groupHeading = true, .group = rows[i].GroupName});
    out.push_back({.group = rows[i].GroupName, .row = static_cast<int>(i)});
  }
  return out;
}

bool AnyNeedsCover(const std::vector<RotaDayRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const RotaDayRow& r) { return r.CoverStatus == 1; });
}

std::optional<CoverAnswer> CoverAnswerFor(std::string_view reply) {
  auto code = core::ReadNumber<long long>(reply);
  // A reply that is no number still earns an alert, unlike an unknown number, which gives nullopt
  // below.
  if (!code) return CoverAnswer{"Error", "Your records have not been saved. Please contact support."};
  auto failed = [](std::string text) { return CoverAnswer{"Cover Failed", std::move(text)}; };
  switch (*code) {
    case 0:
      // Only this answer sets reread, which the screen takes as the sign that the cover was
      // booked.
      return CoverAnswer{"Cover Booked", "This cover has been updated with your details.", true};
    case -80:
      return failed("Shift is already covered.  You cannot cover this shift.");
    case -90:
      return failed("Only the person who has been identified as possibly doing this shift can confirm this cover.");
    case -100:
      return failed("You do not have the correct job role to cover this absence.");
    case -110:
      return failed("You cannot automatically book cover as you are already absent for this day.");
    case -120:
      return failed("You cannot automatically book cover for this day as you are already working.");
    case -130:
      return failed("You cannot automatically book this cover as you need to be able to administer medication.");
    case -140:
      return failed("Your system does not allow you to automatically cover shifts.  Contact your manager.");
    case -409:
      return CoverAnswer{"Data Changed",
                         "Someone else is accessing this rota.  Please refresh your screen to get the updated view."};
    default:
      return std::nullopt;
  }
}

}  // namespace rota
