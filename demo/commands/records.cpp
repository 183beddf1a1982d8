// One-resident records: the behaviour chart and its incident lists, the
// behaviour scales, air-mattress checks with the mattress types and the
// resident's last weight, COVID-19 checks and their advice, intensive care
// checks and observations. Every save keeps its record, files its note in
// the handover (demo/care_notes.h) and answers its own success word.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo/care_notes.h"
#include "demo/commands.h"

namespace demo {
namespace {

bool IsDate(const std::string& ukDate) {
  try {
    IsoDate(ukDate);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// A whole number from 1 to 10, as a behaviour scale scores.
bool IsScore(const std::string& text) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  int n = std::atoi(text.c_str());
  return n >= 1 && n <= 10;
}

// A number of the form a carer types ("72.5"); none for anything else.
std::optional<double> Decimal(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos || text.find('.') != text.rfind('.') ||
      text == ".")
    return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

std::string Today(Db& db) { return db.Value("SELECT strftime('%d/%m/%Y', 'now', 'localtime')"); }
std::string Now(Db& db) { return db.Value("SELECT strftime('%H:%M', 'now', 'localtime')"); }

std::string WithComment(const std::string& text, const std::string& comment) {
  return comment.empty() ? text : text + "\r\n" + comment;
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return out;
}

// Takes a mattress check for either screen: the newer sends the health
// issue "-1" for none, the older "0".
std::string SaveMattressCheck(Request& r, Db& db) {
  std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "AM");
  std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
  std::optional<double> kg = Decimal(r.Field("ClientWeightKG"));
  std::string type = r.Field("MattressType"), setting = r.Field("MattressSetting");
  if (!client || staff.empty() || !IsDate(r.Field("DateValue")) || !kg || *kg <= 0 || type.empty() || setting.empty())
    return "FAILED";
  db.Exec(R"(
    INSERT INTO MattressCheck (MCID, ClientID, StaffID, CheckedOn, CheckedTime, MattressType, Setting, WeightKg, Comment)
    VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9))",
          {r.Field("MCID"), *client, staff, IsoDate(r.Field("DateValue")), r.Field("Time"), type, setting, *kg,
           r.Field("MessageText")});
  db.Exec("INSERT INTO WeightReading (ClientID, StaffID, WeighedOn, Kilograms) VALUES (?1, ?2, ?3, ?4)",
          {*client, staff, IsoDate(r.Field("DateValue")), *kg});
  char weight[32];
  std::snprintf(weight, sizeof weight, "%.1f", *kg);
  FileCareNote(db, {.clientId = *client,
                    .staffId = staff,
                    .date = r.Field("DateValue"),
                    .time = r.Field("Time"),
                    .area = "Air Mattress",
                    .text = WithComment(type + " mattress at setting " + setting + ", " + weight + " kg.",
                                        r.Field("MessageText")),
                    .healthIssueId = r.Field("HealthIssueID"),
                    .mcid = r.Field("MCID")});
  return "SUCCESS";
}

}  // namespace

