// The care plan's monitoring analysis: a resident's current and ended
// monitoring, one instance's header, and each kind's table or chart, drawn
// from the records the home keeps (weights, drinks, food, scores, checks).
#include <string>
#include <vector>

#include "demo/commands.h"

namespace demo {
namespace {

// A chart reply: the axis top, the labels joined by "|", then each series.
std::string ChartReply(const std::string& top, const std::string& labels, const std::vector<std::string>& series) {
  // The axis top is the one part with a fallback. Labels and series are added even when empty,
  // each behind its own row separator, so a part keeps its place in the reply whatever the others
  // hold.
  std::string reply = (top.empty() ? "10" : top) + std::string(sep::kRow) + labels;
  for (const auto& s : series) reply += std::string(sep::kRow) + s;
  return reply;
}

// The instance's resident, or "" when the id is none.
std::string ClientOf(Db& db, const std::string& mcid) {
  // SQLite casts '12x' to 12, so the GLOB test turns away any id holding a non-digit before the
  // cast can match a real instance. Callers read "" as no resident and stop before their chart
  // queries.
  return db.Value("SELECT ClientID FROM MonitoringInstance WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                  {mcid});
}

}  // namespace

// Records are found in one of two ways here: by MCID, when they belong to one instance, or by the
// instance's resident, when they are kept per resident. Two instances of one resident show the
// same weights, drinks and food, but their own scores and checks.
DEMO_AREA(monitoring_analysis) {
  // Param1 ClientID, Param2 1 current or 0 ended: each instance and a line,
  // the home's own forms first and then the core kinds in the home's order.
  Command("GetCarePlan_MonitoringList", [](Request& r, Db& db) {
    // An instance counts as current while its schedule has no EndDate. Joining text to a NULL
    // gives NULL, so COALESCE drops the whole ' - ended ' part for those. A Param2 other than "0"
    // asks for the current ones, and an instance without a schedule, kind or type row is left out
    // by the inner joins.
    return db.Reply(R"(
      SELECT i.MCID, k.Name || ' - started ' || s.StartDate || COALESCE(' - ended ' || s.EndDate, '')
      FROM MonitoringInstance i JOIN MonitoringKind k ON k.Code = i.Code JOIN MonitoringSchedule s ON s.MCID = i.MCID
        JOIN MonitoringType t ON t.Code = i.Code
      WHERE i.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
        AND (CASE WHEN s.EndDate IS NULL THEN '1' ELSE '0' END) = ?2
      ORDER BY t.TypeID)",
                    {r.Param(1), r.Param(2) == "0" ? "0" : "1"}, kDataSet);
  });

  // Param1 an MCID: the schedule row and what the analysis adds to it.
  Command("GetMonDetailsExtra", [](Request& r, Db& db) {
    // The order of the frequency cases matters: negative hours mean set times, positive hours win
    // over days, and the days are read when hours are 0. Hours 0, days 7 and shift 1 read "Every 7
    // day(s), by the day shift"; hours 2 and shift 3 read "Every 2 hour(s), day and night". The
    // left joins keep the row when there is no health issue or the starting or ending staff member
    // is not found.
    return db.Reply(R"(
      SELECT k.Name, s.FreqDays, s.FreqHours, s.TargetShift, s.StartDate, s.StartReason, COALESCE(h.Title, ''),
             t.TypeID,
             CASE WHEN CAST(s.FreqHours AS REAL) < 0 THEN 'At set times: ' ||
                       COALESCE((SELECT group_concat(w.StartTime || ' to ' || w.EndTime, ', ')
                                 FROM MonitoringScheduleWindow w WHERE w.MCID = s.MCID), 'none yet')
                  WHEN CAST(s.FreqHours AS REAL) > 0 THEN 'Every ' || s.FreqHours || ' hour(s)'
                  WHEN s.FreqDays = '9999' THEN 'When needed'
                  ELSE 'Every ' || s.FreqDays || ' day(s)' END ||
             CASE s.TargetShift WHEN 2 THEN ', by the night shift' WHEN 3 THEN ', day and night' ELSE ', by the day shift' END,
             COALESCE(s.EndDate, ''), s.EndReason, COALESCE(s.TargetDays, ''), s.Ongoing,
             COALESCE(a.Name, ''), COALESCE(b.Name, ''), i.Code
      FROM MonitoringSchedule s JOIN MonitoringInstance i ON i.MCID = s.MCID JOIN MonitoringKind k ON k.Code = i.Code
        JOIN MonitoringType t ON t.Code = i.Code LEFT JOIN HealthIssue h ON h.HealthIssueID = s.HealthIssueID
        LEFT JOIN Staff a ON a.StaffID = s.StartedBy LEFT JOIN Staff b ON b.StaffID = s.EndedBy
      WHERE s.MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                    {r.Param(1)}, kDataSet);
  });

