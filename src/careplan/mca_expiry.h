#pragma once
// The overlay in which a senior or an administrator ends one of a
// resident's active consents or mental capacity assessments, giving a
// reason. The consents and capacity section opens it over its dimming cover
// (ShowOwnOverlay) with these parameters, and reloads on RecordsChanged 3.
#include <string>

#include "platform/value.h"

namespace careplan {

inline constexpr const char* kExpiryOverlay = "CarePlan_ViewMCAs_Expire_Overlay";

// `screenType` is "Consents" or "MCAs", the list on show. The resident is
// the chosen one: the overlay lists ClientID's items and names ClientName.
inline platform::Params ExpiryParams(const std::string& screenType) {
  return platform::MakeParams({{"ScreenType", screenType}});
}

}  // namespace careplan
