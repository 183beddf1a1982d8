// The demo home's score commands: the BMI row worked out from the weights,
// the instance ids that name residents, and saves that name no resident.
#include <gtest/gtest.h>

#include <string>

#include "demo/home.h"
#include "tests/demo/wire.h"

namespace demo {
namespace {

class ScoresCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { home.Start(); }

  // Field n (from 1) of the first row of a data set reply.
  static std::string Field(const std::string& reply, size_t n) {
    auto rows = Split(reply, sep::kRow);
    auto fields = Split(rows.empty() ? "" : rows[0], sep::kColumn);
    return n <= fields.size() ? fields[n - 1] : "";
  }

  Home home;
  Wire wire{home};
};

TEST_F(ScoresCommandsTest, TheBmiRowComesFromTheResidentsWeightsHeightAndAge) {
  // Edith Carr: 57.1 kg at 1.58 m, 60.2 kg six months ago, a woman over 80.
  for (const char* mcid : {"9007", "4007"}) {
    std::string row = wire.Reply("GetBMIDetails", {mcid, "M"});
    EXPECT_EQ(Field(row, 1), "7");
    EXPECT_EQ(Field(row, 3), "22.9");
    EXPECT_EQ(Field(row, 4), "5.1");
    EXPECT_EQ(Field(row, 5), "7");
    // The client unescapes the whole reply, so the per cent sign travels escaped.
    EXPECT_NE(Field(row, 2).find("Lost 5.1%25 of body weight"), std::string::npos) << Field(row, 2);
  }
  // A man of 88 who has put weight on: no loss, base 1 + 5.
  std::string harold = wire.Reply("GetBMIDetails", {"9017", "M"});
  EXPECT_EQ(Field(harold, 4), "0.0");
  EXPECT_EQ(Field(harold, 5), "6");
  // No such instance, a NEWS2 instance, a resident who has left: no row.
  for (const char* mcid : {"", "99999", "10007", "10010"})
    EXPECT_EQ(wire.Reply("GetBMIDetails", {mcid, "M"}), "") << mcid;

  auto weights = Split(wire.Reply("GetWeightDetails", {"9007", "M"}), sep::kRow);
  // Every reading of hers, each ended by its mark.
  ASSERT_EQ(weights.size(), std::stoul(home.Query("SELECT COUNT(*) FROM WeightReading WHERE ClientID = 7")[0][0]) + 1);
  EXPECT_EQ(Split(weights[0], sep::kColumn)[1], "57.1");
  EXPECT_EQ(Split(weights[0], sep::kColumn)[2], "9st 0lb");
}

TEST_F(ScoresCommandsTest, HealthIssuesAreFoundByInstanceOrByResident) {
  std::string byInstance = wire.Reply("HealthIssues", {"9007", "FL"});
  EXPECT_EQ(byInstance, wire.Reply("HealthIssues", {"7", "MedVisit"}));
  auto rows = Split(byInstance, sep::kPipeRow);
  // Her open issues, newest first: the closed chest infection and the old
  // skin tear are not offered.
  auto open = home.Query(
      "SELECT HealthIssueID FROM HealthIssue WHERE ClientID = 7 AND ClosedOn IS NULL "
      "ORDER BY OpenedOn DESC");
  ASSERT_EQ(std::stoul(home.Query("SELECT COUNT(*) FROM HealthIssue WHERE ClientID = 7")[0][0]), open.size() + 2);
  ASSERT_EQ(rows.size(), open.size());
  EXPECT_EQ(Split(rows[0], sep::kPipeColumn)[0], open[0][0]);
  EXPECT_EQ(wire.Reply("HealthIssues", {"9023", "FL"}), "");
  EXPECT_EQ(wire.Reply("HealthIssues", {"x", "FL"}), "");
}

TEST_F(ScoresCommandsTest, ASaveForNoResidentOfItsKindIsRefused) {
  const Fields must = {{"StaffIndex", "101"},
                       {"MCID", "4007"},
                       {"BMIValue", "22.9"},
                       {"BMIScore", "0"},
                       {"WeightLossPercent", "5.1"},
                       {"WeightLossScore", "1"},
                       {"AcureDiseaseScore", "0"},
                       {"OverallScore", "1"},
                       {"Action", ""},
                       {"HealthIssueID", "0"}};
  EXPECT_EQ(wire.Save("SaveMust", must)->body, "FAILED");
  EXPECT_EQ(wire.Save("SaveNews2", {{"MCID", "10010"}})->body, "FAILED");
  EXPECT_EQ(wire.Save("SaveWaterlow", {{"MCID", ""}})->body, "FAILED");
  EXPECT_TRUE(home.Query("SELECT 1 FROM MustAssessment WHERE MCID = 4007").empty());
  EXPECT_TRUE(home.Errors().empty());
}

}  // namespace
}  // namespace demo
