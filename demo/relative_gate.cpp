#include "demo/relative_gate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <nlohmann/json.hpp>

namespace demo {
namespace {

// Where a command carries what the gate puts right: a resident's id, the
// relative's account id (in a field staff screens name the member of
// staff), the family code, or a care review, which must be the resident's.
// A save for several residents names them in a list ("7,12,": ids each
// followed by ","), or in a note's record (JSON whose runs of client ids
// are its SiteSave's SaveString, written by StaffGuid): each one named
// must be the resident, and the record's writer becomes the account.
// A note or a memory named must be one of the resident's. A risk assessment named must
// be one of the resident's (an id below 0
// asks for a kind's blank rows, which show nobody). A prescription, a
// cream, a health issue or a monitoring instance named must be one of the
// resident's. A picture (ImageType
// and ImageID) must show the resident: their own
// picture or body map, one of their notes' or of their health issues'; a
// setting asked for must be one that the relatives' screens read. A
// picture uploaded is one for a note, and filed as the account's.
enum class Holds {
  kResident,
  kAccount,
  kFamilyCode,
  kReviewOfResident,
  kRiskOfResident,
  kPrescriptionOfResident,
  kCreamOfResident,
  kHealthIssueOfResident,
  kMonitoringOfResident,
  kNoteOfResident,
  kMemoryOfResident,
  kResidentList,
  kNoteRecord,
  kPictureOfResident,
  kSettingShown,
  kNoteUpload
};

struct Slot {
  std::string_view key;  // "Param2", or a form field's name ("" the body's one piece)
  Holds holds = Holds::kResident;
};

// A command that lists residents keeps the resident's rows alone.
struct ResidentList {
  int column = 0;  // 0: the command lists none
  bool pipeRows = false;
  // Set when the reply holds several lists, each row naming its list in
  // its first column: only the rows of this list name residents.
  std::string_view only{};
};

// How far a device has come with its sign-in: it has named the account
// only (its family code, or an identity the home has handed it and no PIN
// has followed), it has given the right PIN and must change it, or it has
// signed in.
enum class Stage { kNamed, kPinChange, kSignedIn };

// The rows of the family code's configuration of which one, switched on,
// lets a command be answered: "View Care Plan" rows by the navigator's
// caption or the section menu's number, and "Dashboard Element" rows.
struct Grant {
  std::array<std::string_view, 2> captions{};
  std::array<int, 3> sections{};
  std::array<std::string_view, 2> elements{};
  // Any row of the care plan or of the dashboard switched on grants it: what
  // every part shows (the resident's card, the access log, her portrait).
  bool anyPart = false;
};

struct Allowed {
  std::string_view command;
  std::array<Slot, 3> slots{};
  ResidentList list{};
  // The "Edit Care Plan" row of the family code's configuration that must
  // be on for the command (a save) to be answered.
  std::string_view edit{};
};

constexpr Slot P1{"Param1"}, P2{"Param2"}, P3{"Param3"};
constexpr Slot kCode1{"Param1", Holds::kFamilyCode};
constexpr Slot kMonitoring1{"Param1", Holds::kMonitoringOfResident};

// The parts of the portal, as the configuration names them; the numbers
// are the care plan's section numbers.
constexpr Grant kPersonalDetails{{"Personal Details"}, {1}};
constexpr Grant kLifeHistory{{"Life History", "About Me"}, {2, 53}};
constexpr Grant kKeyContacts{{"Key Contacts"}, {3}};
constexpr Grant kDocuments{{"Linked Documents"}, {4}};
constexpr Grant kCareReview{{"Care Review"}, {5}};
constexpr Grant kReviewInfo{{"Care Review", " Summary"}, {5, 10}};
constexpr Grant kRisk{{"Risk Assessments"}, {6}};
constexpr Grant kIncidents{{"Incident Analysis", "Risk Assessments"}, {14, 6}};
constexpr Grant kMedication{{"Medication Profile", "Electronic MAR"}, {7, 20, 21}};
constexpr Grant kVisits{{"Medical Visits"}, {8}};
// Every note, or the activity notes alone; a note's details and pictures
// serve both, and the dashboard's lists of notes.
constexpr Grant kAllNotes{{"Care Notes"}, {9}, {"14 Days of Notes"}};
constexpr Grant kActivityNotes{
    {"Care Notes", "Care Notes - Activity Only"}, {9}, {"14 Days of Notes", "Display 14 Days Activity Notes"}};
constexpr Grant kSummary{{" Summary"}, {10}};
constexpr Grant kMemories{{"Memory Box Items"}, {11}, {"Record Memory Box"}};
constexpr Grant kFood{{"Food, Drink and Nutrition"}, {12}};
constexpr Grant kMonitoring{{"Monitoring Analysis", " Summary"}, {13, 10}};
constexpr Grant kHealthIssues{{"Health Issues"}, {22}};
constexpr Grant kMedicalHistory{{"Medical History"}, {25}};
constexpr Grant kFees{{}, {}, {"Fees Account Detail"}};
constexpr Grant kAllowance{{}, {}, {"Personal Allowance Detail"}};
constexpr Grant kCalendar{{}, {}, {"Display Calendar Events"}};
constexpr Grant kMessages{{}, {}, {"Display Messages"}};
constexpr Grant kSurvey{{}, {}, {"Take A Survey"}};
constexpr Grant kCareNote{{}, {}, {"Add Care Note"}};
constexpr Grant kMemoryBox{{}, {}, {"Record Memory Box"}};
constexpr Grant kAnyPart{.anyPart = true};

// The commands of the relatives' screens and of the staff screens that a
// relative's device opens.
constexpr std::array kAllowed{
    // The directory, the sign-in, the PIN change, the dashboard and the
    // statements.
    Allowed{"directme.aspx"},
    Allowed{"GetFFAccountDetails"},
    Allowed{"FFLogin", {kCode1}},
    Allowed{"FFUpdatePin", {kCode1}},
    Allowed{"GetFFConfig", {kCode1}},
    Allowed{"GetFFDashboardData", {kCode1}},
    Allowed{"GetFeesAccountStatement", {P1}},
    Allowed{"GetPersonalAllowanceStatement", {P1}},
    Allowed{"GetNoteVideoURL", {Slot{"StaffIndex", Holds::kAccount}}},
    // The calendar, the messages, the memory box and the note form.
    Allowed{"GetCalendarByMonthFF", {Slot{"Param3", Holds::kFamilyCode}}},
    Allowed{"GetStaffList"},
    Allowed{"GetMessages", {Slot{"Param1", Holds::kAccount}}},
    Allowed{"MarkMessagesRead", {Slot{"StaffID", Holds::kAccount}}},
    Allowed{"OpenedAttachment", {Slot{"Param2", Holds::kAccount}}},
    Allowed{"GetMessageGroups"},
    Allowed{"GetStaffByMessageGroup"},
    Allowed{"CreateStaffMessage3", {Slot{"StaffID", Holds::kAccount}}},
    Allowed{"GetMonResidents3", {Slot{"Param2", Holds::kAccount}}, {.column = 6, .pipeRows = true}},
    Allowed{"AllResidents4_Guids", {Slot{"Param1", Holds::kAccount}}, {.column = 1, .pipeRows = true}},
    Allowed{"BathDates"},
    Allowed{"ShowImage.ashx", {Slot{"ImageType", Holds::kPictureOfResident}}},
    Allowed{"ShowImageGuid.ashx", {Slot{"ImageType", Holds::kPictureOfResident}}},
    Allowed{"SaveMemory", {Slot{"StaffIndex", Holds::kAccount}, Slot{"MCID", Holds::kResidentList}}},
    Allowed{"GetShortcutNotes"},
    Allowed{"HealthIssues", {P1}},
    Allowed{"AddResidentNoteJSON", {Slot{"", Holds::kNoteRecord}}},
    Allowed{"twSaveImage.aspx", {Slot{"ImageType", Holds::kNoteUpload}, Slot{"StaffIndex", Holds::kAccount}}},
    // The care plan's sections, read.
    Allowed{"LogCarePlanAccess", {Slot{"Param1", Holds::kAccount}, P2}},
    Allowed{"GetCarePlan_Client", {P1}},
    Allowed{"GetResidentSummary", {P1}},
    Allowed{"GetResidentFacts", {P1}},
    Allowed{"GetResidentTaskList2", {P1}},
    Allowed{"GetClientManageMonitoring", {P1}},
    Allowed{"GetSystemSetting", {Slot{"Param1", Holds::kSettingShown}}},
    Allowed{"GetCarePlan_PersonalDetails", {P1}},
    Allowed{"GetCarePlan_GetKeyContacts", {P1}},
    Allowed{"GetCarePlan_Notes", {P1}},
    Allowed{"GetCarePlan_NotesAC", {P1}},
    Allowed{"GetCarePlan_NotesFF", {P1, Slot{"Param3", Holds::kFamilyCode}}},
    Allowed{"GetCarePlan_RiskAssessments", {P1}},
    Allowed{"GetRiskAssessment", {Slot{"Param2", Holds::kRiskOfResident}}},
    Allowed{"GetMedicationProfile", {P1}},
    // The medication record's views that its rows open: a prescription,
    // one of its administrations, where its patches went, a cream and who
    // applied it; and the catalogue's medicines, which name nobody.
    Allowed{"LoadPrescription", {Slot{"Param1", Holds::kPrescriptionOfResident}}},
    Allowed{"GetAdministrationDetail", {Slot{"Param1", Holds::kPrescriptionOfResident}}},
    Allowed{"GetPreviousPatchInfo", {Slot{"Param1", Holds::kPrescriptionOfResident}}},
    Allowed{"GetCreamInfo", {Slot{"Param1", Holds::kCreamOfResident}}},
    Allowed{"GetCreamApplicationRecord", {Slot{"Param1", Holds::kCreamOfResident}}},
    Allowed{"MedicationSearch"},
    // A health issue's notes, a monitoring's details and analyses, the
    // linked documents' folders (which name nobody), and the care review
    // as its summary and its pages show it.
    Allowed{"HealthIssueNote", {Slot{"Param1", Holds::kHealthIssueOfResident}}},
    Allowed{"GetMonDetailsExtra", {kMonitoring1}},
    Allowed{"GetBathAnalysis", {kMonitoring1}},
    Allowed{"GetBedAnalysis", {kMonitoring1}},
    Allowed{"GetMovementAnalysis", {kMonitoring1}},
    Allowed{"GetSleepAnalysis", {kMonitoring1}},
    Allowed{"GetPersonalCareAnalysis", {kMonitoring1}},
    Allowed{"GetBowelAnalysis", {kMonitoring1}},
    Allowed{"GetCovidAnalysis", {kMonitoring1}},
    Allowed{"GetFluidInputOutputChart", {kMonitoring1}},
    Allowed{"GetFluidInputOutputDetail", {kMonitoring1}},
    Allowed{"GetWeightChart", {kMonitoring1}},
    Allowed{"GetWeightDetail", {kMonitoring1}},
    Allowed{"GetWaterlowChart", {kMonitoring1}},
    Allowed{"GetWaterlowDetail", {kMonitoring1}},
    Allowed{"GetMUSTChart", {kMonitoring1}},
    Allowed{"GetMUSTDetail", {kMonitoring1}},
    Allowed{"GetFoodIntakeChart", {kMonitoring1}},
    Allowed{"GetFoodIntakeSummaryAnalysis", {kMonitoring1}},
    Allowed{"GetFoodIntakeDetailAnalysis", {kMonitoring1}},
    Allowed{"GetDocCategoryList"},
    Allowed{"GetCRSections", {Slot{"Param1", Holds::kReviewOfResident}}},
    Allowed{"GetCRReferences", {Slot{"Param1", Holds::kReviewOfResident}}},
    Allowed{"GetCRDocReferences", {Slot{"Param1", Holds::kReviewOfResident}}},
    // The residents of a kind that the care review's information offers:
    // the resident's row alone, and none when the resident is not of it.
    Allowed{"GetMonResidents2_Guids", {Slot{"Param2", Holds::kAccount}}, {.column = 1, .pipeRows = true}},
    Allowed{"GetCareReviewSectionList2", {P1}},
    Allowed{"GetCareReviewSectionInfo", {P1}},
    Allowed{"LogCareReviewAccess_ClientID", {P1, Slot{"Param2", Holds::kAccount}}},
    Allowed{"GetNoteDetails", {Slot{"Param1", Holds::kNoteOfResident}}},
    Allowed{"GetCarePlanMemory", {Slot{"Param1", Holds::kMemoryOfResident}}},
    Allowed{"GetCarePlanMemoryReactions", {Slot{"Param1", Holds::kMemoryOfResident}}},
    Allowed{"GetHandoverImages", {P3, Slot{"Param4", Holds::kAccount}}},
    Allowed{"GetCarePlanMemories", {P1}},
    Allowed{"GetClientNutrition", {P1}},
    Allowed{"GetMealChoices", {P1}},
    Allowed{"GetCarePlan_MonitoringList", {P1}},
    Allowed{"GetIncidentLists_v2", {Slot{"Param2", Holds::kAccount}}, {.column = 2, .only = "ResidentList"}},
    Allowed{"IncidentSummaryData", {P2}},
    Allowed{"GetMedicalDiagnoses", {P1}},
    Allowed{"GetMedicalHistory", {P1}},
    Allowed{"GetMedicationProfileMeds", {P1}},
    Allowed{"GetEmar", {P2, Slot{"Param3", Holds::kAccount}}},
    Allowed{"GetHealthIssueIDs", {P1}},
    Allowed{"GetCarePlan_MedicalVisits", {P1}},
    Allowed{"GetDocumentList", {P3}},
    Allowed{"GetCarePlan_LifeHistory", {P1}},
    Allowed{"GetLifehistorySections", {P1}},
    Allowed{"GetLifehistoryQuestions", {P1}},
    Allowed{"GetLifehistoryResponse", {P1}},
    Allowed{"GetAboutMeSections", {P1}},
    Allowed{"GetAboutMeQuestions", {P1}},
    Allowed{"GetAboutMeResponse", {P1}},
    Allowed{"GetCarePlan_LatestCareReview", {P1}},
    Allowed{"GetCareReviewDetail", {Slot{"Param1", Holds::kReviewOfResident}, Slot{"Param3", Holds::kAccount}}},
    Allowed{"LogCareReviewAccess_CareReviewID",
            {Slot{"Param1", Holds::kReviewOfResident}, Slot{"Param2", Holds::kAccount}}},
    // The relatives' survey.
    Allowed{"GetFFSurvey"},
    Allowed{"GetServiceUserSurvey"},
    Allowed{"Survey_GetQuestions"},
    Allowed{"Survey_SaveQuestion", {Slot{"StaffID", Holds::kAccount}}},
    // What a relative may change, where the home lets them.
    Allowed{"SaveLifeHistory", {Slot{"txtClientID"}, Slot{"txtStaffID", Holds::kAccount}}, {}, "Life History"},
    Allowed{"SaveAboutMe", {Slot{"txtClientID"}, Slot{"txtStaffID", Holds::kAccount}}, {}, "About Me"},
};

// The part of the portal that grants each command. The sign-in's own
// commands need none (kSignIn): the directory, the account's details, the
// PIN and its change, and the configuration, which says what the dashboard
// shows; the dashboard's data is granted by the element it asks for.
struct Serves {
  std::string_view command;
  Grant grant;
};

constexpr std::array<std::string_view, 6> kSignIn{"directme.aspx", "GetFFAccountDetails", "FFLogin",
                                                  "FFUpdatePin",   "GetFFConfig",         "GetFFDashboardData"};

constexpr std::array kServes{
    // The resident's card and portrait, the access log and the settings
    // that the care plan's screens read.
    Serves{"GetCarePlan_Client", kAnyPart},
    Serves{"LogCarePlanAccess", kAnyPart},
    Serves{"GetSystemSetting", kAnyPart},
    Serves{"ShowImage.ashx", kAnyPart},
    Serves{"ShowImageGuid.ashx", kAnyPart},
    // The note form: its residents, dates, shortcuts and health issues to
    // tag (which it lists only where the Health Issues section is on).
    Serves{"AllResidents4_Guids", kCareNote},
    Serves{"BathDates", kCareNote},
    Serves{"GetShortcutNotes", kCareNote},
    Serves{"HealthIssues", kCareNote},
    Serves{"GetStaffList", kMessages},
    Serves{"GetMonResidents3", kMemoryBox},
    Serves{"MedicationSearch", kMedication},
    Serves{"GetDocCategoryList", kDocuments},
    Serves{"GetFeesAccountStatement", kFees},
    Serves{"GetPersonalAllowanceStatement", kAllowance},
    Serves{"GetNoteVideoURL", kActivityNotes},
    Serves{"GetCalendarByMonthFF", kCalendar},
    Serves{"GetMessages", kMessages},
    Serves{"MarkMessagesRead", kMessages},
    Serves{"OpenedAttachment", kMessages},
    Serves{"GetMessageGroups", kMessages},
    Serves{"GetStaffByMessageGroup", kMessages},
    Serves{"CreateStaffMessage3", kMessages},
    Serves{"SaveMemory", kMemoryBox},
    Serves{"AddResidentNoteJSON", kCareNote},
    Serves{"twSaveImage.aspx", kCareNote},
    Serves{"GetCarePlan_PersonalDetails", kPersonalDetails},
    Serves{"GetCarePlan_GetKeyContacts", kKeyContacts},
    Serves{"GetCarePlan_Notes", kAllNotes},
    Serves{"GetCarePlan_NotesFF", kAllNotes},
    Serves{"GetCarePlan_NotesAC", kActivityNotes},
    Serves{"GetNoteDetails", kActivityNotes},
    Serves{"GetHandoverImages", kActivityNotes},
    Serves{"GetCarePlan_RiskAssessments", kRisk},
    Serves{"GetRiskAssessment", kRisk},
    Serves{"GetIncidentLists_v2", kIncidents},
    Serves{"IncidentSummaryData", kIncidents},
    Serves{"GetMedicationProfile", kMedication},
    Serves{"GetMedicationProfileMeds", kMedication},
    Serves{"GetEmar", kMedication},
    Serves{"LoadPrescription", kMedication},
    Serves{"GetAdministrationDetail", kMedication},
    Serves{"GetPreviousPatchInfo", kMedication},
    Serves{"GetCreamInfo", kMedication},
    Serves{"GetCreamApplicationRecord", kMedication},
    Serves{"GetCarePlan_MedicalVisits", kVisits},
    Serves{"GetDocumentList", kDocuments},
    Serves{"GetCarePlan_LatestCareReview", kCareReview},
    Serves{"GetCareReviewDetail", kCareReview},
    Serves{"LogCareReviewAccess_CareReviewID", kCareReview},
    Serves{"GetCRSections", kReviewInfo},
    Serves{"GetCRReferences", kReviewInfo},
    Serves{"GetCRDocReferences", kReviewInfo},
    Serves{"GetCareReviewSectionList2", kReviewInfo},
    Serves{"GetCareReviewSectionInfo", kReviewInfo},
    Serves{"LogCareReviewAccess_ClientID", kReviewInfo},
    Serves{"GetMonResidents2_Guids", kReviewInfo},
    Serves{"GetResidentSummary", kSummary},
    Serves{"GetResidentFacts", kSummary},
    Serves{"GetResidentTaskList2", kSummary},
    Serves{"GetClientManageMonitoring", kMonitoring},
    Serves{"GetCarePlan_MonitoringList", kMonitoring},
    Serves{"GetMonDetailsExtra", kMonitoring},
    Serves{"GetCarePlanMemories", kMemories},
    Serves{"GetCarePlanMemory", kMemories},
    Serves{"GetCarePlanMemoryReactions", kMemories},
    Serves{"GetClientNutrition", kFood},
    Serves{"GetMealChoices", kFood},
    Serves{"HealthIssueNote", kHealthIssues},
    Serves{"GetHealthIssueIDs", kHealthIssues},
    Serves{"GetMedicalDiagnoses", kMedicalHistory},
    Serves{"GetMedicalHistory", kMedicalHistory},
    Serves{"GetCarePlan_LifeHistory", kLifeHistory},
    Serves{"GetLifehistorySections", kLifeHistory},
    Serves{"GetLifehistoryQuestions", kLifeHistory},
    Serves{"GetLifehistoryResponse", kLifeHistory},
    Serves{"GetAboutMeSections", kLifeHistory},
    Serves{"GetAboutMeQuestions", kLifeHistory},
    Serves{"GetAboutMeResponse", kLifeHistory},
    Serves{"SaveLifeHistory", kLifeHistory},
    Serves{"SaveAboutMe", kLifeHistory},
    Serves{"GetFFSurvey", kSurvey},
    Serves{"GetServiceUserSurvey", kSurvey},
    Serves{"Survey_GetQuestions", kSurvey},
    Serves{"Survey_SaveQuestion", kSurvey},
};

bool SignInsOwn(std::string_view command) {
  return std::find(kSignIn.begin(), kSignIn.end(), command) != kSignIn.end();
}

// The part that grants a command; none for the sign-in's own. A command
// that no part names is granted by none: kNone matches no row.
const Grant* PartOf(std::string_view command) {
  static constexpr Grant kNone{};
  if (SignInsOwn(command)) return nullptr;
  for (const Serves& s : kServes)
    if (s.command == command) return &s.grant;
  // The monitoring's analyses and charts, by the shape of their names.
  if (command.starts_with("Get") &&
      (command.ends_with("Analysis") || command.ends_with("Chart") || command.ends_with("Detail")))
    return &kMonitoring;
  return &kNone;
}

const Allowed* Find(std::string_view command) {
  for (const Allowed& a : kAllowed)
    if (a.command == command) return &a;
  return nullptr;
}

void Put(Fields& fields, std::string_view key, const std::string& value) {
  for (auto& [name, old] : fields)
    if (name == key) old = value;
}

// The query of the resident whose record a slot names (its id as ?1), for
// the records that are checked so; null for the others.
const char* OwnerOf(Holds holds) {
  switch (holds) {
    case Holds::kPrescriptionOfResident:
      return "SELECT ClientID FROM Prescription WHERE PrescriptionID = CAST(?1 AS INTEGER) "
             "AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> ''";
    case Holds::kCreamOfResident:
      return "SELECT ClientID FROM CreamProfile WHERE ProfileID = CAST(?1 AS INTEGER) "
             "AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> ''";
    case Holds::kHealthIssueOfResident:
      return "SELECT ClientID FROM HealthIssue WHERE HealthIssueID = CAST(?1 AS INTEGER) "
             "AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> ''";
    case Holds::kMonitoringOfResident:
      return "SELECT ClientID FROM MonitoringInstance WHERE MCID = CAST(?1 AS INTEGER) "
             "AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> ''";
    default:
      return nullptr;
  }
}

// Whether a note is one of the resident's.
bool NoteOfResident(Db& db, const std::string& id, const std::string& resident) {
  return db.Value(R"(
    SELECT 1 FROM HandoverNote WHERE NoteID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> ''
      AND ClientID = CAST(?2 AS INTEGER))",
                  {id, resident}) == "1";
}

// The part of the portal that shows a picture of the resident: her
// portrait or body map, the picture that one of her notes carries, one of
// her memories' pictures, or one of her health issues'. None (null) when the
// picture is not one of hers, or names a note that carries no picture.
const Grant* PictureOfResident(Db& db, const std::string& type, const std::string& id, const std::string& resident) {
  if (type == "Resident" || type == "BodyMap") return id == resident ? &kAnyPart : nullptr;
  // The care plan header's picture, named by the resident's GUID.
  if (type == "Resident2")
    return !id.empty() && db.Value("SELECT 1 FROM Resident WHERE ClientGUID = ?1 AND ClientID = CAST(?2 AS INTEGER)",
                                   {id, resident}) == "1"
               ? &kAnyPart
               : nullptr;
  if (type == "Note") {
    if (db.Value(R"(
          SELECT 1 FROM HandoverNote WHERE NoteID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> ''
            AND ClientID = CAST(?2 AS INTEGER) AND PictureID IS NOT NULL)",
                 {id, resident}) == "1")
      return &kActivityNotes;
    if (db.Value(R"(
          SELECT 1 FROM MemoryBoxPart p JOIN MemoryBox m ON m.MemoryID = p.MemoryID
          WHERE p.ItemType = 'Image' AND p.ItemPath = ?1 AND ?1 <> '' AND m.ClientID = CAST(?2 AS INTEGER))",
                 {id, resident}) == "1")
      return &kMemories;
    return nullptr;
  }
  if (type == "Health") {
    // The issue's id, "-" and the picture's place among its pictures.
    std::string issue = id.substr(0, id.find('-'));
    if (db.Value("SELECT 1 FROM HealthIssue WHERE HealthIssueID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' "
                 "AND ?1 <> '' AND ClientID = CAST(?2 AS INTEGER)",
                 {issue, resident}) == "1")
      return &kHealthIssues;
  }
  return nullptr;
}

