// A resident's personal details, and a pre-admission assessment's, as the
// care plan reads and changes them: the record, the lists it offers, and
// one save a group of fields, each with its assessment twin. A resident's
// change lands in ResidentDetails (the room in the resident's file), an
// assessment's in PreAssessment.
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

// The reply's order: the first 71 fields are an assessment's too.
constexpr const char* kResidentColumns =
    "ClientName, ResidentType, Title, Gender, Forename, Forename2, Surname, PreferKnownAs, MaritalStatus, DOA, DOB, "
    "DOD, RoomSuffix, RoomNumber, RoomSuffix2, Allergies, SpecialDeitary, ReligionPref, AfterDeath, MedicalDiagnosis, "
    "KeyworkerGender, Surgery, GP, MentalHealth, Funeral, Nationality, AllocationGroup, GroupColour, Height, "
    "EyeColour, HairColour, Build, HairLength, EyeWear, HearingAid, Weight, ClientPictureDate, MaidenName, "
    "PreviousAddress1, PreviousAddress2, PreviousAddress3, PreviousAddress4, PreviousPostCode, AdmittedFrom, "
    "AdmittedBy, PreviousOccupation, CustomField1, CustomField2, CustomField3, CustomField4, CustomField5, Active, "
    "LeavingDate, ReasonForLeaving, CauseOfDeath, Field1, Field2, Field3, Field4, Field5, NoFields, KeyWorker, "
    "TypeID, KeyWorkerID, AllocationGroupID, DSContactID, GPContactID, HDContactID, FDContactID, CPDNR, CPDNRDetail, "
    "CustomField6, CustomField7, CustomField8, CustomField9, CustomField10, Field6, Field7, Field8, Field9, Field10, "
    "DOMKeySafe, DOMNumber, DOMMobile, DOMEmail, CustomField11, CustomField12, CustomField13, CustomField14, "
    "CustomField15, CustomField16, CustomField17, CustomField18, CustomField19, CustomField20, Field11, Field12, "
    "Field13, Field14, Field15, Field16, Field17, Field18, Field19, Field20";

// The client's words for "none": no room, no contact, no primary carer.
std::string NoneAsEmpty(const std::string& value) {
  // The match is on exact text, so "-1" becomes empty while "12", "10" and an already empty value
  // pass through as they are. Saves run room, key worker and contact values through this before
  // binding them, so the markers never reach those columns as if they were real numbers.
  return value == "-99" || value == "-1" || value == "0" ? "" : value;
}

// Tells whether the posted ClientID names a row in Resident. OpenDetails calls this before it
// writes anything, so an unknown ID never gets a ResidentDetails row.
bool IsResident(Request& r, Db& db) {
  // SQLite's CAST reads leading digits and drops the rest, so "12x" would become 12 and match
  // resident 12. The GLOB test turns away an ID holding any character other than 0 to 9, which
  // also rules out signs and spaces. The count comes back as text, hence the comparison with "1".
  return db.Value("SELECT COUNT(*) FROM Resident WHERE ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                  {r.Field("ClientID")}) == "1";
}

// A resident's saved details get a row once; NULLs keep the file's values.
bool OpenDetails(Request& r, Db& db) {
  // This check has to come first: the INSERT below would otherwise create a details row for an ID
  // that has no resident.
  if (!IsResident(r, db)) return false;
  // The later UPDATEs only change an existing row, so one must be there before they run. On a
  // resident's first save this creates it with nothing but the ID; on later saves the insert is
  // ignored and the values already stored stay.
  db.Exec("INSERT OR IGNORE INTO ResidentDetails (ClientID) VALUES (CAST(?1 AS INTEGER))", {r.Field("ClientID")});
  // Stamps who saved and when, before the caller's own UPDATE runs. ChangedBy takes the posted
  // staff ID itself, not a name, and the time is the local time of the machine running the
  // database, as text such as 2024-05-01 14:30:00.
  db.Exec(
      "UPDATE ResidentDetails SET ChangedBy = ?2, ChangedOn = datetime('now', 'localtime') "
      "WHERE ClientID = CAST(?1 AS INTEGER)",
      {r.Field("ClientID"), r.Field("txtStaffID")});
  // True means that the resident exists and the details row is in place, so the caller's UPDATE by
  // ClientID has a row to hit.
  return true;
}

// Turns the row count of an UPDATE by ID into the client's answer. SQLite counts the rows that the
// WHERE matches, even when the new values equal the old, so saving an unchanged form still gives
// SUCCESS. A count of 0 means the ID matched nothing.
std::string Done(int changed) { return changed == 1 ? "SUCCESS" : "FAILED;No such record"; }

// Returned by the resident saves when OpenDetails refuses. It keeps the "FAILED;" prefix that Done
// uses, with a different reason after the semicolon.
constexpr const char* kNoSuchResident = "FAILED;No such resident";

}  // namespace

