// Messages and contacts: the reading of unread messages that a sign-in and
// a sign-out go through, the inbox, sending a message to a group or to
// chosen staff, public messages (on the calendar), and the home's directory
// of contacts with its editor.
#include <cstdio>

#include "demo/commands.h"

namespace demo {

namespace {

Rows EscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
}

std::string AttachmentAddress(const Request& r, const std::string& name) {
  if (name.empty()) return "";
  return "http://127.0.0.1:" + std::to_string(r.homeHttpPort) + "/Tendwick/Attachments/" + name;
}

// The sender's staff id: recorded, or found by the sender's name for the
// messages that only name their sender.
constexpr const char* kFromId =
    "CASE WHEN m.FromID > 0 THEN m.FromID ELSE COALESCE((SELECT StaffID FROM Staff WHERE Name = m.FromName), 0) END";

// A staff id list as posted: ids separated by ";", empty pieces skipped.
std::vector<std::string> Ids(const std::string& list) {
  std::vector<std::string> ids;
  for (const auto& piece : Split(list, sep::kField))
    if (!piece.empty()) ids.push_back(piece);
  return ids;
}

// Opens a shift for a person not at work yet.
void StartShift(Db& db, const std::string& staffId) {
  db.Exec(R"(
    INSERT INTO Shift (StaffID, SignedInAt, Way)
    SELECT StaffID, datetime('now', 'localtime'), 'pad' FROM Staff
    WHERE StaffID = ?1 AND Active = 1
      AND NOT EXISTS (SELECT 1 FROM Shift WHERE StaffID = ?1 AND SignedOutAt IS NULL))",
          {staffId});
}

}  // namespace

