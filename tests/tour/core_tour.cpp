// Tour rows of the core's own screens.
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

TourRegistrar rows({
    {.scene = "emptyScene", .params = [] {
       return platform::MakeParams({{"screenName", "splash"}, {"options", platform::MakeParams({{"effect", "fade"}})}});
     }},
});

}  // namespace
}  // namespace driver
