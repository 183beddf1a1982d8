// Tour rows of the medication chart: a senior carer at a home that records
// prescriptions, looking at Edith Carr's administration chart and what it
// opens.
#include <regex>

#include "core/state/session.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

void SeniorCarer(Driver&) {
  auto& s = core::State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  s.SeniorFlag = 1;
  s.BasicCareFlag = 1;
  s.StaffGuid = "b4e6f802-3c5d-4e7f-9012-3456789abc02";
  s.UsingMed = 1;
  s.ClientID = 7;
}

void HomeManager(Driver& d) {
  SeniorCarer(d);
  auto& s = core::State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.AdminFlag = 1;
}

// The first dose on the chart that was given: its cell shows the time.
void TapAGivenDose(Driver& d) {
  static const std::regex time("[0-2][0-9]:[0-5][0-9]");
  for (const Seen& t : d.Texts())
    if (t.y > 250 && std::regex_match(t.text, time)) return d.TapAt(t.x + t.w / 2, t.y + t.h / 2);
}

TourRegistrar rows({
    // Edith's regular medication: the morning, lunchtime, evening and night
    // rounds and her remedies as required, ten days back and three ahead.
    {.scene = "carePlan_Emar", .prepare = SeniorCarer},
    // Her blood pressure tablets' prescription, from the row's icon.
    {.scene = "prescriptionView",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_Emar",
     .reach = [](Driver& d) { d.Tap("EMarInfo.png"); }},
    // A morning dose given a few minutes after the round.
    {.scene = "administrationDetail", .prepare = SeniorCarer, .overlayOver = "carePlan_Emar", .reach = TapAGivenDose},
    // The key to the chart and its printable page.
    {.scene = "carePlan_EmarKey",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_Emar",
     .reach = [](Driver& d) { d.Tap("Options"); }},
    // The home's paracetamol, given as a homely remedy.
    {.scene = "homelyRemedyView",
     .prepare = HomeManager,
     .overlayOver = "carePlan_Emar",
     .reach =
         [](Driver& d) {
           // At the foot of the chart, with the remedies given as required.
           for (int i = 0; i < 8 && !d.Tap("EMarHome.png"); ++i) d.Drag(600, 700, 600, 300);
         }},
});

}  // namespace
}  // namespace driver
