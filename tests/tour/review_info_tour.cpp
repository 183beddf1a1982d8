// Tour rows of the care review as recording screens meet it: Edith Carr's
// review information from her care plan summary, the older read-only form,
// the flag note from a professional visit and the document link of her
// eating and drinking domain.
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
  s.ClientID = 7;
  s.cplanIndex = 10;
  // The home's setting, read at start-up: carers may propose changes.
  s.ShowCRProposeChanges = "1";
}

platform::Params EdithsVisit() {
  return platform::MakeParams(
      {{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}, {"Source", "CarePlan"}});
}

TourRegistrar rows({
    // The overview of Edith's review, from "More Info" on her summary's card.
    {.scene = "careReviewInfo",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_Summary",
     .reach = [](Driver& d) { d.Tap("More Info"); }},
    // No screen opens the older form: it is shown over the summary on
    // Edith's eating and drinking.
    {.scene = "careReviewOverviewOverlay",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"clientID", 7}, {"sectionID", 3}});
         },
     .overlayOver = "carePlan_Summary"},
    // The flag note of a professional visit to Edith, from its button.
    {.scene = "crRef",
     .prepare = SeniorCarer,
     .overlayOver = "medicalVisit",
     .overParams = EdithsVisit,
     .reach = [](Driver& d) { d.Tap("Flag Note"); }},
    // Edith's documents, to link to her eating and drinking domain.
    {.scene = "documentLibraryOverlay",
     .prepare = SeniorCarer,
     .params =
         [] {
           return platform::MakeParams({{"clientID", 7}, {"sName", "Edith Carr"}, {"sectionID", 3}});
         },
     .overlayOver = "carePlan_Summary"},
});

}  // namespace
}  // namespace driver
