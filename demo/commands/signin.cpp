// Signing in: the staff PIN and fob sign-ins, signing in to and out of work,
// the face terminal's consent and messages, the administration and agency
// sign-ins, and PIN changes. Who is at work is the open shifts.
#include "demo/commands.h"

namespace demo {

namespace {

// The columns a sign-in reply is made of, for one member of staff.
constexpr const char* kStaffColumns = R"(
  SELECT s.StaffID, s.Name, s.StaffStatus, s.AdminFlag, s.SeniorFlag, s.CompanyName, s.KitchenFlag,
         s.BasicCareFlag, s.LocationID, s.StaffGUID, s.SignInMethod, s.Active, s.MustChangePin,
         EXISTS (SELECT 1 FROM Shift WHERE StaffID = s.StaffID AND SignedOutAt IS NULL) AS AtWork
  FROM Staff s )";

// A sign-in reply: the person's record when they are at work, else the
// status that decides what the pad does next.
std::string SignInReply(const Rows& found, const std::string& refusal) {
  if (found.empty()) return Join({"0", refusal}, sep::kField);
  const Row& s = found[0];
  if (s[11] != "1") return Join({s[0], "Account Not Active"}, sep::kField);
  if (s[12] == "1")
    return Join({s[0], "Change Pin", s[1], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10]}, sep::kField);
  if (s[13] != "1")
    return Join({s[0], "Not Signed In", s[1], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10]}, sep::kField);
  return Join({s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10]}, sep::kField);
}

// Opens a shift for a person not at work yet; false for one already at work.
bool StartShift(Db& db, const std::string& staffId, const char* way) {
  return db.Exec(R"(
    INSERT INTO Shift (StaffID, SignedInAt, Way)
    SELECT StaffID, datetime('now', 'localtime'), ?2 FROM Staff
    WHERE StaffID = ?1 AND Active = 1
      AND NOT EXISTS (SELECT 1 FROM Shift WHERE StaffID = ?1 AND SignedOutAt IS NULL))",
                 {staffId, way}) > 0;
}

// The agency worker's record as their sign-in answers it.
std::string AgencyReply(Db& db, const std::string& recordId) {
  Rows found = db.Query(R"(
    SELECT a.StaffID, a.Forename || ' ' || a.Surname, s.StaffStatus, s.AdminFlag, s.SeniorFlag, s.CompanyName,
           s.KitchenFlag, s.BasicCareFlag, s.LocationID, s.StaffGUID, a.Registered, a.Active,
           a.ExpiresOn < date('now', 'localtime')
    FROM AgencyRecord a JOIN Staff s ON s.StaffID = a.StaffID
    WHERE a.RecordID = ?1)",
                        {recordId});
  if (found.empty()) return "NoRecord";
  const Row& a = found[0];
  if (a[11] != "1") return "NotActive";
  if (a[12] == "1") return "TimedOut";
  if (a[10] != "1") return "NotRegistered";
  return Join({a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]}, sep::kField);
}

}  // namespace

