// The record menus and their layout, the admission of residents, their
// care review list, and the end and restart of a resident's stay.
#include <cctype>

#include "demo/commands.h"

namespace demo {

namespace {

// dd/mm/yyyy as an ISO date, "" when the text is not such a date.
std::string MenuIsoDate(const std::string& ukDate) {
  if (ukDate.size() != 10 || ukDate[2] != '/' || ukDate[5] != '/') return "";
  for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(ukDate[i]))) return "";
  return ukDate.substr(6, 4) + "-" + ukDate.substr(3, 2) + "-" + ukDate.substr(0, 2);
}

bool Digits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Records a death or a leaver: the resident is no longer active.
std::string EndStay(Request& r, Db& db, const char* kind) {
  std::string on = MenuIsoDate(r.Field("EndDate"));
  if (on.empty()) return "ERROR: the date is not a date";
  int changed = db.Exec(R"(
    UPDATE Resident SET Status = 0, LeftOn = ?2, EndReason = ?3
    WHERE ClientID = ?1 AND SiteID = 1 AND Status = 1)",
                        {r.Field("ClientID"), on, r.Field("EndReason")});
  if (changed == 0) return "ERROR: no active resident has this id";
  db.Exec(R"(
    INSERT INTO ResidentStayEvent (ClientID, Kind, EventDate, EventTime, Reason, StaffID, RecordedAt)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, datetime('now', 'localtime')))",
          {r.Field("ClientID"), kind, on, r.Field("EndTime"), r.Field("EndReason"), r.Field("CurrentStaffID")});
  return "SUCCESS";
}

// A resident who comes to live here is monitored for every kind that covers
// everyone, as the residents already here are.
void MonitorEveryoneKind(Db& db, const std::string& clientId) {
  db.Exec(R"(
    INSERT OR IGNORE INTO MonitoringInstance (MCID, ClientID, Code, LastBy, LastAt)
    SELECT Base + ?1, ?1, Code, NULL, NULL FROM MonitoringBase WHERE Who = 'all')",
          {clientId});
}

}  // namespace

