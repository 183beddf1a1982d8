#include "demo/relative_gate.h"

#include <array>
#include <string_view>

namespace demo {
namespace {

// Where a command carries what the gate puts right: a resident's id, the
// relative's account id (in a field staff screens name the member of
// staff), the family code, or a care review, which must be the resident's.
enum class Holds { kResident, kAccount, kFamilyCode, kReviewOfResident };

struct Slot {
  std::string_view key;  // "Param2", or a form field's name
  Holds holds = Holds::kResident;
};

// A command that lists residents keeps the resident's rows alone.
struct ResidentList {
  int column = 0;  // 0: the command lists none
  bool pipeRows = false;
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

// The commands of the relatives' screens and of the staff screens that a
// relative's device opens.
constexpr std::array kAllowed{
    // The sign-in, the PIN change, the dashboard and the statements.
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
    Allowed{"GetMonResidents3", {Slot{"Param2", Holds::kAccount}}, {.column = 6}},
    Allowed{"AllResidents4_Guids", {Slot{"Param1", Holds::kAccount}}, {.column = 1, .pipeRows = true}},
    Allowed{"BathDates"},
    // The care plan's sections, read.
    Allowed{"LogCarePlanAccess", {Slot{"Param1", Holds::kAccount}, P2}},
    Allowed{"GetCarePlan_Client", {P1}},
    Allowed{"GetCarePlan_PersonalDetails", {P1}},
    Allowed{"GetCarePlan_GetKeyContacts", {P1}},
    Allowed{"GetCarePlan_Notes", {P1}},
    Allowed{"GetCarePlan_NotesAC", {P1}},
    Allowed{"GetCarePlan_NotesFF", {P1, Slot{"Param3", Holds::kFamilyCode}}},
    Allowed{"GetCarePlan_RiskAssessments", {P1}},
    Allowed{"GetCarePlanMemories", {P1}},
    Allowed{"GetClientNutrition", {P1}},
    Allowed{"GetMealChoices", {P1}},
    Allowed{"GetCarePlan_MonitoringList", {P1}},
    Allowed{"GetIncidentLists_v2", {Slot{"Param2", Holds::kAccount}}},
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

}  // namespace

RelativeGate GateRelativeRequest(Request& r, Db& db) {
  std::string identity = r.Site();
  if (identity.empty()) return {};
  Rows account =
      db.Query("SELECT AccountID, ClientID, FamilyCode, Active FROM RelativeAccount WHERE Identity = ?1", {identity});
  if (account.empty()) return {};
  if (account[0][3] != "1") return {.refusal = Reply{.body = "User Not Active"}};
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
    if (slot.key.empty()) continue;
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
  return {.residentColumn = allowed->list.column, .pipeRows = allowed->list.pipeRows, .resident = resident};
}

std::string KeepResidentRows(const std::string& reply, const RelativeGate& gate) {
  const Shape& shape = gate.pipeRows ? kPipeRows : kDataSet;
  Rows kept;
  for (const std::string& row : Split(reply, shape.row)) {
    if (row.empty()) continue;
    std::vector<std::string> fields = Split(row, shape.column);
    if (static_cast<int>(fields.size()) < gate.residentColumn || fields[gate.residentColumn - 1] != gate.resident)
      continue;
    if (shape.columnEnds && !fields.empty() && fields.back().empty()) fields.pop_back();
    kept.push_back(fields);
  }
  return Join(kept, shape);
}

}  // namespace demo
