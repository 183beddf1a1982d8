// Tour row of the extra shift, which the jump page opens.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

TourRegistrar rows({
    {.scene = "addShift",
     .prepare =
         [](Driver&) {
           auto& s = core::State();
           s.StaffIndex = 104;
           s.StaffName = "Helen Marsh";
           s.AdminFlag = 1;
         },
     .overlayOver = "JumpPage",
     .overParams =
         [] {
           return platform::MakeParams({{"paramData1", ""}});
         }},
});

}  // namespace
}  // namespace driver
