// Tour rows of the alert sign-off, the calendar, the checklists and the
// older home screen.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// The carer on shift, with care rights.
void Carer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.BasicCareFlag = 1;
  s.StaffStatus = 2;
}

// The home manager, who may see and add to every checklist.
void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
  s.SeniorFlag = 1;
  s.BasicCareFlag = 1;
}

TourRegistrar rows({
    {.scene = "AlertSignoff",
     .prepare = Carer,
     .params =
         [] {
           return MakeParams({{"pid", 4101}});
         }},
    {.scene = "calendar", .prepare = Carer},
    {.scene = "calendarEntry",
     .prepare = Carer,
     .params =
         [] {
           return MakeParams({{"calID", 0}});
         },
     .overlayOver = "calendar"},
    {.scene = "checklistSelect",
     .prepare = Carer,
     .params =
         [] {
           return MakeParams({{"loadSource", "Staff"}, {"StaffIndex", 101}, {"StaffName", "Amy Holt"}});
         }},
    {.scene = "checklistInstance",
     .prepare = Carer,
     .params =
         [] {
           return MakeParams({{"chkid", 7001}});
         }},
    {.scene = "checkList_AddTask", .prepare = Manager, .overlayOver = "checklist"},
    {.scene = "checklist", .prepare = Manager},
    {.scene = "home", .prepare = Manager},
    {.scene = "scanLanding",
     .prepare = Carer,
     .params =
         [] {
           return MakeParams({{"callSource", "checklist"}});
         }},
});

}  // namespace
}  // namespace driver
