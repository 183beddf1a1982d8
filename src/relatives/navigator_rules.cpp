/*
 * Walks the configuration rows in the order Entries() gives them and looks the first usable care
 * plan row's caption up in a fixed table, returning a pointer into that table, which the caller
 * must not free.
 */
#include "relatives/navigator_rules.h"

namespace relatives {
namespace {

// Captions are the key here, so two of them may open the same scene, as both Care Notes entries
// do.
constexpr CarePlanArea kAreas[] = {
    {" Summary", "carePlan_Summary"},
    {"Personal Details", "carePlan_personalDetails"},
    {"Key Contacts", "carePlan_keyContacts2"},
    {"Care Notes", "carePlan_Notes"},
    {"Care Notes - Activity Only", "carePlan_Notes"},
    {"Care Review", "carePlan_loadCareReview", true},
    {"Risk Assessments", "carePlan_riskAssessments"},
    {"Memory Box Items", "carePlan_Memories"},
    {"Food, Drink and Nutrition", "carePlan_FDN"},
    {"Monitoring Analysis", "carePlan_Monitoring"},
    {"Incident Analysis", "IncidentAnalysis", false, true},
    {"Medical History", "carePlan_medicalHistory"},
    {"Medication Profile", "carePlan_MedicationProfileMeds"},
    {"Electronic MAR", "carePlan_Emar"},
    {"Health Issues", "carePlan_reviewHealthIssue"},
    {"Medical Visits", "carePlan_MedicalVisits"},
    {"Linked Documents", "carePlan_documentLibrary"},
    {"Life History", "carePlan_LifeHistory"},
};

}  // namespace

const CarePlanArea* FirstViewableArea(const core::PortalConfig& config) {
  for (const core::PortalConfigRow& row : config.Entries()) {
    // A row captioned "  View Care Plan" is passed over even when switched on.
    if (row.area != "View Care Plan" || row.caption == "  View Care Plan" || !row.on) continue;
    for (const CarePlanArea& area : kAreas)
      if (row.caption == area.caption) return &area;
    // The first switched-on row decides alone: later rows are not tried when its caption matches
    // no area.
    return nullptr;
  }
  return nullptr;
}

}  // namespace relatives
