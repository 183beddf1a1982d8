// Tour rows of the recording forms that also run inside the multi-record
// screen, each opened alone for Edith Carr (client 7) with her monitoring
// of the form's kind, as a picker opens it.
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
}

// Edith's monitoring of a kind is its base plus her client id.
TourRow Alone(const char* scene, int base) {
  return {.scene = scene, .prepare = Carer, .params = [base] {
            return platform::MakeParams(
                {{"ClientID", base + 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}, {"RealClientID", 7}});
          }};
}

TourRegistrar rows({
    Alone("multiRecord_personal", 20000),
    Alone("multiRecord_bath", 21000),
    Alone("multiRecord_sleep", 25000),
    Alone("multiRecord_wellbeing", 23000),
    Alone("multiRecord_movement", 22000),
    Alone("multiRecord_bed", 24000),
    Alone("multiRecord_activities", 27000),
    Alone("multiRecord_food", 8000),
    {.scene = "multiRecord_menuChoice",
     .prepare =
         [](Driver& d) {
           Carer(d);
           core::State().ClientID = 7;
         },
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 8007}, {"ClientName", "Edith Carr"}});
         }},
    // The note is filed under the chosen resident, whom the pickers set.
    {.scene = "multiRecord_generalNote",
     .prepare =
         [](Driver& d) {
           Carer(d);
           core::State().ClientID = 7;
         },
     .params =
         [] {
           return platform::MakeParams({{"ClientID", 0}, {"ClientName", "Edith Carr"}});
         }},
});

}  // namespace
}  // namespace driver
