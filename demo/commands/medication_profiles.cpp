// The residents' medication profiles: the simple profile with its list of
// the home's medicines and its three saves, the profile built from the
// prescriptions, where each patch was put, and a cream's applications.
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

// A free text as the client reads it: the reply is unescaped whole.
std::string ProfileText(const std::string& column) { return "replace(" + column + ", '%', '%25')"; }

std::string ProfileStaff(const std::string& column) {
  return "COALESCE((SELECT Name FROM Staff WHERE StaffID = " + column + "), '')";
}

// An id parameter that is nothing but digits, as an integer; NULL else.
std::string Id(const std::string& param) {
  return "(CASE WHEN " + param + " <> '' AND " + param + " NOT GLOB '*[^0-9]*' THEN CAST(" + param +
         " AS INTEGER) END)";
}

// A profile entry's sixteen fields, the resident's three first.
const std::string kProfileRows =
    "SELECT c.Name, strftime('%d/%m/%Y', c.BornOn), c.Active, strftime('%d/%m/%Y', e.StartedOn), e.MedicationType, " +
    ProfileText("e.Medicine") + ", " + ProfileText("e.Strength") +
    ", e.DoseBreakfast, e.DoseLunch, e.DoseTea, e.DoseNight, e.PRN, " + ProfileText("e.Reason") +
    ", COALESCE(strftime('%d/%m/%Y', e.EndedOn), ''), e.Active, e.PKIndex "
    "FROM MedicationProfileEntry e JOIN CarePlanResident c ON c.ClientID = e.ClientID "
    "WHERE e.ClientID = " +
    Id("?1") + " AND (?2 = '-1' OR e.PKIndex = " + Id("?2") +
    ") "
    // Every entry in force before the first ended one, as the client expects.
    "ORDER BY e.Active DESC, e.StartedOn DESC, e.PKIndex DESC";

// An entry built from each prescription, a homely remedy too (the chart and
// the report list it as well), in force before ended; its type from the medicine's, a cream's by how it is given.
const std::string kMedsRows =
    "SELECT c.Name, strftime('%d/%m/%Y', c.BornOn), c.Active, strftime('%d/%m/%Y', p.StartDate), "
    "CASE WHEN p.TreatAsCream = 1 OR m.MedicineType = 'Cream' THEN 'Cream' "
    "WHEN m.MedicineType = 'Controlled Drug' OR p.SecondSig = 1 THEN 'Controlled Drug' "
    "ELSE 'Regular Medication' END, " +
    ProfileText("m.Name") + ", m.Strength, " + ProfileText("p.Detail") + ", " + ProfileText("p.Reason") +
    ", p.PRN, COALESCE(strftime('%d/%m/%Y', p.EndDate), ''), CASE WHEN p.Status = 'Historic' THEN 0 ELSE 1 END, "
    "p.ProfileID, p.PrescriptionID, p.BodyMap "
    "FROM Prescription p JOIN Medicine m ON m.MedicineID = p.MedicineID "
    "JOIN CarePlanResident c ON c.ClientID = p.ClientID "
    "WHERE p.ClientID = " +
    Id("?1") + " ORDER BY p.Status = 'Historic', p.StartDate DESC, p.PrescriptionID";

}  // namespace

