// Tour rows of the screens that record care for many residents at once: a
// care assistant of the home at work.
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

// In picture mode, as the demo home is set: the tiles of every resident.
void WithPictures(Driver& d) {
  CareAssistant(d);
  core::State().UsePicturesMobile = 1;
}

TourRegistrar rows({
    {.scene = "bath", .prepare = WithPictures},
    {.scene = "movement", .prepare = WithPictures},
    {.scene = "sleep", .prepare = WithPictures},
    {.scene = "bed", .prepare = WithPictures},
    // In list mode: each row shows when the resident was last checked.
    {.scene = "wellbeing", .prepare = CareAssistant},
    {.scene = "activities", .prepare = WithPictures},
    {.scene = "cream", .prepare = CareAssistant},
    // Edith Carr's barrier cream, marked on the back of the body map.
    {.scene = "creamInfo",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"medicationProfileID", 9102}});
         },
     .overlayOver = "cream"},
});

}  // namespace
}  // namespace driver
