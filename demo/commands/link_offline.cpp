// What a device asks while it takes itself offline for the pre-admission
// assessments: the list of data sets the area needs and each data set, and
// the one post it keeps offline and sends once back online.
#include <string>
#include <vector>

#include "demo/commands.h"

namespace demo {
namespace {

// The personal details of an assessment, in the order the client reads them.
constexpr const char* kDetailColumns =
    "ClientName, ResidentType, Title, Gender, Forename, Forename2, Surname, PreferKnownAs, MaritalStatus, DOA, DOB, "
    "DOD, RoomSuffix, RoomNumber, RoomSuffix2, Allergies, SpecialDeitary, ReligionPref, AfterDeath, MedicalDiagnosis, "
    "KeyworkerGender, Surgery, GP, MentalHealth, Funeral, Nationality, AllocationGroup, GroupColour, Height, "
    "EyeColour, HairColour, Build, HairLength, EyeWear, HearingAid, Weight, ClientPictureDate, MaidenName, "
    "PreviousAddress1, PreviousAddress2, PreviousAddress3, PreviousAddress4, PreviousPostCode, AdmittedFrom, "
    "AdmittedBy, PreviousOccupation, CustomField1, CustomField2, CustomField3, CustomField4, CustomField5, Active, "
    "LeavingDate, ReasonForLeaving, CauseOfDeath, Field1, Field2, Field3, Field4, Field5, NoFields, KeyWorker, "
    "TypeID, KeyWorkerID, AllocationGroupID, DSContactID, GPContactID, HDContactID, FDContactID, CPDNR, CPDNRDetail, "
    "AssessmentNotes, KeyContact, ContactNumber, DateAdded, LastUpdatedBy, AssessmentID";

}  // namespace

DEMO_AREA(link_offline) {
  // Param1 the product ("TWMob"), Param2 the area ("Pre Assessment"),
  // Param3 the staff member. Rows: position, name, command, its parameters,
  // its columns; then one picture row for each assessment.
  Command("SyncList", [](Request& r, Db& db) {
    if (db.Value("SELECT Active FROM Staff WHERE StaffID = ?1", {r.Param(3)}) != "1")
      return std::string("User Not Active");
    return db.Reply(R"(
      SELECT Position, DisplayName, Command, Params, Columns FROM (
        SELECT Position, DisplayName, Command, Params, Columns FROM OfflineSyncSet
        WHERE Product = ?1 AND Screen = ?2
        UNION ALL
        SELECT 100 + CAST(AssessmentID AS INTEGER), 'Picture: ' || ClientName, 'ServiceUserPictureAssessment',
               AssessmentID, ''
        FROM PreAssessment WHERE ?2 = 'Pre Assessment' AND ?1 = 'TWMob' AND Active = '1')
      ORDER BY Position)",
                    {r.Param(1), r.Param(2)}, kDataSet);
  });

  Command("GetPreAssessmentSummary", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT AssessmentID, ClientName, KeyContact, ContactNumber, DateAdded FROM PreAssessment
      WHERE Active = '1' ORDER BY CAST(AssessmentID AS INTEGER))",
                    {}, kDataSet);
  });

  Command("GetPreAssessmentEnquries", [](Request&, Db& db) {
    return db.Reply(
        "SELECT EnquiryID, ContactName, ContactNumber, Notes, Forename, Surname FROM PreAssessmentEnquiry "
        "ORDER BY EnquiryID",
        {}, kDataSet);
  });

  // The home's care service groups in use, the same that its residents and
  // staff are kept in.
  Command("GetAvailableCareServicesGroups", [](Request&, Db& db) {
    return db.Reply("SELECT CSGID, Name FROM CareServiceGroup WHERE Active = 1 ORDER BY CSGID", {}, kDataSet);
  });

  // Param1 an assessment; empty for every assessment (the offline copy).
  Command("GetCarePlan_AssessmentPersonalDetails", [](Request& r, Db& db) {
    return db.Reply(std::string("SELECT ") + kDetailColumns +
                        " FROM PreAssessment WHERE ?1 = '' OR AssessmentID = ?1 ORDER BY CAST(AssessmentID AS INTEGER)",
                    {r.Param(1)}, kDataSet);
  });

  // The settings a device keeps offline; the override password among them.
  Command("GetSystemSettingsMob", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT (SELECT Name FROM Site WHERE SiteID = 1),
             (SELECT Value FROM SiteSetting WHERE Name = 'PinLength'),
             (SELECT Value FROM SiteSetting WHERE Name = 'ResidentsNoun'),
             (SELECT Value FROM SiteSetting WHERE Name = 'OverridePassword'))",
                    {}, kDataSet);
  });

  // The assessment's key contact, number and notes, by position: the
  // assessment, then the three values.
  Save("Assessment_PersonalDetails_AssessmentUpdate", [](Request& r, Db& db) -> std::string {
    std::vector<std::string> values;
    for (size_t i = 3; i < r.form.size(); ++i) values.push_back(r.form[i].second);
    values.resize(4);
    int changed = db.Exec(R"(
      UPDATE PreAssessment SET KeyContact = ?2, ContactNumber = ?3, AssessmentNotes = ?4,
                               LastUpdatedBy = COALESCE((SELECT Name FROM Staff WHERE StaffID = ?5), LastUpdatedBy)
      WHERE AssessmentID = ?1)",
                          {values[0], values[1], values[2], values[3],
                           r.Field("txtStaffID").empty() ? r.Field("StaffID") : r.Field("txtStaffID")});
    return changed == 1 ? "SUCCESS;COMPLETED" : "FAILED;No such assessment";
  });
}

}  // namespace demo
