#pragma once
// The pictures of the medication screens, each kept in the picture cache
// under its own name and fetched from the picture page (the site named by
// its code) only while that file is missing: a medicine's picture
// ("medimage" + the medicine's id), a prescription's photograph ("PrePhoto"
// + its id) and the GP's signatures of a prescription and of its ending
// ("GPSigImage" + the signature's number + "_" + its id).
#include <functional>
#include <string>

#include "core/link/pictures.h"
#include "platform/lifetime.h"

namespace medication {

core::PictureRequest MedicinePictureRequest(const std::string& medicineId);
core::PictureRequest PrescriptionPhotoRequest(const std::string& prescriptionId);
// `signature` 1 for the prescription's, 2 for its ending's.
core::PictureRequest GPSignatureRequest(int signature, const std::string& prescriptionId);

// Calls back with the picture's path: at once from the cache, else after
// its download; with "" for an id that may not name a file or a download
// that failed. Nothing is called once `owner` has gone.
void MedicationPicture(const platform::Guard& owner, const core::PictureRequest& request,
                       std::function<void(const std::string& path)> done);

}  // namespace medication
