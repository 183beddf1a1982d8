#pragma once
// Which care plan area the navigator opens on a relative's device: the
// first "View Care Plan" row of the family code's configuration that is
// switched on and names an area of the care plan.
#include "core/relatives.h"

namespace relatives {

struct CarePlanArea {
  const char* caption;  // compared exactly, leading blanks and case included
  const char* scene;
  // Opened without a back-stack entry of its own.
  bool skipPush = false;
  bool incidentParams = false;
};

// None when the first switched-on row names no area, or no row is on.
const CarePlanArea* FirstViewableArea(const core::PortalConfig& config);

}  // namespace relatives
