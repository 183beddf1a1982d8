// The home's reports: their list, details and filters, their rows on screen
// and the PDF and Excel files made of the same rows. A file takes the home
// a moment: the first request for it starts it, a later one finds it made.
// Files are served under "/Tendwick/Reports/" (reports.cpp).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "demo/commands.h"
#include "demo/report_writers.h"

namespace demo {
namespace {

// A field as a report reply carries it: the client decodes "&amp;" and the
// percent escapes, so those two are escaped.
std::string Field(const std::string& text) {
  // One pass over the input means an inserted escape is never escaped again: "5% & up" becomes
  // "5%25 &amp; up".
  std::string out;
  for (char c : text) {
    if (c == '%')
      out += "%25";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

std::string ReplyOf(const Rows& rows) {
  std::string reply;
  // Separators are terminators, so the last field and the last row carry theirs too. A single row
  // of "3" and "A&B" goes out as "3çA&amp;BçÆ", and no rows give an empty reply.
  for (const Row& row : rows) {
    for (const std::string& f : row) reply += Field(f) + "ç";
    reply += "Æ";
  }
  return reply;
}

// The filter values of a run: each ends with "ç"; the last is 0 for the
// screen, 1 for a file. Missing values read as the filter's default.
std::vector<std::string> Values(Db& db, const std::string& reportId, const std::string& params) {
  std::vector<std::string> given;
  std::string piece;
  // Splits on "ç", which takes two bytes in UTF-8: hence the two-byte compare and the extra step
  // of i past the second byte. "7çAllç0ç" gives "7", "All", "0". Text after the last "ç" is
  // dropped, since a piece counts only once it is ended.
  for (size_t i = 0; i < params.size(); ++i) {
    if (params.compare(i, 2, "ç") == 0) {
      given.push_back(piece);
      piece.clear();
      ++i;
    } else {
      piece += params[i];
    }
  }
  Rows defaults =
      db.Query("SELECT DefaultValue FROM ReportFilterDef WHERE ReportID = ?1 ORDER BY Position", {reportId});
  std::vector<std::string> values;
  // Matched by position, so the client must send values in Position order. An empty piece that was
  // sent counts as given and stays empty; only pieces missing from the end take the default.
  // Values beyond the report's own filters are left out.
  for (size_t i = 0; i < defaults.size(); ++i) values.push_back(i < given.size() ? given[i] : defaults[i][0]);
  // The report queries index v[0] and v[1] without checking, so the result has four entries even
  // for a report with fewer filters or an unknown id.
  values.resize(4);
  return values;
}

using Query = std::function<Rows(Db&, const std::vector<std::string>&)>;

// An SQL expression, not a column name: a query that uses it must give Resident the alias r.
const std::string kResident = "r.Forename || ' ' || r.Surname";
// Shared tail of the queries on current prescriptions, with the aliases p, r, m and k. It stops
// inside the WHERE clause, so a caller can go on with " AND ..." or close a subquery, but can't
// add a second WHERE. The joins are inner: a prescription without a PrescriptionPlace row is not
// listed.
const std::string kCurrent = R"(
  FROM Prescription p JOIN Resident r ON r.ClientID = p.ClientID JOIN Medicine m ON m.MedicineID = p.MedicineID
  JOIN PrescriptionPlace k ON k.PrescriptionID = p.PrescriptionID
  WHERE p.Status <> 'Historic' AND r.Status = 1)";

// Each report's rows, in the columns of its table on screen.
const std::map<std::string, Query>& Reports() {
  // Built once, on the first call. The keys are also the ids that get a file handler below, so a
  // report added here needs an entry in LayoutOf, with its headings in the order of the columns
  // selected.
  static const std::map<std::string, Query> reports = {
      {"3",
       [](Db& db, const std::vector<std::string>& v) {
         // A resident filter of '0' means every resident. An open-ended prescription shows a blank
         // end date.
         return db.Query("SELECT " + kResident +
                             ", m.Name, strftime('%d/%m/%Y', p.StartDate), COALESCE(strftime('%d/%m/%Y', p.EndDate), "
                             "''), p.Stock, k.DrugLocation" +
                             kCurrent +
                             " AND (?1 = '0' OR p.ClientID = CAST(?1 AS INTEGER)) ORDER BY r.Surname, m.Name",
                         {v[0]});
       }},
      {"4",
       [](Db& db, const std::vector<std::string>& v) {
         // Hours left are the stock times 24 over the day's regular doses: 10 in stock at two
         // doses of 1 gives 10 * 24 / 2 = 120. As-required times don't count; with no regular time
         // the sum is NULL, so hours is NULL and the row is dropped. The inner query lets the
         // WHERE use hours by name and the order use a surname that isn't shown.
         return db.Query(
             "SELECT name, medicine, stock, hours FROM (SELECT " + kResident +
                 " AS name, m.Name AS medicine, p.Stock AS stock, r.Surname AS surname, CAST(p.Stock * 24.0 "
                 "/ (SELECT SUM(CAST(t.DoseMin AS REAL)) FROM PrescriptionTime t WHERE t.PrescriptionID = "
                 "p.PrescriptionID AND t.AsRequired = 0) AS INTEGER) AS hours" +
                 kCurrent + ") WHERE hours IS NOT NULL AND hours <= CAST(?1 AS INTEGER) ORDER BY hours, surname",
             {v[0]});
       }},
      {"5",
       [](Db& db, const std::vector<std::string>& v) {
         // Covers one single day, counted back from today: 0 is today, 1 yesterday.
         // PrescriptionTime is joined on both prescription and time, because that pair leads to
         // the TimeGroup the second filter compares.
         return db.Query("SELECT " + kResident +
                             ", m.Name, a.SortTime, CASE WHEN a.AdminBy IS NULL THEN 'Not given' ELSE (SELECT Name "
                             "FROM Staff WHERE StaffID = a.AdminBy) END FROM Administration a JOIN Prescription p ON "
                             "p.PrescriptionID = a.PrescriptionID JOIN Resident r ON r.ClientID = p.ClientID JOIN "
                             "Medicine m ON m.MedicineID = p.MedicineID JOIN PrescriptionTime t ON t.PrescriptionID = "
                             "a.PrescriptionID AND t.SortTime = a.SortTime WHERE a.TargetDate = date('now', "
                             "'localtime', '-' || CAST(?1 AS INTEGER) || ' days') AND (?2 = 'All' OR t.TimeGroup = ?2) "
                             "ORDER BY a.SortTime, r.Surname",
                         {v[0], v[1]});
       }},
      {"6",
       [](Db& db, const std::vector<std::string>& v) {
         // Both times are set on the same made-up date so that their difference can be taken in
         // seconds, then cut to whole minutes: 08:00 given at 08:45 is 2700 / 60 = 45. The limit
         // itself is not listed: with a limit of 45 this row stays out. Unlike report 5, the days
         // run from the one counted back up to today. The day is selected inside only for sorting.
         return db.Query("SELECT name, medicine, target, actual, diff, staff FROM (SELECT " + kResident +
                             " AS name, m.Name AS medicine, a.SortTime AS target, a.AdminTime AS actual, "
                             "(strftime('%s', '2000-01-01 ' || a.AdminTime) - strftime('%s', '2000-01-01 ' || "
                             "a.SortTime)) / 60 AS diff, (SELECT Name FROM Staff WHERE StaffID = a.AdminBy) AS staff, "
                             "a.TargetDate AS day FROM Administration a JOIN Prescription p ON p.PrescriptionID = "
                             "a.PrescriptionID JOIN Resident r ON r.ClientID = p.ClientID JOIN Medicine m ON "
                             "m.MedicineID = p.MedicineID WHERE a.AdminTime <> '' AND a.TargetDate >= date('now', "
                             "'localtime', '-' || CAST(?1 AS INTEGER) || ' days')) WHERE diff > CAST(?2 AS INTEGER) "
                             "ORDER BY day DESC, target",
                         {v[0], v[1]});
       }},
      {"7",
       [](Db& db, const std::vector<std::string>& v) {
         // The period is counted back from the present moment, not from midnight. An empty name
         // lets everyone through; otherwise a part of the name is enough.
         return db.Query(
             "SELECT s.Name, strftime('%d/%m/%Y %H:%M', h.SignedInAt), COALESCE(strftime('%d/%m/%Y %H:%M', "
             "h.SignedOutAt), 'Still signed in') FROM Shift h JOIN Staff s ON s.StaffID = h.StaffID WHERE "
             "h.SignedInAt >= datetime('now', 'localtime', '-' || CAST(?1 AS INTEGER) || ' days') AND (?2 = '' OR "
             "s.Name LIKE '%' || ?2 || '%') ORDER BY h.SignedInAt DESC",
             {v[0], v[1]});
       }},
      {"8",
       [](Db& db, const std::vector<std::string>& v) {
         return db.Query("SELECT " + kResident + ", m.MedicineType, m.Name, p.Stock" + kCurrent +
                             " AND (?1 = 'All' OR m.MedicineType = ?1) ORDER BY r.Surname, m.MedicineType, m.Name",
                         {v[0]});
       }},
      {"9",
       [](Db& db, const std::vector<std::string>& v) {
         // Grouped by id rather than name, so each total spans the residents who have that
         // medicine, and two medicines of the same name keep separate rows.
         return db.Query("SELECT m.Name, SUM(p.Stock)" + kCurrent +
                             " AND (?1 = 'All' OR k.DrugLocation = ?1) GROUP BY m.MedicineID ORDER BY m.Name",
                         {v[1]});
       }},
      {"1010",
       [](Db& db, const std::vector<std::string>& v) {
         return db.Query(
             "SELECT PayrollNo, Title, FirstName, Surname, strftime('%d/%m/%Y', s.StartedOn), NINumber, Phone, "
             "SecondPhone, Email, Line1, Line2, Line3, Line4, Postcode, s.Role, Category FROM StaffDetail d JOIN Staff "
             "s "
             "ON s.StaffID = d.StaffID WHERE ?1 = 'All' OR Category = ?1 ORDER BY Surname, FirstName",
             {v[0]});
       }},
  };
  return reports;
}

// The columns of each report's file, as its table on screen has them.
struct FileLayout {
  std::vector<std::string> headings;
  // One position for each heading, in the same order and on the same scale as width.
  std::vector<double> x;
  double width;
};

// Throws std::out_of_range for an id with no layout; the file handlers pass it the keys of
// Reports().
const FileLayout& LayoutOf(const std::string& id) {
  static const std::map<std::string, FileLayout> layouts = {
      {"3",
       {{"Resident Name", "Medication", "Start Date", "End Date", "Current Stock", "Drug Location"},
        {10, 250, 450, 550, 630, 760},
        890}},
      {"4", {{"Resident Name", "Medication", "Current Stock", "Hours Before Out"}, {10, 250, 500, 700}, 890}},
      {"5", {{"Resident Name", "Medication", "Target Time", "Admin Staff Member"}, {10, 250, 500, 650}, 890}},
      {"6",
       {{"Resident Name", "Medication", "Target Time", "Actual Time", "Diff (Mins)", "Admin Staff Member"},
        {10, 250, 500, 650, 800, 920},
        1100}},
      {"7", {{"Staff Name", "Sign In Time", "Sign Out Time"}, {10, 350, 600}, 890}},
      {"8", {{"Resident Name", "Medication Type", "Medicine", "Current Stock"}, {10, 250, 400, 730}, 890}},
      {"9", {{"Medicine Name", "Current Stock"}, {100, 500}, 890}},
      {"1010",
       {{"Pin", "Title", "First Name", "Surname", "Start Date", "NI Number", "Tel No", "Second No", "Email",
         "Add Line 1", "Add Line 2", "Add Line 3", "Add Line 4", "Postcode", "Role", "Category"},
        {10, 70, 140, 240, 400, 550, 650, 750, 850, 1050, 1200, 1350, 1500, 1650, 1750, 1900},
        2100}},
  };
  return layouts.at(id);
}

// The filters in words, for the head of a file.
std::string FiltersInWords(Db& db, const std::string& id, const std::vector<std::string>& values) {
  Rows filters =
      db.Query("SELECT Prompt, IsHidden, ListDetails FROM ReportFilterRow WHERE ReportID = ?1 ORDER BY Position", {id});
  std::string words;
  for (size_t i = 0; i < filters.size(); ++i) {
    // A hidden filter is skipped, but i still moves on, which keeps values[i] on the filter it
    // belongs to. Both lists follow Position, and values holds four entries, so i must stay below
    // four.
    if (filters[i][1] != "0") continue;
    std::string shown = values[i];
    // ListDetails is read as "value»words" entries parted by "¿". The added marks give the first
    // and last entries the same borders as the rest: with "0»All¿7»Smith" and the value 7, "¿7»"
    // is found and the text up to the next "¿" is "Smith". The leading mark also keeps 7 from
    // matching inside 17. Without a match the value is shown as it is.
    std::string details = "¿" + filters[i][2] + "¿";
    size_t at = details.find("¿" + values[i] + "»");
    if (at != std::string::npos) {
      // The marks take more than one byte in UTF-8, so their lengths are measured, not counted as
      // 1.
      size_t from = at + std::string("¿").size() + values[i].size() + std::string("»").size();
      shown = details.substr(from, details.find("¿", from) - from);
    }
    words += (words.empty() ? "" : "   ") + filters[i][0] + " " + (shown.empty() ? "(any)" : shown);
  }
  return words;
}

}  // namespace

DEMO_AREA(report_runs) {
  // The reports under their headings: a heading is a row of id 0.
  Command("Report_GetReportList", [](Request&, Db& db) {
    Rows list;
    std::string heading;
    for (const Row& r : db.Query("SELECT Heading, ReportID, DisplayName FROM ReportDefinition ORDER BY Position")) {
      // A heading row is added whenever the heading differs from the report before, and the
      // assignment inside the braces remembers it. Reports of one heading must therefore be
      // neighbours by Position, or the heading appears again.
      if (r[0] != heading) list.push_back({"0", heading = r[0]});
      list.push_back({r[1], r[2]});
    }
    return ReplyOf(list);
  });

  // Param1 the report: id, name, heading, two unused, description, formats,
  // name again and whether it is drawn landscape.
  Command("Report_GetMetaData", [](Request& r, Db& db) {
    return ReplyOf(
        db.Query("SELECT ReportID, DisplayName, Heading, '', '', Description, SupportedFormats, "
                 "DisplayName, Landscape FROM ReportDefinition WHERE ReportID = ?1",
                 {r.Param(1)}));
  });

  // Param1 the report, Param2 the staff member: its filters in order.
  Command("Report_GetReportFilterLists", [](Request& r, Db& db) {
    // The reply depends on the report alone; Param2 is not read.
    return ReplyOf(
        db.Query("SELECT Name, Prompt, Type, IsHidden, DefaultValue, ListDetails FROM ReportFilterRow "
                 "WHERE ReportID = ?1 ORDER BY Position",
                 {r.Param(1)}));
  });

  // Param1 the report, Param2 its filter values: the rows on screen.
  Command("Report_RunReport", [](Request& r, Db& db) -> std::string {
    // The id comes from the client, so it is looked up with find: an unknown one gets an empty
    // reply, where at() would throw.
    auto it = Reports().find(r.Param(1));
    if (it == Reports().end()) return "";
    return ReplyOf(it->second(db, Values(db, r.Param(1), r.Param(2))));
  });

  // The bare report page's one request.
  Command("RunReport", [](Request&, Db& db) { return ReplyOf(Reports().at("7")(db, {"7", "", "", ""})); });

  for (const auto& [id, query] : Reports()) {
    // The handler runs after this loop has ended, so it keeps its own copy of the id.
    Report(id, [id = id](Request& r, Db& db) -> std::string {
      // Anything but exactly "Excel" counts as PDF, which leaves two possible formats in the job's
      // key.
      std::string format = r.Query("RepFormat") == "Excel" ? "Excel" : "PDF";
      std::string params;
      // All seven parameters go into the key, each closed by a line break, so the same text in a
      // different parameter makes a different job. Only Param1 supplies filter values further
      // down.
      for (int n = 1; n <= 7; ++n) params += r.Query("Param" + std::to_string(n)) + "\n";
      Rows job = db.Query("SELECT JobID, FileName FROM ReportJob WHERE ReportID = ?1 AND Format = ?2 AND Params = ?3",
                          {id, format, params});
      // The first request only records the job and returns. Nothing works on it in between: the
      // next request with the same key builds the file itself, before it answers.
      if (job.empty()) {
        db.Exec("INSERT INTO ReportJob (ReportID, Format, Params, StartedAt) VALUES (?1, ?2, ?3, datetime('now'))",
                {id, format, params});
        return "PROCESSING";
      }
      // A file name on the job marks it as done, and the reply is made from it without running the
      // report query.
      if (!job[0][1].empty()) return "SUCCESSç" + job[0][1];
      Rows definition = db.Query(
          "SELECT DisplayName, FilePrefix, Landscape, SupportedFormats FROM ReportDefinition WHERE ReportID = ?1",
          {id});
      // Below 1 the report has no file, 1 allows PDF only and 2 adds Excel. Text that isn't a
      // number reads as 0 and is refused.
      int formats = std::atoi(definition[0][3].c_str());
      if (formats < 1 || (format == "Excel" && formats != 2)) return "FAILED: format not offered";
      std::vector<std::string> values = Values(db, id, r.Query("Param1"));
      const FileLayout& layout = LayoutOf(id);
      ReportTable table{.title = db.Value("SELECT Name FROM Site WHERE SiteID = 1") + " - " + definition[0][0],
                        .subtitle = FiltersInWords(db, id, values),
                        .headings = layout.headings,
                        .columnX = layout.x,
                        .width = layout.width,
                        .landscape = definition[0][2] != "0",
                        .rows = Reports().at(id)(db, values)};
      bool pdf = format == "PDF";
      // The job id keeps the names of different jobs apart: prefix "Stock" and job 12 give
      // "Stock_12.pdf". The page under "/Tendwick/Reports/" finds the file by this name.
      std::string name = definition[0][1] + "_" + job[0][0] + (pdf ? ".pdf" : ".xlsx");
      db.Exec("INSERT INTO ReportFile (Name, ContentType, Bytes, MadeAt) VALUES (?1, ?2, ?3, datetime('now'))",
              {name, pdf ? "application/pdf" : "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
               Arg::Blob(pdf ? MakeReportPdf(table) : MakeReportXlsx(table))});
      // Set last, once the file is stored, so that a name on a job leads to an existing file. If
      // making the file throws, the job stays unnamed and the next request tries again.
      db.Exec("UPDATE ReportJob SET FileName = ?1 WHERE JobID = ?2", {name, job[0][0]});
      return "SUCCESSç" + name;
    });
  }
}

}  // namespace demo
