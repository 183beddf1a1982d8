/*
 * Works out the falls score and the wording of the bed rail decision. Falls rows become items,
 * neighbouring items of one category become a run with a total, and the totals feed the score line
 * and the grand total. TickFallsItem then changes items and runs in place, so both must come from
 * the same list. The bed rail half is separate: a table of twelve questions, whose positions the
 * decision refers to by number. The functions keep no state; callers hold the vectors.
 */
#include "assessments/risk_rules.h"

#include "platform/value.h"

namespace assessments {

std::vector<FallsItem> FallsItems(const std::vector<RiskAssessmentDetailRow>& rows) {
  std::vector<FallsItem> items;
  items.reserve(rows.size());

  for (const auto& row : rows) {
    // Text that is no number reads as 0, so such an item is unticked and counts nothing.
    items.push_back({.category = row[1],
                     .question = row[2],
                     .points = core::ReadNumber<double>(row[3]).value_or(0),
                     .ticked = core::ReadNumber<double>(row[4]).value_or(0) > 0,
                     .counted = core::ReadNumber<double>(row[5]).value_or(0)});
  }
  return items;
}

std::vector<FallsCategory> FallsCategories(const std::vector<FallsItem>& items) {
  std::vector<FallsCategory> categories;
  for (size_t i = 0; i < items.size(); ++i) {
    // Only the last run is compared, so the categories A, A, B, A give three runs, starting at 0,
    // 2 and 3. The empty test must come first, as back() needs an element.
    if (categories.empty() || items[i].category != categories.back().name)
      categories.push_back({.name = items[i].category, .first = i});
    categories.back().count++;
    categories.back().total += items[i].counted;
  }
  return categories;
}

std::string FallsBand(double grandTotal) {
  // The limits are tested in rising order and belong to the lower band, so 19 is "LOW" and 19.5 is
  // already "MEDIUM".
  if (grandTotal <= 19) return "LOW";
  if (grandTotal <= 40) return "MEDIUM";
  if (grandTotal <= 68) return "HIGH";
  return "VERY HIGH";
}

double FallsGrandTotal(const std::vector<double>& totals) {
  double sum = 0;
  for (size_t i = 0; i < totals.size() && i < 5; ++i) sum += totals[i];
  return sum;
}

std::string FallsScoreLine(const std::vector<double>& totals, bool ofEvery) {
  std::string line;
  // The loop runs over the slots, not the totals: totals of 3 and 4 still show (C) to (E), each as
  // 0, with a total of 7.
  for (size_t i = 0; i < 5; ++i) {
    double total = i < totals.size() ? totals[i] : 0;
    if (i > 0) line += "    +     ";
    line += std::string("(") + static_cast<char>('A' + i) + ")   " + platform::FormatNumber(total);
  }
  double total = 0;
  // With six totals of 5 the slots show 25 points between them; the total reads 30 with `ofEvery`
  // and 25 without.
  if (ofEvery)
    for (double t : totals) total += t;
  else
    total = FallsGrandTotal(totals);
  return line + "    =   Total  " + platform::FormatNumber(total);
}

void TickFallsItem(std::vector<FallsItem>& items, std::vector<FallsCategory>& categories, size_t item, bool on) {
  // An item already in the wanted state is left alone, otherwise a repeated tick would add its
  // points twice.
  if (item >= items.size() || items[item].ticked == on) return;
  items[item].ticked = on;
  // A run with first 2 and count 3 covers items 2 to 4, so clearing item 4, worth 5 points, takes
  // that run's total from 12 to 7.
  for (FallsCategory& c : categories)
    if (item >= c.first && item < c.first + c.count) c.total += on ? items[item].points : -items[item].points;
}

namespace {

constexpr const char* kGroup1 = "1. Assessing The Patient";
constexpr const char* kGroup2 = "2. Selecting The Bed Rail";
constexpr const char* kGroup3 = "3) Safe Fitting";

// A question is known by its position, not its letter, since the letters restart in each group.
// The second question of the third group, 'b', is at index 8 and is question 9 in BedRailDecision.
// Moving or inserting a question therefore means changing the numbers there and kBedRailQuestions.
std::vector<BedRailQuestion> Questions(std::string first) {
  return {
      {kGroup1, 'a', std::move(first)},
      {"", 'b', "Is the patient at risk of tissue damage or any other injury i.e. seizures etc?"},
      {"", 'c', "Will a bed rail bumper reduce the risk of injury for the patient?"},
      {"", 'd',
       "Have other alternatives been considered? Such as pressure alarms, bed against wall, nurse on a mattress on "
       "the floor"},
      {"", 'e', "Do you feel that a bed rail is still the most appropriate solution?"},
      {"", 'f', "Have family members, advocates, persons with lasting power of attorney been consultant / informed?"},
      {kGroup2, 'a', "Is the bed rail suitable for the bed to which it is being fitted?"},
      {kGroup3, 'a', "Has the bed rail been fitted to the bed correctly"},
      {"", 'b', "Does the mattress compress easily at its edge, creating an entrapment hazard?"},
      {"", 'c', "Will the gap between the end of the bed rail and the headboard allow entrapment"},
      {"", 'd', "Is the bed rail secure"},
      {"", 'e', "Does the bed rail lock securely in the raised position"},
  };
}

}  // namespace

std::vector<BedRailQuestion> BedRailEditorQuestions(std::string_view residentNounL) {
  return Questions("Consider is the " + std::string(residentNounL) +
                   " agitated or confused. Is bed rails the most appropriate solution?");
}

std::vector<BedRailQuestion> BedRailViewerQuestions() {
  return Questions(
      "Is the patient agitated or confused? Are you sure that a bed rail is the most appropriate solution?");
}

std::string BedRailDecision(const BedRailAnswers& a, std::string_view residentNounL) {
  // Questions are numbered from 1 here but stored from 0, so question 9 reads a[8].
  auto is = [&](int question, int answer) { return a[question - 1] == answer; };
  // Runs before the other cases, so one open question hides even a "No" to question 1, and the
  // tests below can rely on every question having an answer.
  for (int answer : a)
    if (answer == 0) return "Please complete all of the assessment questions";
  if (is(1, kBedRailNo) || is(5, kBedRailNo))
    return "You have selected that Bed Rails are not the right solution for this " + std::string(residentNounL) + ".";
  if (is(7, kBedRailNo))
    return "You have selected that the Bed Rails are not suitable for the residents bed.  Bed rails should not be "
           "used.";
  if (is(8, kBedRailNo))
    return "You have selected that the Bed Rails have not been fitted correctly.  Bed rails should not be used.";
  // Questions 9 and 10 ask about a hazard, so here "Yes" is the answer that rules the rails out,
  // unlike the cases around them.
  if (is(9, kBedRailYes))
    return "You have selected that the mattress could be easily compressed at the edge of the bed causing an "
           "entrapment hazard.  Bed rails should not be used.";
  if (is(10, kBedRailYes))
    return "You have selected that there is a gap between the headboard and the end of the bed rail causing an "
           "entrapment hazard.  Bed rails should not be used.";
  if (is(11, kBedRailNo)) return "You have selected that the bed rail is not secure.  Bed rails should not be used.";
  if (is(12, kBedRailNo))
    return "You have selected that the bed rail does not lock securely in the raised position.  Bed rails should "
           "not be used.";
  // From here on the rails are accepted and the texts only advise. These cases must stay below
  // those that rule rails out: with "No" to both 4 and 8, the fitting message has to win. Just one
  // piece of advice is given, so "No" to both 4 and 6 mentions the alternatives alone.
  if (is(4, kBedRailNo)) return "Bed Rails have been selected, but alternatives should also be considered.";
  if (is(6, kBedRailNo))
    return "Bed Rails have been selected, but you should consider consulting with family members, advocates or "
           "persons with lasting power of attorney.";
  // Both answers are needed: without a risk of injury in question 2, the answer about bumpers does
  // not change the result.
  if (is(2, kBedRailYes) && is(3, kBedRailNo))
    return "Bed Rails have been selected, but consideration should be given to bed rail bumpers to reduce tissue "
           "damage and entrapment.";
  return "Bed Rails have been selected and the risk assessment has been completed appropriately";
}

}  // namespace assessments
