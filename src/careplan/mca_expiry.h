#pragma once
// The overlay in which a senior or an administrator ends one of a
// resident's active consents or mental capacity assessments, giving a
// reason. The consents and capacity section opens it over its dimming cover
// (ShowOwnOverlay) with these parameters, and reloads on RecordsChanged 3.
#include <string>

#include "platform/value.h"

namespace careplan {

inline constexpr const char* kExpiryOverlay = "CarePlan_ViewMCAs_Expire_Overlay";

// `screenType` is "Consents" or "MCAs", the list on show; `residentName` is
// the name of the opener's resident card, which is the resident ClientID
// names (the shared ClientName may be another's after a switch).
inline platform::Params ExpiryParams(const std::string& screenType, const std::string& residentName) {
  return platform::MakeParams({{"ScreenType", screenType}, {"ResidentName", residentName}});
}

}  // namespace careplan
