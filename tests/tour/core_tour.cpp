// Tour rows of the core's own screens.
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

using platform::MakeParams;

// These rows have no prepare step, so none of them signs in a carer or picks a resident first.
TourRegistrar rows({
    {.scene = "splash"},
    {.scene = "emptyScene",
     .params =
         [] {
           // The effect sits in its own nested set under options, not beside screenName.
           return MakeParams({{"screenName", "splash"}, {"options", MakeParams({{"effect", "fade"}})}});
         }},
    {.scene = "problem",
     .params =
         [] {
           // The timeout is only described by these values; the row itself makes no request that
           // fails.
           return MakeParams({{"eventError", "The error is Timed out"},
                              {"httpWork", 1},
                              {"callType", "Get"},
                              {"screen", "httpwork"}});
         }},
});

}  // namespace
}  // namespace driver