// Reads are registered with Command and changes with Save. Each resident save calls OpenDetails
// first and then updates ResidentDetails by ClientID. Each assessment save goes straight to its
// UPDATE, and the ClientID field then carries the AssessmentID; it creates no row, so Done is what
// reports an unknown assessment. Placeholders are numbered, so the order of the bound values must
// follow the numbers in the SQL.
DEMO_AREA(personal_details) {
  // One query returns all the lists together, with ListName on each row to tell them apart.
  // Sorting by ListName first keeps a list's rows together, and SortOrder then sets the order
  // within it.
  Command("GetClientLookupLists", [](Request&, Db& db) {
    return db.Reply("SELECT ListName, Value, Text FROM ClientLookup ORDER BY ListName, SortOrder", {}, kDataSet);
  });

  // Same shape as the lookup lists, but sorted by name within each list. ContactID is the key by
  // which the assessment's contacts save looks up a name.
  Command("GetClientContactLists", [](Request&, Db& db) {
    return db.Reply("SELECT ListName, ContactID, Name FROM ProfessionalContact ORDER BY ListName, Name", {}, kDataSet);
  });

  // Leaves out inactive staff and agency users, so a key worker saved earlier may be absent from
  // this list.
  Command("GetActiveStaffList", [](Request&, Db& db) {
    return db.Reply("SELECT StaffID, Name FROM Staff WHERE Active = 1 AND AgencyUser = 0 ORDER BY Name", {}, kDataSet);
  });

  // Param1 the resident.
  Command("GetCarePlan_PersonalDetails", [](Request& r, Db& db) {
    // Only the fixed column list is joined into the SQL; the ID is bound. The digit test works as
    // in IsResident, so "12x" finds no row instead of resident 12. The first literal is wrapped in
    // std::string because two C strings cannot be added with +.
    return db.Reply(std::string("SELECT ") + kResidentColumns +
                        " FROM ResidentDetailsRow WHERE ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'",
                    {r.Param(1)}, kDataSet);
  });

  // The room and its wing are the resident's file's, which every screen
  // that names a room reads; the rest lands in ResidentDetails.
  Save("PersonalDetails_CoreUpdate", [](Request& r, Db& db) -> std::string {
    // Nothing is written for an unknown resident, neither the room below nor the details.
    if (!OpenDetails(r, db)) return kNoSuchResident;
    // OpenDetails has already found the resident, so the save's answer is taken from the details
    // UPDATE that follows. A room of "-1", "0" or "-99" is stored as empty text, which clears the
    // room number.
    db.Exec(
        "UPDATE Resident SET RoomSuffix = ?2, RoomNumber = ?3, RoomSuffix2 = ?4 WHERE ClientID = CAST(?1 AS INTEGER)",
        {r.Field("ClientID"), r.Field("RoomSuffix"), NoneAsEmpty(r.Field("txtRoom")), r.Field("txtRoomSuffix2")});
    // The SET list jumps from ?11 to ?15 because the room went to Resident above. The three room
    // values stay in the bound list all the same: they hold places 12 to 14, and without them
    // txtCareSex would move from ?15 to ?12 and every later value would land in the wrong column.
    // The numbering matches the assessment twin. Only IDs are written for type, key worker and
    // allocation group, not their texts.
    return Done(db.Exec(R"(
      UPDATE ResidentDetails SET TypeID = ?2, Gender = ?3, Title = ?4, Forename = ?5, Forename2 = ?6, Surname = ?7,
        PreferKnownAs = ?8, MaritalStatus = ?9, DOA = ?10, DOB = ?11, KeyworkerGender = ?15, KeyWorkerID = ?16,
        ReligionPref = ?17, AfterDeath = ?18, Nationality = ?19, AllocationGroupID = ?20
      WHERE ClientID = CAST(?1 AS INTEGER))",
                        {r.Field("ClientID"),
                         r.Field("txtType"),
                         r.Field("txtSex"),
                         r.Field("txtTitle"),
                         r.Field("txtForename"),
                         r.Field("txtForename2"),
                         r.Field("txtSurname"),
                         r.Field("txtPrefer"),
                         r.Field("txtMarried"),
                         r.Field("txtDOA"),
                         r.Field("txtDOB"),
                         r.Field("RoomSuffix"),
                         NoneAsEmpty(r.Field("txtRoom")),
                         r.Field("txtRoomSuffix2"),
                         r.Field("txtCareSex"),
                         NoneAsEmpty(r.Field("txtPrimaryCare")),
                         r.Field("txtReligionPreferences"),
                         r.Field("txtAfterDeathPreferences"),
                         r.Field("txtNationality"),
                         r.Field("txtAllocation")}));
  });

  // Unlike the resident's save, this one keeps the room in the same row as the other details and
  // stores display texts beside the IDs.
  Save("Assessment_PersonalDetails_CoreUpdate", [](Request& r, Db& db) -> std::string {
    // Texts are worked out from the bound values, not from the columns, because SQLite evaluates a
    // SET list against the old row: forename "Ann" and surname "Lee" give "Ann Lee" at once. A
    // lookup that finds nothing stores empty text, except LastUpdatedBy, which keeps its previous
    // name. The test ?16 <> '' is there because CAST turns empty text into 0, so without it "no
    // key worker" would search for staff 0.
    return Done(db.Exec(R"(
      UPDATE PreAssessment SET TypeID = ?2,
        ResidentType = COALESCE((SELECT Text FROM ClientLookup WHERE ListName = 'ClientType' AND Value = ?2), ''),
        Gender = ?3, Title = ?4, Forename = ?5, Forename2 = ?6, Surname = ?7, ClientName = ?5 || ' ' || ?7,
        PreferKnownAs = ?8, MaritalStatus = ?9, DOA = ?10, DOB = ?11, RoomSuffix = ?12, RoomNumber = ?13,
        RoomSuffix2 = ?14, KeyworkerGender = ?15, KeyWorkerID = ?16,
        KeyWorker = COALESCE((SELECT Name FROM Staff WHERE StaffID = CAST(?16 AS INTEGER) AND ?16 <> ''), ''),
        ReligionPref = ?17, AfterDeath = ?18, Nationality = ?19, AllocationGroupID = ?20,
        AllocationGroup = COALESCE((SELECT Text FROM ClientLookup WHERE ListName = 'AllocationGroup' AND Value = ?20),
                                   ''),
        GroupColour = COALESCE((SELECT Colour FROM AllocationGroup WHERE GroupID = CAST(?20 AS INTEGER)), ''),
        LastUpdatedBy = COALESCE((SELECT Name FROM Staff WHERE StaffID = CAST(?21 AS INTEGER)), LastUpdatedBy)
      WHERE AssessmentID = ?1)",
                        {r.Field("ClientID"),
                         r.Field("txtType"),
                         r.Field("txtSex"),
                         r.Field("txtTitle"),
                         r.Field("txtForename"),
                         r.Field("txtForename2"),
                         r.Field("txtSurname"),
                         r.Field("txtPrefer"),
                         r.Field("txtMarried"),
                         r.Field("txtDOA"),
                         r.Field("txtDOB"),
                         r.Field("RoomSuffix"),
                         NoneAsEmpty(r.Field("txtRoom")),
                         r.Field("txtRoomSuffix2"),
                         r.Field("txtCareSex"),
                         NoneAsEmpty(r.Field("txtPrimaryCare")),
                         r.Field("txtReligionPreferences"),
                         r.Field("txtAfterDeathPreferences"),
                         r.Field("txtNationality"),
                         r.Field("txtAllocation"),
                         r.Field("txtStaffID")}));
  });

  // The fields Surgery, GP, Mental and Funeral carry contact IDs here, not names.
  Save("PersonalDetails_ContactsUpdate", [](Request& r, Db& db) -> std::string {
    if (!OpenDetails(r, db)) return kNoSuchResident;
    // Only the four IDs are stored. Each is replaced on every save, so choosing "none" for one
    // clears it.
    return Done(
        db.Exec("UPDATE ResidentDetails SET DSContactID = ?2, GPContactID = ?3, HDContactID = ?4, FDContactID = ?5 "
                "WHERE ClientID = CAST(?1 AS INTEGER)",
                {r.Field("ClientID"), NoneAsEmpty(r.Field("Surgery")), NoneAsEmpty(r.Field("GP")),
                 NoneAsEmpty(r.Field("Mental")), NoneAsEmpty(r.Field("Funeral"))}));
  });

  Save("Assessment_PersonalDetails_ContactsUpdate", [](Request& r, Db& db) -> std::string {
    // Each ID is used twice, once for its own column and once to fetch the contact's name, so the
    // two change together. A posted Surgery of "14" stores 14 in DSContactID and the name of
    // contact 14 in Surgery; an ID that finds no contact leaves the name as empty text. The names
    // are copies, so a contact renamed later shows here only after another save.
    return Done(db.Exec(R"(
      UPDATE PreAssessment SET DSContactID = ?2, GPContactID = ?3, HDContactID = ?4, FDContactID = ?5,
        Surgery = COALESCE((SELECT Name FROM ProfessionalContact WHERE ContactID = CAST(?2 AS INTEGER)), ''),
        GP = COALESCE((SELECT Name FROM ProfessionalContact WHERE ContactID = CAST(?3 AS INTEGER)), ''),
        MentalHealth = COALESCE((SELECT Name FROM ProfessionalContact WHERE ContactID = CAST(?4 AS INTEGER)), ''),
        Funeral = COALESCE((SELECT Name FROM ProfessionalContact WHERE ContactID = CAST(?5 AS INTEGER)), '')
      WHERE AssessmentID = ?1)",
                        {r.Field("ClientID"), NoneAsEmpty(r.Field("Surgery")), NoneAsEmpty(r.Field("GP")),
                         NoneAsEmpty(r.Field("Mental")), NoneAsEmpty(r.Field("Funeral"))}));
  });

  // The diagnosis key comes empty: it is not changed here.
  Save("PersonalDetails_MedicalUpdate", [](Request& r, Db& db) -> std::string {
    if (!OpenDetails(r, db)) return kNoSuchResident;
    // MedicalDiagnosis is left out of the SET list, so its stored value survives this save.
    return Done(
        db.Exec("UPDATE ResidentDetails SET Allergies = ?2, SpecialDeitary = ?3, CPDNR = ?4, CPDNRDetail = ?5 "
                "WHERE ClientID = CAST(?1 AS INTEGER)",
                {r.Field("ClientID"), r.Field("Allergies"), r.Field("Dietary"), r.Field("DNR"), r.Field("DNRDetail")}));
  });

  Save("Assessment_PersonalDetails_MedicalUpdate", [](Request& r, Db& db) -> std::string {
    // Takes the same four fields in the same places as the resident's save; only the table and the
    // key differ.
    return Done(
        db.Exec("UPDATE PreAssessment SET Allergies = ?2, SpecialDeitary = ?3, CPDNR = ?4, CPDNRDetail = ?5 "
                "WHERE AssessmentID = ?1",
                {r.Field("ClientID"), r.Field("Allergies"), r.Field("Dietary"), r.Field("DNR"), r.Field("DNRDetail")}));
  });

  Save("PersonalDetails_PersonalUpdate2", [](Request& r, Db& db) -> std::string {
    if (!OpenDetails(r, db)) return kNoSuchResident;
    // The values are bound in the order of the SET list, with the ID first, so the last four, ?19
    // to ?22, are the DOM columns that the assessment twin lacks. A new column is easiest to add
    // at the end, since one put in the middle renumbers all that follow.
    return Done(db.Exec(R"(
      UPDATE ResidentDetails SET Height = ?2, EyeColour = ?3, HairColour = ?4, Build = ?5, HairLength = ?6,
        EyeWear = ?7, HearingAid = ?8, Weight = ?9, MaidenName = ?10, PreviousAddress1 = ?11, PreviousAddress2 = ?12,
        PreviousAddress3 = ?13, PreviousAddress4 = ?14, PreviousPostCode = ?15, AdmittedFrom = ?16, AdmittedBy = ?17,
        PreviousOccupation = ?18, DOMKeySafe = ?19, DOMNumber = ?20, DOMMobile = ?21, DOMEmail = ?22
      WHERE ClientID = CAST(?1 AS INTEGER))",
                        {r.Field("ClientID"),
                         r.Field("txtHeight"),
                         r.Field("txtEyeColour"),
                         r.Field("txtHairColour"),
                         r.Field("txtBuild"),
                         r.Field("txtHairLength"),
                         r.Field("txtEyeWear"),
                         r.Field("txtHearingAid"),
                         r.Field("txtWeight"),
                         r.Field("txtMaidenName"),
                         r.Field("txtPreviousAddress1"),
                         r.Field("txtPreviousAddress2"),
                         r.Field("txtPreviousAddress3"),
                         r.Field("txtPreviousAddress4"),
                         r.Field("txtPreviousPostCode"),
                         r.Field("txtAdmittedFrom"),
                         r.Field("txtAdmittedBy"),
                         r.Field("txtPreviousOccupation"),
                         r.Field("txtDOMKeySafe"),
                         r.Field("txtDOMNumber"),
                         r.Field("txtDOMMobile"),
                         r.Field("txtDOMEmail")}));
  });

  // An assessment keeps no domiciliary details.
  Save("Assessment_PersonalDetails_PersonalUpdate", [](Request& r, Db& db) -> std::string {
    // Places ?1 to ?18 match the resident's save, so a change to the shared fields has to be made
    // in both statements.
    return Done(db.Exec(
        R"(
      UPDATE PreAssessment SET Height = ?2, EyeColour = ?3, HairColour = ?4, Build = ?5, HairLength = ?6,
        EyeWear = ?7, HearingAid = ?8, Weight = ?9, MaidenName = ?10, PreviousAddress1 = ?11, PreviousAddress2 = ?12,
        PreviousAddress3 = ?13, PreviousAddress4 = ?14, PreviousPostCode = ?15, AdmittedFrom = ?16, AdmittedBy = ?17,
        PreviousOccupation = ?18
      WHERE AssessmentID = ?1)",
        {r.Field("ClientID"), r.Field("txtHeight"), r.Field("txtEyeColour"), r.Field("txtHairColour"),
         r.Field("txtBuild"), r.Field("txtHairLength"), r.Field("txtEyeWear"), r.Field("txtHearingAid"),
         r.Field("txtWeight"), r.Field("txtMaidenName"), r.Field("txtPreviousAddress1"), r.Field("txtPreviousAddress2"),
         r.Field("txtPreviousAddress3"), r.Field("txtPreviousAddress4"), r.Field("txtPreviousPostCode"),
         r.Field("txtAdmittedFrom"), r.Field("txtAdmittedBy"), r.Field("txtPreviousOccupation")}));
  });

  Save("PersonalDetails_Custom2", [](Request& r, Db& db) -> std::string {
    if (!OpenDetails(r, db)) return kNoSuchResident;
    // The ID takes ?1, so each custom field sits one place higher than its own number:
    // CustomField1 is ?2 and CustomField10 is ?11. CustomField11 to CustomField20 are in the
    // resident's reply but are not changed here.
    return Done(
        db.Exec(R"(
      UPDATE ResidentDetails SET CustomField1 = ?2, CustomField2 = ?3, CustomField3 = ?4, CustomField4 = ?5,
        CustomField5 = ?6, CustomField6 = ?7, CustomField7 = ?8, CustomField8 = ?9, CustomField9 = ?10,
        CustomField10 = ?11
      WHERE ClientID = CAST(?1 AS INTEGER))",
                {r.Field("ClientID"), r.Field("CustomField1"), r.Field("CustomField2"), r.Field("CustomField3"),
                 r.Field("CustomField4"), r.Field("CustomField5"), r.Field("CustomField6"), r.Field("CustomField7"),
                 r.Field("CustomField8"), r.Field("CustomField9"), r.Field("CustomField10")}));
  });

  // An assessment keeps five custom fields.
  Save("Assessment_PersonalDetails_Custom", [](Request& r, Db& db) -> std::string {
    // The places follow the resident's save, from CustomField1 at ?2 to CustomField5 at ?6. All
    // five are overwritten together; nothing here falls back to the old value of a field.
    return Done(db.Exec(R"(
      UPDATE PreAssessment SET CustomField1 = ?2, CustomField2 = ?3, CustomField3 = ?4, CustomField4 = ?5,
        CustomField5 = ?6
      WHERE AssessmentID = ?1)",
                        {r.Field("ClientID"), r.Field("CustomField1"), r.Field("CustomField2"), r.Field("CustomField3"),
                         r.Field("CustomField4"), r.Field("CustomField5")}));
  });
}

}  // namespace demo