  // The table analyses of kinds without records of their own here: empty.
  for (const char* empty : {"GetBathAnalysis", "GetBedAnalysis", "GetMovementAnalysis", "GetSleepAnalysis"})
    Command(empty, [](Request&, Db&) { return std::string(); });
  // Handover notes carry no MCID here, so they are matched through the instance's resident and the
  // 'Personal Care' area.
  Command("GetPersonalCareAnalysis", [](Request& r, Db& db) {
    // The date format ends in a space, which parts it from the EventTime joined on after it. The
    // fourth field is the fixed word 'No'.
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y ', n.EventDate) || n.EventTime, n.NoteText, COALESCE(s.Name, ''), 'No',
             strftime('%d/%m/%Y %H:%M', n.EnteredAt)
      FROM HandoverNote n LEFT JOIN Staff s ON s.StaffID = n.StaffID
      WHERE n.Area = 'Personal Care' AND n.ClientID = (SELECT ClientID FROM MonitoringInstance WHERE MCID = CAST(?1 AS INTEGER))
        AND n.EventDate >= date('now', 'localtime', '-30 days')
      ORDER BY n.EventDate DESC)",
                    {r.Param(1)}, kDataSet);
  });
  Command("GetBowelAnalysis", [](Request& r, Db& db) {
    // The empty third field holds a place in the row, so that F2 and F3 come fourth and fifth.
    // Taking out or adding a column would shift what the reader finds there.
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y', EventDate), F1, '', F2, F3 FROM AnalysisEntry
      WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND EventDate >= date('now', 'localtime', '-90 days')
      ORDER BY EventDate DESC)",
                    {r.Param(1)}, kDataSet);
  });
  Command("GetCovidAnalysis", [](Request& r, Db& db) {
    // A second temperature of 0 means none was taken and shows as blank. Either reading at 37.8 or
    // above gives the isolation text, so 36.9 then 38.0 does; the cough is listed but does not
    // affect that choice.
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y %H:%M', c.RecordedAt), c.Temp1, CASE WHEN c.Temp2 = 0 THEN '' ELSE c.Temp2 END,
             c.HasCough, CASE WHEN c.Temp1 >= 37.8 OR c.Temp2 >= 37.8 THEN 'Isolated in room; GP informed' ELSE 'None needed' END
      FROM CovidCheck c WHERE c.MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
        AND c.RecordedAt >= datetime('now', 'localtime', '-14 days')
      ORDER BY c.RecordedAt DESC)",
                    {r.Param(1)}, kDataSet);
  });

  // Fluids: the last fourteen days, in and out, day by day.
  Command("GetFluidInputOutputChart", [](Request& r, Db& db) -> std::string {
    std::string client = ClientOf(db, r.Param(1));
    if (client.empty()) return "";
    // Day counts n from 13 down to 0, which makes fourteen rows ending today. Totals keeps a row
    // for each of them, with 0 where nothing was recorded, so labels and both series have the same
    // length. TakenAt has its time cut off before it is compared, while OutputDate is compared as
    // it stands and so has to be a plain yyyy-mm-dd date.
    const char* days = R"(
      WITH RECURSIVE Day (n, d) AS (SELECT 13, date('now', 'localtime', '-13 days')
                                    UNION ALL SELECT n - 1, date(d, '+1 day') FROM Day WHERE n > 0),
      Totals AS (SELECT d, strftime('%d/%m', d) AS label,
                        (SELECT COALESCE(SUM(Millilitres), 0) FROM FluidIntake f
                         WHERE f.ClientID = CAST(?1 AS INTEGER) AND date(f.TakenAt) = d) AS intake,
                        (SELECT COALESCE(SUM(Millilitres), 0) FROM CatheterOutput o
                         WHERE o.ClientID = CAST(?1 AS INTEGER) AND o.OutputDate = d) AS output
                 FROM Day ORDER BY d)
      )";
    // MAX with one argument runs over the rows, and with several it picks the largest of them. The
    // top is the next multiple of 500 above that: 1750 gives 3, then 4, then 2000. A full multiple
    // still moves up, 1500 to 2000, and the 500 in the list makes 1000 the lowest top.
    std::string top = db.Value(
        std::string(days) + "SELECT (CAST(MAX(MAX(intake), MAX(output), 500) / 500 AS INTEGER) + 1) * 500 FROM Totals",
        {client});
    std::string labels = db.Value(std::string(days) + "SELECT group_concat(label, '|') FROM Totals", {client});
    std::string in = db.Value(std::string(days) + "SELECT group_concat(intake, ',') FROM Totals", {client});
    std::string out = db.Value(std::string(days) + "SELECT group_concat(output, ',') FROM Totals", {client});
    // The series have no names in the reply, so their order alone tells intake from output.
    return ChartReply(top, labels, {in, out});
  });
  Command("GetFluidInputOutputDetail", [](Request& r, Db& db) {
    // Rows come from the intake records alone, with a fixed 0 as the third field. An id that is
    // not a number makes the inner SELECT yield NULL, which equals nothing, so the table comes
    // back empty. The limit counts drinks, not days.
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y %H:%M', f.TakenAt), f.Millilitres, 0, COALESCE(s.Name, '')
      FROM FluidIntake f LEFT JOIN Staff s ON s.StaffID = f.StaffID
      WHERE f.ClientID = (SELECT ClientID FROM MonitoringInstance WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')
      ORDER BY f.TakenAt DESC LIMIT 15)",
                    {r.Param(1)}, kDataSet);
  });

  // Weight: the last fifteen readings, oldest first on the chart.
  Command("GetWeightChart", [](Request& r, Db& db) -> std::string {
    std::string client = ClientOf(db, r.Param(1));
    if (client.empty()) return "";
    // Two steps are needed: Last takes the newest fifteen, which calls for descending order, and
    // Ordered turns them round for the chart. Ascending order with the same limit would keep the
    // oldest fifteen instead.
    const char* last = R"(
      WITH Last AS (SELECT WeighedOn, Kilograms FROM WeightReading WHERE ClientID = CAST(?1 AS INTEGER)
                    ORDER BY WeighedOn DESC LIMIT 15),
      Ordered AS (SELECT * FROM Last ORDER BY WeighedOn))";
    // Rounds up to the next ten above the heaviest reading: 62.4 gives 6, then 7, then 70, and
    // exactly 70 gives 80.
    std::string top =
        db.Value(std::string(last) + "SELECT (CAST(MAX(Kilograms) / 10 AS INTEGER) + 1) * 10 FROM Ordered", {client});
    // There is one label for each reading, not for each day, so a long gap between weighings takes
    // no extra room on the chart.
    std::string labels =
        db.Value(std::string(last) + "SELECT group_concat(strftime('%d/%m', WeighedOn), '|') FROM Ordered", {client});
    std::string values = db.Value(std::string(last) + "SELECT group_concat(Kilograms, ',') FROM Ordered", {client});
    return ChartReply(top, labels, {values});
  });
  Command("GetWeightDetail", [](Request& r, Db& db) {
    // Pounds are kilograms times 2.20462, and the cast cuts off the part stone, 14 pounds to each.
    // For 70 kg that is 154.32 lb, so 11 stone, less 154 leaves 0.3: "11 st 0.3 lb".
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y', WeighedOn), printf('%.1f', Kilograms),
             printf('%d st %.1f lb', CAST(Kilograms * 2.20462 / 14 AS INTEGER),
                    Kilograms * 2.20462 - CAST(Kilograms * 2.20462 / 14 AS INTEGER) * 14)
      FROM WeightReading
      WHERE ClientID = (SELECT ClientID FROM MonitoringInstance WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')
      ORDER BY WeighedOn DESC LIMIT 15)",
                    {r.Param(1)}, kDataSet);
  });

  // Waterlow: the resident's scores and the three risk bands' lines.
  Command("GetWaterlowChart", [](Request& r, Db& db) -> std::string {
    // Scores belong to the instance, so the MCID is used directly without ClientOf. An unknown id
    // therefore still gets a chart reply with its axis top, not an empty one.
    const char* last = R"(
      WITH Last AS (SELECT RecordedAt, WaterlowScore FROM WaterlowAssessment
                    WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY RecordedAt DESC LIMIT 15),
      Ordered AS (SELECT * FROM Last ORDER BY RecordedAt))";
    std::string labels = db.Value(
        std::string(last) + "SELECT group_concat(strftime('%d/%m', RecordedAt), '|') FROM Ordered", {r.Param(1)});
    std::string scores =
        db.Value(std::string(last) + "SELECT group_concat(WaterlowScore, ',') FROM Ordered", {r.Param(1)});
    std::string count = db.Value(std::string(last) + "SELECT COUNT(*) FROM Ordered", {r.Param(1)});
    // Builds a flat line by repeating one value for each assessment drawn, so that it spans the
    // same points as the scores: with three scores, band("10") gives "10,10,10", and with none it
    // gives "".
    auto band = [&](const char* value) {
      std::string line;
      // std::stoi throws on empty text, hence the "0" in its place.
      for (int i = 0; i < std::stoi(count.empty() ? "0" : count); ++i) line += (i ? "," : "") + std::string(value);
      return line;
    };
    // The top is fixed at 30, so a higher score does not stretch the axis as it does for weight
    // and fluids.
    return ChartReply("30", labels, {scores, band("10"), band("15"), band("20")});
  });
  Command("GetWaterlowDetail", [](Request& r, Db& db) {
    // Newest first, the reverse of the chart, so the latest assessment heads the table.
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y', RecordedAt), WaterlowScore, CompletedBy FROM WaterlowAssessment
      WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY RecordedAt DESC LIMIT 15)",
                    {r.Param(1)}, kDataSet);
  });

  // MUST: the overall score of each screening.
  Command("GetMUSTChart", [](Request& r, Db& db) -> std::string {
    // Selects the newest fifteen and puts them back in date order, as the Waterlow chart does, and
    // again by instance.
    const char* last = R"(
      WITH Last AS (SELECT RecordedAt, OverallScore FROM MustAssessment
                    WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY RecordedAt DESC LIMIT 15),
      Ordered AS (SELECT * FROM Last ORDER BY RecordedAt))";
    return ChartReply(
        "6",
        db.Value(std::string(last) + "SELECT group_concat(strftime('%d/%m', RecordedAt), '|') FROM Ordered",
                 {r.Param(1)}),
        {db.Value(std::string(last) + "SELECT group_concat(OverallScore, ',') FROM Ordered", {r.Param(1)})});
  });
  Command("GetMUSTDetail", [](Request& r, Db& db) {
    // StaffIndex is compared as text, so an empty or non-numeric value matches nobody and leaves
    // the name blank while the screening stays listed. An Action other than 'FoodChart' reads
    // 'None'.
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y', m.RecordedAt), m.BMIValue, m.WeightLossPercent, m.OverallScore,
             CASE m.Action WHEN 'FoodChart' THEN 'Food chart started' ELSE 'None' END, COALESCE(s.Name, '')
      FROM MustAssessment m LEFT JOIN Staff s ON CAST(s.StaffID AS TEXT) = m.StaffIndex
      WHERE m.MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' ORDER BY m.RecordedAt DESC LIMIT 15)",
                    {r.Param(1)}, kDataSet);
  });

  // Food: the score eaten each day against a target of 12 (three meals eaten).
  Command("GetFoodIntakeChart", [](Request& r, Db& db) -> std::string {
    std::string client = ClientOf(db, r.Param(1));
    if (client.empty()) return "";
    // The same fourteen-day calendar as for fluids: a day without meals still yields a row, with 0
    // eaten, and MealDate has to be a plain date to match.
    const char* days = R"(
      WITH RECURSIVE Day (n, d) AS (SELECT 13, date('now', 'localtime', '-13 days')
                                    UNION ALL SELECT n - 1, date(d, '+1 day') FROM Day WHERE n > 0),
      Totals AS (SELECT d, (SELECT COALESCE(SUM(Score), 0) FROM FoodIntake f
                            WHERE f.ClientID = CAST(?1 AS INTEGER) AND f.MealDate = d) AS eaten FROM Day ORDER BY d))";
    std::string labels =
        db.Value(std::string(days) + "SELECT group_concat(strftime('%d/%m', d), '|') FROM Totals", {client});
    std::string eaten = db.Value(std::string(days) + "SELECT group_concat(eaten, ',') FROM Totals", {client});
    // The constant is joined once for each row of Totals, giving fourteen 12s, so the target line
    // is as long as the eaten one.
    std::string target = db.Value(std::string(days) + "SELECT group_concat(12, ',') FROM Totals", {client});
    return ChartReply("20", labels, {eaten, target});
  });
  Command("GetFoodIntakeSummaryAnalysis", [](Request& r, Db& db) {
    // Turns a day's meals into one row: each SUM adds the scores of its own meal type and 0 for
    // the rest, and the one before the total gathers types outside the six named. Breakfast 3,
    // Lunch 4 and a type 'Snack' 1 give 3, 0, 4, 0, 0, 0, 1 and 8. The limit applies after
    // grouping, so it counts days; a day without food has no row here, unlike on the chart.
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y', MealDate),
             SUM(CASE MealType WHEN 'Breakfast' THEN Score ELSE 0 END), SUM(CASE MealType WHEN 'Mid Morning' THEN Score ELSE 0 END),
             SUM(CASE MealType WHEN 'Lunch' THEN Score ELSE 0 END), SUM(CASE MealType WHEN 'Mid Afternoon' THEN Score ELSE 0 END),
             SUM(CASE MealType WHEN 'Dinner' THEN Score ELSE 0 END), SUM(CASE MealType WHEN 'Supper' THEN Score ELSE 0 END),
             SUM(CASE WHEN MealType NOT IN ('Breakfast', 'Mid Morning', 'Lunch', 'Mid Afternoon', 'Dinner', 'Supper')
                      THEN Score ELSE 0 END), SUM(Score)
      FROM FoodIntake
      WHERE ClientID = (SELECT ClientID FROM MonitoringInstance WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')
      GROUP BY MealDate ORDER BY MealDate DESC LIMIT 15)",
                    {r.Param(1)}, kDataSet);
  });
  Command("GetFoodIntakeDetailAnalysis", [](Request& r, Db& db) {
    // Sorted by the day of the meal before the time of entry, so a meal entered late stays with
    // its own day. Here the limit counts single food records, which may cover just a few days.
    return db.Reply(R"(
      SELECT strftime('%d/%m/%Y', f.MealDate), f.MealType, f.Description, f.Result, f.Score, COALESCE(s.Name, ''),
             strftime('%d/%m/%Y %H:%M', f.EnteredAt)
      FROM FoodIntake f LEFT JOIN Staff s ON s.StaffID = f.StaffID
      WHERE f.ClientID = (SELECT ClientID FROM MonitoringInstance WHERE MCID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')
      ORDER BY f.MealDate DESC, f.EnteredAt DESC LIMIT 15)",
                    {r.Param(1)}, kDataSet);
  });
}

}  // namespace demo
