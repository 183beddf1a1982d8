/*
 * Turns a section, tab or menu number into a screen by scanning constant tables, and builds the
 * care plan's menu and edge tabs. The care plan table serves two readers: CarePlanMenu filters its
 * rows by the shared state, while CarePlanRoute finds a row by number and turns its How and
 * Carries values into load options. The other tables hold only a number and a screen, so one
 * template serves them. The Load functions pass the route found to LoadScreen.
 */
#include "core/navigation/section_maps.h"

#include "core/state/session.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"

namespace core {
namespace {

// This governs the menu alone: CarePlanRoute never looks at it, so a section left out of the menu
// still opens when its number is asked for.
enum class Offered { Always, NotInMenu, WithoutMedication, WithMedication, UnlessIncidentsHidden };
// How a section opens: plainly, through "emptyScene" (so that a section can
// be opened anew from itself), or as the care review does.
enum class How { Plain, ThroughEmptyScene, Review };
enum class Carries { Nothing, IncidentOrigin, Checklists };

struct CarePlanRow {
  CarePlanSection section;
  const char* caption;  // after the care noun when nounFirst
  bool nounFirst;
  Offered offered;
  const char* screen;
  How how;
  Carries carries;
};

// Row order is menu order. Numbers must stay unique, since the lookup stops at the first match.
// Sections 7 and 20 share the caption "Medication Profile" but have opposite conditions, so the
// menu shows exactly one of them. A nounFirst caption starts with a space because it is joined
// straight onto the noun.
constexpr CarePlanRow kCarePlan[] = {
    {1, "Personal Details", false, Offered::Always, "carePlan_personalDetails2", How::ThroughEmptyScene,
     Carries::Nothing},
    {2, "Life History", false, Offered::Always, "carePlan_LifeHistory", How::Plain, Carries::Nothing},
    {3, "Key Contacts", false, Offered::Always, "carePlan_keyContacts2", How::ThroughEmptyScene, Carries::Nothing},
    {4, "Linked Documents", false, Offered::Always, "carePlan_documentLibrary", How::Plain, Carries::Nothing},
    {5, " Review", true, Offered::Always, "carePlan_loadCareReview", How::Review, Carries::Nothing},
    {6, "Risk Assessments", false, Offered::Always, "carePlan_riskAssessments", How::Plain, Carries::Nothing},
    {7, "Medication Profile", false, Offered::WithoutMedication, "carePlan_MedicationProfileNew", How::Plain,
     Carries::Nothing},
    {8, "Professional Visits", false, Offered::Always, "carePlan_MedicalVisits", How::Plain, Carries::Nothing},
    {9, " Notes", true, Offered::Always, "carePlan_Notes", How::Plain, Carries::Nothing},
    {10, "Summary", false, Offered::Always, "carePlan_Summary", How::ThroughEmptyScene, Carries::Nothing},
    {11, "Memory Box Items", false, Offered::Always, "carePlan_Memories", How::Plain, Carries::Nothing},
    {12, "Food, Drink & Nutrition", false, Offered::Always, "carePlan_FDN", How::Plain, Carries::Nothing},
    {13, "Monitoring Analysis", false, Offered::Always, "carePlan_Monitoring", How::Plain, Carries::Nothing},
    {14, "Incident Analysis", false, Offered::UnlessIncidentsHidden, "IncidentAnalysis", How::Plain,
     Carries::IncidentOrigin},
    {17, "", false, Offered::NotInMenu, "carePlan_PersonalBelongings", How::Plain, Carries::Nothing},
    {20, "Medication Profile", false, Offered::WithMedication, "carePlan_MedicationProfileMeds", How::Plain,
     Carries::Nothing},
    {21, "Electronic MAR", false, Offered::WithMedication, "carePlan_Emar", How::Plain, Carries::Nothing},
    {22, "Health Issues", false, Offered::Always, "carePlan_reviewHealthIssue", How::Plain, Carries::Nothing},
    {25, "History / Diagnoses", false, Offered::Always, "carePlan_medicalHistory", How::Plain, Carries::Nothing},
    {26, "Checklists", false, Offered::Always, "checklistSelect", How::Plain, Carries::Checklists},
    {50, "", false, Offered::NotInMenu, "PreAssessment_Home", How::Plain, Carries::Nothing},
    {51, "", false, Offered::NotInMenu, "costOfCare", How::Plain, Carries::Nothing},
    {52, "Consents & Capacity", false, Offered::Always, "carePlan_ViewMCAs", How::Plain, Carries::Nothing},
    {53, "About Me", false, Offered::Always, "carePlan_AboutMe", How::Plain, Carries::Nothing},
};

struct NumberedScreen {
  int number;
  const char* screen;
};

// The numbering is separate from the staff table's: 5 is the risk assessments here but the review
// there, and 8 is the notes here but the professional visits there. A number must therefore go to
// the lookup of its own menu.
constexpr NumberedScreen kRelatives[] = {
    {1, "carePlan_personalDetailsFF"},   {2, "carePlan_LifeHistoryFF"},     {3, "carePlan_KeyContactsFF"},
    {4, "carePlan_loadCareReviewFF"},    {5, "carePlan_riskAssessmentsFF"}, {6, "carePlan_MedicalVisitsFF"},
    {7, "carePlan_MedicationProfileFF"}, {8, "carePlan_NotesFF"},
};

// Tabs 1 and 2 lead to the same screen, and the route carries no parameters, so it does not tell
// that screen which of the two was chosen.
constexpr NumberedScreen kHandover[] = {
    {1, "handover"},      {2, "handover"},         {3, "handoverPhotoWall"},
    {4, "handoverFluid"}, {5, "handoverMovement"}, {6, "handoverWeight"},
};

// The settings screen's menu also numbers areas that this client does not
// have (2 and 4 to 9). Since that screen clears itself before it asks for
// the area, those numbers lead to the administration menu rather than to an
// empty screen.
constexpr NumberedScreen kAdmin[] = {
    {1, "adminMenu"},
    {2, "adminMenu"},
    {3, "adminStaff"},
    {4, "adminMenu"},
    {5, "adminMenu"},
    {6, "adminMenu"},
    {7, "adminMenu"},
    {8, "adminMenu"},
    {9, "adminMenu"},
    {10, "reports"},
    {13, "carePlan_Monitoring"},
};

SectionRoute Plain(const std::string& screen, Params params = nullptr) {
  return {screen, {.effect = "slideLeft", .params = std::move(params)}};
}

// Taking the array by reference lets the compiler work out N, so tables of different lengths share
// this code and a new row needs no count changed.
template <size_t N>
std::optional<SectionRoute> Numbered(const NumberedScreen (&table)[N], int number) {
  for (const auto& row : table)
    if (row.number == number) return Plain(row.screen);
  return std::nullopt;
}

// State is read afresh on each call, so a menu built after a setting changes follows the new
// value. A UsingMed that gives no number counts as 0: section 7 is then offered, and 20 and 21 are
// not.
bool IsOffered(const CarePlanRow& row) {
  auto& s = State();
  bool medication = s.UsingMed.NumberOr(0) != 0;
  switch (row.offered) {
    case Offered::Always:
      return true;
    case Offered::NotInMenu:
      return false;
    case Offered::WithoutMedication:
      return !medication;
    case Offered::WithMedication:
      return medication;
    case Offered::UnlessIncidentsHidden:
      return !Is(s.HideIncidents, 1);
  }
  return false;
}

void OpenSection(const std::optional<SectionRoute>& route) {
  if (route) LoadScreen(route->screen, route->load);
}

struct SideTabLook {
  const char* picture;
  double x;
  double arrowTurn, captionTurn;  // degrees
};

platform::DisplayObject SideTab(const SideTabLook& look, const std::string& caption,
                                std::function<bool(const platform::TouchEvent&)> listener) {
  platform::DisplayObject tab = platform::NewGroup();
  tab.Insert(StandardImage({.name = look.picture, .x = look.x, .y = 450, .scale = 0.4}));
  platform::DisplayObject arrow = StandardImage({.name = "arrow_white.png", .x = look.x, .y = 355, .scale = 0.2});
  // The turn goes on the first child of what StandardImage returns, so this line needs that object
  // to have a child.
  if (look.arrowTurn != 0) arrow.Child(0).SetRotation(look.arrowTurn);
  tab.Insert(arrow);
  platform::DisplayObject label =
      platform::NewText({.text = caption, .font = "Arial-Bold", .size = 19, .color = platform::colors::kWhite});
  // A long noun is squeezed along the edge rather than run into the arrow.
  ResizeLabelForMaxWidth(label, 160);
  label.SetPosition(look.x, 450).SetRotation(look.captionTurn);
  tab.Insert(label);
  tab.SetTouchSize(platform::kLeastTouchTarget);
  tab.OnTouch(std::move(listener));
  return tab;
}

}  // namespace

// An entry keeps its section number because its list position does not match it: without
// medication and with incidents shown, section 22 is the fifteenth entry. With a care noun of
// "Care", section 5 reads "Care Review".
std::vector<CarePlanMenuEntry> CarePlanMenu() {
  std::vector<CarePlanMenuEntry> menu;
  for (const auto& row : kCarePlan) {
    if (!IsOffered(row)) continue;
    menu.push_back({row.section, row.nounFirst ? State().CareNoun.Text() + row.caption : row.caption});
  }
  return menu;
}

// Parameters are filled from the current resident here, so the resident must be chosen before the
// call. Section 14 gets Origin 2 and the id as ResidentID; section 26 gets the same id as
// ClientID, with the name.
std::optional<SectionRoute> CarePlanRoute(CarePlanSection section) {
  for (const auto& row : kCarePlan) {
    if (row.section != section) continue;
    auto& s = State();
    Params params;
    if (row.carries == Carries::IncidentOrigin)
      params = platform::MakeParams({{"Origin", 2}, {"ResidentID", s.ClientID}});
    if (row.carries == Carries::Checklists)
      params = platform::MakeParams({{"loadSource", "Client"}, {"ClientName", s.ClientName}, {"ClientID", s.ClientID}});
    SectionRoute route = Plain(row.screen, params);
    if (row.how == How::ThroughEmptyScene) route.load.emptyScene = true;
    // The comma keeps both assignments under the if; written as two statements, skipPush would be
    // set for every section.
    if (row.how == How::Review) route.load.time = 100, route.load.skipPush = true;
    return route;
  }
  return std::nullopt;
}

std::optional<SectionRoute> CarePlanRouteFF(int section) { return Numbered(kRelatives, section); }
std::optional<SectionRoute> HandoverRoute(int tab) { return Numbered(kHandover, tab); }
std::optional<SectionRoute> AdminRoute(int menu) { return Numbered(kAdmin, menu); }

void LoadCarePlanScreen(CarePlanSection section) { OpenSection(CarePlanRoute(section)); }
void LoadCarePlanScreenFF(int section) { OpenSection(CarePlanRouteFF(section)); }
void LoadHandoverScreen(int tab) { OpenSection(HandoverRoute(tab)); }
void LoadAdminScreen(int menu) { OpenSection(AdminRoute(menu)); }

platform::DisplayObject CarePlanSectionSelect(std::function<bool(const platform::TouchEvent&)> listener) {
  return SideTab({"leftTab.png", 20, 0, 90}, State().CareNoun.Text() + " Plan Options", std::move(listener));
}

// The noun is read once, when the tab is built, so a later change to it shows only on a new tab.
platform::DisplayObject CarePlanResidentSelect(std::function<bool(const platform::TouchEvent&)> listener) {
  return SideTab({"rightTab.png", 1004, 180, 270}, "Available " + State().ResidentPlural.Text(), std::move(listener));
}

platform::DisplayObject CarePlanSectionsTab(double x, std::function<bool(const platform::TouchEvent&)> listener) {
  return SideTab({"leftTab.png", x, 180, 90}, State().CareNoun.Text() + " Plan Sections", std::move(listener));
}

}  // namespace core
