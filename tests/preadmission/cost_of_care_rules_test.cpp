// The weekly cost of care: matrix choices, how values from the home are
// matched, and the totals and premium of a small assessment.
#include "preadmission/cost_of_care_rules.h"

#include <gtest/gtest.h>

namespace preadmission {
namespace {

// Section and level are both strings, section first, so swapping them compiles and simply matches
// nothing. The name comes last and may be left out, since the tests of the sums pick a matrix by
// id.
DependencyMatrixRow Price(long long matrix, const std::string& section, const std::string& level, double cost,
                          const std::string& name = "") {
  return {.matrixId = matrix, .matrixName = name, .sectionId = section, .levelOfNeed = level, .weeklyCost = cost};
}

// A choice begins where the id differs from the row before, so only neighbouring rows are merged.
// Ids 1, 2, 1 give three choices, not two: a reply that interleaves its matrices lists one of them
// twice.
TEST(CostOfCareRules, OneMatrixChoiceForEachRunOfRowsInReplyOrder) {
  struct Case {
    const char* what;
    std::vector<long long> ids;
    std::vector<MatrixChoice> choices;
  };
  const std::vector<Case> cases = {
      {"no rows", {}, {}},
      {"one run", {4, 4, 4}, {{4, "m4"}}},
      {"two runs named by their first rows", {2, 2, 7}, {{2, "m2"}, {7, "m7"}}},
      {"a first row of id 0 starts none", {0, 0, 3}, {{3, "m3"}}},
      {"an id that comes back is a run again", {1, 2, 1}, {{1, "m1"}, {2, "m2"}, {1, "m1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<DependencyMatrixRow> rows;
    // The name is built from the id, so the expected "m4" follows from the 4. Section, level and
    // cost stay fixed because they play no part in the choices.
    for (long long id : c.ids) rows.push_back(Price(id, "1", "1", 0, "m" + std::to_string(id)));
    EXPECT_EQ(MatrixChoices(rows), c.choices);
  }
  // A later row of the run with another name does not rename it.
  EXPECT_EQ(MatrixChoices({Price(5, "1", "1", 0, "Residential"), Price(5, "2", "1", 0, "Other")}),
            (std::vector<MatrixChoice>{{5, "Residential"}}));
}

// Two texts that both read as numbers compare by value, so "012" equals "12". If either does not,
// the texts themselves must be equal: "12a" is not cut down to 12, and an empty text is not 0.
TEST(CostOfCareRules, NumbersMatchAsNumbersAndOtherTextsAsTexts) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  for (const Case& c : std::vector<Case>{{"12", "12", true},
                                         {"012", "12", true},
                                         {"12", "12.0", true},
                                         {" 3", "3", true},
                                         {"12", "13", false},
                                         // Two room names are two rooms, not one.
                                         {"G1", "G2", false},
                                         {"Annexe", "Annexe", true},
                                         {"", "", true},
                                         {"", "0", false},
                                         {"12", "12a", false}}) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(SameValue(c.a, c.b), c.same);
    // The answer must not depend on which side the home's value is on, so each pair is tried both
    // ways round.
    EXPECT_EQ(SameValue(c.b, c.a), c.same);
  }
}

// Margaret's review of three sections, priced by two matrices.
class CostOfCareSums : public ::testing::Test {
 protected:
  // GoogleTest builds the fixture anew for each test, so a test may change these inputs freely.
  // Matrix 1 prices Nutrition only at level 3 while the review says 4, and its 999.00 for Mobility
  // at level 4 would show up at once if levels were ignored.
  CostOfCareInputs inputs{
      .person = {.clientName = "Margaret O'Neill", .careReviewId = 9301, .roomNumber = "12", .roomSuffix = "A"},
      .review = {{.sectionId = "19", .name = "Overview", .levelOfNeed = "0"},
                 {.sectionId = "2", .name = "Mobility", .levelOfNeed = "3"},
                 {.sectionId = "3", .name = "Nutrition", .levelOfNeed = "4"}},
      .nonCare = {{"Meals", 96.25}, {"Laundry", 18.50}},
      .premiums = {},
      .matrix = {Price(1, "19", "0", 441.00), Price(1, "2", "3", 50.00), Price(1, "2", "3", 25.50),
                 Price(1, "2", "4", 999.00), Price(1, "3", "3", 30.00), Price(2, "2", "3", 90.00),
                 Price(2, "3", "4", 112.25), Price(2, "19", "0", 600.00)},
  };
};

TEST_F(CostOfCareSums, EachSectionCostsTheSumOfItsMatrixRowsAndTheOverviewCounts) {
  // Costs come back in the order of the review, not of the matrix: matrix 2 lists section 19 last,
  // yet its 600.00 stands first. The vectors compare exactly, which holds because these prices are
  // all multiples of a quarter; a price such as 0.10 could fail here through rounding.
  CostOfCare one = WorkOutCostOfCare(inputs, 1);
  // Two rows for one section and level add up; a level without a row costs 0.
  EXPECT_EQ(one.sectionCosts, (std::vector<double>{441.00, 75.50, 0.00}));
  // 441.00 + 75.50 + 0.00 is 516.50, and the 96.25 + 18.50 of non-care costs brings it to 631.25.
  EXPECT_DOUBLE_EQ(one.careTotal, 516.50);
  EXPECT_DOUBLE_EQ(one.nonCareTotal, 114.75);
  EXPECT_DOUBLE_EQ(one.total, 631.25);
  CostOfCare two = WorkOutCostOfCare(inputs, 2);
  EXPECT_EQ(two.sectionCosts, (std::vector<double>{600.00, 90.00, 112.25}));
  EXPECT_DOUBLE_EQ(two.total, 802.25 + 114.75);
  // A matrix nobody chose prices nothing.
  EXPECT_DOUBLE_EQ(WorkOutCostOfCare(inputs, 3).careTotal, 0);
  // Levels and sections written as other numbers still match.
  inputs.review[1].levelOfNeed = "03";
  EXPECT_DOUBLE_EQ(WorkOutCostOfCare(inputs, 1).sectionCosts[1], 75.50);
}

// The room number matches by value, but both suffixes must match as written, an empty one
// included. Of several matching rows the first in the list wins and the others are not added.
TEST_F(CostOfCareSums, TheRoomPremiumIsTheFirstRowForTheRoomAndBothSuffixes) {
  struct Case {
    const char* what;
    AssessmentClientRow person;
    double premium;
    std::string label;
  };
  // For room 12 A with no second suffix, the "x" row and the B row are passed over and Garden view
  // gives 35.00. "012" is the same room, but its row comes later, so its 99.00 must not count.
  inputs.premiums = {{"12", "A", "x", "Wet room", 60.00},   {"12", "B", "", "Other wing", 20.00},
                     {"12", "A", "", "Garden view", 35.00}, {"012", "A", "", "Same room again", 99.00},
                     {"G1", "Annexe", "", "Suite", 95.00},  {"9", "A", "", "No premium", 0.00},
                     {"10", "A", "", "Discount", -15.00}};
  // The label tells a matched row from none: room 9 has a premium of 0 and still a label, while a
  // room without a row has 0 and an empty label.
  const std::vector<Case> cases = {
      {"room 12, A and nothing", {.roomNumber = "12", .roomSuffix = "A"}, 35.00, "Room Premium: Garden view"},
      {"the number written otherwise", {.roomNumber = "12.0", .roomSuffix = "A"}, 35.00, "Room Premium: Garden view"},
      {"a second suffix of its own",
       {.roomNumber = "12", .roomSuffix = "A", .roomSuffix2 = "x"},
       60.00,
       "Room Premium: Wet room"},
      {"suffixes compare as written", {.roomNumber = "12", .roomSuffix = "a"}, 0, ""},
      {"a room name of its own", {.roomNumber = "G1", .roomSuffix = "Annexe"}, 95.00, "Room Premium: Suite"},
      {"another room name is another room", {.roomNumber = "G2", .roomSuffix = "Annexe"}, 0, ""},
      {"no room at all", {}, 0, ""},
      {"a premium of nothing", {.roomNumber = "9", .roomSuffix = "A"}, 0, "Room Premium: No premium"},
      {"a premium below nothing", {.roomNumber = "10", .roomSuffix = "A"}, -15.00, "Room Premium: Discount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole person is replaced, so no room or suffix carries over from the case before.
    inputs.person = c.person;
    CostOfCare cost = WorkOutCostOfCare(inputs, 1);
    EXPECT_DOUBLE_EQ(cost.premium, c.premium);
    EXPECT_EQ(cost.premiumLabel, c.label);
    // The premium, whatever its sign, is counted with the non-care costs.
    EXPECT_DOUBLE_EQ(cost.nonCareTotal, 114.75 + c.premium);
    EXPECT_DOUBLE_EQ(cost.total, cost.careTotal + 114.75 + c.premium);
  }
}

TEST(CostOfCareRules, RowsFromTheHomeAreReadByTheirFields) {
  // Fields are read by position: id and name first, section fifth, level seventh and cost last.
  // The empty fields between them must stay, or the later values shift.
  core::Row matrix(
      std::vector<std::string>{"2", "Nursing", "", "", "15", "", "4", "", "", "", "", "", "", "", "", "", "88.40"});
  DependencyMatrixRow m = DependencyMatrixRow::From(matrix);
  EXPECT_EQ(m.matrixId, 2);
  EXPECT_EQ(m.matrixName, "Nursing");
  EXPECT_EQ(m.sectionId, "15");
  EXPECT_EQ(m.levelOfNeed, "4");
  EXPECT_DOUBLE_EQ(m.weeklyCost, 88.40);
  // A row cut short, or words for numbers, prices nothing.
  EXPECT_DOUBLE_EQ(DependencyMatrixRow::From(core::Row({"1", "x"})).weeklyCost, 0);
  EXPECT_DOUBLE_EQ(NonCareCostRow::From(core::Row({"Laundry", "about ten"})).weeklyCost, 0);
  // "none" stands where the review id belongs and reads as 0.
  AssessmentClientRow person = AssessmentClientRow::From(core::Row({"Edna Pryce", "29/06/1935", "none"}));
  EXPECT_EQ(person.careReviewId, 0);
  EXPECT_EQ(AssessmentClientRow::From(core::Row({"", "", "9302", "3", "Willow Wing", "b"})).roomSuffix2, "b");
}

TEST(CostOfCareRules, AmountsShowTwoDecimalsAndCommasBetweenThousands) {
  struct Case {
    double amount;
    const char* shown;
  };
  // 999.99 and 1000 sit on either side of the first comma, 1234567.891 needs two commas and is
  // rounded to pence, and the minus sign goes before the digits. No pound sign is added.
  for (const Case& c : std::vector<Case>{{0, "0.00"},
                                         {18.5, "18.50"},
                                         {999.99, "999.99"},
                                         {1000, "1,000.00"},
                                         {1234.5, "1,234.50"},
                                         {1234567.891, "1,234,567.89"},
                                         {-15, "-15.00"}}) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Pounds(c.amount), c.shown);
  }
}

}  // namespace
}  // namespace preadmission