DEMO_AREA(records) {
  // Param1 0 when recording, 1 for the analysis screens; Param2 a staff
  // index (-1 from the behaviour chart). Rows: the list's name, the entry's
  // id and its text; the date ranges only for the analysis.
  Command("GetIncidentLists_v2", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT ListName, EntryID, Text FROM (
        SELECT ListName, EntryID, Text, 0 AS Rank, Position FROM IncidentList
        WHERE ListName <> 'DateRange' OR ?1 = '1'
        UNION ALL
        SELECT 'StaffList', StaffID, Name, 1, StaffID FROM Staff WHERE Active = 1
        UNION ALL
        SELECT 'ResidentList', ClientID, Forename || ' ' || Surname, 2, ClientID FROM Resident WHERE Status = 1)
      ORDER BY Rank, ListName, Position)",
                    {r.Param(1)}, kDataSet);
  });

  // StaffID, MCID, ClientID, EventDate ("dd/mm/yyyy HH:MM"), Antecedent,
  // Behaviour, Consequence, RedFlag, HealthIssueID (0 none), Location (its
  // text; "" none).
  Save("SaveABCChart", [](Request& r, Db& db) -> std::string {
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "AB");
    std::string staff = StaffOfIndex(db, r.Field("StaffID"));
    std::string when = r.Field("EventDate");
    std::string date = when.substr(0, 10), time = when.size() > 11 ? when.substr(11) : "";
    if (!client || *client != r.Field("ClientID") || staff.empty() || !IsDate(date) || time.size() != 5)
      return "FAILED";
    db.Exec(R"(
      INSERT INTO ABCRecord (MCID, ClientID, StaffID, EventAt, Antecedent, Behaviour, Consequence, Location,
                             RedFlagDays, HealthIssueID)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, NULLIF(CAST(?10 AS INTEGER), 0)))",
            {r.Field("MCID"), *client, staff, when, r.Field("Antecedent"), r.Field("Behaviour"), r.Field("Consequence"),
             r.Field("Location"), std::atoi(r.Field("RedFlag").c_str()), r.Field("HealthIssueID")});
    std::string text = "Antecedent: " + r.Field("Antecedent") + "\r\nBehaviour: " + r.Field("Behaviour") +
                       "\r\nConsequence: " + r.Field("Consequence");
    if (!r.Field("Location").empty()) text += "\r\nLocation: " + r.Field("Location");
    FileCareNote(db, {.clientId = *client,
                      .staffId = staff,
                      .date = date,
                      .time = time,
                      .area = "ABC Behaviour Chart",
                      .text = text,
                      .redFlagDays = std::atoi(r.Field("RedFlag").c_str()),
                      .healthIssueId = r.Field("HealthIssueID"),
                      .mcid = r.Field("MCID")});
    return "SUCCESS";
  });

  // StaffIndex, MCID, DateValue, Time, Comment, the six scores GM, EL, T,
  // C, SI and CN (1 to 10), HealthIssueID (-1 none), RedFlag (days).
  Save("SaveBehaviour2", [](Request& r, Db& db) -> std::string {
    static const char* const kScales[][2] = {{"GM", "General Mood"},       {"EL", "Energy Levels"},
                                             {"T", "Temperament"},         {"C", "Communication"},
                                             {"SI", "Social Interaction"}, {"CN", "Contentness"}};
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "BE");
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    if (!client || staff.empty() || !IsDate(r.Field("DateValue"))) return "FAILED";
    std::vector<std::string> scores;
    for (const auto& scale : kScales) {
      if (!IsScore(r.Field(scale[0]))) return "FAILED";
      scores.push_back(std::string(scale[1]) + " " + r.Field(scale[0]));
    }
    db.Exec(R"(
      INSERT INTO BehaviourRecord (MCID, StaffID, RecordedOn, RecordedTime, GeneralMood, EnergyLevels, Temperament,
                                   Communication, SocialInteraction, Contentness, Comment)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11))",
            {r.Field("MCID"), staff, IsoDate(r.Field("DateValue")), r.Field("Time"), r.Field("GM"), r.Field("EL"),
             r.Field("T"), r.Field("C"), r.Field("SI"), r.Field("CN"), r.Field("Comment")});
    FileCareNote(db, {.clientId = *client,
                      .staffId = staff,
                      .date = r.Field("DateValue"),
                      .time = r.Field("Time"),
                      .area = "Behaviour",
                      .text = WithComment("Scored out of 10: " + Listed(scores) + ".", r.Field("Comment")),
                      .redFlagDays = std::atoi(r.Field("RedFlag").c_str()),
                      .healthIssueId = r.Field("HealthIssueID"),
                      .mcid = r.Field("MCID")});
    return "SUCCESS";
  });

  // No parameters: the home's mattress types, then those typed in on a
  // check since, one name a row.
  Command("MattressList", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT Name FROM (
        SELECT Name, Position FROM MattressType
        UNION
        SELECT DISTINCT MattressType, 1000 FROM MattressCheck WHERE MattressType NOT IN (SELECT Name FROM MattressType))
      ORDER BY Position, Name)",
                    {}, kPipeRows);
  });

  // Param1 the air-mattress MCID: one row, the resident's latest weight in
  // kilograms and when it was taken; none when nobody was ever weighed.
  Command("WeightDetails", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT printf('%.1f', w.LatestKg), '(weighed ' || strftime('%d/%m/%Y', w.LatestOn) || ')'
      FROM WeightSummary w
      WHERE w.ClientID = (SELECT ClientID FROM RecordingInstance WHERE MCID = CAST(?1 AS INTEGER) AND Code = 'AM'
                          AND ?1 <> '' AND ?1 NOT GLOB '*[^0-9]*' LIMIT 1))",
                    {r.Param(1)}, kPipeRows);
  });

  // StaffIndex, DateValue, Time, MCID, MattressType, MattressSetting,
  // ClientWeightKG, HealthIssueID (-1 none), MessageText, CRRef (empty).
  Save("SaveAirMattress2", SaveMattressCheck);
  // The same without CRRef; HealthIssueID 0 for none.
  Save("SaveAirMattress", SaveMattressCheck);

  // No parameters: the home's advice rows.
  Command("GetCovidActions", [](Request&, Db& db) {
    return db.Reply(
        "SELECT ActionID, ActionText, UserType, Temp1High, Temp2High, HasCough FROM CovidAction "
        "ORDER BY ActionID",
        {}, kDataSet);
  });

  // UserType, UserIndex (a client id or a staff index), MCID (0 for staff),
  // Temp1, Temp2 (0 when not rechecked), HasCough ("Yes" or "No"),
  // RecordedBy. A resident's check is a note in the handover as well.
  Save("RecordCovid", [](Request& r, Db& db) -> std::string {
    std::string type = r.Field("UserType"), person = r.Field("UserIndex");
    std::string recorder = StaffOfIndex(db, r.Field("RecordedBy"));
    std::optional<double> first = Decimal(r.Field("Temp1")), second = Decimal(r.Field("Temp2"));
    std::string cough = r.Field("HasCough");
    if (recorder.empty() || !first || !second || (cough != "Yes" && cough != "No")) return "FAILED";
    if (type == "StaffMember") {
      if (StaffOfIndex(db, person).empty() || r.Field("MCID") != "0") return "FAILED";
    } else {
      std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "CV");
      if (type != "ServiceUser" || !client || *client != person) return "FAILED";
    }
    db.Exec(R"(
      INSERT INTO CovidCheck (UserType, UserIndex, MCID, Temp1, Temp2, HasCough, RecordedBy, RecordedAt)
      VALUES (?1, CAST(?2 AS INTEGER), CAST(?3 AS INTEGER), ?4, ?5, ?6, ?7, datetime('now', 'localtime')))",
            {type, person, r.Field("MCID"), *first, *second, cough, recorder});
    if (type == "StaffMember") return "SUCCESS";
    std::string text = "Temperature " + r.Field("Temp1") + " \u00b0C";
    if (*second > 0) text += ", rechecked " + r.Field("Temp2") + " \u00b0C";
    text += cough == "Yes" ? "; has a cough." : "; no cough.";
    FileCareNote(db, {.clientId = person,
                      .staffId = recorder,
                      .date = Today(db),
                      .time = Now(db),
                      .area = "COVID-19 Check",
                      .text = text,
                      .mcid = r.Field("MCID")});
    return "SUCCESS";
  });

  // StaffIndex, MCID, Switch1 to Switch5 (1 done), HealthIssueID (-1
  // none), Comment, Switch6, RedFlag.
  Save("SaveIntensiveCare2", [](Request& r, Db& db) -> std::string {
    static const char* const kChecks[] = {"Mouth Care",   "Fluid Offered",     "Pad Changed",
                                          "Body Creamed", "Assisted Movement", "Environment Checked"};
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "IC");
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    if (!client || staff.empty()) return "FAILED";
    std::vector<int> on;
    std::vector<std::string> done;
    for (int n = 1; n <= 6; ++n) {
      std::string v = r.Field("Switch" + std::to_string(n));
      if (v != "0" && v != "1") return "FAILED";
      on.push_back(v == "1");
      if (v == "1") done.push_back(kChecks[n - 1]);
    }
    if (done.empty()) return "FAILED";
    db.Exec(R"(
      INSERT INTO IntensiveCheck (MCID, StaffID, MouthCare, FluidOffered, PadChanged, BodyCreamed, AssistedMovement,
                                  EnvironmentChecked, Comment, RecordedAt)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, datetime('now', 'localtime')))",
            {r.Field("MCID"), staff, on[0], on[1], on[2], on[3], on[4], on[5], r.Field("Comment")});
    FileCareNote(db, {.clientId = *client,
                      .staffId = staff,
                      .date = Today(db),
                      .time = Now(db),
                      .area = "Intensive Care Check",
                      .text = WithComment("Done: " + Listed(done) + ".", r.Field("Comment")),
                      .redFlagDays = std::atoi(r.Field("RedFlag").c_str()),
                      .healthIssueId = r.Field("HealthIssueID"),
                      .mcid = r.Field("MCID")});
    return "SUCCESS";
  });

  // Param1 the observations MCID: the earlier observations, newest first:
  // temperature, pulse, respiration, blood pressure, blood sugar, oxygen
  // saturation, and who took them when.
  Command("GetPreviousObservations", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT o.Temp, o.Pulse, o.Resp, CASE WHEN o.Systolic = '' THEN '' ELSE o.Systolic || '/' || o.Diastolic END,
             o.Sugar, o.Oxygen,
             COALESCE(s.Name, '') || ' ' || strftime('%d/%m', o.TakenOn) || ' ' || o.TakenTime
      FROM Observation o LEFT JOIN Staff s ON s.StaffID = o.StaffID
      WHERE o.MCID = CAST(?1 AS INTEGER) AND ?1 <> '' AND ?1 NOT GLOB '*[^0-9]*'
      ORDER BY o.TakenOn DESC, o.TakenTime DESC, o.ObservationID DESC)",
                    {r.Param(1)}, kDataSet);
  });

  // StaffIndex, DateValue, Time, MCID, Temp, Pulse, Resp, Sys, Dia, Sugar,
  // Oxy (each "" when not taken), HealthIssueID (-1 none), Comment,
  // RedFlag, CRList (care review section ids, each followed by ",").
  Save("SaveObservations3", [](Request& r, Db& db) -> std::string {
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "OB");
    std::string staff = StaffOfIndex(db, r.Field("StaffIndex"));
    if (!client || staff.empty() || !IsDate(r.Field("DateValue"))) return "FAILED";
    std::string sys = r.Field("Sys"), dia = r.Field("Dia");
    if (sys.empty() != dia.empty()) return "FAILED";
    // What was taken, in the order the chart reads: each a value, or "".
    const std::pair<std::string, std::string> values[] = {
        {"Temp ", r.Field("Temp").empty() ? "" : r.Field("Temp") + " \u00b0C"},
        {"pulse ", r.Field("Pulse").empty() ? "" : r.Field("Pulse") + "/min"},
        {"respiration ", r.Field("Resp").empty() ? "" : r.Field("Resp") + "/min"},
        {"BP ", sys.empty() ? "" : sys + "/" + dia},
        {"blood sugar ", r.Field("Sugar")},
        {"oxygen ", r.Field("Oxy").empty() ? "" : r.Field("Oxy") + "%"}};
    for (const char* key : {"Temp", "Pulse", "Resp", "Sys", "Dia", "Sugar", "Oxy"})
      if (!r.Field(key).empty() && !Decimal(r.Field(key))) return "FAILED";
    std::vector<std::string> taken;
    for (const auto& [name, value] : values)
      if (!value.empty()) taken.push_back(name + value);
    if (taken.empty()) return "FAILED";
    db.Exec(R"(
      INSERT INTO Observation (MCID, StaffID, TakenOn, TakenTime, Temp, Pulse, Resp, Systolic, Diastolic, Sugar, Oxygen)
      VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11))",
            {r.Field("MCID"), staff, IsoDate(r.Field("DateValue")), r.Field("Time"), r.Field("Temp"), r.Field("Pulse"),
             r.Field("Resp"), sys, dia, r.Field("Sugar"), r.Field("Oxy")});
    std::string text = Listed(taken) + ".";
    text[0] = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
    FileCareNote(db, {.clientId = *client,
                      .staffId = staff,
                      .date = r.Field("DateValue"),
                      .time = r.Field("Time"),
                      .area = "Observations",
                      .text = WithComment(text, r.Field("Comment")),
                      .redFlagDays = std::atoi(r.Field("RedFlag").c_str()),
                      .healthIssueId = r.Field("HealthIssueID"),
                      .mcid = r.Field("MCID")});
    return "SUCCESS";
  });
}

}  // namespace demo
