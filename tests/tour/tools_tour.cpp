// Tour rows of the task navigator.
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

TourRegistrar rows({
    // A bowel record of the demo home's Edith Carr.
    {.scene = "navigator",
     .params =
         [] {
           return MakeParams({{"paramData1", 5001}, {"paramData2", "BC"}});
         }},
});

}  // namespace
}  // namespace driver
