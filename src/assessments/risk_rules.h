#pragma once
// The clinical rules of the risk assessments, apart from any drawing: the
// falls score with its categories, totals and band, the falls score line,
// and the bed rail decision with its questions.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "assessments/risk_records.h"

namespace assessments {

// Falls.

// A falls item: its category, question, points and whether it is ticked.
struct FallsItem {
  std::string category, question;
  double points = 0;
  bool ticked = false;
  // What the item counts toward its category as loaded (ticked: its points).
  double counted = 0;
};
std::vector<FallsItem> FallsItems(const std::vector<RiskAssessmentDetailRow>& rows);

// A run of items of one category name; two runs of one name are two.
struct FallsCategory {
  std::string name;
  size_t first = 0, count = 0;  // the items, by index
  double total = 0;
};
// The categories of the items, each total the sum of what its items count
// as loaded.
std::vector<FallsCategory> FallsCategories(const std::vector<FallsItem>& items);

// The band of a grand total: 19 or less "LOW", up to 40 "MEDIUM", up to 68
// "HIGH", above that "VERY HIGH".
std::string FallsBand(double grandTotal);

// The score line of five slots (A) to (E): the first five category totals,
// 0 for a slot without a category, and their sum; `ofEvery`: the sum of
// every category, those beyond the fifth slot too.
std::string FallsScoreLine(const std::vector<double>& totals, bool ofEvery = false);
double FallsGrandTotal(const std::vector<double>& totals);

// Ticking or clearing an item moves its category's total by its points.
void TickFallsItem(std::vector<FallsItem>& items, std::vector<FallsCategory>& categories, size_t item, bool on);

// Bed rails.

// Answers: 0 none, 1 Yes, 2 No.
inline constexpr int kBedRailYes = 1, kBedRailNo = 2;
inline constexpr size_t kBedRailQuestions = 12;
using BedRailAnswers = std::array<int, kBedRailQuestions>;

struct BedRailQuestion {
  const char* group;  // the group's title, before the group's first question
  char letter;
  std::string text;
};
// The twelve questions as the editor words them (the first one names the
// resident by the site's noun) and as the viewer words them.
std::vector<BedRailQuestion> BedRailEditorQuestions(std::string_view residentNounL);
std::vector<BedRailQuestion> BedRailViewerQuestions();
inline constexpr const char* kBedRailDecisionTitle = "4. Decision / Assessment Result";

// The decision text of the answers: the first case that applies.
std::string BedRailDecision(const BedRailAnswers& answers, std::string_view residentNounL);

}  // namespace assessments