DEMO_AREA(menus) {
  // Param1 the screen's name: one row a slot, in slot order.
  Command("GetScreenLayout", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT s.ButtonType, s.SlotID, COALESCE(b.Caption, ''), COALESCE(b.Image, ''), COALESCE(b.Action, ''),
             CASE WHEN b.HasCustomImage = 1 THEN 'Yes' ELSE '' END, COALESCE(b.ButtonID, '')
      FROM ScreenSlot s LEFT JOIN MenuButton b ON b.ButtonID = s.ButtonID
      WHERE s.ScreenName = ?1
      ORDER BY s.SlotNo)",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the screen's name, Param2 the kind of slot: every button that
  // may stand in such a slot, the home's own forms first.
  Command("GetButtonList", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT Image, Caption, ButtonType, ButtonID, HasCustomImage
      FROM MenuButton
      WHERE ButtonType = ?2 AND EXISTS (SELECT 1 FROM ScreenSlot WHERE ScreenName = ?1)
      ORDER BY Image <> 'Custom', SortOrder)",
                    {r.Param(1), r.Param(2)}, kDataSet);
  });

  // Param1 the button's id.
  Command("GetButtonDetail", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT Image, Caption, Action, ButtonID, CASE WHEN HasCustomImage = 1 THEN 'Yes' ELSE '' END, ButtonType
      FROM MenuButton WHERE ButtonID = ?1)",
                    {r.Param(1)}, kDataSet);
  });

  // ScreenName and SaveString: each slot's SlotID and ButtonID, each
  // followed by ";", in slot order; an empty ButtonID empties the slot.
  Save("SaveScreenConfig", [](Request& r, Db& db) -> std::string {
    std::string screen = r.Field("ScreenName");
    std::vector<std::string> values = Split(r.Field("SaveString"), sep::kField);
    if (!values.empty() && values.back().empty()) values.pop_back();
    int slots = std::stoi(db.Value("SELECT COUNT(*) FROM ScreenSlot WHERE ScreenName = ?1", {screen}));
    if (slots == 0) return "ERROR: no screen is called " + screen;
    if (values.size() != 2 * static_cast<size_t>(slots))
      return "ERROR: the layout has " + std::to_string(slots) + " slots";
    // Every pair is checked before any is kept.
    for (size_t i = 0; i < values.size(); i += 2) {
      if (db.Value("SELECT 1 FROM ScreenSlot WHERE ScreenName = ?1 AND SlotID = ?2", {screen, values[i]}).empty())
        return "ERROR: the slot " + values[i] + " is not on the screen";
      if (!values[i + 1].empty() && db.Value("SELECT 1 FROM MenuButton WHERE ButtonID = ?1", {values[i + 1]}).empty())
        return "ERROR: there is no button " + values[i + 1];
    }
    for (size_t i = 0; i < values.size(); i += 2) {
      db.Exec("UPDATE ScreenSlot SET ButtonID = ?3 WHERE ScreenName = ?1 AND SlotID = ?2",
              {screen, values[i], values[i + 1].empty() ? Arg(nullptr) : Arg(values[i + 1])});
    }
    db.Exec(R"(
      INSERT INTO ScreenConfigChange (ScreenName, SaveString, DeviceName, SavedAt)
      VALUES (?1, ?2, ?3, datetime('now', 'localtime')))",
            {screen, r.Field("SaveString"), r.Device()});
    return "COMPLETED";
  });

  // Every recording area of the site for the full record menu: the custom
  // forms first, then the standard areas.
  Command("GetFullRecording", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT Caption, Image, Action, CASE WHEN HasCustomImage = 1 THEN 'Yes' ELSE '' END, ButtonID
      FROM MenuButton WHERE ButtonType = 'Button'
      ORDER BY Image <> 'Custom', SortOrder)",
                    {}, kDataSet);
  });

  // The days a record may be dated, today first: the date, then how it reads.
  Command("BathDates", [](Request&, Db& db) {
    return db.Reply(R"(
      WITH RECURSIVE Day(n, d) AS (
        SELECT 0, date('now', 'localtime')
        UNION ALL SELECT n + 1, date(d, '-1 days') FROM Day WHERE n < 6)
      SELECT strftime('%d/%m/%Y', d),
             CASE n WHEN 0 THEN 'Today' WHEN 1 THEN 'Yesterday'
               ELSE CASE strftime('%w', d)
                      WHEN '0' THEN 'Sunday' WHEN '1' THEN 'Monday' WHEN '2' THEN 'Tuesday'
                      WHEN '3' THEN 'Wednesday' WHEN '4' THEN 'Thursday' WHEN '5' THEN 'Friday'
                      ELSE 'Saturday' END
             END || ' ' || strftime('%d/%m/%Y', d)
      FROM Day ORDER BY n)",
                    {}, kPipeRows);
  });

  // Param1 the monitoring code ("CR" for the care review), Param2 the staff
  // id, Param3 the type id, Param4 the device's care service group (-1 all):
  // MCID, name, last reviewed by, when, sex and client id. The area
  // "Medical" (the memory box) lists every active resident with the client
  // id in place of the MCID.
  Command("GetMonResidents3", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT * FROM (
        SELECT m.MCID, c.Name, m.LastReviewBy,
               CASE WHEN m.LastReviewOn IS NULL THEN 'Never' ELSE strftime('%d/%m/%Y %H:%M', m.LastReviewOn) END,
               c.Sex, c.ClientID
        FROM CareReviewMonitor m JOIN ResidentCard c ON c.ClientID = m.ClientID
        WHERE ?1 = 'CR' AND c.Status = 1 AND c.SiteID = 1 AND (CAST(?2 AS INTEGER) < 0 OR c.CSGID = CAST(?2 AS INTEGER))
        UNION ALL
        SELECT c.ClientID, c.Name, '', '', c.Sex, c.ClientID
        FROM ResidentCard c
        WHERE ?1 = 'Medical' AND c.Status = 1 AND c.SiteID = 1
          AND (CAST(?2 AS INTEGER) < 0 OR c.CSGID = CAST(?2 AS INTEGER)))
      ORDER BY 2)",
                    {r.Param(1), r.Param(4)}, kPipeRows);
  });

  // The admission form: a new resident of the home, with the care review
  // that every resident has. The reply names the new client id.
  Save("NewResident3", [](Request& r, Db& db) -> std::string {
    std::string born = MenuIsoDate(r.Field("DOB")), arrived = MenuIsoDate(r.Field("DOA"));
    std::string sex = r.Field("Sex") == "M" ? "Male" : r.Field("Sex") == "F" ? "Female" : "";
    std::string type = r.Field("Type");
    if (born.empty() || arrived.empty()) return "ERROR: a date is missing";
    if (sex.empty() || type.size() != 1 || type < "1" || type > "4") return "ERROR: the kind of stay or sex is unknown";
    if (r.Field("Forename").size() < 3 || r.Field("Surname").size() < 3 || !Digits(r.Field("RoomNumber")))
      return "ERROR: names and room are needed";
    if (db.Value("SELECT 1 FROM CareServiceGroup WHERE CSGID = ?1", {r.Field("CSGID")}).empty())
      return "ERROR: no such care service group";
    db.Exec(R"(
      INSERT INTO Resident (ClientGUID, SiteID, Forename, Surname, KnownAs, Sex, BornOn, AdmittedOn, Status,
                            ResidentType, CSGID, RoomNumber, RoomSuffix, RoomSuffix2, NHSNumber)
      VALUES (lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' ||
                    substr('89ab', 1 + abs(random()) % 4, 1) || substr(hex(randomblob(2)), 2) || '-' ||
                    hex(randomblob(6))),
              1, ?1, ?2, ?1, ?3, ?4, ?5, 1, ?6, ?7, ?8, ?9, ?10, ''))",
            {r.Field("Forename"), r.Field("Surname"), sex, born, arrived, type, r.Field("CSGID"), r.Field("RoomNumber"),
             r.Field("RoomSuffix"), r.Field("RoomSuffix2")});
    int64_t id = db.LastId();
    bool homeCare = type == "4";
    db.Exec(R"(
      INSERT INTO ResidentAdmission (ClientID, Title, AddressLine1, AddressLine2, AddressLine3, AddressLine4, PostCode,
                                     AdmittedBy, RecordedAt)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, datetime('now', 'localtime')))",
            {id, r.Field("Title"), homeCare ? r.Field("AddressLine1") : "", homeCare ? r.Field("AddressLine2") : "",
             homeCare ? r.Field("AddressLine3") : "", homeCare ? r.Field("AddressLine4") : "",
             homeCare ? r.Field("PostCode") : "", r.Field("StaffIndex")});
    db.Exec("INSERT INTO CareReviewMonitor (MCID, ClientID, LastReviewBy) VALUES (7000 + ?1, ?1, 'The System')", {id});
    MonitorEveryoneKind(db, std::to_string(id));
    return "SUCCESS;" + std::to_string(id);
  });

  Save("ProcessDeath", [](Request& r, Db& db) { return EndStay(r, db, "Death"); });
  Save("ProcessLeaver", [](Request& r, Db& db) { return EndStay(r, db, "Leaver"); });

  // A former resident of the home lives here again; the reason is kept
  // with the event.
  Save("ReactivateResident", [](Request& r, Db& db) -> std::string {
    int changed = db.Exec(R"(
      UPDATE Resident SET Status = 1, LeftOn = NULL, EndReason = ''
      WHERE ClientID = ?1 AND SiteID = 1 AND Status = 0)",
                          {r.Field("ClientID")});
    if (changed == 0) return "ERROR: no former resident has this id";
    db.Exec(R"(
      INSERT INTO ResidentStayEvent (ClientID, Kind, Reason, StaffID, RecordedAt)
      VALUES (?1, 'Reactivated', ?2, ?3, datetime('now', 'localtime')))",
            {r.Field("ClientID"), r.Field("EndReason"), r.Field("CurrentStaffID")});
    db.Exec(R"(
      INSERT OR IGNORE INTO CareReviewMonitor (MCID, ClientID, LastReviewBy) VALUES (7000 + ?1, ?1, 'The System'))",
            {r.Field("ClientID")});
    MonitorEveryoneKind(db, r.Field("ClientID"));
    return "SUCCESS";
  });
}

}  // namespace demo