DEMO_AREA(messages) {
  // Param1 the staff id, Param2 the message just read (0 for none), Param3
  // "1" before a sign-out, else a sign-in: marks the message read and
  // answers with the next unread one; with none left, "Success" before a
  // sign-out, or the person signed in to work and their record.
  Command("CheckMessagesSignIn", [](Request& r, Db& db) -> std::string {
    std::string staff = r.Param(1);
    if (db.Value("SELECT Active FROM Staff WHERE StaffID = ?1", {staff}) != "1") return "User Not Active";
    db.Exec(
        "UPDATE StaffMessage SET ReadOn = datetime('now', 'localtime') WHERE MessageID = ?2 AND StaffID = ?1 "
        "AND ReadOn IS NULL",
        {staff, r.Param(2)});
    Rows next = db.Query(R"(
      SELECT MessageID, Text, Type, FromName, Attachment, ProcID,
             CASE WHEN PKIndex > 0 THEN PKIndex ELSE MessageID END, strftime('%d/%m/%Y', SentOn)
      FROM StaffMessage WHERE StaffID = ?1 AND ReadOn IS NULL ORDER BY SentOn, MessageID LIMIT 1)",
                         {staff});
    if (!next.empty()) {
      Row m = next[0];
      m[4] = AttachmentAddress(r, m[4]);
      return Join(EscapedRows({m})[0], sep::kPipeColumn);
    }
    if (r.Param(3) == "1") return "Success";
    StartShift(db, staff);
    Rows found = db.Query(R"(
      SELECT 'SignedIn', StaffID, Name, StaffStatus, AdminFlag, SeniorFlag, CompanyName, KitchenFlag, BasicCareFlag,
             LocationID, StaffGUID
      FROM Staff WHERE StaffID = ?1)",
                          {staff});
    return Join(found[0], sep::kField);
  });

  // Param1 the staff id, Param2 "true" to include read messages, Param3 the
  // sender (0 for anyone), Param4 words of the text: the person's newest
  // 100 messages, with everyone each one was sent to.
  Command("GetMessages", [](Request& r, Db& db) {
    Rows rows = db.Query(std::string(R"(
      SELECT m.MessageID, m.Type, m.Text, m.FromName, )") +
                             kFromId + R"(,
             strftime('%d/%m/%Y %H:%M', m.SentOn),
             CASE WHEN m.ReadOn IS NULL THEN 'Not yet' ELSE 'Read ' || strftime('%d/%m/%Y %H:%M', m.ReadOn) END,
             (SELECT group_concat(s.Name, ', ') FROM StaffMessage c JOIN Writer s ON s.WriterID = c.StaffID
              WHERE COALESCE(c.SendingID, c.MessageID) = COALESCE(m.SendingID, m.MessageID)),
             m.Attachment, COALESCE(strftime('%d/%m/%Y %H:%M', m.ReadOn), ''),
             CASE WHEN m.PKIndex > 0 THEN m.PKIndex ELSE m.MessageID END
      FROM StaffMessage m
      WHERE m.StaffID = ?1 AND (?2 = 'true' OR m.ReadOn IS NULL)
        AND (?3 IN ('', '0') OR )" +
                             kFromId + R"( = CAST(?3 AS INTEGER))
        AND m.Text LIKE '%' || ?4 || '%'
      ORDER BY m.SentOn DESC, m.MessageID DESC LIMIT 100)",
                         {r.Param(1), r.Param(2), r.Param(3), r.Param(4)});
    for (auto& row : rows) row[8] = AttachmentAddress(r, row[8]);
    return Join(EscapedRows(rows), kPipeRows);
  });

  // StaffID and MS, the message ids each followed by ";".
  Save("MarkMessagesRead", [](Request& r, Db& db) -> std::string {
    for (const auto& id : Ids(r.Field("MS")))
      db.Exec(
          "UPDATE StaffMessage SET ReadOn = datetime('now', 'localtime') WHERE MessageID = ?1 AND StaffID = ?2 "
          "AND ReadOn IS NULL",
          {id, r.Field("StaffID")});
    return "Completed";
  });

  // GetStaffList is the staff area's (staff.cpp).

  // The groups, all staff first.
  Command("GetMessageGroups", [](Request&, Db& db) {
    Rows rows = db.Query("SELECT GroupID, Name FROM MessageGroup ORDER BY Name");
    rows.insert(rows.begin(), Row{"0", "&lt;&lt; All Staff &gt;&gt;"});
    for (size_t i = 1; i < rows.size(); ++i) rows[i][1] = EscapedText(rows[i][1]);
    return Join(rows, kPipeRows);
  });

  // Param1 the group, 0 for all staff.
  Command("GetStaffByMessageGroup", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT s.StaffID, s.Name FROM Staff s
      WHERE s.Active = 1
        AND (?1 IN ('', '0') OR EXISTS (SELECT 1 FROM MessageGroupMember g WHERE g.GroupID = ?1 AND g.StaffID = s.StaffID))
      ORDER BY s.Name)",
                                     {r.Param(1)})),
                kPipeRows);
  });

  // StaffID the sender, STID the recipients joined by ";", MT the text, Pub
  // "1" for a public message, which goes on the home's calendar for today.
  // A relative writes to staff alone, and never in public; staff may answer
  // a relative, whose account id then stands among the recipients.
  Save("CreateStaffMessage3", [](Request& r, Db& db) -> std::string {
    Rows from = db.Query("SELECT Name, Role = 'Relative' FROM Writer WHERE WriterID = CAST(?1 AS INTEGER)",
                         {r.Field("StaffID")});
    if (from.empty() || r.Field("MT").empty()) return "Failed";
    const std::string& sender = from[0][0];
    bool relative = from[0][1] == "1";
    std::vector<std::string> recipients = Ids(r.Field("STID"));
    bool isPublic = !relative && r.Field("Pub") == "1";
    if (recipients.empty() && !isPublic) return "No Recipients";
    std::string sending;
    for (const auto& to : recipients) {
      int added = db.Exec(R"(
        INSERT INTO StaffMessage (StaffID, Text, Type, FromName, FromID, SendingID, SentOn)
        SELECT ID, ?2, 'For Information', ?3, ?4, CAST(NULLIF(?5, '') AS INTEGER), datetime('now', 'localtime')
        FROM (SELECT StaffID AS ID FROM Staff WHERE Active = 1
              UNION ALL SELECT AccountID FROM RelativeAccount WHERE Active = 1 AND ?6 = 0)
        WHERE ID = CAST(?1 AS INTEGER))",
                          {to, r.Field("MT"), sender, r.Field("StaffID"), sending, relative ? 1 : 0});
      if (added == 0) continue;
      if (sending.empty()) {
        sending = std::to_string(db.LastId());
        db.Exec("UPDATE StaffMessage SET SendingID = MessageID WHERE MessageID = ?1", {sending});
      }
    }
    if (sending.empty() && !isPublic) return "No Recipients";
    if (isPublic) {
      db.Exec(
          "INSERT INTO CalendarEntry (StaffID, Title, Detail, StartsAt, Kind) "
          "VALUES (NULL, ?1, ?2, datetime('now', 'localtime'), 0)",
          {"Message from " + sender, r.Field("MT")});
    }
    return "SUCCESS";
  });

  // The updated falls policy that a message points at.
  Page("/Tendwick/Attachments/falls-policy.html", [](Request&, Db&) -> Reply {
    return {.body =
                "<html><body><h1>Falls risk policy</h1><p>Every resident's falls risk is reviewed monthly and after "
                "any fall. Sensor mats are checked at the start of each shift.</p></body></html>",
            .contentType = "text/html; charset=utf-8"};
  });

  // Param1 words to look for ("" for all): every contact, the home's first.
  Command("GetContacts", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT c.ContactID,
             CASE WHEN c.ClientID > 0
               THEN 'Relative / Friend of ' || (SELECT Forename || ' ' || Surname FROM Resident WHERE ClientID = c.ClientID)
               ELSE k.Name END,
             trim(replace(c.Title || ' ' || c.Forename || ' ' || c.Surname, '  ', ' ')),
             c.CompanyName, c.Address1, c.Address2, c.Address3, c.Address4, c.Postcode, c.HomeNumber, c.WorkNumber,
             c.MobileNumber, c.Email, c.WebAddress, c.Notes,
             CASE WHEN c.IsPrimary = 1 THEN 'Primary Contact' ELSE '' END, c.ContactType
      FROM Contact c JOIN ContactCategory k ON k.CategoryID = c.CategoryID
      WHERE ?1 = '' OR c.Forename || ' ' || c.Surname || ' ' || c.CompanyName || ' ' || k.Name || ' ' || c.Notes
                       LIKE '%' || ?1 || '%'
      ORDER BY c.ClientID > 0, k.SortOrder, c.CompanyName, c.Surname)",
                                     {r.Param(1)})),
                kPipeRows);
  });

  // The categories a contact of the home may have.
  Command("GetContactCategories", [](Request&, Db& db) {
    return Join(EscapedRows(db.Query("SELECT CategoryID, Name FROM ContactCategory WHERE CategoryID > 1 "
                                     "ORDER BY SortOrder")),
                kDataSet);
  });

  // Param1 the contact's id.
  Command("GetContactRecord", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT c.Title, c.Forename, c.Surname, k.Name, c.CompanyName, c.Address1, c.Address2, c.Address3, c.Address4,
             c.Postcode, c.HomeNumber, c.WorkNumber, c.MobileNumber, c.Email, c.WebAddress, c.Notes, c.IsPrimary,
             c.CategoryID
      FROM Contact c JOIN ContactCategory k ON k.CategoryID = c.CategoryID
      WHERE c.ContactID = ?1)",
                                     {r.Param(1)})),
                kDataSet);
  });

  // ContactID (-1 for a new one), the txt fields of the form, CurrentStaffID
  // and ClientID (-1 for a contact of the home). A contact needs a name or
  // a company, and a category the home has.
  Save("ContactUpdate", [](Request& r, Db& db) -> std::string {
    bool ofResident = r.Field("ClientID") != "-1";
    std::string category = ofResident ? "1" : r.Field("txtCategory");
    if (db.Value("SELECT 1 FROM ContactCategory WHERE CategoryID = ?1", {category}).empty()) return "Bad Category";
    if (r.Field("txtForename").empty() && r.Field("txtSurname").empty() && r.Field("txtCompany").empty())
      return "Missing Name";
    if (ofResident && db.Value("SELECT 1 FROM Resident WHERE ClientID = ?1", {r.Field("ClientID")}).empty())
      return "Unknown Resident";
    Args values = {r.Field("ContactID"),
                   r.Field("ClientID"),
                   r.Field("txtTitle"),
                   r.Field("txtForename"),
                   r.Field("txtSurname"),
                   category,
                   r.Field("txtCompany"),
                   r.Field("txtAddress1"),
                   r.Field("txtAddress2"),
                   r.Field("txtAddress3"),
                   r.Field("txtAddress4"),
                   r.Field("txtPostcode"),
                   r.Field("txtHomeNumber"),
                   r.Field("txtWorkNumber"),
                   r.Field("txtMobileNumber"),
                   r.Field("txtEmail"),
                   r.Field("txtWebAddress"),
                   r.Field("txtNotes"),
                   r.Field("txtPrimary") == "1" ? 1 : 0,
                   r.Field("CurrentStaffID")};
    if (r.Field("ContactID") == "-1") {
      db.Exec(R"(
        INSERT INTO Contact (ClientID, Title, Forename, Surname, CategoryID, CompanyName, Address1, Address2, Address3,
                             Address4, Postcode, HomeNumber, WorkNumber, MobileNumber, Email, WebAddress, Notes,
                             IsPrimary, ChangedBy, ContactType, ChangedOn)
        SELECT ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20,
               CASE WHEN CAST(?2 AS INTEGER) > 0 THEN 2 ELSE 3 END, datetime('now', 'localtime')
        WHERE ?1 = '-1')",
              values);
      return "SUCCESS";
    }
    // A contact stays with its owner: the home's, or the resident's.
    int changed = db.Exec(R"(
      UPDATE Contact SET Title = ?3, Forename = ?4, Surname = ?5, CategoryID = ?6, CompanyName = ?7,
             Address1 = ?8, Address2 = ?9, Address3 = ?10, Address4 = ?11, Postcode = ?12, HomeNumber = ?13,
             WorkNumber = ?14, MobileNumber = ?15, Email = ?16, WebAddress = ?17, Notes = ?18, IsPrimary = ?19,
             ChangedBy = ?20, ChangedOn = datetime('now', 'localtime')
      WHERE ContactID = ?1 AND ClientID = CAST(?2 AS INTEGER))",
                          values);
    return changed > 0 ? "SUCCESS" : "Not Found";
  });

  // ContactID, CurrentStaffID and ClientID.
  Save("ContactDelete", [](Request& r, Db& db) -> std::string {
    int removed = db.Exec("DELETE FROM Contact WHERE ContactID = ?1 AND ClientID = CAST(?2 AS INTEGER)",
                          {r.Field("ContactID"), r.Field("ClientID")});
    return removed > 0 ? "SUCCESS" : "Not Found";
  });
}

}  // namespace demo