// Whether every id of a list, each followed by ",", is the resident's.
bool NamesOnly(const std::string& list, const std::string& resident) {
  if (list.empty() || !list.ends_with(',')) return false;
  for (const std::string& id : Split(list.substr(0, list.size() - 1), ","))
    if (id != resident) return false;
  return true;
}

// A picture that the note may carry: none, or one that her device uploaded
// for a note while signed in to her account.
bool OwnPicture(Db& db, const nlohmann::json& image, const std::string& account, const std::string& device) {
  if (image.is_number_integer() && image.get<long long>() == 0) return true;
  if (!image.is_string()) return false;
  return db.Value(R"(
    SELECT 1 FROM Picture WHERE PictureID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> ''
      AND ImageType = 'Note' AND StaffIndex = ?2 AND DeviceName = ?3 COLLATE NOCASE)",
                  {image.get<std::string>(), account, device}) == "1";
}

// The note's record with the account as its writer, when every resident
// it names is the account's and its picture is her own; nothing otherwise.
std::optional<std::string> OwnNoteRecord(Db& db, const std::string& body, const std::string& resident,
                                         const std::string& accountGuid, const std::string& account,
                                         const std::string& device) {
  nlohmann::json record = nlohmann::json::parse(body, nullptr, false);
  if (!record.is_object() || !record.contains("SiteSave")) return std::nullopt;
  if (record.contains("ImageID1") && !OwnPicture(db, record["ImageID1"], account, device)) return std::nullopt;
  nlohmann::json runs = record["SiteSave"];
  if (runs.is_object()) runs = nlohmann::json::array({runs});
  if (!runs.is_array() || runs.empty()) return std::nullopt;
  for (const auto& run : runs) {
    if (!run.is_object() || !run.contains("SaveString") || !run["SaveString"].is_string()) return std::nullopt;
    std::string ids = run["SaveString"].get<std::string>();
    if (!ids.ends_with(',')) ids += ',';
    if (!NamesOnly(ids, resident)) return std::nullopt;
  }
  record["StaffGuid"] = accountGuid;
  return record.dump();
}

