// Tour rows of the recording screens: a care assistant of the home at work.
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
  s.QRCodePrefix = "HBH-";
}

TourRegistrar rows({
    // In picture mode, as the demo home is set: the tiles of every resident.
    {.scene = "personal",
     .prepare =
         [](Driver& d) {
           CareAssistant(d);
           core::State().UsePicturesMobile = 1;
         }},
    // Edith Carr's bowel monitoring (2000 + her client id 7).
    {.scene = "bowel",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 2007},
                                        {"ClientName", "Edith Carr"},
                                        {"ClientSex", "Female"},
                                        {"Source", "Normal"},
                                        {"RealClientID", 7}});
         }},
});

}  // namespace
}  // namespace driver
