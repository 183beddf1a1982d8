#include "demo/relative_gate.h"

#include <array>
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
// setting asked for must be one that the relatives' screens read.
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
  kSettingShown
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
    Allowed{"SaveMemory", {Slot{"StaffIndex", Holds::kAccount}, Slot{"MCID", Holds::kResidentList}}},
    Allowed{"GetShortcutNotes"},
    Allowed{"HealthIssues", {P1}},
    Allowed{"AddResidentNoteJSON", {Slot{"", Holds::kNoteRecord}}},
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

// Whether a picture asked for shows the resident.
bool PictureOfResident(Db& db, const std::string& type, const std::string& id, const std::string& resident) {
  if (type == "Resident" || type == "BodyMap") return id == resident;
  // A note's picture, or one of the resident's memories' pictures.
  if (type == "Note")
    return !db.Value(R"(
      SELECT 1 FROM HandoverNote WHERE NoteID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*'
        AND ClientID = CAST(?2 AS INTEGER)
      UNION ALL
      SELECT 1 FROM MemoryBoxPart p JOIN MemoryBox m ON m.MemoryID = p.MemoryID
      WHERE p.ItemType = 'Image' AND p.ItemPath = ?1 AND ?1 <> '' AND m.ClientID = CAST(?2 AS INTEGER))",
                     {id, resident})
                .empty();
  if (type == "Health") {
    // The issue's id, "-" and the picture's place among its pictures.
    std::string issue = id.substr(0, id.find('-'));
    return !db.Value(
                  "SELECT 1 FROM HealthIssue WHERE HealthIssueID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' "
                  "AND ?1 <> '' AND ClientID = CAST(?2 AS INTEGER)",
                  {issue, resident})
                .empty();
  }
  return false;
}

// Whether every id of a list, each followed by ",", is the resident's.
bool NamesOnly(const std::string& list, const std::string& resident) {
  if (list.empty() || !list.ends_with(',')) return false;
  for (const std::string& id : Split(list.substr(0, list.size() - 1), ","))
    if (id != resident) return false;
  return true;
}

// The note's record with the account as its writer, when every resident
// it names is the account's; nothing otherwise.
std::optional<std::string> OwnNoteRecord(const std::string& body, const std::string& resident,
                                         const std::string& accountGuid) {
  nlohmann::json record = nlohmann::json::parse(body, nullptr, false);
  if (!record.is_object() || !record.contains("SiteSave")) return std::nullopt;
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

// Whose relative's account a request is: the account whose identity it
// carries, or whose family code it sends in its place; otherwise, when it
// comes from a device that has signed in to a relative's account, that
// account whatever site it names (the home's own site code, say). A device
// name that several accounts have signed in on cannot be told apart by such
// a request, which then answers for none of them. No rows: a staff request.
Rows AccountOf(const Request& r, Db& db) {
  constexpr const char* kColumns = "SELECT AccountID, ClientID, FamilyCode, Active, AccountGUID FROM RelativeAccount ";
  std::string site = r.Site();
  if (!site.empty()) {
    Rows own = db.Query(std::string(kColumns) + "WHERE Identity = ?1 OR FamilyCode = ?1", {site});
    if (!own.empty()) return own;
  }
  std::string device = r.Device();
  if (device.empty()) return {};
  Rows paired = db.Query(
      std::string(kColumns) + "WHERE AccountID IN (SELECT AccountID FROM RelativeDevice WHERE DeviceName = ?1)",
      {device});
  if (paired.size() > 1) return {{"", "", "", "", ""}};
  return paired;
}

}  // namespace