// The keys that carry a request's site identity and its device.
constexpr std::array<std::string_view, 5> kSiteKeys{"UCode", "SiteCode", "SysID", "UserCode", "IDCode"};
constexpr std::array<std::string_view, 3> kDeviceKeys{"DevCode", "TabletName", "DeviceName"};

// Other services than the home's server, whose requests name no device:
// the site directory (which knows nothing of the home's records) and the
// media service's video upload.
bool AnotherService(std::string_view command) { return command == "directme.aspx" || command == "twSaveVideo.aspx"; }

// Asked before a device is known to the home: the checks and the
// registration of a device, and the relatives' sign-in.
bool OpenToAnyDevice(std::string_view command) {
  static constexpr std::array<std::string_view, 8> kOpen{
      "directme.aspx", "twSaveVideo.aspx", "CheckMobileVersion",  "CheckDeviceEnabled",
      "VerifyUser",    "RegisterDevice2",  "GetFFAccountDetails", "FFLogin"};
  return std::find(kOpen.begin(), kOpen.end(), command) != kOpen.end();
}

// A picture uploaded for a note by a device that is not the home's own
// names no note: the id it was sent with (the picture's place on the form)
// is dropped, so that it is shown only as the picture of a note that
// carries it, never as one asked for by that id.
void FileAsNoNote(Request& r) {
  Put(r.query, "ImageID", "");
  Put(r.form, "ImageID", "");
}

