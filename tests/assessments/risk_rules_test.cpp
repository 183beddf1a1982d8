// The clinical rules of the risk assessments: the falls band at every edge,
// the categories and their totals, the score line, and every case of the
// bed rail decision in its order.
#include "assessments/risk_rules.h"

#include <gtest/gtest.h>

#include "careplan/replies.h"

namespace assessments {
namespace {

// The totals stand in pairs on the two sides of an edge: 19 and 20, 40 and 41, 68 and 69. An upper
// limit belongs to its own band, so 40 is still MEDIUM and 68 still HIGH.
TEST(FallsRules, TheBandChangesAtEachEdge) {
  struct Case {
    double total;
    const char* band;
  };
  for (const Case& c : {Case{0, "LOW"}, Case{19, "LOW"}, Case{20, "MEDIUM"}, Case{40, "MEDIUM"}, Case{41, "HIGH"},
                        Case{68, "HIGH"}, Case{69, "VERY HIGH"}, Case{130, "VERY HIGH"}})
    EXPECT_EQ(FallsBand(c.total), c.band) << c.total;
}

TEST(FallsRules, CategoriesAreRunsAndStartFromWhatEachItemCountsAsLoaded) {
  // An item loaded ticked whose counted points differ from its points starts
  // its category with the counted points; clearing it takes its points off.
  std::vector<RiskAssessmentDetailRow> rows;
  for (auto [category, points, ticked, counted] :
       std::vector<std::tuple<const char*, const char*, const char*, const char*>>{{"History", "15", "1", "12"},
                                                                                   {"History", "10", "0", "0"},
                                                                                   {"Mobility", "20", "0", "0"},
                                                                                   {"History", "5", "1", "5"}}) {
    RiskAssessmentDetailRow row;
    // Field 4 says whether the item came ticked, field 3 what it is worth and field 5 what it
    // counts for at loading; the first item is worth 15 but counts 12.
    row.field[1] = category, row.field[3] = points, row.field[4] = ticked, row.field[5] = counted;
    rows.push_back(row);
  }
  std::vector<FallsItem> items = FallsItems(rows);
  std::vector<FallsCategory> categories = FallsCategories(items);
  ASSERT_EQ(categories.size(), 3u) << "two runs of one name are two categories";
  EXPECT_EQ(categories[0].total, 12);
  EXPECT_EQ(categories[2].total, 5);

  TickFallsItem(items, categories, 0, false);
  // 12 as loaded less the item's 15 points gives -3: a total is not held at zero.
  EXPECT_EQ(categories[0].total, -3);
  TickFallsItem(items, categories, 2, true);
  EXPECT_EQ(categories[1].total, 20);
  TickFallsItem(items, categories, 2, true);
  EXPECT_EQ(categories[1].total, 20) << "ticking a ticked item again changes nothing";
  // -3 + 20 + 5 is 22, inside MEDIUM, so a negative category does lower the grand total.
  EXPECT_EQ(FallsBand(FallsGrandTotal({-3, 20, 5})), "MEDIUM");
}

TEST(FallsRules, TheScoreLineFillsFiveSlotsWithZeroForMissingCategories) {
  EXPECT_EQ(FallsScoreLine({15, 10, 5}),
            "(A)   15    +     (B)   10    +     (C)   5    +     (D)   0    +     (E)   0    =   Total  30");
  EXPECT_EQ(FallsScoreLine({}),
            "(A)   0    +     (B)   0    +     (C)   0    +     (D)   0    +     (E)   0    =   Total  0");
  EXPECT_EQ(FallsGrandTotal({1, 2, 3, 4, 5, 100}), 15) << "a sixth category has no slot";
}

// Answers from a text of twelve letters: Y yes, N no, - none.
BedRailAnswers Answers(const char* yn) {
  BedRailAnswers a{};
  // The text must have a letter for each question, as the loop reads kBedRailQuestions of them
  // without looking for the end. A letter other than Y or N becomes 0, which stands for no answer.
  for (size_t i = 0; i < kBedRailQuestions; ++i) a[i] = yn[i] == 'Y' ? kBedRailYes : yn[i] == 'N' ? kBedRailNo : 0;
  return a;
}

TEST(BedRailRules, TheFirstCaseThatAppliesGivesTheDecision) {
  const std::string notRight = "You have selected that Bed Rails are not the right solution for this resident.";
  // Many rows give two reasons at once, so the decision also shows which case comes first:
  // question 7 No beats 8 No, 8 No beats 9 Yes, 9 Yes beats 10 Yes, 10 Yes beats 11 No, 11 No
  // beats 12 No, and 4 No beats 6 No. Swapping the cases of such a pair in BedRailDecision would
  // change a result here. The bumper row has 2 Yes together with 3 No.
  struct Case {
    const char* answers;  // questions 1 to 12
    std::string decision;
  };
  // "Safe" answers every question as the completed case wants it.
  //           123456789012
  const Case cases[] = {
      {"YNYYYYY-NNYY", "Please complete all of the assessment questions"},
      {"NNYYYYYYYNYY", notRight},  // question 1 No beats question 9 Yes
      {"YNYYNYYYNNYY", notRight},
      {"YNYYYYNNNNYY",
       "You have selected that the Bed Rails are not suitable for the residents bed.  Bed rails should not be used."},
      {"YNYYYYYNYNYY",
       "You have selected that the Bed Rails have not been fitted correctly.  Bed rails should not be used."},
      {"YYYYYYYYYYYY",
       "You have selected that the mattress could be easily compressed at the edge of the bed causing an entrapment "
       "hazard.  Bed rails should not be used."},
      {"YNYYYYYYNYNY",
       "You have selected that there is a gap between the headboard and the end of the bed rail causing an "
       "entrapment hazard.  Bed rails should not be used."},
      {"YNYYYYYYNNNN", "You have selected that the bed rail is not secure.  Bed rails should not be used."},
      {"YNYNYYYYNNYN",  // question 12 No beats question 4 No
       "You have selected that the bed rail does not lock securely in the raised position.  Bed rails should not be "
       "used."},
      {"YNYNYNYYNNYY", "Bed Rails have been selected, but alternatives should also be considered."},
      {"YNYYYNYYNNYY",
       "Bed Rails have been selected, but you should consider consulting with family members, advocates or persons "
       "with lasting power of attorney."},
      {"YYNYYYYYNNYY",
       "Bed Rails have been selected, but consideration should be given to bed rail bumpers to reduce tissue damage "
       "and entrapment."},
      {"YNYYYYYYNNYY", "Bed Rails have been selected and the risk assessment has been completed appropriately"},
  };
  for (const Case& c : cases) EXPECT_EQ(BedRailDecision(Answers(c.answers), "resident"), c.decision) << c.answers;
  EXPECT_EQ(BedRailDecision(Answers("NYYYYYYYNNYY"), "service user"),
            "You have selected that Bed Rails are not the right solution for this service user.");
}

TEST(BedRailRules, TheEditorNamesTheResidentByTheSitesNounAndTheViewerDoesNot) {
  auto editor = BedRailEditorQuestions("service user");
  auto viewer = BedRailViewerQuestions();
  ASSERT_EQ(editor.size(), kBedRailQuestions);
  EXPECT_EQ(editor[0].text,
            "Consider is the service user agitated or confused. Is bed rails the most appropriate solution?");
  EXPECT_NE(viewer[0].text, editor[0].text);
  // The letters start again with each group, giving runs of six, one and five for the twelve
  // questions. Each heading stands on a single question; the others carry an empty text, not null,
  // as *q.group is read for each of them.
  std::string letters, groups;
  for (const auto& q : viewer) {
    letters += q.letter;
    if (*q.group) groups += std::string(q.group) + "|";
  }
  EXPECT_EQ(letters, "abcdefaabcde");
  EXPECT_EQ(groups, "1. Assessing The Patient|2. Selecting The Bed Rail|3) Safe Fitting|");
}

TEST(RiskReplies, TheKindListKeepsItsCarriageReturnsAndEveryOtherReplyDropsThem) {
  const std::string reply = "GRçGeneral&#x0D;ç10çÆZRçSmoking &amp; Vaping%20Riskç1001Æ";
  // core::Rows and its rows are read from 1, so kinds[2][2] is the second field of the second row.
  // An escaped ampersand and %20 are decoded there, while the carriage return's escape in the
  // first row is kept.
  core::Rows kinds = CutKindListReply(reply);
  ASSERT_EQ(kinds.size(), 2u) << "a trailing separator adds no row";
  EXPECT_EQ(kinds[1][2], "General&#x0D;");
  EXPECT_EQ(kinds[1].size(), 3u) << "a trailing separator adds no field";
  EXPECT_EQ(kinds[2][2], "Smoking & Vaping Risk");
  EXPECT_EQ(CutRiskReply(reply)[1][2], "General");
  EXPECT_TRUE(CutRiskReply("").empty());
  // Separators and the decoding of the greater-than sign are options of the call: here | ends a
  // row and ¬ a field. With the defaults the sign's escape is left as it came.
  EXPECT_EQ(
      careplan::CutReply("a &gt; b¬c|d", {.greaterThan = true, .rowSeparator = "|", .columnSeparator = "¬"})[1][1],
      "a > b");
  EXPECT_EQ(careplan::CutReply("a &gt; b")[1][1], "a &gt; b");
}

TEST(RiskRecords, KindsFindTheirRowsByNameOrByTypeAndTheFirstOfTwoWins) {
  // The first Falls row has id -1, which means none on file, and it is taken although a later row
  // holds 77. SummaryRows gives a list read from 0, unlike core::Rows, so rows[3] is the form.
  auto rows = SummaryRows(
      core::Rows({core::Row({"Falls Risk Assessment", "9", "-1"}), core::Row({"Falls Risk Assessment", "9", "77"}),
                  core::Row({"Smoking", "1001", "12"}), core::Row({"Form", "2000", "-4", "", "", "g"})}));
  auto falls = FirstOfKind(rows, *RiskKindOf(kFalls), "");
  ASSERT_TRUE(falls);
  EXPECT_FALSE(falls->OnFile());
  // The type given decides the row for this kind: 1001 finds Smoking, while 1002 finds nothing
  // though the kind passed is the same.
  EXPECT_EQ(FirstOfKind(rows, *RiskKindOf(1001), "1001")->riskId, "12");
  EXPECT_FALSE(FirstOfKind(rows, *RiskKindOf(1001), "1002"));
  EXPECT_TRUE(rows[3].CustomForm());
  EXPECT_FALSE(RiskKindOf(12)) << "an id outside the table has no editor";
  EXPECT_EQ(RiskKindOf(kBedRail)->editor, std::string("carePlan_riskAssessments_BedRailEdit"));
}

TEST(RiskRecords, HeadingsAfterALineOfChoicesArePulledUpAndUnknownLinesTakeNoRoom) {
  using T = GenericRiskLineType;
  // The second argument is the line above. A heading takes 60, but only 30 below a line of
  // choices; an unknown type above, such as 12, leaves it at 60.
  EXPECT_EQ(LineSpace(T::Heading, T::NoYes), 30);
  EXPECT_EQ(LineSpace(T::SubHeading, T::FiveChoices), 30);
  EXPECT_EQ(LineSpace(T::Heading, T::FramedText), 60);
  EXPECT_EQ(LineTypeOf("12"), T::None);
  EXPECT_EQ(LineSpace(T::Heading, LineTypeOf("12")), 60);
  EXPECT_EQ(LineSpace(LineTypeOf(""), T::None), 0);
  EXPECT_EQ(LineSpace(T::ThreeHeadings, T::None), 65);
}

TEST(HomeDefinedRecords, TypedSeparatorsBecomeTheirLookalikesAndNothingElseChanges) {
  struct Case {
    const char* typed;
    const char* posted;
  };
  // ¿ and » separate the fields and records of the post, so typed ones must not reach it. ¿ is C2
  // BF in UTF-8 and ÿ is C3 BF: a replacement that looked at the last byte alone would spoil ÿ.
  const Case cases[] = {
      {"", ""},
      {"Uses a frame", "Uses a frame"},
      {"Why\u00BF", "Why?"},
      {"\u00BB\u00BB next", ">> next"},
      {"\u00BF\u00BB\u00BF", "?>?"},
      // Neighbours of the two in UTF-8 stay as they are.
      {"\u00BE \u00BC \u00C0 \u00FF caf\u00E9", "\u00BE \u00BC \u00C0 \u00FF caf\u00E9"},
      {"? and >", "? and >"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordListText(c.typed), c.posted) << c.typed;
}

// A record is a 0, then fields 5, 2, 3 and 1 of the line, with ¿ between them and » at the end,
// after the last record too. Fields 4, 6 and 7 are not posted: x, 11 and y are absent from the
// second record.
TEST(HomeDefinedRecords, EveryLineIsOneRecordOfFiveFieldsInFormOrder) {
  auto line = [](std::vector<std::string> fields) {
    return RiskAssessmentDetailRow::From(core::Row(std::move(fields)));
  };
  EXPECT_EQ(GenericRiskDetailRecord({}), "");
  // A line the home sent short posts its missing fields empty.
  EXPECT_EQ(GenericRiskDetailRecord({line({"Safety", "0", "", "", "106", "6"}),
                                     line({"Agreed times", "3", "10:00", "x", "108", "11", "y"}), line({"Short"})}),
            "0\u00BF106\u00BF0\u00BF\u00BFSafety\u00BB"
            "0\u00BF108\u00BF3\u00BF10:00\u00BFAgreed times\u00BB"
            "0\u00BF\u00BF\u00BF\u00BFShort\u00BB");
}

// A stored choice beyond an int's range is no choice: converted, the
// first would wrap round to 1, "Yes" on the bed rail sheet.
TEST(RiskDetailRows, AChoiceIsAWholeNumberWithinAnIntOrNone) {
  // 4294967297 is 2^32 + 1 and -4294967295 is 1 - 2^32, so both would come out as 1 if cut to 32
  // bits. Blanks round a number are allowed, but 1.5 is not shortened to 1.
  struct Case {
    std::string stored;
    int choice;
  } cases[] = {{"2", 2}, {" 1 ", 1}, {"", 0}, {"Yes", 0}, {"1.5", 0}, {"4294967297", 0}, {"-4294967295", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(RiskAssessmentDetailRow::From(core::Row({"Question", c.stored})).Choice(2), c.choice) << c.stored;
}

}  // namespace
}  // namespace assessments