RelativeGate GateRelativeRequest(Request& r, Db& db) {
  Rows account = AccountOf(r, db);
  if (account.empty()) return {};
  if (account[0][0].empty()) return {.refusal = Reply{.body = "INVALID ACCESS"}};
  if (account[0][3] != "1") {
    // The directory and the account's details answer a closed account
    // themselves, so that the device can say the account is closed.
    if (r.command == "directme.aspx" || r.command == "GetFFAccountDetails") return {};
    return {.refusal = Reply{.body = "User Not Active"}};
  }
  const Allowed* allowed = Find(r.command);
  if (!allowed) return {.refusal = Reply{.body = "INVALID ACCESS"}};
  const std::string &id = account[0][0], &resident = account[0][1], &code = account[0][2];
  if (!allowed->edit.empty()) {
    std::string on = db.Value(R"(
      SELECT Enabled FROM PortalConfig WHERE FamilyCode = ?1 AND Area = 'Edit Care Plan' AND Detail = ?2
      ORDER BY RowID DESC LIMIT 1)",
                              {code, allowed->edit});
    if (on != "1") return {.refusal = Reply{.body = "INVALID ACCESS"}};
  }
  for (const Slot& slot : allowed->slots) {
    if (slot.key.empty() && slot.holds != Holds::kNoteRecord) continue;
    if (slot.holds == Holds::kPictureOfResident) {
      if (!PictureOfResident(db, r.Value(slot.key), r.Value("ImageID"), resident))
        return {.refusal = Reply{.body = "INVALID ACCESS"}};
      continue;
    }
    if (slot.holds == Holds::kSettingShown) {
      // Whether incidents are left out of the care plan, and whether a
      // finished care review may be changed.
      std::string setting = r.Value(slot.key);
      if (setting != "CarePlan_HideIncidents" && setting != "CRModify")
        return {.refusal = Reply{.body = "INVALID ACCESS"}};
      continue;
    }
    if (slot.holds == Holds::kResidentList) {
      if (!NamesOnly(r.Value(slot.key), resident)) return {.refusal = Reply{.body = "INVALID ACCESS"}};
      continue;
    }
    if (slot.holds == Holds::kNoteRecord) {
      std::optional<std::string> own = OwnNoteRecord(r.Field(slot.key), resident, account[0][4]);
      if (!own) return {.refusal = Reply{.body = "INVALID ACCESS"}};
      Put(r.form, slot.key, *own);
      continue;
    }
    if (slot.holds == Holds::kMemoryOfResident) {
      std::string owner = db.Value(
          "SELECT ClientID FROM MemoryBox WHERE MemoryID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND ?1 <> ''",
          {r.Value(slot.key)});
      if (owner != resident) return {.refusal = Reply{.body = "INVALID ACCESS"}};
      continue;
    }
    if (slot.holds == Holds::kNoteOfResident) {
      if (!PictureOfResident(db, "Note", r.Value(slot.key), resident))
        return {.refusal = Reply{.body = "INVALID ACCESS"}};
      continue;
    }
    if (const char* owner = OwnerOf(slot.holds)) {
      if (db.Value(owner, {r.Value(slot.key)}) != resident) return {.refusal = Reply{.body = "INVALID ACCESS"}};
      continue;
    }
    if (slot.holds == Holds::kRiskOfResident) {
      std::string value = r.Value(slot.key);
      if (value.starts_with('-')) continue;
      std::string owner = db.Value(
          "SELECT ClientID FROM RiskAssessment WHERE RiskID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' "
          "AND ?1 <> ''",
          {value});
      if (owner != resident) return {.refusal = Reply{.body = "INVALID ACCESS"}};
      continue;
    }
    if (slot.holds == Holds::kReviewOfResident) {
      std::string value = r.Value(slot.key);
      std::string owner = db.Value(
          "SELECT OwnerID FROM CareReview WHERE ReviewID = CAST(?1 AS INTEGER) AND OwnerKind = 'Resident'", {value});
      if (owner != resident) return {.refusal = Reply{.body = "INVALID ACCESS"}};
      continue;
    }
    const std::string& value = slot.holds == Holds::kResident ? resident : slot.holds == Holds::kAccount ? id : code;
    Put(r.query, slot.key, value);
    Put(r.form, slot.key, value);
  }
  return {.residentColumn = allowed->list.column,
          .pipeRows = allowed->list.pipeRows,
          .onlyList = std::string(allowed->list.only),
          .resident = resident};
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
