// The residents' medication: the administration chart of fourteen days, a
// prescription with its medicine, schedule and stock, one administration,
// and the cancelling of a prescription's ending.
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

// A "dd/mm/yyyy" parameter as an ISO date in SQL; NULL for anything else.
std::string IsoDate(const std::string& param) {
  return "(CASE WHEN " + param + " GLOB '[0-3][0-9]/[01][0-9]/[0-9][0-9][0-9][0-9]' THEN date(substr(" + param +
         ", 7, 4) || '-' || substr(" + param + ", 4, 2) || '-' || substr(" + param + ", 1, 2)) END)";
}

// A free text as the client reads it: the reply is unescaped whole.
std::string Text(const std::string& column) { return "replace(" + column + ", '%', '%25')"; }

// The chart's rows: one a prescription and time of day, in the order of the
// day's rounds, with the text and the format of each of the fourteen days
// from ten days before the target day to three after it.
std::string EmarQuery() {
  std::string contents, formats;
  for (int i = 0; i < 14; ++i) {
    std::string day = "date(t.Day, '" + std::to_string(i - 10) + " days')";
    std::string match = "a.PrescriptionID = l.PrescriptionID AND a.SortTime = l.SortTime AND a.TargetDate = " + day;
    contents += ", COALESCE((SELECT a.Content FROM Administration a WHERE " + match + "), '')";
    formats += ", COALESCE((SELECT a.Format FROM Administration a WHERE " + match + "), 0)";
  }
  return "WITH t AS (SELECT " + IsoDate("?1") +
         " AS Day), "
         "l AS (SELECT p.PrescriptionID, tm.SortTime, tm.TimeGroup, tm.GroupOrder, m.Name, p.Detail, "
         "p.IsHomelyRemedy, m.MedicineType FROM Prescription p JOIN PrescriptionTime tm ON tm.PrescriptionID = "
         "p.PrescriptionID JOIN Medicine m ON m.MedicineID = p.MedicineID, t "
         "WHERE p.ClientID = CAST(?2 AS INTEGER) AND ?2 NOT GLOB '*[^0-9]*' AND p.MedType = CAST(?4 AS INTEGER) "
         "AND t.Day IS NOT NULL AND p.StartDate <= date(t.Day, '3 days') "
         "AND (p.EndDate IS NULL OR p.EndDate >= date(t.Day, '-10 days'))) "
         "SELECT l.PrescriptionID, l.SortTime, l.TimeGroup, " +
         Text("l.Name") + ", " + Text("l.Detail") + contents + formats +
         ", l.IsHomelyRemedy, l.MedicineType FROM l, t ORDER BY l.GroupOrder, l.SortTime, l.Name";
}

std::string Staff(const std::string& column) {
  return "COALESCE((SELECT Name FROM Staff WHERE StaffID = " + column + "), '')";
}

}  // namespace

