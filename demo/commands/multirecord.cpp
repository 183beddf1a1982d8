// Recording several areas for one resident: the resident with their tasks
// and areas, the batch save that runs each record as its own save command
// would, and the fluid record with the lists it offers.
#include <cstdlib>
#include <stdexcept>

#include "demo/batch_keys.h"
#include "demo/care_notes.h"
#include "demo/commands.h"
#include "demo/registry.h"

namespace demo {
namespace {

using JsonValue = nlohmann::ordered_json;

bool WholeNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool ClockTime(const std::string& t) {
  return t.size() == 5 && t[2] == ':' && WholeNumber(t.substr(0, 2)) && WholeNumber(t.substr(3, 2)) &&
         std::stoi(t.substr(0, 2)) < 24 && std::stoi(t.substr(3, 2)) < 60;
}

// The resident's areas: those of their kinds that they are monitored for.
// A task carries how overdue it is.
JsonValue Areas(Db& db, const std::string& clientId, bool tasks) {
  JsonValue list = JsonValue::array();
  for (const Row& a : db.Query(R"(
      SELECT m.Description, m.ImagePath, m.UriSegment, i.MCID, m.Frequency, m.Fact, m.TwoStaff,
             CASE WHEN m.TaskHours = 0 THEN 0
                  WHEN n.LastAt IS NULL THEN 2
                  WHEN n.LastAt < datetime('now', 'localtime', '-' || (2 * m.TaskHours) || ' hours') THEN 3
                  WHEN n.LastAt < datetime('now', 'localtime', '-' || m.TaskHours || ' hours') THEN 2
                  ELSE 0 END AS Status
      FROM MultiRecordArea m
      JOIN RecordingInstance i ON i.Code = m.Code AND i.ClientID = CAST(?1 AS INTEGER)
      LEFT JOIN (SELECT Area, MAX(EventDate || ' ' || CASE WHEN EventTime GLOB '[0-2][0-9]:[0-5][0-9]'
                                                           THEN EventTime || ':00' ELSE '12:00:00' END) AS LastAt
                 FROM HandoverNote WHERE ClientID = CAST(?1 AS INTEGER) GROUP BY Area) n ON n.Area = m.Area
      GROUP BY m.UriSegment
      ORDER BY m.Description)",
                               {clientId})) {
    int status = std::atoi(a[7].c_str());
    if (tasks && status == 0) continue;
    JsonValue area = {{"description", a[0]},
                      {"imagePath", a[1]},
                      {"detail", {{"uriSegment", a[2]}}},
                      {"instance",
                       {{"id", std::stoll(a[3])},
                        {"quickFacts", JsonValue::array({a[5]})},
                        {"frequencyNarrative", a[4]},
                        {"prompts", JsonValue::array({{{"lookupValue", "TwoStaff"}, {"state", a[6] == "1"}}})}}}};
    if (tasks) area["status"] = {{"id", status}};
    list.push_back(area);
  }
  return list;
}

// One record of a batch, run as a post of its own command. Its work is
// kept or undone on its own, so that one failing record leaves the others.
std::string RunRecord(Request& batch, Db& db, const std::string& command, const std::string& params) {
  const internal::Handler* handler = internal::Find(internal::Kind::kSave, command);
  const std::vector<std::string>* keys = FindBatchKeys(command);
  if (!handler || !keys) return "NOT SUPPORTED";
  std::optional<Fields> fields = CutBatchParams(params, *keys);
  if (!fields) return "";
  Request record;
  record.method = "POST";
  record.page = "/Tendwick/twSave2.aspx";
  record.command = command;
  record.query = {{"Command", command}};
  record.form = *fields;
  record.headers = batch.headers;
  record.timeMs = batch.timeMs;
  record.homeHttpPort = batch.homeHttpPort;
  record.homeHttpsPort = batch.homeHttpsPort;
  db.Exec("SAVEPOINT batch_record");
  try {
    Reply reply = handler->run(record, db);
    db.Exec("RELEASE batch_record");
    return reply.status == 200 ? reply.body : "";
  } catch (const std::exception&) {
    db.Exec("ROLLBACK TO batch_record");
    db.Exec("RELEASE batch_record");
    return "";
  }
}

}  // namespace

