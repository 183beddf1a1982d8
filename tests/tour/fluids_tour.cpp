// Tour rows of the fluid and weight screens: a care assistant of the home
// recording for Edith Carr (client 7), whose monitoring ids are the kind's
// base plus 7: fluids 1007, weight 3007.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void CareAssistant(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
}

platform::Params Edith(int mcid) {
  return platform::MakeParams({{"ClientID", mcid},
                               {"ClientName", "Edith Carr"},
                               {"ClientSex", "Female"},
                               {"Source", "Normal"},
                               {"RealClientID", 7},
                               {"Type", 7}});
}

TourRegistrar rows({
    {.scene = "fluid2", .prepare = CareAssistant, .params = [] { return Edith(1007); }},
    {.scene = "fluid3", .prepare = CareAssistant, .params = [] { return Edith(1007); }},
    {.scene = "weight", .prepare = CareAssistant, .params = [] { return Edith(3007); }},
    {.scene = "fluid", .prepare = CareAssistant, .params = [] { return Edith(1007); }},
});

}  // namespace
}  // namespace driver
