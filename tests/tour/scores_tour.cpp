// Tour rows of the clinical score screens: each opened for Edith Carr
// (ClientID 7) by her monitoring instance of that kind, as a picker would.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

// The carer, signed in.
void Carer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
}

// The parameters a resident picker opens a score screen with.
std::function<platform::Params()> Edith(int mcid) {
  return [mcid] {
    return platform::MakeParams({{"ClientID", mcid},
                                 {"ClientName", "Edith Carr"},
                                 {"ClientSex", "Female"},
                                 {"Source", "Normal"},
                                 {"RealClientID", 7},
                                 {"Type", 7}});
  };
}

TourRegistrar rows({
    {.scene = "mustRecording", .prepare = Carer, .params = Edith(9007)},
    {.scene = "waterlowRecording", .prepare = Carer, .params = Edith(4007)},
    {.scene = "news2", .prepare = Carer, .params = Edith(10007)},
    {.scene = "purposeT", .prepare = Carer, .params = Edith(4007)},
});

}  // namespace
}  // namespace driver
