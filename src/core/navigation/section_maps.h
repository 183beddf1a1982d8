#pragma once
// The maps that turn a number handed back by a menu overlay into a screen:
// the care plan's sections, the relatives' sections, the handover's tabs and
// the administration menu. Each is one table; a number without a row opens
// nothing. Also the two side tabs of the care plan screens, which open the
// section menu and the resident picker.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "platform/display.h"

namespace core {

// A care plan section number, as the section menu hands it back in
// newIndex and as a relative's portal configuration names it.
using CarePlanSection = int;

// Where a number leads: the screen and how it is opened.
struct SectionRoute {
  std::string screen;
  LoadOptions load;  // effect slide left and 50 ms unless the row says otherwise
};

// A section as the staff section menu offers it.
struct CarePlanMenuEntry {
  CarePlanSection section;
  std::string caption;
};
// The sections the menu offers now, in the map's order: the medication
// sections follow UsingMed, the incident analysis HideIncidents, and the
// review and notes captions the site's care noun.
std::vector<CarePlanMenuEntry> CarePlanMenu();

// The routes themselves, built from the shared state at the moment of the
// call (the incident analysis and the checklists carry the chosen resident).
std::optional<SectionRoute> CarePlanRoute(CarePlanSection section);
std::optional<SectionRoute> CarePlanRouteFF(int section);
std::optional<SectionRoute> HandoverRoute(int tab);
std::optional<SectionRoute> AdminRoute(int menu);

// Each opens its route with LoadScreen, or does nothing for a number without
// a row.
void LoadCarePlanScreen(CarePlanSection section);
void LoadCarePlanScreenFF(int section);
void LoadHandoverScreen(int tab);
void LoadAdminScreen(int menu);

// The left-edge tab that opens the section menu, captioned with the site's
// care noun, and the right-edge tab that opens the resident picker,
// captioned with its plural resident noun. The listener hears every phase.
platform::DisplayObject CarePlanSectionSelect(std::function<bool(const platform::TouchEvent&)> listener);
platform::DisplayObject CarePlanResidentSelect(std::function<bool(const platform::TouchEvent&)> listener);
// The section menu's own tab, on the right edge of its panel at `x`: the
// care noun followed by " Plan Sections", with the arrow pointing back.
platform::DisplayObject CarePlanSectionsTab(double x, std::function<bool(const platform::TouchEvent&)> listener);

}  // namespace core