bool Padded(const std::string& value) {
  return !value.empty() && (std::isspace(static_cast<unsigned char>(value.front())) ||
                            std::isspace(static_cast<unsigned char>(value.back())));
}

// The pages that the home's own devices ask with their site and their name:
// the commands, the saves, the reports, and the pictures shown and
// uploaded. The others (the web pages, the organisation console's, the cloud
// forms') speak for themselves.
bool DevicesPage(std::string_view page) {
  static constexpr std::array<std::string_view, 7> kPages{"/Tendwick/TWResponse.aspx",    "/Tendwick/twSave2.aspx",
                                                          "/Tendwick/TWReports.aspx",     "/Tendwick/ShowImage.ashx",
                                                          "/Tendwick/ShowImageGuid.ashx", "/Tendwick/twSaveImage.aspx",
                                                          "/Tendwick/twSaveImageTW2.aspx"};
  return std::find(kPages.begin(), kPages.end(), page) != kPages.end();
}

// A resident's picture by GUID is asked for in the name of the resident's
// site GUID, which the home's own residents do not have: the UCode is then
// empty, and the resident's GUID alone names the picture.
bool OwnResidentsPicture(const Request& r) {
  return r.page == "/Tendwick/ShowImageGuid.ashx" && r.Site().empty() &&
         std::any_of(r.query.begin(), r.query.end(), [](const auto& field) { return field.first == "UCode"; });
}

