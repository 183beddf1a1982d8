// Tour rows of the notes written for many residents and of the incident
// screens: a care assistant of the home at work.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

// The home's manager, an administrator.
void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
}

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
}

TourRegistrar rows({
    // Every resident of the home with an empty note, their pictures fetched.
    {.scene = "handoverNote", .prepare = CareAssistant},
    // A new incident: the lists of the home, all ten follow-up actions.
    {.scene = "recordIncident", .prepare = CareAssistant},
    // The whole log over the handover, as the analysis would show it.
    {.scene = "IncidentMasterLog",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"NonAdmin", 0}});
         },
     .overlayOver = "handover"},
    // The whole home's incidents this month, from the administration.
    {.scene = "IncidentAnalysis",
     .prepare = Manager,
     .params =
         [] {
           return platform::MakeParams({{"Origin", 1}, {"ResidentID", 0}});
         }},
    // Edith Carr's fall two days ago, with its log, for the manager.
    {.scene = "IncidentRecord",
     .prepare = Manager,
     .params =
         [] {
           return platform::MakeParams({{"IncidentID", 3301}});
         },
     .overlayOver = "IncidentAnalysis",
     .overParams =
         [] {
           return platform::MakeParams({{"Origin", 1}, {"ResidentID", 0}});
         }},
    // The browser opens with the list of the home's reports over it.
    {.scene = "reports", .prepare = Manager},
    // That list, as the browser opens it.
    {.scene = "reportOverlay", .prepare = Manager, .overlayOver = "reports", .reach = [](Driver&) {}},
    {.scene = "genericReport", .prepare = Manager},
    // Every document of the library, for a care assistant.
    {.scene = "documentLibrary", .prepare = CareAssistant},
    // The disciplinary procedure, which has a password of its own.
    {.scene = "documentPassword",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams(
               {{"clientID", 0},
                {"data", platform::MakeParams({{"DocID", "795"},
                                               {"DocumentName", "Staff Disciplinary Procedure"},
                                               {"WebPath", "http://127.0.0.1/Tendwick/Documents/x.html"},
                                               {"PasswordToOpen", "Kestrel#7"}})}});
         },
     .overlayOver = "documentLibrary"},
    {.scene = "referral", .prepare = CareAssistant},
});

}  // namespace
}  // namespace driver
