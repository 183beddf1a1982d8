// Health: the pain assessment, the catheter output, professional visits and
// a resident's health issues from the first report through reviews to the
// closing. Every save files a note in the handover (demo/care_notes.h); the
// issues that are open are the ones the recording screens offer.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

// One screen unit of a body-map mark is this many of the home's stored
// units.
constexpr double kStoredPerScreenUnit = 15 / 0.67;

// Accepts digits alone, so "-1", "1.5", " 7" and the empty text are all refused while "007"
// passes. It judges the characters only and sets no limit on the length or the size of the number.
bool WholeNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The whole text must be a number: "12.5" gives 12.5, but "12.5cm" leaves strtod's end pointer on
// the "c" and gives nothing. The isfinite test also refuses "nan", "inf" and values too big for a
// double, such as "1e999".
std::optional<double> Decimal(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (end == nullptr || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Tries the conversion and drops its result. The saves call this before they write, so that the
// IsoDate call on the same text inside their INSERT does not throw halfway. Only invalid_argument
// counts as a bad date; another exception passes through.
bool DayMonthYear(const std::string& date) {
  try {
    IsoDate(date);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// The comment goes on a line of its own; without one the text is returned unchanged, with no line
// break left at its end.
std::string HealthWithComment(const std::string& text, const std::string& comment) {
  return comment.empty() ? text : text + "\r\n" + comment;
}

// Twelve significant digits, with trailing zeros dropped: 1500.0 prints as "1500" and
// 223.88059701492537 as "223.880597015". The longest result, with sign, point and exponent, stays
// well inside the 32 characters.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

// The issue's pictures, from the uploads whose ids the save names: each is
// kept as the issue's picture n, and a slot named 0 loses its picture.
void KeepIssuePictures(Db& db, const std::string& issue, const std::vector<std::string>& uploads) {
  // Counts from 1 because n becomes part of the stored name; the matching upload is therefore at n
  // - 1.
  for (size_t n = 1; n <= uploads.size(); ++n) {
    // The second picture of issue 42 is named "42-2". GetHealthIssueDetails builds the same names
    // to tell which pictures exist, so the two must change together.
    std::string name = issue + "-" + std::to_string(n);
    // The old picture goes first, whatever the slot now names. This is what empties a slot, and it
    // keeps a replaced picture from standing beside the new one under the same name.
    db.Exec("DELETE FROM Picture WHERE ImageType = 'Health' AND ImageID = ?1", {name});
    // Copies the upload and leaves the 'Note' row where it is. An id of 0, or one that is not a
    // 'Note' picture, selects no row, so nothing is inserted and the slot stays empty.
    db.Exec(R"(
      INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,
                           ContentType, Bytes, SavedAt)
      SELECT 'Health', ?2, StaffIndex, '', CompressionRate, SiteCode, DeviceName, ContentType, Bytes, SavedAt
      FROM Picture WHERE PictureID = CAST(?1 AS INTEGER) AND ImageType = 'Note' AND ?1 <> '0')",
            {uploads[n - 1], name});
  }
}

// Returns the empty text both for an id that is not a whole number and for an issue that is not
// found, so callers need a single empty() test before they write.
std::string IssueResident(Db& db, const std::string& issue) {
  if (!WholeNumber(issue)) return "";
  return db.Value("SELECT ClientID FROM HealthIssue WHERE HealthIssueID = CAST(?1 AS INTEGER)", {issue});
}

// Local date in the day/month/year form that the screens send, so that notes of forms without a
// date field can be filed like the others.
std::string Today(Db& db) { return db.Value("SELECT strftime('%d/%m/%Y', 'now', 'localtime')"); }
std::string Now(Db& db) { return db.Value("SELECT strftime('%H:%M', 'now', 'localtime')"); }

}  // namespace

// The saves below share one order: look up the resident and the staff member, check the fields,
// write the form's own rows, and file the note last. Each "FAILED" is returned before the first
// INSERT or UPDATE, so a refused form leaves no partial record. Keep new checks above the writes.
DEMO_AREA(health) {
  // MCID, EventDate, EventTime, the six levels, PainValue, PainResult,
  // PainType, StaffIndex, AnyComments, HealthIssue (0 none).
  Save("PainRecording", [](Request& r, Db& db) -> std::string {
    // The order here is the order of the digits in the stored Levels text. The names must match
    // the form's field names letter for letter, odd spellings included, as they are the keys
    // passed to Field.
    static const char* const kKeys[] = {"ddVocal",      "ddFacial",       "ddChange",
                                        "ddBehavioual", "ddPhysilogical", "ddPhysical"};
    // Indexed by the digit of PainType, 1 to 3; the empty entry at 0 only fills the place before
    // "Chronic".
    static const char* const kTypes[] = {"", "Chronic", "Acute", "Acute on Chronic"};
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "PA");
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    std::string type = r.Field("PainType");
    // The length is tested before type[0] is read, and the range 1 to 3 is what keeps the later
    // look-up in kTypes within the array.
    if (!client || staff.empty() || !DayMonthYear(r.Field("EventDate")) || type.size() != 1 || type[0] < '1' ||
        type[0] > '3')
      return "FAILED";
    std::string levels;
    for (const char* key : kKeys) {
      std::string level = r.Field(key);
      // One digit from 0 to 3 for each of the six; a level left blank fails the whole form.
      if (level.size() != 1 || level[0] < '0' || level[0] > '3') return "FAILED";
      // Builds a list such as "1,0,3,2,0,1", with no comma before the first level.
      levels += (levels.empty() ? "" : ",") + level;
    }
    // PainValue and PainResult are stored as the form sends them; nothing here works them out from
    // the six levels. A HealthIssue of 0 becomes NULL, so the row points to no issue.
    db.Exec(R"(
      INSERT INTO PainAssessment (MCID, ClientID, StaffID, EventDate, EventTime, Levels, PainValue, PainResult,
                                  PainType, Comment, HealthIssueID)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, CAST(?7 AS INTEGER), ?8, ?9, ?10, NULLIF(CAST(?11 AS INTEGER), 0)))",
            {r.Field("MCID"), *client, staff, IsoDate(r.Field("EventDate")), r.Field("EventTime"), levels,
             r.Field("PainValue"), r.Field("PainResult"), type, r.Field("AnyComments"), r.Field("HealthIssue")});
    // With a PainValue of 7, a PainResult of "Moderate" and PainType 2, the note reads "Pain score
    // 7 (Moderate), Acute pain.", followed by the comment on the next line if there is one.
    FileCareNote(db, {.clientId = *client,
                      .staffId = staff,
                      .date = r.Field("EventDate"),
                      .time = r.Field("EventTime"),
                      .area = "Pain Assessment",
                      .text = HealthWithComment("Pain score " + r.Field("PainValue") + " (" + r.Field("PainResult") +
                                                    "), " + kTypes[type[0] - '0'] + " pain.",
                                                r.Field("AnyComments")),
                      .healthIssueId = r.Field("HealthIssue"),
                      .mcid = r.Field("MCID")});
    return "SUCCESS";
  });

  // StaffIndex, MCID, DateValue, Time, Fluid (ml, with "," between
  // thousands), BagSize, BagChanged ("Yes" or "No"), UrineColour,
  // HealthIssueID (-1 none), Comment.
  Save("SaveFluidOutput", [](Request& r, Db& db) -> std::string {
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "CO");
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    std::string fluid;
    // "1,250" becomes "1250"; with the comma left in, WholeNumber would refuse it. A field that is
    // empty or holds only commas ends up empty and is refused as well.
    for (char c : r.Field("Fluid"))
      if (c != ',') fluid += c;
    std::string changed = r.Field("BagChanged");
    if (!client || staff.empty() || !DayMonthYear(r.Field("DateValue")) || !WholeNumber(fluid) ||
        !WholeNumber(r.Field("BagSize")) || !WholeNumber(r.Field("UrineColour")) ||
        (changed != "Yes" && changed != "No"))
      return "FAILED";
    // The inner NULLIF clears -1 and the outer one 0, so both mean no issue; an empty field casts
    // to 0 and ends as NULL too. An id such as 17 passes through both unchanged.
    db.Exec(R"(
      INSERT INTO CatheterOutput (MCID, ClientID, StaffID, OutputDate, OutputTime, Millilitres, BagSize, BagChanged,
                                  UrineColour, Comment, HealthIssueID)
      VALUES (?1, ?2, ?3, ?4, ?5, CAST(?6 AS INTEGER), CAST(?7 AS INTEGER), ?8, CAST(?9 AS INTEGER), ?10,
              NULLIF(NULLIF(CAST(?11 AS INTEGER), -1), 0)))",
            {r.Field("MCID"), *client, staff, IsoDate(r.Field("DateValue")), r.Field("Time"), fluid, r.Field("BagSize"),
             changed, r.Field("UrineColour"), r.Field("Comment"), r.Field("HealthIssueID")});
    // The note quotes Fluid as typed, commas included, while the row holds the bare number: "Urine
    // output 1,250 ml from a 2000 ml bag; catheter changed." The urine colour is kept in the row
    // only.
    FileCareNote(db,
                 {.clientId = *client,
                  .staffId = staff,
                  .date = r.Field("DateValue"),
                  .time = r.Field("Time"),
                  .area = "Catheter Output",
                  .text = HealthWithComment("Urine output " + r.Field("Fluid") + " ml from a " + r.Field("BagSize") +
                                                " ml bag" + (changed == "Yes" ? "; catheter changed." : "."),
                                            r.Field("Comment")),
                  .healthIssueId = r.Field("HealthIssueID"),
                  .mcid = r.Field("MCID")});
    return "SUCCESS";
  });

  // Param1 the device name, Param2 "Health": the device's earlier
  // uploads are forgotten. Nothing to read.
  Command("InitTempImages", [](Request&, Db&) -> std::string { return "OK"; });

  // StaffID, ClientID, StartDate, Headline, Description, Treatment,
  // BodyMapX and BodyMapY (screen units), ImageID1 to ImageID3 (0 none),
  // ReviewFreq (days).
  Save("SaveHealth2", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffID"));
    // WholeNumber runs first because the CAST would read "12abc" as 12. The look-up then leaves
    // client empty unless the resident exists.
    std::string client =
        WholeNumber(r.Field("ClientID"))
            ? db.Value("SELECT ClientID FROM Resident WHERE ClientID = CAST(?1 AS INTEGER)", {r.Field("ClientID")})
            : "";
    // The optionals are tested for presence, not for value, so a mark at 0 is valid while a blank
    // or malformed coordinate fails.
    auto x = Decimal(r.Field("BodyMapX")), y = Decimal(r.Field("BodyMapY"));
    std::string headline = r.Field("Headline");
    if (staff.empty() || client.empty() || !DayMonthYear(r.Field("StartDate")) || !x || !y || headline.empty())
      return "FAILED";
    // The position in this list is the picture's slot number, so the order must stay ImageID1, 2,
    // 3.
    std::vector<std::string> pictures = {r.Field("ImageID1"), r.Field("ImageID2"), r.Field("ImageID3")};
    // "0" is the way to send no picture; an empty field is not a whole number and fails the save.
    for (const auto& id : pictures)
      if (!WholeNumber(id)) return "FAILED";
    db.Exec("INSERT INTO HealthIssue (ClientID, Title, OpenedOn) VALUES (?1, ?2, ?3)",
            {client, headline, IsoDate(r.Field("StartDate"))});
    // Read straight after the INSERT, before the next one changes the last id. The record, the
    // picture names and the note all depend on it.
    std::string issue = std::to_string(db.LastId());
    // The second half of the issue. GetHealthIssueDetails joins the two tables with an inner join,
    // so an issue without this row would not be found there. The mark is converted to stored units
    // here: 67 on the screen is kept as 1500.
    db.Exec(R"(
      INSERT INTO HealthIssueRecord (HealthIssueID, Description, Treatment, BodyMapX, BodyMapY, ReviewFrequency,
                                     RecordedBy, RecordedAt)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, datetime('now', 'localtime')))",
            {issue, r.Field("Description"), r.Field("Treatment"), *x * kStoredPerScreenUnit, *y * kStoredPerScreenUnit,
             r.Field("ReviewFreq"), staff});
    KeepIssuePictures(db, issue, pictures);
    // The date is the issue's start date from the form, but the time is that of saving, as the
    // form has no time field.
    FileCareNote(db, {.clientId = client,
                      .staffId = staff,
                      .date = r.Field("StartDate"),
                      .time = Now(db),
                      .area = "Health Issue",
                      .text = "New health issue: " + headline + ".\r\n" + r.Field("Description") +
                              "\r\nTreatment plan: " + r.Field("Treatment"),
                      .healthIssueId = issue});
    return "SUCCESS";
  });

  // Param1 the issue id. The id, the resident's name and sex code, "ç"
  // between them, as they stand.
  Command("GetHealthIssueBasic", [](Request& r, Db& db) -> std::string {
    // The GLOB test refuses an id with anything but digits, which the CAST alone would cut down to
    // its leading number.
    Rows rows = db.Query(R"(
      SELECT h.HealthIssueID, r.Forename || ' ' || r.Surname, CASE r.Sex WHEN 'Male' THEN 'M' ELSE 'F' END
      FROM HealthIssue h JOIN Resident r ON r.ClientID = h.ClientID
      WHERE h.HealthIssueID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                         {r.Param(1)});
    return rows.empty() ? "" : Join(rows[0], sep::kColumn);
  });

  // Param1 the issue id. Its twenty fields, escaped, "ç" after each: id,
  // headline, review days, description, treatment, the mark in stored
  // units, start date, who recorded it and when, the last review, the
  // closing, the issue number, whether pictures 1 to 3 exist, the client.
  Command("GetHealthIssueDetails", [](Request& r, Db& db) -> std::string {
    // The staff joins are LEFT joins because an issue not yet reviewed or closed has no such staff
    // member; COALESCE turns those gaps into empty fields, so the positions stay fixed. Issue 42
    // gets the number "HI-00042".
    Rows rows = db.Query(R"(
      SELECT h.HealthIssueID, h.Title, d.ReviewFrequency, d.Description, d.Treatment, d.BodyMapX, d.BodyMapY,
             strftime('%d/%m/%Y', h.OpenedOn), COALESCE(rb.Name, ''), strftime('%d/%m/%Y %H:%M', d.RecordedAt),
             COALESCE(lb.Name, ''), COALESCE(strftime('%d/%m/%Y %H:%M', d.LastReviewedAt), ''),
             COALESCE(strftime('%d/%m/%Y', h.ClosedOn), ''), COALESCE(cb.Name, ''), COALESCE(d.ClosedReason, ''),
             'HI-' || printf('%05d', h.HealthIssueID),
             EXISTS (SELECT 1 FROM Picture p WHERE p.ImageType = 'Health' AND p.ImageID = h.HealthIssueID || '-1'),
             EXISTS (SELECT 1 FROM Picture p WHERE p.ImageType = 'Health' AND p.ImageID = h.HealthIssueID || '-2'),
             EXISTS (SELECT 1 FROM Picture p WHERE p.ImageType = 'Health' AND p.ImageID = h.HealthIssueID || '-3'),
             h.ClientID
      FROM HealthIssue h JOIN HealthIssueRecord d ON d.HealthIssueID = h.HealthIssueID
      LEFT JOIN Staff rb ON rb.StaffID = d.RecordedBy LEFT JOIN Staff lb ON lb.StaffID = d.LastReviewedBy
      LEFT JOIN Staff cb ON cb.StaffID = d.ClosedBy
      WHERE h.HealthIssueID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*')",
                         {r.Param(1)});
    if (rows.empty()) return "";
    Row fields = rows[0];
    // Columns 5 and 6 are BodyMapX and BodyMapY; adding or moving a column before them in the
    // SELECT means changing these indexes. stod throws on empty text, which holds here because
    // both saves insist on the two coordinates.
    for (size_t i = 5; i <= 6; ++i) fields[i] = Number(std::stod(fields[i]));
    // Escaped one by one before joining, so that the separators added by Join are not escaped
    // themselves. This comes after the numbers are reformatted.
    for (auto& f : fields) f = EscapedText(f);
    return Join(Rows{fields}, kDataSet);
  });

  // HealthIssueID, LastReviewedBy, Headline, ReviewFrequency, Description,
  // Treatment, BodyMapX and BodyMapY (screen units), ImageID1 to ImageID3.
  Save("ReviewHealthIssue", [](Request& r, Db& db) -> std::string {
    std::string issue = r.Field("HealthIssueID");
    // The resident is taken from the issue, not from the form, so the note is filed under the
    // issue's own resident.
    std::string client = IssueResident(db, issue);
    std::string staff = StaffOfIndex(db, r.Field("LastReviewedBy"));
    auto x = Decimal(r.Field("BodyMapX")), y = Decimal(r.Field("BodyMapY"));
    if (client.empty() || staff.empty() || !x || !y || r.Field("Headline").empty()) return "FAILED";
    std::vector<std::string> pictures = {r.Field("ImageID1"), r.Field("ImageID2"), r.Field("ImageID3")};
    for (const auto& id : pictures)
      if (!WholeNumber(id)) return "FAILED";
    // The headline is kept in HealthIssue as Title, the rest of the review in HealthIssueRecord,
    // hence two updates.
    db.Exec("UPDATE HealthIssue SET Title = ?2 WHERE HealthIssueID = CAST(?1 AS INTEGER)",
            {issue, r.Field("Headline")});
    // The review overwrites the description, treatment and mark in place. An empty ReviewFrequency
    // keeps the earlier one, and RecordedBy and RecordedAt are left alone, so the details still
    // show who first reported the issue.
    db.Exec(R"(
      UPDATE HealthIssueRecord SET Description = ?2, Treatment = ?3, BodyMapX = ?4, BodyMapY = ?5,
             ReviewFrequency = CASE WHEN ?6 = '' THEN ReviewFrequency ELSE ?6 END, LastReviewedBy = ?7,
             LastReviewedAt = datetime('now', 'localtime')
      WHERE HealthIssueID = CAST(?1 AS INTEGER))",
            {issue, r.Field("Description"), r.Field("Treatment"), *x * kStoredPerScreenUnit, *y * kStoredPerScreenUnit,
             r.Field("ReviewFrequency"), staff});
    // All three slots are rewritten at each review, so an upload must be named again to stay; a
    // slot sent as 0 is cleared.
    KeepIssuePictures(db, issue, pictures);
    FileCareNote(
        db, {.clientId = client,
             .staffId = staff,
             .date = Today(db),
             .time = Now(db),
             .area = "Health Issue",
             .text = "Health issue reviewed: " + r.Field("Headline") + ".\r\nTreatment plan: " + r.Field("Treatment"),
             .healthIssueId = issue});
    return "COMPLETED OK";
  });

  // HealthIssueID, ClosedBy, ClosedReason.
  Save("CloseHealthIssue", [](Request& r, Db& db) -> std::string {
    std::string issue = r.Field("HealthIssueID");
    std::string client = IssueResident(db, issue);
    std::string staff = StaffOfIndex(db, r.Field("ClosedBy"));
    if (client.empty() || staff.empty() || r.Field("ClosedReason").empty()) return "FAILED";
    // The form does not send the headline, so it is read here for the text of the note.
    std::string title = db.Value("SELECT Title FROM HealthIssue WHERE HealthIssueID = CAST(?1 AS INTEGER)", {issue});
    // The closing is split over both tables: the day goes here, the staff member and the reason
    // into HealthIssueRecord. GetHealthIssueDetails reads all three back.
    db.Exec("UPDATE HealthIssue SET ClosedOn = date('now', 'localtime') WHERE HealthIssueID = CAST(?1 AS INTEGER)",
            {issue});
    db.Exec("UPDATE HealthIssueRecord SET ClosedBy = ?2, ClosedReason = ?3 WHERE HealthIssueID = CAST(?1 AS INTEGER)",
            {issue, staff, r.Field("ClosedReason")});
    FileCareNote(db, {.clientId = client,
                      .staffId = staff,
                      .date = Today(db),
                      .time = Now(db),
                      .area = "Health Issue",
                      .text = "Health issue closed: " + title + ".\r\n" + r.Field("ClosedReason"),
                      .healthIssueId = issue});
    return "COMPLETED";
  });

  // No parameters: the kinds of professional visit.
  Command("MedicalVisitTypes", [](Request&, Db& db) {
    return db.Reply("SELECT VisitTypeID, Name FROM MedicalVisitType ORDER BY VisitTypeID", {}, kPipeRows);
  });

  // StaffIndex, ClientID, DateValue, Time, VisitType, VisitLoc, Descr,
  // HealthIssueID (-1 none), Reason, Action, RedFlag (days), CRList.
  Save("SaveMedicalVisit3", [](Request& r, Db& db) -> std::string {
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    std::string client =
        WholeNumber(r.Field("ClientID"))
            ? db.Value("SELECT ClientID FROM Resident WHERE ClientID = CAST(?1 AS INTEGER)", {r.Field("ClientID")})
            : "";
    // The name serves as the proof that the type exists and as the opening of the note. The test
    // against '' keeps an empty field from being cast to 0 and looked up as a type.
    std::string type =
        db.Value("SELECT Name FROM MedicalVisitType WHERE VisitTypeID = CAST(?1 AS INTEGER) AND ?1 <> ''",
                 {r.Field("VisitType")});
    std::string where = r.Field("VisitLoc");
    // The location must match one of the two texts exactly, capitals included, since it is stored
    // and quoted in the note as sent.
    if (staff.empty() || client.empty() || type.empty() || !DayMonthYear(r.Field("DateValue")) ||
        (where != "In the Home" && where != "Out of Home"))
      return "FAILED";
    // atoi gives 0 for an empty field or text that does not start with a number, so a missing
    // RedFlag does not fail the save. The same number goes into the visit and the note.
    int redFlag = std::atoi(r.Field("RedFlag").c_str());
    // CRList is stored as one text, without being split or checked here. For the health issue, -1,
    // 0 and an empty field all become NULL.
    db.Exec(
        R"(
      INSERT INTO ProfessionalVisit (ClientID, StaffID, VisitDate, VisitTime, VisitTypeID, Location, Visitor, Reason,
                                     Action, RedFlagDays, CareReviewSections, HealthIssueID)
      VALUES (?1, ?2, ?3, ?4, CAST(?5 AS INTEGER), ?6, ?7, ?8, ?9, ?10, ?11, NULLIF(NULLIF(CAST(?12 AS INTEGER), -1), 0)))",
        {client, staff, IsoDate(r.Field("DateValue")), r.Field("Time"), r.Field("VisitType"), where, r.Field("Descr"),
         r.Field("Reason"), r.Field("Action"), redFlag, r.Field("CRList"), r.Field("HealthIssueID")});
    // A visit of type "Optician" at home with Descr "Eye test" starts the note as "Optician (In
    // the Home): Eye test.", with the reason and the action on lines of their own.
    FileCareNote(db, {.clientId = client,
                      .staffId = staff,
                      .date = r.Field("DateValue"),
                      .time = r.Field("Time"),
                      .area = "Professional Visit",
                      .text = type + " (" + where + "): " + r.Field("Descr") + ".\r\nReason: " + r.Field("Reason") +
                              "\r\nAction: " + r.Field("Action"),
                      .redFlagDays = redFlag,
                      .healthIssueId = r.Field("HealthIssueID")});
    return "SUCCESS";
  });
}

}  // namespace demo