// Whether the request says plainly who sends it: each identity key at most
// once, no value padded with blanks, and a site identity (empty only for a
// picture of the home's own residents) and a device named.
bool NamesItself(const Request& r) {
  if (AnotherService(r.command) || !DevicesPage(r.page)) return true;
  auto check = [&](std::string_view key) {
    size_t count = 0;
    for (const Fields* fields : {&r.query, &r.form})
      for (const auto& [name, value] : *fields)
        if (name == key) {
          if (++count > 1 || Padded(value)) return false;
        }
    return true;
  };
  for (std::string_view key : kSiteKeys)
    if (!check(key)) return false;
  for (std::string_view key : kDeviceKeys)
    if (!check(key)) return false;
  return (!r.Site().empty() || OwnResidentsPicture(r)) && !r.Device().empty();
}

// Whether any device key of the request names a device that the home lists
// and has retired, however its letters are cased, on any page. A name the
// home does not list (a new device, the console, the demonstration device)
// is no retired device.
bool Retired(Db& db, const Request& r) {
  for (std::string_view key : kDeviceKeys)
    for (const Fields* fields : {&r.query, &r.form})
      for (const auto& [name, value] : *fields)
        if (name == key && !value.empty() &&
            db.Value(R"(
              SELECT 1 FROM Device WHERE Name = ?1 COLLATE NOCASE AND Active = 0
                AND NOT EXISTS (SELECT 1 FROM Device WHERE Name = ?1 AND Active = 1))",
                     {value}) == "1")
          return true;
  return false;
}

