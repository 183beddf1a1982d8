// Tour rows of recording several areas for one resident: the multi-record
// screen for Edith Carr, and the fluid record alone.
#include "core/state/session.h"
#include "platform/value.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void Carer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 101;
  s.StaffName = "Amy Holt";
  s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
  s.QRCodePrefix = "HBH-";
  s.UsePicturesMobile = 1;
}

TourRegistrar rows({
    {.scene = "multiRecordScreen",
     .prepare =
         [](Driver& d) {
           Carer(d);
           core::State().ClientGuid = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";
         }},
    // Walter Fenn drinks thickened fluids; his fluid monitoring is 1000 + 12.
    {.scene = "multiRecord_fluid",
     .prepare = Carer,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 1012},
                                        {"ClientName", "Walter Fenn"},
                                        {"ClientSex", "Male"},
                                        {"Source", "Home"},
                                        {"RealClientID", 12},
                                        {"UserType", "ServiceUser"}});
         }},
});

}  // namespace
}  // namespace driver
