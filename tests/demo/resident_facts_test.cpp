// The summary's fast facts as the demo home answers them: the same bytes as
// the view that read the resident's details once for each fact.
#include <gtest/gtest.h>

#include <string>

#include "demo/home.h"
#include "demo/reply.h"
#include "tests/demo/wire.h"

namespace demo {
namespace {

// The facts as they were read before, one part of a union for each.
constexpr const char* kFactsOnePartEach = R"(
  SELECT StatID, StatArea, replace(StatValue, '%', '%25'), Trend FROM (
  SELECT d.ClientID, 1 AS StatID, 'Known As' AS StatArea, d.PreferKnownAs AS StatValue, '' AS Trend
  FROM ResidentDetailsRow d
  UNION ALL SELECT d.ClientID, 2, 'Allergies', d.Allergies, '' FROM ResidentDetailsRow d
  UNION ALL SELECT d.ClientID, 3, 'Diet', d.SpecialDeitary, '' FROM ResidentDetailsRow d
  UNION ALL SELECT d.ClientID, 4, 'Weight', COALESCE(printf('%.1f', w.LatestKg), d.Weight) || ' kg',
    CASE WHEN w.ChangeKg > 0 THEN 'Up' WHEN w.ChangeKg < 0 THEN 'Down' ELSE 'Steady' END
    FROM ResidentDetailsRow d LEFT JOIN WeightSummary w ON w.ClientID = d.ClientID
  UNION ALL SELECT r.ClientID, 5, 'Mobility',
    CASE WHEN r.ClientID IN (7, 12) THEN 'Walking frame' WHEN r.CSGID = 2 THEN 'Hoist, two carers'
         WHEN r.CSGID = 3 THEN 'Walks with supervision' ELSE 'Walking stick' END, ''
    FROM Resident r
  UNION ALL SELECT r.ClientID, 6, 'Waterlow Score', CAST(8 + r.ClientID * 7 % 15 AS TEXT), '' FROM Resident r
  UNION ALL SELECT r.ClientID, 7, 'Falls (last 30 days)',
    CAST(CASE WHEN r.ClientID IN (7, 17, 24, 27, 34) THEN 1 + r.ClientID % 2 ELSE 0 END AS TEXT), '' FROM Resident r
  UNION ALL SELECT d.ClientID, 8, 'Religion', d.ReligionPref, '' FROM ResidentDetailsRow d
  ) WHERE ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY StatID)";

// Every resident of a full home, with a file saved over the invented one, a
// weight that went up and one that went down, a "%" in a fact, and ids that
// are not a resident's.
TEST(ResidentFacts, AreTheBytesOfOnePartForEachFact) {
  Home home{{.fill = {.residents = 60}}};
  home.Start();
  Wire wire{home};
  home.Query(R"(
    INSERT OR REPLACE INTO ResidentDetails (ClientID, PreferKnownAs, Allergies, SpecialDeitary, Weight, ReligionPref)
    VALUES (15, 'Bunny', '100% sure: none', 'Halal', '61', 'Quaker'))");
  home.Query(R"(
    INSERT INTO WeightReading (ClientID, StaffID, WeighedOn, Kilograms)
    VALUES (16, 101, '2026-11-01', 60.5), (16, 101, '2026-12-01', 62.25), (17, 101, '2026-12-01', 58),
           (17, 101, '2026-12-01', 57.4))");
  int facts = 0;
  std::vector<std::string> ids = {"abc", "", "-1", "0", "9999", "7 ", "12"};
  for (const auto& row : home.Query("SELECT ClientID FROM Resident ORDER BY ClientID")) ids.push_back(row.at(0));
  for (const std::string& id : ids) {
    SCOPED_TRACE("resident " + id);
    std::string reply = wire.Reply("GetResidentFacts", {id});
    ASSERT_EQ(reply, Join(home.Query(kFactsOnePartEach, {id}), kDataSet));
    facts += static_cast<int>(Split(reply, sep::kRow).size()) - 1;
  }
  EXPECT_GT(facts, 8 * 60) << "every resident has facts to compare";
  EXPECT_TRUE(home.Errors().empty());
}

}  // namespace
}  // namespace demo
