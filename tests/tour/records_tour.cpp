// Tour rows of the one-resident records: a care assistant of the home at
// work, each screen opened for a resident monitored for its kind (the MCID
// is the kind's base plus the client id).
#include "core/navigation/navigation.h"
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

// What the pickers hand a one-resident screen.
std::function<platform::Params()> Monitored(int mcid, const char* name, const char* sex, int clientId) {
  return [=] {
    return platform::MakeParams({{"ClientID", mcid},
                                 {"ClientName", name},
                                 {"ClientSex", sex},
                                 {"Source", "Normal"},
                                 {"RealClientID", clientId},
                                 {"Type", clientId},
                                 {"UserType", "ServiceUser"}});
  };
}

TourRegistrar rows({
    // Ivy Marchetti lives in memory care: her ABC chart and behaviour scales.
    {.scene = "ABCBehaviour", .prepare = CareAssistant, .params = Monitored(16015, "Ivy Marchetti", "Female", 15)},
    {.scene = "behaviour", .prepare = CareAssistant, .params = Monitored(15015, "Ivy Marchetti", "Female", 15)},
    // Walter Fenn is nursed on an air mattress.
    {.scene = "airMattress2", .prepare = CareAssistant, .params = Monitored(12012, "Walter Fenn", "Male", 12)},
    {.scene = "airMattress", .prepare = CareAssistant, .params = Monitored(12012, "Walter Fenn", "Male", 12)},
    // Edith Carr's COVID-19 check (17000 + 7).
    {.scene = "covid19", .prepare = CareAssistant, .params = Monitored(17007, "Edith Carr", "Female", 7)},
    // Margaret Ashworth's intensive checks: the home asks for her fob to be
    // scanned, so the row comes from the picker, as a scan would.
    {.scene = "intensive",
     .prepare =
         [](Driver& d) {
           CareAssistant(d);
           core::PushBackEntry("residentSelect", nullptr);
         },
     .params = Monitored(14016, "Margaret Ashworth", "Female", 16)},
    {.scene = "observations", .prepare = CareAssistant, .params = Monitored(5007, "Edith Carr", "Female", 7)},
    // The group's screen without a form: nothing to show for Margaret.
    {.scene = "recordingScreenNew",
     .prepare = CareAssistant,
     .params = Monitored(14016, "Margaret Ashworth", "Female", 16)},
});

}  // namespace
}  // namespace driver