DEMO_AREA(medication_profiles) {
  // Param1 ClientID, Param2 -1 for every entry or one entry's PKIndex.
  Command("GetMedicationProfile", [](Request& r, Db& db) {
    return db.Reply(kProfileRows, {r.Param(1), r.Param(2)}, kDataSet);
  });

  // The home's medicines: the value that AddMedication is sent, and the name.
  Command("GetMedicationList", [](Request&, Db& db) {
    return db.Reply("SELECT MedicineID, " + ProfileText("Name") + " FROM Medicine ORDER BY Name", {}, kDataSet);
  });

  // A new entry for a resident the home knows, by a member of its staff. The
  // medicine is a value of the list (a medicine's id) or a name typed in.
  Save("AddMedication", [](Request& r, Db& db) -> std::string {
    const std::string start = r.Field("txtStartDate");
    int added = db.Exec(
        "INSERT INTO MedicationProfileEntry (ClientID, StartedOn, MedicationType, Medicine, Strength, DoseBreakfast, "
        "DoseLunch, DoseTea, DoseNight, PRN, Reason, EnteredBy) "
        "SELECT c.ClientID, date(substr(?2, 7, 4) || '-' || substr(?2, 4, 2) || '-' || substr(?2, 1, 2)), ?3, "
        "COALESCE((SELECT Name FROM Medicine WHERE MedicineID = " +
            Id("?4") +
            "), ?4), ?5, ?7, ?8, ?9, ?10, CASE WHEN ?6 = '1' THEN 1 ELSE 0 END, ?11, s.StaffID "
            "FROM CarePlanResident c, Staff s WHERE c.ClientID = " +
            Id("?1") + " AND s.StaffID = " + Id("?12") +
            " AND ?2 GLOB '[0-3][0-9]/[01][0-9]/[0-9][0-9][0-9][0-9]' AND ?4 <> '' "
            "AND ?3 IN ('Cream', 'Regular Medication', 'Controlled Drug')",
        {r.Field("ClientID"), start, r.Field("txtMedType"), r.Field("txtMedicine"), r.Field("txtStrength"),
         r.Field("txtPRN"), r.Field("txtMorning"), r.Field("txtLunch"), r.Field("txtEvening"), r.Field("txtNight"),
         r.Field("txtReason"), r.Field("txtStaffID")});
    return added == 1 ? "SUCCESS" : "FAILED";
  });

  // The doses and reason of an entry in force; the rest stays as it was.
  Save("UpdateMedication", [](Request& r, Db& db) -> std::string {
    int changed = db.Exec(
        "UPDATE MedicationProfileEntry SET DoseBreakfast = ?2, DoseLunch = ?3, DoseTea = ?4, "
        "DoseNight = ?5, Reason = ?6, UpdatedBy = " +
            Id("?7") + ", UpdatedAt = datetime('now', 'localtime') WHERE PKIndex = " + Id("?1") +
            " AND Active = 1 AND EXISTS (SELECT 1 FROM Staff WHERE StaffID = " + Id("?7") + ")",
        {r.Field("MedicationID"), r.Field("txtMorning"), r.Field("txtLunch"), r.Field("txtEvening"),
         r.Field("txtNight"), r.Field("txtReason"), r.Field("txtStaffID")});
    return changed == 1 ? "SUCCESS" : "FAILED";
  });

  // Ends an entry in force today.
  Save("EndMedicationRecord", [](Request& r, Db& db) -> std::string {
    int changed = db.Exec(
        "UPDATE MedicationProfileEntry SET Active = 0, EndedOn = date('now', 'localtime'), EndedBy = " + Id("?2") +
            " WHERE PKIndex = " + Id("?1") +
            " AND Active = 1 AND EXISTS (SELECT 1 FROM Staff WHERE StaffID = " + Id("?2") + ")",
        {r.Field("MedicationID"), r.Field("txtStaffID")});
    return changed == 1 ? "SUCCESS" : "FAILED";
  });

  // Param1 ClientID, Param2 -1: the profile built from the prescriptions.
  Command("GetMedicationProfileMeds", [](Request& r, Db& db) { return db.Reply(kMedsRows, {r.Param(1)}, kDataSet); });

  // Param1 a prescription: where its patches were put, the latest first.
  Command("GetPreviousPatchInfo", [](Request& r, Db& db) {
    return db.Reply("SELECT " + ProfileStaff("AdminBy") + ", " + ProfileStaff("SecondBy") +
                        ", strftime('%d/%m/%Y %H:%M', AppliedAt), PosX, PosY FROM PatchPlacement "
                        "WHERE PrescriptionID = " +
                        Id("?1") + " ORDER BY AppliedAt DESC, PlacementID DESC",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 a cream's profile entry: who applied it, when and with what
  // comment, the latest first.
  Command("GetCreamApplicationRecord", [](Request& r, Db& db) {
    return db.Reply("SELECT " + ProfileStaff("a.StaffID") +
                        ", strftime('%d/%m/%Y', a.AppliedOn) || ' ' || a.DateWhen, " + ProfileText("a.Comment") +
                        " FROM CreamApplication a WHERE a.ProfileID = " + Id("?1") +
                        " ORDER BY a.AppliedOn DESC, a.EnteredAt DESC, a.ApplicationID DESC",
                    {r.Param(1)}, kDataSet);
  });
}

}  // namespace demo
