// The staff hubs and pickers: the home's staff list, its important
// documents and the checklist shortcuts.
#include <cstdlib>

#include "demo/commands.h"

namespace demo {
namespace {

Rows StaffEscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
}

// Records a member's answer to a consent; "COMPLETED" once it is kept.
std::string AnswerConsent(Request& r, Db& db, const char* agreed) {
  if (db.Query("SELECT 1 FROM StaffConsentText WHERE ConsentName = ?1", {r.Param(1)}).empty() ||
      db.Query("SELECT 1 FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {r.Param(2)}).empty())
    return "FAILED";
  db.Exec(R"(
    INSERT OR REPLACE INTO StaffConsent (StaffID, ConsentName, Consented, AnsweredOn)
    VALUES (CAST(?2 AS INTEGER), ?1, CAST(?3 AS INTEGER), date('now', 'localtime')))",
          {r.Param(1), r.Param(2), agreed});
  return "COMPLETED";
}

}  // namespace

DEMO_AREA(staff) {
  // Param1 "AllRes" for every member, former ones too, after the current
  // ones; otherwise the current members only. Fields: id, name, status
  // (0 once a member has left). Without "AllRes" the name is escaped once
  // more, as the home's pickers expect.
  Command("GetStaffList", [](Request& r, Db& db) {
    bool everyone = r.Param(1) == "AllRes";
    Rows rows = db.Query(R"(
      SELECT StaffID, Name, CASE WHEN Active = 1 THEN 1 ELSE 0 END FROM Staff
      WHERE ?1 = '1' OR Active = 1
      ORDER BY Active DESC, Name)",
                         {everyone ? "1" : "0"});
    if (!everyone)
      for (auto& row : rows) row[1] = EscapedText(row[1]);
    return Join(StaffEscapedRows(rows), kPipeRows);
  });

  // Id, name and address of each important document, in the home's order.
  Command("GetImportantDocs", [](Request& r, Db& db) {
    std::string base = "http://127.0.0.1:" + std::to_string(r.homeHttpPort) + "/Tendwick/Documents/";
    return Join(StaffEscapedRows(db.Query(
                    "SELECT DocID, DocumentName, ?1 || FileName FROM ImportantDocument ORDER BY Position", {base})),
                kDataSet);
  });

  // Id and name of each checklist shortcut.
  Command("GetShortcutCheckLists", [](Request&, Db& db) {
    return Join(StaffEscapedRows(db.Query(R"(
      SELECT c.ChecklistID, c.Name FROM ShortcutChecklist s JOIN Checklist c ON c.ChecklistID = s.ChecklistID
      ORDER BY s.Position)")),
                kDataSet);
  });

  // Param1 "1" current members, "0" former ones; Param2 words in the name.
  // Fields: id, PIN, name, category, role.
  Command("GetStaffList2", [](Request& r, Db& db) {
    return Join(StaffEscapedRows(db.Query(R"(
      SELECT s.StaffID, s.PIN, s.Name, COALESCE(d.Category, ''), s.Role
      FROM Staff s LEFT JOIN StaffRecord d ON d.StaffID = s.StaffID
      WHERE s.Active = CAST(?1 AS INTEGER) AND (?2 = '' OR s.Name LIKE '%' || ?2 || '%')
      ORDER BY s.Name)",
                                          {r.Param(1) == "0" ? "0" : "1", r.Param(2)})),
                kDataSet);
  });