// What a retired device is still answered: the checks at start-up (the
// device check tells it that it is not active, and the client then sends it
// back to the welcome) and a new registration, which a one-time code makes.
bool AskedOfARetiredDevice(std::string_view command) {
  static constexpr std::array<std::string_view, 4> kAsked{"CheckMobileVersion", "CheckDeviceEnabled", "VerifyUser",
                                                          "RegisterDevice2"};
  return std::find(kAsked.begin(), kAsked.end(), command) != kAsked.end();
}

// Whether a request on the devices' pages names a site that the home knows:
// an identity that names nothing (a sign-in that has ended, say) speaks for
// nobody.
bool KnownSite(Db& db, const Request& r) {
  if (!DevicesPage(r.page) || OwnResidentsPicture(r)) return true;
  return db.Value(R"(
    SELECT 1 FROM Site WHERE SiteCode = ?1 COLLATE NOCASE OR SiteGUID = ?1
    UNION ALL SELECT 1 FROM Organisation WHERE BusinessCode = ?1 COLLATE NOCASE
    UNION ALL SELECT 1 WHERE upper(?1) = 'SITWK7PXJ2HD' LIMIT 1)",
                  {r.Site()}) == "1";
}

// Whether every device that the request names is one that the home has
// registered and keeps active, or one that an administrator of the home
// has signed in on (an organisation's console that has loaded it).
bool OwnDevice(Db& db, const Request& r) {
  bool named = false;
  for (std::string_view key : kDeviceKeys)
    for (const Fields* fields : {&r.query, &r.form})
      for (const auto& [name, value] : *fields) {
        if (name != key) continue;
        named = true;
        if (db.Value(R"(
              SELECT 1 FROM Device WHERE Name = ?1 AND Active = 1
              UNION ALL SELECT 1 FROM AdmittedDevice WHERE Name = ?1 LIMIT 1)",
                     {value}) != "1")
          return false;
      }
  return named;
}

