// Tour rows of the handover's analysis views and photo wall, the older
// notes list, the note filtering groups and the note search: a care
// assistant at the change of shift, and the home manager for the filters.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
}

void HomeManager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
  s.SeniorFlag = 1;
}

TourRegistrar rows({
    // Every resident's drinks of the last eight hours, the home's groups
    // to choose among.
    {.scene = "handoverFluid", .prepare = CareAssistant},
    // Each resident's last turn.
    {.scene = "handoverMovement", .prepare = CareAssistant},
    // The last weights, with BMI, MUST score and trend.
    {.scene = "handoverWeight", .prepare = CareAssistant},
    // The note pictures of the week, three a resident.
    {.scene = "handoverPhotoWall", .prepare = CareAssistant},
    // Every resident's notes of today.
    {.scene = "notes", .prepare = CareAssistant},
    // The filters of the home's default group, from the administration.
    {.scene = "noteFiltering",
     .prepare = HomeManager,
     .params =
         [] {
           return platform::MakeParams({{"Origin", 1}, {"ListName", ""}});
         }},
    // A new group, opened as the manager opens it.
    {.scene = "noteFiltering_AddGroup",
     .prepare = HomeManager,
     .overlayOver = "noteFiltering",
     .overParams =
         [] {
           return platform::MakeParams({{"Origin", 1}, {"ListName", ""}});
         },
     .reach = [](Driver& d) { d.Tap("Add Filter Group"); }},
    // Edith Carr's notes of the last week, to link to her skin care
    // section.
    {.scene = "noteSearch",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"clientID", 7}, {"sName", "Edith Carr"}, {"sectionID", 2}});
         },
     .overlayOver = "handover"},
});

}  // namespace
}  // namespace driver
