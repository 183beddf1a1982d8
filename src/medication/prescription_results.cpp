#include "medication/prescription_results.h"

#include "core/state/session.h"
#include "core/toolkit/replies.h"

namespace medication {
namespace {

// The overlays read their ids as numbers; an id that is none travels as the
// text it is, and the overlay finds nothing for it.
platform::Value AsNumber(const std::string& id) {
  std::optional<double> n = core::ReadNumber<double>(id);
  return n ? platform::Value(*n) : platform::Value(id);
}

}  // namespace

OverlayToOpen PatchBodyMap(const core::ClientHeaderRow& card, const std::string& prescriptionId) {
  return {"adminPatch", platform::MakeParams({{"ClientName", card.name},
                                              {"DOB", card.dateOfBirth},
                                              {"readOnly", 1.0},
                                              {"PrescriptionID", AsNumber(prescriptionId)},
                                              {"sex", card.sex}})};
}

OverlayToOpen CreamInformation(const std::string& profileId) {
  return {"creamInfoNew",
          platform::MakeParams({{"medicationProfileID", AsNumber(profileId)}, {"editMode", 0.0}, {"canEdit", 0.0}})};
}

std::optional<OverlayToOpen> PrescriptionResult(int code, const core::ClientHeaderRow& card) {
  if (code >= 0) return std::nullopt;
  auto& s = core::State();
  s.RecordsChanged = 0;
  std::string id = std::to_string(-static_cast<long long>(code));
  if (s.ShowBodyMap.NumberOr(0) == 0) return CreamInformation(id);
  s.ShowBodyMap = 0;
  return PatchBodyMap(card, id);
}

}  // namespace medication