// What a device that the home does not list is answered: the commands of
// the flows that run before a device is registered. Starting up and setting
// up (the checks, the site's settings, the registration and its device
// list), the welcome's demonstration (the same checks and settings), and
// the relatives' sign-in; the organisation's console, in its business's
// name, its own commands, and in a home's name its administrator's sign-in,
// after which the home answers it; and the picture of a relative's note,
// which the protocol uploads in the home's name from the name that every
// relative's device has. That picture names no note (FileAsNoNote).
bool AskedBeforeRegistration(Db& db, Request& r) {
  static constexpr std::array<std::string_view, 3> kBefore{"GetSystemSetting", "GetDeviceStatus", "AdminLogin"};
  static constexpr std::array<std::string_view, 7> kConsole{"GetBusinessStatus", "ResendEmail",    "GetBusinessDetails",
                                                            "GetSiteList",       "GetSiteDetails", "GetConsoleSiteData",
                                                            "UpdateSite"};
  auto among = [&](const auto& list) { return std::find(list.begin(), list.end(), r.command) != list.end(); };
  if (OpenToAnyDevice(r.command) || among(kBefore)) return true;
  if (among(kConsole))
    return db.Value("SELECT 1 FROM Organisation WHERE BusinessCode = ?1 COLLATE NOCASE", {r.Site()}) == "1";
  if (r.command == "twSaveImage.aspx" && r.Device() == "Device1" && r.Query("ImageType") == "Note") {
    FileAsNoNote(r);
    return true;
  }
  return false;
}

// Whose relative's account a request is, and how far its device has come:
// the account whose family code it carries as its site identity, or whose
// sign-in handed it the identity it carries (from the device that was
// handed it). A device's name says nothing of whose it is: every relative's
// device has the same one, and a relative may give hers any name, a staff
// tablet's too. No account: a staff request.
struct Found {
  Row account;  // AccountID, ClientID, FamilyCode, Active, AccountGUID
  Stage stage = Stage::kNamed;
};

std::optional<Found> AccountOf(const Request& r, Db& db) {
  constexpr const char* kColumns = "SELECT a.AccountID, a.ClientID, a.FamilyCode, a.Active, a.AccountGUID";
  std::string site = r.Site(), device = r.Device();
  Rows named = db.Query(std::string(kColumns) + " FROM RelativeAccount a WHERE a.FamilyCode = ?1", {site});
  if (!named.empty()) return Found{.account = named[0]};
  Rows handed = db.Query(std::string(kColumns) +
                             ", s.State, s.DeviceName = ?2 FROM RelativeSignIn s "
                             "JOIN RelativeAccount a ON a.AccountID = s.AccountID WHERE s.Identity = ?1",
                         {site, device});
  if (handed.empty()) return std::nullopt;
  Row& h = handed[0];
  Stage stage = h[6] != "1"           ? Stage::kNamed
                : h[5] == "SignedIn"  ? Stage::kSignedIn
                : h[5] == "PinChange" ? Stage::kPinChange
                                      : Stage::kNamed;
  h.resize(5);
  return Found{.account = h, .stage = stage};
}

// How far a device must have come for a command.
Stage Needs(std::string_view command) {
  if (command == "directme.aspx" || command == "GetFFAccountDetails" || command == "FFLogin") return Stage::kNamed;
  if (command == "FFUpdatePin") return Stage::kPinChange;
  return Stage::kSignedIn;
}

// Whether a row of the family code's configuration that grants the part is
// switched on.
bool Granted(Db& db, const std::string& code, const Grant& grant) {
  if (grant.anyPart)
    return db.Value(R"(
      SELECT 1 FROM PortalConfig WHERE FamilyCode = ?1 AND Enabled = 1
        AND Area IN ('View Care Plan', 'Dashboard Element') LIMIT 1)",
                    {code}) == "1";
  auto text = [](std::string_view t) { return std::string(t); };
  // Unused places hold "" and 0, which no switched-on row of a part has.
  return db.Value(R"(
    SELECT 1 FROM PortalConfig WHERE FamilyCode = ?1 AND Enabled = 1
      AND ((Area = 'View Care Plan' AND (Detail IN (?2, ?3) AND Detail <> '' OR Section IN (?4, ?5, ?6) AND Section > 0))
           OR (Area = 'Dashboard Element' AND Detail IN (?7, ?8) AND Detail <> ''))
    LIMIT 1)",
                  {code, text(grant.captions[0]), text(grant.captions[1]), grant.sections[0], grant.sections[1],
                   grant.sections[2], text(grant.elements[0]), text(grant.elements[1])}) == "1";
}

constexpr const char* kRefused = "INVALID ACCESS";

RelativeGate Refuse(std::string body = kRefused) { return {.refusal = Reply{.body = std::move(body)}}; }

}  // namespace