DEMO_AREA(signin) {
  // 1 while the home has an active agency record.
  Command("CheckAgencyStatus", [](Request&, Db& db) {
    return db.Value("SELECT CASE WHEN EXISTS (SELECT 1 FROM AgencyRecord WHERE Active = 1) THEN '1' ELSE '0' END");
  });

  // Param1 the statement's name.
  Command("GetGDPRStatement",
          [](Request& r, Db& db) { return db.Value("SELECT Text FROM Statement WHERE Name = ?1", {r.Param(1)}); });

  // Param1 the PIN. Agency workers use the agency pad.
  Command("Login", [](Request& r, Db& db) {
    return SignInReply(db.Query(std::string(kStaffColumns) + "WHERE s.PIN = ?1 AND s.AgencyUser = 0", {r.Param(1)}),
                       "Incorrect Pin Number");
  });

  // Param1 the text read from the fob.
  Command("LoginQR", [](Request& r, Db& db) {
    return SignInReply(db.Query(std::string(kStaffColumns) + "WHERE s.FobCode = ?1 AND s.AgencyUser = 0", {r.Param(1)}),
                       "Incorrect QR Ref");
  });

  // Param1 the staff id a device is bound to.
  Command("LoginViaID", [](Request& r, Db& db) {
    return SignInReply(db.Query(std::string(kStaffColumns) + "WHERE s.StaffID = ?1", {r.Param(1)}),
                       "Incorrect Pin Number");
  });

  // StaffID: signs the person in to work and answers with their record.
  Save("StaffMemember_SignIn", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("StaffID");
    StartShift(db, id, "pad");
    Rows found = db.Query(std::string(kStaffColumns) + "WHERE s.StaffID = ?1 AND s.Active = 1", {id});
    if (found.empty() || found[0][13] != "1") return "Failed";
    const Row& s = found[0];
    return Join({"SignedIn", s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]}, sep::kField);
  });

  // Param1 the staff id, Param2 0: the face terminal's sign-in to work.
  Command("SignIn", [](Request& r, Db& db) -> std::string {
    return StartShift(db, r.Param(1), "face") ? "Signed In" : "Already Signed In";
  });

  // Param1 the staff id, Param2 0: closes the person's shift.
  Command("SignOut", [](Request& r, Db& db) -> std::string {
    db.Exec("UPDATE Shift SET SignedOutAt = datetime('now', 'localtime') WHERE StaffID = ?1 AND SignedOutAt IS NULL",
            {r.Param(1)});
    return "Success";
  });

  // Param1 the consent's name, Param2 the staff id.
  Command("StaffConsentStatus", [](Request& r, Db& db) {
    Rows found = db.Query(R"(
      SELECT (SELECT Value FROM SiteSetting WHERE Name = ?1) = '1',
             EXISTS (SELECT 1 FROM StaffConsent WHERE ConsentName = ?1 AND StaffID = ?2),
             EXISTS (SELECT 1 FROM StaffConsent WHERE ConsentName = ?1 AND StaffID = ?2 AND Consented = 1))",
                          {r.Param(1), r.Param(2)});
    nlohmann::ordered_json j = {{"consentRequired", found[0][0] == "1"},
                                {"staffMemberProcessed", found[0][1] == "1"},
                                {"staffMemberConsented", found[0][2] == "1"}};
    return j.dump();
  });

  // Param1 the staff id, Param2 the message just read (0 for none): marks it
  // read and answers with the next unread one.
  Command("AcknowledgeMessage", [](Request& r, Db& db) -> std::string {
    db.Exec("UPDATE StaffMessage SET ReadOn = datetime('now', 'localtime') WHERE MessageID = ?2 AND StaffID = ?1",
            {r.Param(1), r.Param(2)});
    Rows next = db.Query(R"(
      SELECT MessageID, Text, Type, FromName, Attachment, ProcID, PKIndex, strftime('%d/%m/%Y', SentOn)
      FROM StaffMessage WHERE StaffID = ?1 AND ReadOn IS NULL ORDER BY SentOn, MessageID LIMIT 1)",
                         {r.Param(1)});
    if (next.empty()) return "No Messages";
    Row m = next[0];
    if (!m[4].empty()) m[4] = "http://127.0.0.1:" + std::to_string(r.homeHttpPort) + "/Tendwick/Attachments/" + m[4];
    return Join(m, sep::kPipeColumn);
  });

  // The attachments that messages point at.
  Page("/Tendwick/Attachments/", [](Request&, Db&) -> Reply {
    return {.body =
                "<html><body><h1>Fire evacuation plan</h1><p>First floor residents gather at the garden room. "
                "Ground floor residents gather at the front car park.</p></body></html>",
            .contentType = "text/html; charset=utf-8"};
  });

  // Param1 the attachment's id, Param2 the staff id.
  Command("OpenedAttachment", [](Request& r, Db& db) -> std::string {
    db.Exec(
        "INSERT INTO OpenedItem (Kind, RefID, StaffID, OpenedAt) VALUES ('attachment', ?1, ?2, "
        "datetime('now', 'localtime'))",
        {r.Param(1), r.Param(2)});
    return "Completed";
  });

  // Param1 the document's id, Param2 the staff id.
  Command("OpenedDocument", [](Request& r, Db& db) -> std::string {
    db.Exec(
        "INSERT INTO OpenedItem (Kind, RefID, StaffID, OpenedAt) VALUES ('document', ?1, ?2, "
        "datetime('now', 'localtime'))",
        {r.Param(1), r.Param(2)});
    return "Completed";
  });

  // PinNumber and AP, the administrator password.
  Save("AdminLogin", [](Request& r, Db& db) -> std::string {
    Rows found = db.Query(R"(
      SELECT StaffID, Name, StaffStatus, AdminFlag, SeniorFlag, CompanyName, KitchenFlag, BasicCareFlag, LocationID,
             StaffGUID
      FROM Staff
      WHERE PIN = ?1 AND AdminPassword = ?2 AND AdminFlag = 1 AND Active = 1)",
                          {r.Field("PinNumber"), r.Field("AP")});
    if (found.empty()) return "FAILED!!!";
    // An organisation's console loads the home with its administrator's
    // sign-in: the home answers the console from now on.
    if (db.Value("SELECT 1 FROM Device WHERE Name = ?1 AND Active = 1", {r.Device()}).empty())
      db.Exec(R"(
        INSERT OR REPLACE INTO AdmittedDevice (Name, StaffID, AdmittedOn)
        VALUES (?1, ?2, datetime('now', 'localtime')))",
              {r.Device(), found[0][0]});
    return Join(found[0], sep::kColumn);
  });

  // Param1 the staff id, Param2 the new PIN.
  Command("UpdatePin", [](Request& r, Db& db) -> std::string {
    std::string current = db.Value("SELECT PIN FROM Staff WHERE StaffID = ?1", {r.Param(1)});
    if (current.empty()) return "Rejected;2";
    if (current == r.Param(2)) return "Rejected;1";
    // A PIN must name one person only.
    std::string taken = db.Value("SELECT 1 FROM Staff WHERE PIN = ?1 AND StaffID <> ?2", {r.Param(2), r.Param(1)});
    if (!taken.empty() || r.Param(2).size() < 4) return "Rejected;2";
    db.Exec("UPDATE Staff SET PIN = ?2, MustChangePin = 0 WHERE StaffID = ?1", {r.Param(1), r.Param(2)});
    return "Completed";
  });

  // Param1 the agency PIN: the record id and whether it is registered.
  Command("AgencyGetStatus", [](Request& r, Db& db) -> std::string {
    Rows found = db.Query("SELECT RecordID, Registered FROM AgencyRecord WHERE PIN = ?1", {r.Param(1)});
    if (found.empty()) return "Invalid Login";
    return Join(found[0], sep::kField);
  });

  // Param1 the agency record id.
  Command("AgencyLogin", [](Request& r, Db& db) { return AgencyReply(db, r.Param(1)); });

  // AgencyRecordID, txtTitle, txtForename, txtSurname, txtTelephone.
  Save("AgencyRegister", [](Request& r, Db& db) -> std::string {
    std::string registered =
        db.Value("SELECT Registered FROM AgencyRecord WHERE RecordID = ?1", {r.Field("AgencyRecordID")});
    if (registered.empty()) return "No Record";
    if (registered == "1") return "Already Registered";
    db.Exec(R"(
      UPDATE AgencyRecord SET Registered = 1, Title = ?2, Forename = ?3, Surname = ?4, Telephone = ?5
      WHERE RecordID = ?1)",
            {r.Field("AgencyRecordID"), r.Field("txtTitle"), r.Field("txtForename"), r.Field("txtSurname"),
             r.Field("txtTelephone")});
    return "Completed";
  });

  // Param1 the staff id: the locations they work in.
  Command("GetAssignedLocations", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT l.LocationID, l.Name FROM StaffLocation sl JOIN Location l ON l.LocationID = sl.LocationID
      WHERE sl.StaffID = ?1 ORDER BY l.Name)",
                    {r.Param(1)}, kDataSet);
  });
}

}  // namespace demo
