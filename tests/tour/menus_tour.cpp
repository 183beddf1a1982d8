// Tour rows of the record menus, the care managers menus, admission and the
// end of a resident's stay.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// The senior carer, at work.
void Senior(Driver&) {
  // Taken by reference, so the assignments below change the shared session itself; a copy would be
  // dropped on return.
  auto& s = core::State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  // AdminFlag and ClientID are not set here, so a row that depends on either has to set it in its
  // own prepare.
  s.SeniorFlag = 1;
  s.BasicCareFlag = 1;
}

// Built during static initialisation; params are lambdas, so their values are made only when
// called. Designated initialisers must follow the field order of the row type.
TourRegistrar rows({
    {.scene = "recordCarePlanCommon2",
     .prepare = Senior,
     .params =
         [] {
           return MakeParams({{"testMode", 0}});
         }},
    {.scene = "screenModificationOverlay",
     .prepare = Senior,
     .params =
         [] {
           // Goes to the overlay; the row gives no overParams, so testMode is not set for the
           // screen beneath.
           return MakeParams({{"mode", 2}, {"ScreenName", "Record Care Plan Information"}, {"ButtonType", "Button"}});
         },
     .overlayOver = "recordCarePlanCommon2"},
    {.scene = "recordCarePlanCommon", .prepare = Senior},
    {.scene = "recordCarePlan", .prepare = Senior},
    {.scene = "recordCarePlan2", .prepare = Senior},
    {.scene = "careManagerMenu2", .prepare = Senior},
    {.scene = "careManagerMenu", .prepare = Senior},
    {.scene = "newResident", .prepare = Senior},
    {.scene = "residentDeath",
     .prepare = Senior,
     .params =
         [] {
           return MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}});
         }},
    {.scene = "residentLeaving",
     .prepare = Senior,
     .params =
         [] {
           // The plain client id, 12, not an area's id such as 13012 (13000 + 12) for his output.
           return MakeParams({{"ClientID", 12}, {"ClientName", "Walter Fenn"}});
         }},
    {.scene = "reactivateResident",
     .prepare = Senior,
     .params =
         [] {
           return MakeParams({{"ClientID", 10}, {"ClientName", "Frank Whitlow"}});
         }},
});

}  // namespace
}  // namespace driver