RelativeGate GateRelativeRequest(Request& r, Db& db) {
  if (!NamesItself(r)) return Refuse();
  if (Retired(db, r) && !AskedOfARetiredDevice(r.command)) return Refuse();
  std::optional<Found> found = AccountOf(r, db);
  if (!found) {
    // A staff request: from a device of the home's own. The PIN of a
    // relative's account is changed from its own signed-in device alone.
    if (r.command == "FFUpdatePin") return Refuse();
    if (!OpenToAnyDevice(r.command) && !KnownSite(db, r)) return Refuse();
    if (!DevicesPage(r.page) || AnotherService(r.command) || OwnDevice(db, r)) return {};
    if (!AskedBeforeRegistration(db, r)) return Refuse();
    // A device in set-up asks for the home's devices and reads nothing of
    // them: it is told none of their names.
    return {.noRows = r.command == "GetDeviceStatus"};
  }
  const Row& account = found->account;
  if (account[3] != "1") {
    // The directory and the account's details answer a closed account
    // themselves, so that the device can say the account is closed.
    if (r.command == "directme.aspx" || r.command == "GetFFAccountDetails") return {};
    return Refuse("User Not Active");
  }
  const Allowed* allowed = Find(r.command);
  if (!allowed) return Refuse();
  // Until the right PIN, the device is told nothing of the account.
  if (found->stage < Needs(r.command)) return Refuse();
  const std::string &id = account[0], &resident = account[1], &code = account[2];
  if (const Grant* part = PartOf(r.command); part && !Granted(db, code, *part)) return Refuse();
  if (r.command == "GetFFDashboardData") {
    // The element asked for must be one that the home shows her.
    std::string detail = r.Param(4);
    Grant element{.elements = {detail}};
    if (detail.empty() || !Granted(db, code, element)) return Refuse();
  }
  if (!allowed->edit.empty()) {
    std::string on = db.Value(R"(
      SELECT Enabled FROM PortalConfig WHERE FamilyCode = ?1 AND Area = 'Edit Care Plan' AND Detail = ?2
      ORDER BY RowID DESC LIMIT 1)",
                              {code, allowed->edit});
    if (on != "1") return Refuse();
  }
  for (const Slot& slot : allowed->slots) {
    if (slot.key.empty() && slot.holds != Holds::kNoteRecord) continue;
    if (slot.holds == Holds::kPictureOfResident) {
      const Grant* shownBy = PictureOfResident(db, r.Value(slot.key), r.Value("ImageID"), resident);
      if (!shownBy || !Granted(db, code, *shownBy)) return Refuse();
      continue;
    }
    if (slot.holds == Holds::kNoteUpload) {
      if (r.Value(slot.key) != "Note") return Refuse();
      FileAsNoNote(r);
      continue;
    }
    if (slot.holds == Holds::kSettingShown) {
      // Whether incidents are left out of the care plan, and whether a
      // finished care review may be changed.
      std::string setting = r.Value(slot.key);
      if (setting != "CarePlan_HideIncidents" && setting != "CRModify") return Refuse();
      continue;
    }
    if (slot.holds == Holds::kResidentList) {
      if (!NamesOnly(r.Value(slot.key), resident)) return Refuse();
      continue;
    }
    if (slot.holds == Holds::kNoteRecord) {
      std::optional<std::string> own = OwnNoteRecord(db, r.Field(slot.key), resident, account[4], id, r.Device());
      if (!own) return Refuse();
      Put(r.form, slot.key, *own);
      continue;
    }
    if (slot.holds == Holds::kMemoryOfResident) {
      std::string owner = db.Value(
          "SELECT ClientID FROM MemoryBox WHERE MemoryID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> ''",
          {r.Value(slot.key)});
      if (owner != resident) return Refuse();
      continue;
    }
    if (slot.holds == Holds::kNoteOfResident) {
      if (!NoteOfResident(db, r.Value(slot.key), resident)) return Refuse();
      continue;
    }
    if (const char* owner = OwnerOf(slot.holds)) {
      if (db.Value(owner, {r.Value(slot.key)}) != resident) return Refuse();
      continue;
    }
    if (slot.holds == Holds::kRiskOfResident) {
      std::string value = r.Value(slot.key);
      if (value.starts_with('-')) continue;
      std::string owner = db.Value(
          "SELECT ClientID FROM RiskAssessment WHERE RiskID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' "
          "AND ?1 <> ''",
          {value});
      if (owner != resident) return Refuse();
      continue;
    }
    if (slot.holds == Holds::kReviewOfResident) {
      std::string value = r.Value(slot.key);
      std::string owner = db.Value(
          "SELECT OwnerID FROM CareReview WHERE ReviewID = CAST(?1 AS INTEGER) AND OwnerKind = 'Resident'", {value});
      if (owner != resident) return Refuse();
      continue;
    }
    const std::string& value = slot.holds == Holds::kResident ? resident : slot.holds == Holds::kAccount ? id : code;
    Put(r.query, slot.key, value);
    Put(r.form, slot.key, value);
  }
  return {.residentColumn = allowed->list.column,
          .pipeRows = allowed->list.pipeRows,
          .onlyList = std::string(allowed->list.only),
          .resident = resident,
          .noRows = r.command == "HealthIssues" && !Granted(db, code, kHealthIssues)};
}

bool AnswersRelatives(std::string_view command) { return Find(command) != nullptr; }

std::vector<std::string_view> ResidentKeys(std::string_view command) {
  std::vector<std::string_view> keys;
  if (const Allowed* allowed = Find(command))
    for (const Slot& slot : allowed->slots)
      if (!slot.key.empty() && (slot.holds == Holds::kResident || slot.holds == Holds::kResidentList))
        keys.push_back(slot.key);
  return keys;
}

std::string KeepResidentRows(const std::string& reply, const RelativeGate& gate) {
  const Shape& shape = gate.pipeRows ? kPipeRows : kDataSet;
  Rows kept;
  for (const std::string& row : Split(reply, shape.row)) {
    if (row.empty()) continue;
    std::vector<std::string> fields = Split(row, shape.column);
    bool names = gate.onlyList.empty() || (!fields.empty() && fields[0] == gate.onlyList);
    if (names &&
        (static_cast<int>(fields.size()) < gate.residentColumn || fields[gate.residentColumn - 1] != gate.resident))
      continue;
    if (shape.columnEnds && !fields.empty() && fields.back().empty()) fields.pop_back();
    kept.push_back(fields);
  }
  return Join(kept, shape);
}

}  // namespace demo
