// The way into the resident's care plan on a relative's device. It reads
// the family code's configuration each time it is entered, takes the first
// care plan area the relative may view, and opens the staff screen of that
// area, which runs in relatives' mode. It shows nothing of its own: a step
// back from the screen it opened comes back here and opens that screen
// again, so the relative leaves the care plan by the header's Home.
//
// A screen that steps back by itself as soon as it opens (the summary does
// when the home refuses its access log) would be opened again for ever:
// when the navigator is entered again with no touch or key since it opened
// a screen, it opens the dashboard instead.
#include <cstdint>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/replies.h"
#include "platform/stage.h"
#include "relatives/dashboard_data.h"

namespace relatives {
using namespace core;
namespace {

struct Area {
  const char* caption;  // compared exactly, leading blanks and case included
  const char* scene;
  // Opened without a back-stack entry of its own.
  bool skipPush = false;
  bool incidentParams = false;
};

constexpr Area kAreas[] = {
    {" Summary", "carePlan_Summary"},
    {"Personal Details", "carePlan_personalDetails"},
    {"Key Contacts", "carePlan_keyContacts2"},
    {"Care Notes", "carePlan_Notes"},
    {"Care Notes - Activity Only", "carePlan_Notes"},
    {"Care Review", "carePlan_loadCareReview", true},
    {"Risk Assessments", "carePlan_riskAssessments"},
    {"Memory Box Items", "carePlan_Memories"},
    {"Food, Drink and Nutrition", "carePlan_FDN"},
    {"Monitoring Analysis", "carePlan_Monitoring"},
    {"Incident Analysis", "IncidentAnalysis", false, true},
    {"Medical History", "carePlan_medicalHistory"},
    {"Medication Profile", "carePlan_MedicationProfileMeds"},
    {"Electronic MAR", "carePlan_Emar"},
    {"Health Issues", "carePlan_reviewHealthIssue"},
    {"Medical Visits", "carePlan_MedicalVisits"},
    {"Linked Documents", "carePlan_documentLibrary"},
    {"Life History", "carePlan_LifeHistory"},
};

// What the navigator opened last, and the user's input count then.
struct LastOpened {
  bool any = false;
  uint64_t inputs = 0;
};
LastOpened& Last() {
  static LastOpened last;
  return last;
}

const Area* AreaOf(const DashboardConfig& config) {
  for (size_t n = 1; n <= config.size(); ++n) {
    const ConfigRow& row = config.Row(n);
    if (row.area != "View Care Plan" || row.detail == "  View Care Plan") continue;
    if (ReadNumber<double>(row.enabled) != 1.0) continue;
    for (const Area& area : kAreas)
      if (row.detail == area.caption) return &area;
    return nullptr;
  }
  return nullptr;
}

void OpenHome() {
  State().HaltNav = platform::Value();
  LoadScreen(State().HomePage.Text(), {.effect = "slideLeft"});
}

class Navigator final : public Screen {
  void Create(const Params&) override { RemovePrevious(); }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || entered_) return;
    entered_ = true;
    LastOpened& last = Last();
    bool steppedBackByItself = last.any && last.inputs == platform::UserInputCount();
    last.any = false;
    if (steppedBackByItself) return OpenHome();
    MakeNetworkCall(guard(),
                    [](const NetworkResponseEvent& e) {
                      State().NetworkCallOn = false;
                      Rows rows;
                      // A refused account has its alert; the dashboard is the way on.
                      if (!LoadDataSet(e, rows)) return OpenHome();
                      const Area* area = AreaOf(DashboardConfig(rows));
                      if (!area) return OpenHome();
                      auto& s = State();
                      s.HaltNav = platform::Value();
                      LoadOptions options{.effect = "slideLeft", .skipPush = area->skipPush};
                      if (area->incidentParams)
                        options.params = platform::MakeParams({{"Origin", 2}, {"ResidentID", s.ClientID}});
                      Last() = {.any = true, .inputs = platform::UserInputCount()};
                      LoadScreen(area->scene, options);
                    },
                    "GetFFConfig", {State().FFCode.Text()});
  }

  bool entered_ = false;
};

platform::SceneRegistrar<Navigator> registrar("ffNavigator");

}  // namespace
}  // namespace relatives
