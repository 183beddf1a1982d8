#pragma once
// Which record a care plan screen shows (a resident, or a pre-admission
// assessment, whose ids are counted apart) and that record's picture as the
// care plan caches it in the temporary folder, fetched when it is missing.
// What other areas need of the personal details: the care review draws the
// same picture beside its pages.
#include <functional>
#include <string>

#include "core/link/pictures.h"
#include "platform/lifetime.h"

namespace careplan {

// Which record ClientID names: a resident, or (while AssessmentMode is not
// 0) a pre-admission assessment, whose ids are counted apart.
struct RecordKey {
  std::string clientId;
  bool assessment = false;
  // ClientID and AssessmentMode as they stand now.
  static RecordKey Current();
};

// The picture of a resident ("Resident") or of an assessment
// ("AssessmentResident"), each under its own cache name.
core::PictureRequest ResidentPictureRequest(const RecordKey& key);
// The cached file's name in the temporary folder.
std::string ResidentPictureFile(const RecordKey& key);

// Goes on once the picture is cached: at once when it is, else after its
// download, whatever the outcome; for an assessment while the device works
// offline, at once without a download. `path` is the cached file, or ""
// when there is none.
void LoadResidentImage(const platform::Guard& owner, const RecordKey& key,
                       std::function<void(const std::string& path)> done);

}  // namespace careplan
