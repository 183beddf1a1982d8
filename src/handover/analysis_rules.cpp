/*
 * Holds the decisions behind the analysis views without any drawing: it turns a reply of groups
 * into a list with at most one marked entry, maps a chosen position to an id and a label, and
 * keeps the table that tells the views apart. ShapeOf finds a view's entry in that table, and the
 * entry then decides the command's parameters, the columns in force and how a reply row becomes
 * cell texts. Position 0 of the group list stands for all residents, and the functions that take a
 * position rely on it.
 */
#include "handover/analysis_rules.h"

#include "platform/value.h"

namespace handover {

const char* HandoverOptionText(int value) {
  for (const auto& o : kHandoverOptions)
    if (o.value == value) return o.text;
  return "";
}

std::vector<Centre> Centres(const core::Rows& groups, const std::string& residentPlural, const std::string& csgid) {
  std::vector<Centre> centres = {{"-1", "All Active " + residentPlural}};
  for (const auto& row : groups) centres.push_back({row[1], row[2]});
  // The parsed number is tested before it is compared, so a group id that is no number marks
  // nothing, even beside an entry whose id does not parse either.
  auto wanted = platform::ParseNumber(csgid);
  for (auto& c : centres)
    if (wanted && platform::ParseNumber(c.id) == wanted) {
      c.selected = true;
      // Stopping at the first match keeps a repeated id from marking two entries.
      break;
    }
  return centres;
}

std::optional<size_t> MarkedCentre(const std::vector<Centre>& centres) {
  for (size_t i = 0; i < centres.size(); ++i)
    if (centres[i].selected) return i;
  return std::nullopt;
}

// Falls back to everyone: with three entries, position 1 gives that entry's id, while 0 and 3 both
// give "-1".
std::string CentreId(const std::vector<Centre>& centres, size_t chosen) {
  return chosen == 0 || chosen >= centres.size() ? "-1" : centres[chosen].id;
}

std::string ChosenCentreLabel(const std::vector<Centre>& centres, size_t chosen) {
  // Tested first, because an empty list has no centres[0] to name.
  if (chosen >= centres.size()) return "";
  return chosen == 0 ? centres[0].name : "CSG: " + centres[chosen].name;
}

const std::vector<AnalysisShape>& AnalysisShapes() {
  // Built on the first call and kept for the rest of the run, so references into it stay valid.
  // The `upper` and `lower` numbers are reply fields counted from 1, and 0 means no field.
  static const std::vector<AnalysisShape> shapes = {
      {.kind = AnalysisKind::Fluid,
       .scene = "handoverFluid",
       .ownOption = 4,
       .title = "Fluid Intake Analysis: ",
       .command = "GetHandoverFluid2",
       .periods = true,
       .rowHeight = 40,
       .residents = {{.heading = " Details", .nounFirst = true, .x = 16, .upper = 2},
                     {.heading = "Fluid Amount (ml)", .x = 380, .upper = 3},
                     {.heading = "Last Record", .x = 600, .upper = 5, .lower = 4, .whoAndWhen = true}},
       .staff = {{.heading = "Staff Details", .x = 16, .upper = 2},
                 {.heading = "Fluid Amount (ml)", .x = 330, .upper = 3},
                 {.heading = "Last Record", .x = 530, .upper = 4},
                 {.heading = "No. Clients", .x = 760, .upper = 5}}},
      {.kind = AnalysisKind::Movement,
       .scene = "handoverMovement",
       .ownOption = 5,
       .title = "Movements Analysis: ",
       .command = "GetHandoverMovements2",
       .rowHeight = 60,
       .residents = {{.heading = " Details", .nounFirst = true, .x = 16, .upper = 2},
                     {.heading = "Last Movement", .x = 260, .upper = 3, .lower = 4},
                     {.heading = "Assisted by", .x = 470, .upper = 5},
                     {.heading = "Movement", .x = 660, .upper = 6, .lower = 7}}},
      {.kind = AnalysisKind::Weight,
       .scene = "handoverWeight",
       .ownOption = 6,
       .title = "Weight Analysis:",
       .command = "HandoverWeightAnalysis2",
       .rowHeight = 60,
       .residents = {{.heading = " Details", .nounFirst = true, .x = 16, .upper = 2},
                     {.heading = "When Recorded", .x = 250, .upper = 3},
                     {.heading = "Weight(KG)", .x = 440, .upper = 4, .bold = true},
                     {.heading = "BMI", .x = 570, .upper = 5},
                     {.heading = "MustScore", .x = 660, .upper = 6},
                     {.heading = "Trend", .x = 790, .upper = 7}}},
  };
  return shapes;
}

const AnalysisShape& ShapeOf(AnalysisKind kind) {
  for (const auto& s : AnalysisShapes())
    if (s.kind == kind) return s;
  // A kind without an entry gets the first shape, the fluid view's, so there is a shape to refer
  // to in any case.
  return AnalysisShapes().front();
}

const std::vector<AnalysisColumn>& ColumnsOf(const AnalysisShape& shape, int period) {
  // For the fluid view 24 gives the resident columns and -8 the staff ones; 0 counts as staff. A
  // shape without staff columns keeps its resident columns whatever the period.
  return shape.periods && period <= 0 && !shape.staff.empty() ? shape.staff : shape.residents;
}

std::vector<std::string> AnalysisParameters(const AnalysisShape& shape, int period, const std::string& staffIndex,
                                            const std::string& centreId) {
  // The values are positional: the fluid command takes the period first, as in "-24", staff index,
  // group id.
  if (shape.periods) return {std::to_string(period), staffIndex, centreId};
  return {staffIndex, centreId};
}

std::string HeadingOf(const AnalysisColumn& column, const std::string& residentNoun) {
  // The space that opens " Details" is the gap after the noun: "Resident" gives "Resident
  // Details".
  return column.nounFirst ? residentNoun + column.heading : column.heading;
}

std::pair<std::string, std::string> CellOf(const AnalysisColumn& c, const core::Row& row) {
  std::string upper = c.upper > 0 ? row[static_cast<size_t>(c.upper)] : std::string();
  std::string lower = c.lower > 0 ? row[static_cast<size_t>(c.lower)] : std::string();
  // The lower text moves into the upper line, so the second line is returned empty: "Night staff"
  // and "07:15" become "Night staff (07:15)".
  if (c.whoAndWhen) return {upper + " (" + lower + ")", ""};
  return {upper, lower};
}

}  // namespace handover
