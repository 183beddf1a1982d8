// Tour rows of the risk assessments: a senior carer in Edith Carr's care
// plan, who has an assessment of every kind on file.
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
  s.cplanIndex = 6;
}

// An editor as the viewer's add icon opens it.
std::function<platform::Params()> Editing(int type) {
  return [type] { return platform::MakeParams({{"ClientID", 7}, {"Source", "CarePlan"}, {"Type", type}}); };
}

// A summary row as the care plan summary hands it on: the name in field 2,
// the decision and its details in fields 18 and 19.
platform::Params SummaryRowOf(int client, const std::string& name, const std::string& dnr, const std::string& detail) {
  platform::List fields(20, platform::Value(""));
  fields[0] = client;
  fields[1] = name;
  fields[17] = dnr;
  fields[18] = detail;
  return platform::MakeParams({{"clientID", client}, {"data", platform::List{platform::Value(fields)}}});
}

TourRegistrar rows({
    // Edith's kinds of risk assessment, none chosen yet.
    {.scene = "carePlan_riskAssessments", .prepare = SeniorCarer},
    // New assessments for Edith, each prefilled from the one on file: her
    // general risks with a comment under behaviour, her competence with her
    // own medicines, her falls items with the score and band, and her bed
    // rail answers with the decision they led to.
    {.scene = "carePlan_riskAssessments_GeneralEdit", .prepare = SeniorCarer, .params = Editing(10)},
    {.scene = "carePlan_riskAssessments_MedicationEdit", .prepare = SeniorCarer, .params = Editing(11)},
    {.scene = "carePlan_riskAssessments_FallsEdit", .prepare = SeniorCarer, .params = Editing(9)},
    {.scene = "carePlan_riskAssessments_BedRailEdit", .prepare = SeniorCarer, .params = Editing(37)},
    // Her burns and scalds areas graded, and her manual handling needs.
    {.scene = "carePlan_riskAssessments_BurnsEdit", .prepare = SeniorCarer, .params = Editing(29)},
    {.scene = "carePlan_riskAssessments_MHEdit", .prepare = SeniorCarer, .params = Editing(2)},
    // Her evacuation plan, and her smoking assessment: a kind the home
    // defines itself, drawn from its line types.
    {.scene = "carePlan_riskAssessments_PEEPSEdit", .prepare = SeniorCarer, .params = Editing(34)},
    {.scene = "carePlan_riskAssessments_GenericEdit", .prepare = SeniorCarer, .params = Editing(1001)},
    // The record menus' way to a new assessment: the kinds the home offers.
    {.scene = "riskSelect", .prepare = SeniorCarer},
    // Edith's treatment escalation plan, opened from the badge on her card.
    {.scene = "DNRNotes2",
     .prepare = SeniorCarer,
     .overlayOver = "carePlan_Summary",
     .reach = [](Driver& d) { d.Tap("Do Not Resuscitate"); }},
    // Nothing opens the older panel: it is shown over the summary with
    // Walter Fenn's plan, which says to see the notes.
    {.scene = "DNRNotes",
     .prepare = SeniorCarer,
     .params =
         [] {
           return SummaryRowOf(12, "Walter Fenn", "3",
                               "Walter wishes to be resuscitated if his heart stops after a fall or choking. If his "
                               "breathing fails because of his heart failure, he wants comfort care in the home.");
         },
     .overlayOver = "carePlan_Summary"},
});

}  // namespace
}  // namespace driver
