// Tour rows of the allocation builder: the date and shift, the staff
// selection and tasks stages, the residents and groups with their two
// information overlays, and the resident panels.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// Every row here opens as this manager, with both the administrator and the senior flag set.
void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.CompanyName = "Hollybrook House";
  s.AdminFlag = 1;
  s.SeniorFlag = 1;
}

// The selection is one text with a comma after each number, the last included. Stage two and both
// overlays over it share this, so they open on the same selection.
platform::Params StageTwo() { return MakeParams({{"selected", "3,1,7,"}}); }

// Constructing this object adds the rows to the tour, so nothing has to call this file.
TourRegistrar rows({
    {.scene = "manageAllocation0", .prepare = Manager},
    {.scene = "manageAllocation1",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams(
               {{"date", "30/12/2026"}, {"shift", "Early 07:00 - 14:30"}, {"handoverID", "1"}, {"Source", "Normal"}});
         }},
    {.scene = "manageAllocation2", .prepare = Manager, .params = StageTwo},
    {.scene = "manageAllocation3",
     .prepare = Manager,
     .params =
         [] {
           // Here the selection is the number 0, not a text list as in StageTwo.
           return MakeParams({{"selected", 0}});
         }},
    {.scene = "manageAllocation2_Overlay",
     .prepare = Manager,
     .params =
         [] {
           // One resident with a list of staff numbers.
           return MakeParams(
               {{"resident", MakeParams({{"ClientID", "7"}, {"ClientName", "1 - Edith Carr - Rowan Wing"}})},
                {"staff", platform::List{1, 2}}});
         },
     .overlayOver = "manageAllocation2",
     .overParams = StageTwo},
    {.scene = "manageAllocation2_StaffOverlay",
     .prepare = Manager,
     .params =
         [] {
           // The other way round: one member of staff with a list of residents, whose numbers are
           // texts.
           return MakeParams({{"staff", 1}, {"resident", platform::List{"7", "12"}}});
         },
     .overlayOver = "manageAllocation2",
     .overParams = StageTwo},
    {.scene = "allocationBuilder_ResidentSelect", .prepare = Manager},
});

}  // namespace
}  // namespace driver
