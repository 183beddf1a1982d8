// Tour rows of the absence forms: an absence recorded from the jump page,
// and the cover of tomorrow's sickness over the administrators' day rota.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

void Manager(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.CompanyName = "Hollybrook House";
  s.AdminFlag = 1;
}

TourRegistrar rows({
    {.scene = "recordAbsence",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"staffid", 0}});
         },
     .overlayOver = "JumpPage",
     .overParams =
         [] {
           return MakeParams({{"paramData1", ""}});
         }},
    {.scene = "updateCover",
     .prepare = Manager,
     .params =
         [] {
           return MakeParams({{"absenceID", 7002}});
         },
     .overlayOver = "absencesAdmin",
     .overParams =
         [] {
           return MakeParams({{"InitialDate", 1}});
         }},
});

}  // namespace
}  // namespace driver