DEMO_AREA(multirecord) {
  // ClientGuid: the resident, their tasks due and every area they are
  // monitored for. An unknown GUID answers "{}".
  Json("GetMultiRecordClientData", [](Request& r, Db& db) {
    Rows rows = db.Query(R"(
        SELECT r.ClientGUID, r.ClientID, r.Forename || ' ' || r.Surname, r.Forename, r.Surname,
               CAST((julianday('now', 'localtime') - julianday(r.BornOn)) / 365.25 AS INTEGER),
               'Room ' || r.RoomNumber, r.RoomSuffix2, a.Allergies
        FROM Resident r LEFT JOIN ResidentAllergy a ON a.ClientID = r.ClientID
        WHERE r.ClientGUID = ?1 AND r.Status IN (1, 2))",
                         {r.Field("ClientGuid")});
    if (rows.empty()) return JsonValue::object();
    const Row& c = rows[0];
    JsonValue reply = {{"id", c[0]},      {"clientId", std::stoll(c[1])}, {"name", c[2]}, {"forename", c[3]},
                       {"surname", c[4]}, {"age", std::stoi(c[5])},       {"room", c[6]}, {"roomSuffix2", c[7]}};
    if (!c[8].empty()) reply["allergies"] = c[8];
    reply["outstandingTasks"] = Areas(db, c[1], true);
    reply["monitoringAreas"] = Areas(db, c[1], false);
    return reply;
  });

  // SaveJson: the batch, escaped once more than the form. Each record's
  // params are its body unescaped; each is cut at its command's keys and
  // run as that command. The reply has the result of every record.
  Json("MultiRecordSave", [](Request& r, Db& db) {
    JsonValue batch = JsonValue::parse(Unescape(r.Field("SaveJson")), nullptr, false);
    if (!batch.is_object() || !batch.contains("monitoring") || !batch["monitoring"].is_array())
      return JsonValue::array({{{"id", -1}, {"result", ""}}});
    JsonValue results = JsonValue::array();
    for (const JsonValue& entry : batch["monitoring"]) {
      int id = entry.contains("id") && entry["id"].is_number_integer() ? entry["id"].get<int>() : 0;
      std::string command =
          entry.contains("command") && entry["command"].is_string() ? entry["command"].get<std::string>() : "";
      std::string params =
          entry.contains("params") && entry["params"].is_string() ? entry["params"].get<std::string>() : "";
      // A second carer named by GUID comes as a string, one named by staff
      // id as a number.
      std::string staff = !entry.contains("additionalStaff")             ? ""
                          : entry["additionalStaff"].is_string()         ? entry["additionalStaff"].get<std::string>()
                          : entry["additionalStaff"].is_number_integer() ? entry["additionalStaff"].dump()
                                                                         : "";
      std::string result = RunRecord(r, db, command, params);
      db.Exec(R"(
        INSERT INTO MultiRecordBatchEntry (Position, Command, AdditionalStaff, Result, HandledAt)
        VALUES (?1, ?2, ?3, ?4, datetime('now', 'localtime')))",
              {id, command, staff, result});
      results.push_back({{"id", id}, {"result", result}});
    }
    return results;
  });

  // A drink: StaffIndex (the staff GUID), DateValue, Time, Comment, MCID,
  // Fluid (whole millilitres), HealthIssueID, Drink, Delivery, Thickener.
  Save("SaveFluid4", [](Request& r, Db& db) -> std::string {
    std::optional<std::string> client = ResidentOfInstance(db, r.Field("MCID"), "FL");
    std::string staff = StaffOfGuid(db, r.Field("StaffIndex"));
    std::string fluid = r.Field("Fluid"), time = r.Field("Time");
    if (!client || staff.empty() || !WholeNumber(fluid) || fluid.size() > 5 || !ClockTime(time)) return "FAILED";
    std::string date = IsoDate(r.Field("DateValue"));
    db.Exec("INSERT INTO FluidIntake (ClientID, StaffID, TakenAt, Millilitres) VALUES (?1, ?2, ?3, ?4)",
            {*client, staff, date + " " + time + ":00", std::stoi(fluid)});
    std::string note = fluid + "ml";
    if (!r.Field("Drink").empty()) note += " of " + r.Field("Drink");
    if (!r.Field("Delivery").empty()) note += ", by " + r.Field("Delivery");
    if (!r.Field("Thickener").empty()) note += ", thickened: " + r.Field("Thickener");
    note += ".";
    if (!r.Field("Comment").empty()) note += "\r\n" + r.Field("Comment");
    FileCareNote(db, {.clientId = *client,
                      .staffId = staff,
                      .date = r.Field("DateValue"),
                      .time = time,
                      .area = "Fluid Intake",
                      .text = note,
                      .healthIssueId = r.Field("HealthIssueID"),
                      .mcid = r.Field("MCID")});
    return "SUCCESS";
  });
  BatchKeys("SaveFluid4", {"StaffIndex", "DateValue", "Time", "Comment", "MCID", "Fluid", "HealthIssueID", "Drink",
                           "Delivery", "Thickener"});
  // The behaviour record, which the multi-record screen also runs.
  BatchKeys("SaveBehaviour2", {"StaffIndex", "MCID", "DateValue", "Time", "Comment", "GM", "EL", "T", "C", "SI", "CN",
                               "HealthIssueID", "RedFlag"});
}

}  // namespace demo
