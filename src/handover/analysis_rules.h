#pragma once
// The rules of the handover's analysis views, apart from drawing them: the
// six views of the view drop-down, the care service groups a view may be
// narrowed to, and the one table that tells the fluid, movement and weight
// views apart (title, command, columns and row height).
#include <optional>
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace handover {

// The views of the drop-down: the value is the handover screen number that
// LoadHandoverScreen opens.
struct HandoverOption {
  int value = 0;
  const char* text = "";
};
inline constexpr HandoverOption kHandoverOptions[] = {{1, "View All"},     {2, "Default"},   {3, "Pictures Only"},
                                                      {4, "Fluid Intake"}, {5, "Movements"}, {6, "Weight Analysis"}};
const char* HandoverOptionText(int value);

// A care service group the view may be narrowed to. The first is always
// every active resident (id -1).
struct Centre {
  std::string id, name;
  bool selected = false;
};
// The groups of a GetAvailableCareServicesGroups reply after the entry for
// all, with the first whose id equals the device's group (as numbers)
// marked.
std::vector<Centre> Centres(const core::Rows& groups, const std::string& residentPlural, const std::string& csgid);
// The marked entry, if any.
std::optional<size_t> MarkedCentre(const std::vector<Centre>& centres);
// The group a choice asks for: -1 for the entry for all, else its id.
std::string CentreId(const std::vector<Centre>& centres, size_t chosen);
// The label once a group is chosen: the entry for all by its name, any other
// as "CSG: " and its name. On opening the marked entry shows its name alone.
std::string ChosenCentreLabel(const std::vector<Centre>& centres, size_t chosen);

// One column of an analysis list. A cell shows the reply's field `upper`
// (counted from 1) and, for a two-line cell, `lower` beneath it; the fluid
// view's last record reads "who (when)".
struct AnalysisColumn {
  std::string heading;
  bool nounFirst = false;  // the heading follows the resident noun
  double x = 0;            // the column's left edge in the row
  int upper = 0, lower = 0;
  bool bold = false;
  bool whoAndWhen = false;  // `upper` followed by " (", `lower` and ")"
};

enum class AnalysisKind { Fluid, Movement, Weight };

struct AnalysisShape {
  AnalysisKind kind;
  std::string scene;
  int ownOption = 0;  // the view's own entry of the drop-down
  std::string title, command;
  bool periods = false;  // the fluid view's five periods
  double rowHeight = 40;
  std::vector<AnalysisColumn> residents;  // the columns of a list by resident
  std::vector<AnalysisColumn> staff;      // by staff; empty: the same
};
const std::vector<AnalysisShape>& AnalysisShapes();
const AnalysisShape& ShapeOf(AnalysisKind kind);

// The fluid view's periods: a code above 0 lists residents over that many
// hours, below 0 staff.
struct FluidPeriod {
  const char* caption;
  int code;
};
inline constexpr FluidPeriod kFluidPeriods[] = {{"Last 8 Hours: ", 8},
                                                {"Last 24 Hours: ", 24},
                                                {"Last 48 Hours: ", 48},
                                                {"By Staff (8 Hours): ", -8},
                                                {"By Staff (24 Hours): ", -24}};

// The columns in force for that period code (only the fluid view's depend
// on it).
const std::vector<AnalysisColumn>& ColumnsOf(const AnalysisShape& shape, int period);
// The parameters of the view's data command.
std::vector<std::string> AnalysisParameters(const AnalysisShape& shape, int period, const std::string& staffIndex,
                                            const std::string& centreId);
// A heading as shown.
std::string HeadingOf(const AnalysisColumn& column, const std::string& residentNoun);
// The upper and lower texts of a cell of a reply row; a missing field reads
// empty.
std::pair<std::string, std::string> CellOf(const AnalysisColumn& column, const core::Row& row);

}  // namespace handover
