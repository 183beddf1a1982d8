// Tour rows of the notes written by hand and of the handover that reads
// back what every record files: a care assistant of the home at work.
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

TourRegistrar rows({
    // Opened from Edith Carr's care plan: her tile starts ticked and her
    // health issues are offered as tags.
    {.scene = "generalNote",
     .prepare = CareAssistant,
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 7}, {"ClientGUID", "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17"}});
         }},
    // The notes of the last eight hours in the home's default group: the
    // day's records, two notes with photos and one with a video.
    {.scene = "handover", .prepare = CareAssistant},
});

}  // namespace
}  // namespace driver
