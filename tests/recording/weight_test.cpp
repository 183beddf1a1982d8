// The weight screen through the driver, against the demo home: the wheel
// in either unit, the typed entry and its corrections, the checks, the
// exact save in kilograms and the reading it adds; and the conversion
// rules alone.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "platform/stage.h"
#include "platform/widget_text.h"
#include "recording/weight_rules.h"
#include "tests/recording/fixture.h"

namespace recording {
namespace {

// Imperial parts become pounds first, then kilograms at 0.45359237 each: 10 stone 7 is 10 * 14 + 7
// = 147 pounds, or 66.67807839. Closing zeros are dropped there. Metric instead joins the texts:
// the part is grams, filled to three digits, so 70 and "50" give 70.050 and not 70.5.
TEST(WeightRules, KilogramsAreWorkedOutAndWrittenAsTheHomeReadsThem) {
  struct Case {
    WeightUnit unit;
    std::string whole, part, kg;
  } cases[] = {
      {WeightUnit::Imperial, "10", "7", "66.67807839"},
      {WeightUnit::Imperial, "11", "3", "71.21400209"},
      {WeightUnit::Imperial, "10", "0", "63.5029318"},
      {WeightUnit::Imperial, "0", "14", "6.35029318"},  // 14 pounds make a stone
      {WeightUnit::Imperial, "55", "13", "355.16282571"},
      // A long typed run of digits stays a plain number, never "1e+20".
      {WeightUnit::Imperial, "100000000000000000000", "0", "635029318000000000000"},
      {WeightUnit::Metric, "70", "50", "70.050"},
      {WeightUnit::Metric, "70", "500", "70.500"},
      {WeightUnit::Metric, "70", "0", "70.000"},
      {WeightUnit::Metric, "070", "005", "70.005"},
  };
  for (const auto& c : cases) EXPECT_EQ(PostedKilograms(c.unit, c.whole, c.part), c.kg) << c.whole << " " << c.part;
}

// Pounds stop at 13, since a fourteenth would be another stone, and grams at 999. Grams are also
// filled to three digits, but an empty field becomes a single "0" in both units. The 23-digit
// entry must reach the cap too, although it would not fit a 64-bit integer.
TEST(WeightRules, TheSecondTypedFieldIsCorrectedOnEachEntry) {
  struct Case {
    WeightUnit unit;
    std::string typed, shown;
  } cases[] = {
      {WeightUnit::Imperial, "20", "13"}, {WeightUnit::Imperial, "13", "13"},
      {WeightUnit::Imperial, "", "0"},    {WeightUnit::Metric, "5", "005"},
      {WeightUnit::Metric, "50", "050"},  {WeightUnit::Metric, "1500", "999"},
      {WeightUnit::Metric, "", "0"},      {WeightUnit::Metric, "99999999999999999999999", "999"},
  };
  for (const auto& c : cases) EXPECT_EQ(CorrectedSecondPart(c.unit, c.typed), c.shown) << c.typed;
  // An empty field and a run of zeros both count as zero, which is what lets the screen refuse a
  // weight nobody entered.
  EXPECT_TRUE(WholePartIsZero("0"));
  EXPECT_TRUE(WholePartIsZero("000"));
  EXPECT_TRUE(WholePartIsZero(""));
  EXPECT_FALSE(WholePartIsZero("1"));
}

// The wheel's two columns and its rows 38 apart around the band: a row
// touched so far below the band turns its column so many steps, so the
// place is the point.
constexpr double kWholeX = 680, kPartX = 860, kBandY = 410, kWeightRow = 38;
constexpr const char *kImperial = "Stone & Pounds (Imperial):", *kMetric = "Kilograms & Grams (Metric):";

// The helpers hold ASSERTs, and a failed ASSERT leaves the helper but not the test that called it,
// so later failures in the same test may just follow from the first.
class Weight : public RecordingTest {
 protected:
  // Two ids travel together: ClientID 3007 is what the screen asks for and posts as MCID, while
  // the home files the note under RealClientID 7.
  void OpenForEdith() {
    Open("weight", platform::MakeParams({{"ClientID", 3007},
                                         {"ClientName", "Edith Carr"},
                                         {"ClientSex", "Female"},
                                         {"Source", "Normal"},
                                         {"RealClientID", 7}}));
    ASSERT_EQ(drive_->Scene(), "weight");
  }
  // Turns a column down by `rows` from where it rests.
  void Spin(double x, int rows) {
    // A tap reaches two rows below the band at most, so longer turns are split: 7 rows are taps of
    // 2, 2, 2 and 1, at 486 three times and then 448. The wait between them lets the column come
    // to rest, as the next tap is measured from the row then in the band.
    while (rows > 0) {
      int step = std::min(rows, 2);
      drive_->TapAt(x, kBandY + kWeightRow * step);
      drive_->Wait(300);
      rows -= step;
    }
  }
  // Types into the field over its unit's name ("Kilograms", "Pounds").
  void Type(const std::string& unit, const std::string& text) {
    std::optional<driver::Seen> label = driver::FindText(*drive_, unit), field;
    ASSERT_TRUE(label) << unit;
    // The field is found by its place: it must overlap the label from side to side and end above
    // it, at most 2 into it, with its bottom less than 40 above the label's top. If several boxes
    // fit, the lowest one is taken, being nearest the label.
    for (const auto& box : driver::page_detail::Touchables())
      if (box.x < label->x + label->w && box.x + box.w > label->x && box.y + box.h <= label->y + 2 &&
          box.y + box.h > label->y - 40 && (!field || box.y > field->y))
        field = box;
    ASSERT_TRUE(field) << "no field over " << unit;
    drive_->TapAt(field->x + field->w / 2, field->y + field->h / 2);
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    // The old text is cleared first, so the new text replaces it; typing "" therefore leaves the
    // field empty.
    platform::FocusedTextField().SetText("");
    drive_->Type(text);
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  // Closing the alert leaves the form open, so a test can go on entering a weight after it.
  void Refused() {
    drive_->Tap("Save Changes");
    EXPECT_TRUE(drive_->Sees("You must select a weight over zero"));
    CloseAlert("Weight is Zero");
  }
  // The post goes out after "Yes", so requests are read once this has returned.
  void SaveAndConfirm() {
    drive_->Tap("Save Changes");
    ASSERT_TRUE(drive_->Sees("Are you sure the weight have entered is correct correct?"));
    drive_->Tap("Yes");
  }
};

TEST_F(Weight, TenStoneSevenOnTheWheelIsPostedInKilogramsAndListedNextTime) {
  OpenForEdith();
  EXPECT_TRUE(drive_->Sees("Record Weight for Edith Carr"));
  EXPECT_TRUE(drive_->Sees("57.1"));  // her latest, among the previous recordings
  EXPECT_TRUE(drive_->Sees("9st 0lb"));
  EXPECT_EQ(drive_->Home()->RequestsFor("GetSystemSetting").at(0).Param(1), "WeightDefault");
  // The previous recordings are asked for once on opening, by the ClientID the screen was given.
  auto weights = drive_->Home()->RequestsFor("GetWeightDetails");
  ASSERT_EQ(weights.size(), 1u);
  EXPECT_EQ(weights[0].Param(1), "3007");
  EXPECT_EQ(weights[0].Param(2), "M");

  Refused();  // 0 stone
  // Both columns start at row 0, so turning by 10 and by 7 rows selects 10 stone and 7 pounds.
  Spin(kWholeX, 10);
  Spin(kPartX, 7);
  ASSERT_TRUE(driver::TapField(*drive_, "Associate with Health Issue:"));
  ASSERT_TRUE(drive_->Tap("Constipation (since " + Today(9) + ")"));
  EXPECT_TRUE(drive_->Sees("Constipation (since " + Today(9) + ")"));
  SaveAndConfirm();
  auto posts = Posts("SaveWeight");
  ASSERT_EQ(posts.size(), 1u);
  // The whole post is compared, so the order of the fields counts as well. The weight goes out in
  // kilograms although stones were chosen, and the chosen health issue travels as its id, 301.
  EXPECT_EQ(posts[0], SiteFields() + "StaffIndex=101&MCID=3007&DateValue=" + platform::EscapeForServer(Today()) +
                          "&Weight1=66.67807839&associateHealthID=301");
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_EQ(drive_->Scene(), "test.opener");
  // The home writes the reading back in both units, rounded: 66.67807839 is listed as 66.7 kg and
  // 10st 7lb.
  EXPECT_EQ(drive_->Home()
                ->Query("SELECT COUNT(*) FROM HandoverNote WHERE ClientID = 7 AND Area = 'Weight' "
                        "AND NoteText = 'Weighed 66.7 kg (10st 7lb).' AND HealthIssueID = 301")
                .at(0)
                .at(0),
            "1");
  // The screen is opened afresh so that its list comes from the home and must include the reading
  // just saved.
  OpenForEdith();
  EXPECT_TRUE(drive_->Sees("66.7"));
  EXPECT_TRUE(drive_->Sees("10st 7lb"));
}

TEST_F(Weight, TypedKilogramsAreCorrectedAndAnEmptyWholePartIsNoWeight) {
  OpenForEdith();
  ASSERT_TRUE(driver::TapTickBefore(*drive_, kMetric));
  EXPECT_TRUE(drive_->Sees("0 Kilogram"));
  // "Accurate" swaps the wheel for two typed fields, and the unit ticked before stays in force.
  ASSERT_TRUE(drive_->Tap("Accurate"));
  EXPECT_TRUE(drive_->Sees("Kilograms"));
  EXPECT_TRUE(drive_->Sees("Grams"));
  // A typed 5 means five grams, so it is shown as 005; left as "5" it could be read as half a
  // kilogram.
  Type("Grams", "5");
  EXPECT_TRUE(drive_->Sees("005"));
  // The grams still hold 005 here, yet the save is refused: the whole part alone decides whether
  // there is a weight.
  Type("Kilograms", "");
  Refused();  // nothing typed is no weight either
  Type("Kilograms", "70");
  // 1500 grams are cut to 999 and not carried over into 71 kilograms. The 50 typed next replaces
  // that, which gives the 70.050 posted.
  Type("Grams", "1500");
  EXPECT_TRUE(drive_->Sees("999"));
  Type("Grams", "50");
  SaveAndConfirm();
  auto sent = drive_->Home()->RequestsFor("SaveWeight");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("Weight1"), "70.050");
  // With no health issue chosen the field is still sent, as 0.
  EXPECT_EQ(sent[0].Field("associateHealthID"), "0");
}

// Pressing the ticked box must neither clear it nor switch to the other unit. The test then takes
// stones and pounds through both ways of entry.
TEST_F(Weight, TheUnitInForceStaysWhenItsBoxIsPressedAgain) {
  OpenForEdith();
  ASSERT_TRUE(driver::TapTickBefore(*drive_, kImperial));  // already on
  EXPECT_TRUE(drive_->Sees("0 Stone"));
  Spin(kPartX, 13);
  Refused();  // 0 stone 13 pounds
  ASSERT_TRUE(drive_->Tap("Accurate"));
  Type("Pounds", "20");
  EXPECT_TRUE(drive_->Sees("13"));
  Type("Stone", "11");
  Type("Pounds", "3");
  ASSERT_TRUE(drive_->Tap("Selector"));
  // Going to the wheel drops the typed 11 stone 3, so both fields are typed again below before
  // saving.
  EXPECT_TRUE(drive_->Sees("0 Stone"));  // the wheel again, at its first rows
  ASSERT_TRUE(drive_->Tap("Accurate"));
  Type("Stone", "11");
  Type("Pounds", "3");
  SaveAndConfirm();
  // 11 * 14 + 3 is 157 pounds, or 71.21400209 kilograms.
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveWeight").at(0).Field("Weight1"), "71.21400209");
}

TEST_F(Weight, TheHomesDefaultUnitAndAFailedSaveThatCanBeTriedAgain) {
  // The setting is read when the screen opens, so it has to be changed before OpenForEdith; '0'
  // starts the wheel in kilograms.
  drive_->Home()->Query("UPDATE SiteSetting SET Value = '0' WHERE Name = 'WeightDefault'");
  // The scripted reply serves one save, so the first fails and the second reaches the home as
  // usual.
  drive_->Home()->Script("SaveWeight", {.text = "FAILED", .times = 1});
  OpenForEdith();
  EXPECT_TRUE(drive_->Sees("0 Kilogram"));
  EXPECT_FALSE(drive_->Sees("0 Stone"));
  Spin(kWholeX, 4);
  SaveAndConfirm();
  CloseAlert("unknown Error");
  EXPECT_FALSE(core::State().HaltNav.Truthy()) << "the header leads away after a refused save";
  EXPECT_EQ(drive_->Scene(), "weight");
  // Nothing is entered again: the form kept its 4 kilograms, so the second post must equal the
  // first to the letter.
  SaveAndConfirm();
  auto posts = Posts("SaveWeight");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1], posts[0]);
  EXPECT_EQ(drive_->Home()->RequestsFor("SaveWeight").at(1).Field("Weight1"), "4.000");
  // The setting goes back to '1', with which the wheel opens on stones as the other tests expect.
  drive_->Home()->Query("UPDATE SiteSetting SET Value = '1' WHERE Name = 'WeightDefault'");
}

}  // namespace
}  // namespace recording
