/*
 * Names the kinds of picture the medication screens ask for and passes the requests to the shared
 * picture cache, which is given the caller's callback for the resulting path.
 */
#include "medication/medication_pictures.h"

namespace medication {

core::PictureRequest MedicinePictureRequest(const std::string& medicineId) {
  return {.type = "Med", .id = medicineId, .siteCode = true};
}

core::PictureRequest PrescriptionPhotoRequest(const std::string& prescriptionId) {
  return {.type = "Prescription", .id = prescriptionId, .siteCode = true};
}

core::PictureRequest GPSignatureRequest(int signature, const std::string& prescriptionId) {
  // Just the number 2 selects the second signature; other values ask for the first.
  return {.type = signature == 2 ? "GPSig2" : "GPSig1", .id = prescriptionId, .siteCode = true};
}

void MedicationPicture(const platform::Guard& owner, const core::PictureRequest& request,
                       std::function<void(const std::string& path)> done) {
  core::CachedPicture(owner, request, std::move(done));
}

}  // namespace medication
