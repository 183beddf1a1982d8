#pragma once
// What the screens that open a prescription (the administration chart and
// the profile built from prescriptions) do with what it hands back, and the
// two overlays that they open from it or from a row of their own: a
// patch's earlier places on the body map, and a cream's information.
#include <optional>
#include <string>

#include "core/toolkit/resident_header.h"
#include "platform/value.h"

namespace medication {

struct OverlayToOpen {
  std::string name;
  platform::Params params;
};

// The patch body map of a prescription, for the resident of the card.
OverlayToOpen PatchBodyMap(const core::ClientHeaderRow& card, const std::string& prescriptionId);
// The information of a cream, by its entry of the medication profile.
OverlayToOpen CreamInformation(const std::string& profileId);

// The prescription view hands back minus an id in RecordsChanged: of a
// prescription for its patch body map (ShowBodyMap set), or of a cream's
// profile entry for its information (ShowBodyMap 0, or never set). For such
// a code this clears RecordsChanged (and ShowBodyMap for a body map) and
// names the overlay to open; any other code is not the view's and gives
// nothing.
std::optional<OverlayToOpen> PrescriptionResult(int code, const core::ClientHeaderRow& card);

}  // namespace medication