  // Param1 the staff id: the whole record, 41 fields.
  Command("GetStaffRecord", [](Request& r, Db& db) {
    return Join(StaffEscapedRows(db.Query(R"(
      SELECT s.PIN, d.Title, d.Forename, d.Surname, d.Category, s.Role, d.Address1, d.Address2, d.Address3,
             d.Address4, d.Address5, d.PostCode, d.Tel1, d.Tel2, d.Tel3, d.Email, d.BornOn,
             strftime('%d/%m/%Y', s.StartedOn), d.NINumber, '', '', '', '', '', '', d.RotaOrder, '',
             d.MedicationFlag, d.PinChange, s.SeniorFlag, '', s.KitchenFlag, s.BasicCareFlag, s.AdminFlag,
             d.EmailCopy, '0', d.ContractedHours, d.RotaNotes, d.OnRota, d.LeftOn, s.Active
      FROM Staff s JOIN StaffRecord d ON d.StaffID = s.StaffID
      WHERE s.StaffID = CAST(?1 AS INTEGER))",
                                          {r.Param(1)})),
                kDataSet);
  });
  // The staff categories and roles in use: ("Category", name) rows, then
  // ("Role", name) rows, each set in alphabetical order.
  Command("GetStaffRolesCats", [](Request&, Db& db) {
    return Join(StaffEscapedRows(db.Query(R"(
      SELECT * FROM (SELECT DISTINCT 'Category', Category FROM StaffRecord WHERE Category <> '' ORDER BY 2)
      UNION ALL
      SELECT * FROM (SELECT DISTINCT 'Role', Role FROM Staff WHERE Role <> '' ORDER BY 2))")),
                kDataSet);
  });

  // The administrator's whole record: txtStaffID (-1 for a new member) and
  // every field the editor shows; the rota's fields come back as they were
  // sent. A new member gets a PIN to be set by the PIN screens.
  Save("StaffRecordExtra", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("txtStaffID");
    std::string forename = r.Field("txtForename"), surname = r.Field("txtSurname");
    if (forename.empty() || surname.empty()) return "FAILED";
    std::string start = r.Field("txtStartDate");
    std::string started =
        start.size() == 10 ? start.substr(6, 4) + "-" + start.substr(3, 2) + "-" + start.substr(0, 2) : "";
    std::string roleKey = r.Field("AdminFlag") == "1"         ? "admin"
                          : r.Field("AdvanceEditFlag") == "1" ? "senior"
                          : r.Field("KitchenFlag") == "1"     ? "kitchen"
                                                              : "carer";
    if (std::atoll(id.c_str()) <= 0) {
      Rows next = db.Query("SELECT COALESCE(MAX(StaffID), 100) + 1 FROM Staff");
      id = next[0][0];
      db.Exec(R"(
        INSERT INTO Staff (StaffID, Name, RoleKey, Role, PIN, FobCode, StaffGUID, CompanyName, StartedOn)
        VALUES (?1, '', 'carer', '', 'TBA-' || ?1, 'HBH-FOB-N' || ?1 || 'X',
                lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' ||
                substr(lower(hex(randomblob(2))), 2) || '-a' || substr(lower(hex(randomblob(2))), 2) || '-' ||
                lower(hex(randomblob(6))), 'Hollybrook House', date('now', 'localtime')))",
              {id});
      db.Exec("INSERT INTO StaffRecord (StaffID, Title, Forename, Surname, Category) VALUES (?1, '', '', '', '')",
              {id});
    } else if (db.Query("SELECT 1 FROM StaffRecord WHERE StaffID = CAST(?1 AS INTEGER)", {id}).empty()) {
      return "FAILED";
    }
    db.Exec(R"(
      UPDATE Staff SET Name = ?2 || ' ' || ?3, Role = ?4, RoleKey = CASE WHEN RoleKey = 'agency' THEN RoleKey ELSE ?5 END,
             AdminFlag = ?6, SeniorFlag = ?7, KitchenFlag = ?8, BasicCareFlag = ?9,
             StartedOn = CASE WHEN ?10 = '' THEN StartedOn ELSE ?10 END
      WHERE StaffID = CAST(?1 AS INTEGER))",
            {id, forename, surname, r.Field("txtRole"), roleKey, r.Field("AdminFlag"), r.Field("AdvanceEditFlag"),
             r.Field("KitchenFlag"), r.Field("BasicEditFlag"), started});
    db.Exec(R"(
      UPDATE StaffRecord SET Title = ?2, Forename = ?3, Surname = ?4, Category = ?5, Address1 = ?6, Address2 = ?7,
             Address3 = ?8, Address4 = ?9, Address5 = ?10, PostCode = ?11, Tel1 = ?12, Tel2 = ?13, Tel3 = ?14,
             Email = ?15, EmailCopy = ?16, BornOn = ?17, NINumber = ?18, RotaOrder = ?19, ContractedHours = ?20,
             RotaNotes = ?21, OnRota = ?22, PinChange = ?23, MedicationFlag = ?24
      WHERE StaffID = CAST(?1 AS INTEGER))",
            {id,
             r.Field("txtTitle"),
             forename,
             surname,
             r.Field("txtCategory"),
             r.Field("txtAdd1"),
             r.Field("txtAdd2"),
             r.Field("txtAdd3"),
             r.Field("txtAdd4"),
             r.Field("txtAdd5"),
             r.Field("txtPostCode"),
             r.Field("txtPrimNo"),
             r.Field("txtSecNo"),
             r.Field("txtThiNo"),
             r.Field("EmailAddress"),
             r.Field("EmailFlag"),
             r.Field("txtDOB"),
             r.Field("txtNINumber"),
             r.Field("txtRotaDisplay"),
             r.Field("txtConHours"),
             r.Field("txtRotaNotes"),
             r.Field("RotaFlag"),
             r.Field("PinChange"),
             r.Field("AdminMedFlag")});
    return "SUCCESS";
  });

  // StaffID, UpdatedBy. A member who still has shifts on the live rota from
  // today on cannot leave.
  Save("ProcessStaffLeaver", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("StaffID");
    if (db.Query("SELECT 1 FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {id}).empty()) return "FAILED";
    if (!db.Query("SELECT 1 FROM LiveShift WHERE StaffID = CAST(?1 AS INTEGER) AND OnDate >= date('now', 'localtime')",
                  {id})
             .empty())
      return "Failed";
    db.Exec("UPDATE Staff SET Active = 0 WHERE StaffID = CAST(?1 AS INTEGER)", {id});
    db.Exec(R"(UPDATE StaffRecord SET OnRota = 0, LeftOn = strftime('%d/%m/%Y', 'now', 'localtime')
               WHERE StaffID = CAST(?1 AS INTEGER))",
            {id});
    return "SUCCESS";
  });

  // StaffID, UpdatedBy: a former member comes back.
  Save("ReactiveStaffMember", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("StaffID");
    if (db.Query("SELECT 1 FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {id}).empty()) return "FAILED";
    db.Exec("UPDATE Staff SET Active = 1 WHERE StaffID = CAST(?1 AS INTEGER)", {id});
    db.Exec("UPDATE StaffRecord SET LeftOn = ' ' WHERE StaffID = CAST(?1 AS INTEGER)", {id});
    return "SUCCESS";
  });
  // Param1 the consent's name: its title and wording, as JSON.
  Command("GetStaffConsent", [](Request& r, Db& db) -> std::string {
    Rows found = db.Query("SELECT Title, Wording FROM StaffConsentText WHERE ConsentName = ?1", {r.Param(1)});
    if (found.empty()) return "Consent Not Found";
    return nlohmann::ordered_json{{"ConsentTitle", found[0][0]}, {"ConsentWording", found[0][1]}}.dump();
  });

  // Param1 the consent's name, Param2 the staff id: the member agrees, or
  // refuses; a later answer replaces an earlier one.
  Command("ConfirmStaffConsent", [](Request& r, Db& db) { return AnswerConsent(r, db, "1"); });
  Command("DisagreeStaffConsent", [](Request& r, Db& db) { return AnswerConsent(r, db, "0"); });

  // A member's own contact details: txtStaffID, the address, the numbers,
  // the e-mail address and whether messages are copied to it.
  Save("StaffRecordSimple", [](Request& r, Db& db) -> std::string {
    std::string id = r.Field("txtStaffID");
    if (db.Query("SELECT 1 FROM StaffRecord WHERE StaffID = CAST(?1 AS INTEGER)", {id}).empty()) return "FAILED";
    db.Exec(R"(
      UPDATE StaffRecord SET Address1 = ?2, Address2 = ?3, Address3 = ?4, Address4 = ?5, Address5 = ?6,
             PostCode = ?7, Tel1 = ?8, Tel2 = ?9, Tel3 = ?10, Email = ?11, EmailCopy = ?12
      WHERE StaffID = CAST(?1 AS INTEGER))",
            {id, r.Field("txtAdd1"), r.Field("txtAdd2"), r.Field("txtAdd3"), r.Field("txtAdd4"), r.Field("txtAdd5"),
             r.Field("txtPostCode"), r.Field("txtPrimNo"), r.Field("txtSecNo"), r.Field("txtThiNo"),
             r.Field("EmailAddress"), r.Field("EmailFlag")});
    return "SUCCESS";
  });
  // StaffIndex (who changed it) and StaffID: the picture last uploaded as
  // "StaPic" for the member becomes their staff picture.
  Save("UpdateStaffPicture", [](Request& r, Db& db) -> std::string {
    Rows latest = db.Query(
        "SELECT PictureID FROM Picture WHERE ImageType = 'StaPic' AND ImageID = ?1 ORDER BY PictureID DESC LIMIT 1",
        {r.Field("StaffID")});
    if (latest.empty()) return "No picture has been uploaded";
    db.Exec(R"(
      INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName,
                           ContentType, Bytes, SavedAt)
      SELECT 'Staff', ImageID, ?2, '', CompressionRate, SiteCode, DeviceName, ContentType, Bytes,
             datetime('now', 'localtime')
      FROM Picture WHERE PictureID = ?1)",
            {latest[0][0], r.Field("StaffIndex")});
    return "SUCCESS";
  });
}

}  // namespace demo
