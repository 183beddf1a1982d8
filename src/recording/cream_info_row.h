#pragma once
// What the home tells of one cream of a resident (GetCreamInfo): its
// details, up to four marks of where it goes on the body map, who last
// applied it, and the resident's sex and name. The cream information panel
// reads the details and the marks; the medication screens read the rest.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace recording {

struct CreamInfoRow {
  std::string MedicationType, Medicine, Reason, StartDate, HowToApply, Frequency;
  // The marks' positions in the body map's own units: front, back, left
  // side and right side. A mark whose horizontal value is -1 or no number
  // is not there.
  std::array<std::string, 4> BodyX, BodyY;
  std::string LastApplied;
  std::string ClientSex;  // "F" for female
  bool HasImage = false;  // a drawing of where to apply it is kept on the server
  std::string ClientName;
};

// The first row of the reply, in its 18 fields; none for no row.
std::optional<CreamInfoRow> ReadCreamInfo(const core::Rows& rows);

struct CanvasPoint {
  double x = 0, y = 0;
  bool operator==(const CanvasPoint&) const = default;
};
// Where the marks that are there stand on the canvas, over the body map
// drawn at its own size centred at (512, 534): each view's marks count from
// that view's left edge and the map's top.
std::vector<CanvasPoint> CreamMarks(const CreamInfoRow& row);

}  // namespace recording