DEMO_AREA(medication) {
  // Param1 the target day, Param2 ClientID, Param3 StaffIndex, Param4 1
  // regular or 2 topical medication.
  Command("GetEmar", [](Request& r, Db& db) {
    return db.Reply(EmarQuery(), {r.Param(1), r.Param(2), r.Param(3), r.Param(4)}, kDataSet);
  });

  // Param1 the prescription: its 43 fields.
  Command("LoadPrescription", [](Request& r, Db& db) {
    return db.Reply(
        "SELECT p.ClientID, c.Forename || ' ' || c.Surname, strftime('%d/%m/%Y', p.StartDate), "
        "p.StartTime, COALESCE(strftime('%d/%m/%Y', p.EndDate), ''), p.Status, " +
            Text("p.Detail") + ", p.HasImage, " + Text("p.Reason") +
            ", p.ScheduleType, p.PRN, p.PRNMinDose, p.PRNMaxDose, p.MedicineID, p.BodyMap, p.SecondSig, "
            "p.AdminFood, p.AdminEmpty, p.EnteredBy, " +
            Staff("p.EnteredBy") + ", strftime('%d/%m/%Y', p.EnteredOn), COALESCE(p.SecondBy, ''), " +
            Staff("p.SecondBy") + ", COALESCE(strftime('%d/%m/%Y', p.SecondOn), ''), p.GP, p.HasGPSig, " +
            Text("p.Evidence") + ", COALESCE(p.EndedBy, ''), " + Staff("p.EndedBy") +
            ", COALESCE(strftime('%d/%m/%Y', p.EndedOn), ''), " + Text("p.EndReason") +
            ", p.HasGPEndSig, p.TreatAsCream, p.MultiDispense, p.EndedTime, " + Text("p.EndEvidence") +
            ", p.EndGP, p.Stock, 0, p.MDSBlister, " + Text("k.DrugLocation") +
            ", p.SelfAdmin, p.ProfileID "
            "FROM Prescription p JOIN Resident c ON c.ClientID = p.ClientID "
            "JOIN PrescriptionPlace k ON k.PrescriptionID = p.PrescriptionID "
            "WHERE p.PrescriptionID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
        {r.Param(1)}, kDataSet);
  });

  // Param1 a name to look for (empty: any), Param2 -1, Param3 the medicine's
  // id: the medicine's 20 fields.
  Command("MedicationSearch", [](Request& r, Db& db) {
    return db.Reply("SELECT MedicineID, MedicineType, " + Text("Name") + ", " + Text("Description") +
                        ", EnteredBy, strftime('%d/%m/%Y', EnteredOn), 1, '', '', UnitPlural, UnitNoun, Strength, "
                        "TypeID, UnitTypeID, DeliveryMethod, ShortHand, DoseEquals, DefaultDosage, " +
                        Text("DrugLocation") +
                        ", HasImage FROM Medicine "
                        "WHERE (?3 = '' OR ?3 = '-1' OR (MedicineID = CAST(?3 AS INTEGER) AND ?3 NOT GLOB '*[^0-9]*')) "
                        "AND (?1 = '' OR Name LIKE '%' || ?1 || '%') ORDER BY Name",
                    {r.Param(1), r.Param(2), r.Param(3)}, kDataSet);
  });

  // Param1 the prescription, Param2 StaffIndex: an ending is cancelled only
  // while the prescription is ending, by a member of staff the home knows.
  Command("CancelEnding", [](Request& r, Db& db) -> std::string {
    int changed = db.Exec(R"(
      UPDATE Prescription SET Status = 'Active', EndDate = NULL, EndedBy = NULL, EndedOn = NULL, EndedTime = '',
                              EndReason = '', HasGPEndSig = 0, EndEvidence = '', EndGP = ''
      WHERE PrescriptionID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND Status = 'Ending'
        AND EXISTS (SELECT 1 FROM Staff WHERE StaffID = CAST(?2 AS INTEGER)))",
                          {r.Param(1), r.Param(2)});
    if (changed != 1) return "Not Ending";
    db.Exec(
        "INSERT INTO PrescriptionEndingCancelled VALUES (CAST(?1 AS INTEGER), CAST(?2 AS INTEGER), "
        "datetime('now', 'localtime'))",
        {r.Param(1), r.Param(2)});
    return "Completed";
  });

  // Param1 the prescription: its doses from a week ago to three days ahead,
  // newest first, and the server's date.
  Command("LoadSchedule", [](Request& r, Db& db) {
    return db.Reply("SELECT strftime('%d/%m/%Y', a.TargetDate), a.SortTime, t.DoseMin, t.DoseMax, " +
                        Staff("a.AdminBy") +
                        ", a.AdminTime, a.AdminDose, a.ResultDescription, "
                        "strftime('%d/%m/%Y', 'now', 'localtime') "
                        "FROM Administration a JOIN PrescriptionTime t ON t.PrescriptionID = a.PrescriptionID "
                        "AND t.SortTime = a.SortTime "
                        "WHERE a.PrescriptionID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' "
                        "AND a.TargetDate >= date('now', 'localtime', '-7 days') "
                        "ORDER BY a.TargetDate DESC, a.SortTime DESC",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the prescription: its changes of stock, newest first.
  Command("LoadStock", [](Request& r, Db& db) {
    return db.Reply("SELECT strftime('%d/%m/%Y %H:%M', s.UpdatedAt), s.Action, s.Amount, s.RunningTotal, " +
                        Staff("s.UpdatedBy") +
                        " FROM StockChange s WHERE s.PrescriptionID = CAST(?1 AS INTEGER) "
                        "AND ?1 NOT GLOB '*[^0-9]*' ORDER BY s.UpdatedAt DESC, s.ChangeID DESC",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the prescription (or homely remedy), Param2 the day, Param3 the
  // row's time, Param4 1 for a homely remedy: the one administration.
  Command("GetAdministrationDetail", [](Request& r, Db& db) {
    return db.Reply("SELECT m.MedicineID, " + Text("m.Name") + ", " + Text("p.Detail") +
                        ", strftime('%d/%m/%Y', a.TargetDate), a.SortTime, " + Staff("a.AdminBy") +
                        ", CASE WHEN a.AdminTime = '' THEN '' ELSE strftime('%d/%m/%Y', a.TargetDate) END, "
                        "a.AdminTime, " +
                        Staff("a.SecondBy") + ", a.Status, a.ResultCode, a.ResultDescription, " + Text("a.Comment") +
                        ", '', a.AdminDose "
                        "FROM Administration a JOIN Prescription p ON p.PrescriptionID = a.PrescriptionID "
                        "JOIN Medicine m ON m.MedicineID = p.MedicineID "
                        "WHERE a.PrescriptionID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' "
                        "AND a.TargetDate = " +
                        IsoDate("?2") +
                        " AND a.SortTime = ?3 AND p.IsHomelyRemedy = (CASE WHEN ?4 = '1' THEN 1 ELSE 0 END)",
                    {r.Param(1), r.Param(2), r.Param(3), r.Param(4)}, kDataSet);
  });
}

}  // namespace demo
