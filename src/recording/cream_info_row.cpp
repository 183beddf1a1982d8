/*
 * Turns the reply for one cream into named fields, and its body map positions into canvas points.
 * ReadCreamInfo keeps the positions as text and CreamMarks parses them, so an absent or unreadable
 * one costs only its own mark.
 */
#include "recording/cream_info_row.h"

#include "platform/value.h"

namespace recording {
namespace {

// The body map's units to canvas units, and where each view starts.
constexpr double kUnitsPerX = 21.1688, kUnitsPerY = 21.923, kTop = 459;
constexpr std::array<double, 4> kViewLeft = {332, 445, 550, 640};

}  // namespace

std::optional<CreamInfoRow> ReadCreamInfo(const core::Rows& rows) {
  if (rows.empty()) return std::nullopt;
  const core::Row& r = rows[1];
  CreamInfoRow info{.MedicationType = r[1],
                    .Medicine = r[2],
                    .Reason = r[3],
                    .StartDate = r[4],
                    .HowToApply = r[5],
                    .Frequency = r[6],
                    .LastApplied = r[15],
                    .ClientSex = r[16],
                    .HasImage = r[17] == "1",
                    .ClientName = r[18]};
  // The pairs fill fields 7 to 14: view 0 takes 7 and 8, view 3 takes 13 and 14.
  for (size_t i = 0; i < 4; ++i) {
    info.BodyX[i] = r[7 + 2 * i];
    info.BodyY[i] = r[8 + 2 * i];
  }
  return info;
}

std::vector<CanvasPoint> CreamMarks(const CreamInfoRow& row) {
  std::vector<CanvasPoint> marks;
  for (size_t i = 0; i < 4; ++i) {
    auto x = platform::ParseNumber(row.BodyX[i]), y = platform::ParseNumber(row.BodyY[i]);
    if (!x || *x <= -1 || !y) continue;
    // For view 1, 211.688 across and 219.23 down give 10 + 445 = 455 and 10 + 459 = 469.
    marks.push_back({*x / kUnitsPerX + kViewLeft[i], *y / kUnitsPerY + kTop});
  }
  return marks;
}

}  // namespace recording
