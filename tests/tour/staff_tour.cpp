// Tour rows of the staff hubs, the staff pickers and the administrator's
// staff screen.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// The home's manager, who sees care and kitchen management too.
void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
  s.SeniorFlag = 1;
}

TourRegistrar rows({
    {.scene = "staff2", .prepare = Manager},
    {.scene = "staff", .prepare = Manager},
    {.scene = "fullStaffList",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"MonType", "StaPic"}, {"MonDescription", "Staff Picture"}});
         }},
    {.scene = "adminStaff", .prepare = Manager},
    {.scene = "StaffList",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"posL", 362}, {"wid", 300}, {"posY", 260}});
         },
     .overlayOver = "staff2"},
    {.scene = "staffRecordAdmin", .prepare = Manager},
    {.scene = "staffSelectOverlay", .prepare = Manager, .overlayOver = "staffRecordAdmin"},
    // Daniel Okafor's record, as the picker leaves him chosen.
    {.scene = "staffRecordAdminView",
     .prepare =
         [](Driver& d) {
           Manager(d);
           core::State().ViewStaffIndex = 102;
         }},
    {.scene = "staffRecordAdminEdit",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"StaffIDParam", 102}});
         }},
    {.scene = "staffView",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"StaffIDParam", 104}});
         }},
    {.scene = "staffEdit",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"StaffIDParam", 104}});
         }},
    {.scene = "staffPicture",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"StaffID", 102}, {"StaffName", "Daniel Okafor"}});
         }},
    {.scene = "staffMemberSelect", .prepare = Manager},
    // The agency worker, who has not answered the face-matching consent yet.
    {.scene = "staffConsents",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"ConsentName", "FaceMatch_NeedConsent"}, {"PinStaffID", 105}});
         },
     .overlayOver = "staff2"},
});

}  // namespace
}  // namespace driver
