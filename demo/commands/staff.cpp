// The staff hubs and pickers: the home's staff list, its important
// documents and the checklist shortcuts.
#include "demo/commands.h"

namespace demo {
namespace {

Rows EscapedRows(Rows rows) {
  for (auto& row : rows)
    for (auto& field : row) field = EscapedText(field);
  return rows;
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
      WHERE ?1 = 1 OR Active = 1
      ORDER BY Active DESC, Name)",
                         {everyone ? "1" : "0"});
    if (!everyone)
      for (auto& row : rows) row[1] = EscapedText(row[1]);
    return Join(EscapedRows(rows), kPipeRows);
  });

  // Id, name and address of each important document, in the home's order.
  Command("GetImportantDocs", [](Request& r, Db& db) {
    std::string base = "http://127.0.0.1:" + std::to_string(r.homeHttpPort) + "/Tendwick/Documents/";
    return Join(EscapedRows(db.Query(
                    "SELECT DocID, DocumentName, ?1 || FileName FROM ImportantDocument ORDER BY Position", {base})),
                kDataSet);
  });

  // Id and name of each checklist shortcut.
  Command("GetShortcutCheckLists", [](Request&, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT c.ChecklistID, c.Name FROM ShortcutChecklist s JOIN Checklist c ON c.ChecklistID = s.ChecklistID
      ORDER BY s.Position)")),
                kDataSet);
  });

  // Param1 "1" current members, "0" former ones; Param2 words in the name.
  // Fields: id, PIN, name, category, role.
  Command("GetStaffList2", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
      SELECT s.StaffID, s.PIN, s.Name, COALESCE(d.Category, ''), s.Role
      FROM Staff s LEFT JOIN StaffRecord d ON d.StaffID = s.StaffID
      WHERE s.Active = CAST(?1 AS INTEGER) AND (?2 = '' OR s.Name LIKE '%' || ?2 || '%')
      ORDER BY s.Name)",
                                     {r.Param(1) == "0" ? "0" : "1", r.Param(2)})),
                kDataSet);
  });

  // Param1 the staff id: the whole record, 41 fields.
  Command("GetStaffRecord", [](Request& r, Db& db) {
    return Join(EscapedRows(db.Query(R"(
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
}

}  // namespace demo
