// The texts made from a prescription's records: doses, stock changes and
// the administration's lines.
#include "medication/prescription_record.h"

#include <gtest/gtest.h>

namespace medication {
namespace {

// Calls the text makers and record readers directly with literal values, with no screen or home
// behind them. The text tests compare whole results, blanks and brackets included, so a change of
// spacing alone fails here. The last test builds records from rows whose fields are read by
// position, then asks them yes-or-no questions.
TEST(PrescriptionTexts, ATargetDoseShowsItsRangeOnlyWhenTheEndsDiffer) {
  struct Case {
    const char *least, *greatest, *shown;
  };
  for (Case c :
       {Case{"1", "1", "1"}, Case{"1", "1.0", "1"}, Case{"1", "2", "1 to 2"}, Case{"2.5", "2.5", "2.5"},
        // Doses written as words are compared as words: a maximum
        // that differs is never hidden.
        Case{"one", "two", "one to two"}, Case{"one", "one", "one"}, Case{"", "", ""}, Case{"1", "one", "1 to one"}}) {
    SCOPED_TRACE(std::string(c.least) + " / " + c.greatest);
    EXPECT_EQ(TargetDose(c.least, c.greatest), c.shown);
  }
}

TEST(PrescriptionTexts, AStockChangeAboveNoughtHasAPlus) {
  // The sign's place is always filled: "56" gains a plus, while nought, a negative number and an
  // empty text get a blank there.
  EXPECT_EQ(StockChange("56"), "+56");
  EXPECT_EQ(StockChange("0"), " 0");
  EXPECT_EQ(StockChange("-4"), " -4");
  EXPECT_EQ(StockChange(""), " ");
}

TEST(PrescriptionTexts, AScheduledDoseNamesWhoGaveIt) {
  PrescriptionScheduleRow given{.AdminBy = "Amy Holt", .AdminTime = "08:04", .AdminDose = "1", .Result = "Taken"};
  EXPECT_EQ(AdministrationRecord(given), "Amy Holt(08:04) - 1 Taken");
  // With a date and a target time but no giver, the whole record is empty, not a line with empty
  // brackets.
  EXPECT_EQ(AdministrationRecord({.AdminDate = "29/12/2026", .TargetTime = "20:00"}), "");
}

TEST(PrescriptionTexts, TheAdministeredDoseNamesTheDoseSizeAndUnit) {
  // The 2 comes from the schedule row; the 1 and the plural unit come from the medicine, and the
  // plural stays even beside a 1.
  EXPECT_EQ(AdministeredDose({.AdminDose = "2"}, {.unitPlural = "tablets", .DoseEquals = "1"}), "2 (1 tablets)");
}

TEST(PrescriptionTexts, ANameIsCutAtACharacterBoundary) {
  EXPECT_EQ(CutToBytes(std::string(40, 'a'), 35), std::string(35, 'a'));
  EXPECT_EQ(CutToBytes("short", 35), "short");
  // "é" is two bytes: cut after 34 letters it would be split in two.
  std::string name = std::string(34, 'a') + "é" + "b";
  EXPECT_EQ(CutToBytes(name, 35), std::string(34, 'a'));
  // 34 letters and the two bytes make exactly 36, so the accented letter is kept and only the "b"
  // goes.
  EXPECT_EQ(CutToBytes(name, 36), std::string(34, 'a') + "é");
}

TEST(PrescriptionRecords, RowsCutShortReadAsEmptyAndTheLastMedicineCounts) {
  // Only three fields are given; later ones, such as ProfileID, read as empty.
  PrescriptionRecord p = PrescriptionRecord::From(core::Row({"7", "Edith Carr", "01/01/2026"}));
  EXPECT_EQ(p.StartDate, "01/01/2026");
  EXPECT_EQ(p.ProfileID, "");
  EXPECT_FALSE(p.ShowsStock()) << "the stock needs the text 0";
  EXPECT_FALSE(p.IsCream());

  std::vector<std::string> fields(43);
  fields[32] = "0";
  fields[14] = "1.0";
  fields[5] = "Ending";
  fields[9] = "None";
  p = PrescriptionRecord::From(core::Row(fields));
  // An empty field did not count as "0" above; only the written text turns the stock on.
  EXPECT_TRUE(p.ShowsStock());
  EXPECT_TRUE(p.HasBodyMap()) << "read as a number";
  EXPECT_TRUE(p.Ending());
  // The word "None" still counts as end details.
  EXPECT_TRUE(p.HasEndDetails());
  EXPECT_FALSE(p.HasSchedule());

  core::Rows two({core::Row({"1", "Tablet", "First"}), core::Row({"2", "Capsule", "Second"})});
  EXPECT_EQ(MedicineRecord::Last(two).medicineName, "Second");
  // No rows at all gives an empty medicine.
  EXPECT_EQ(MedicineRecord::Last({}).medicineName, "");
}

}  // namespace
}  // namespace medication
