/*
 * Chooses a resident's picture by client id and assessment mode and hands its path to a callback.
 * An assessment worked offline uses only the cached file; otherwise core::CachedPicture takes
 * over.
 */
#include "careplan/resident_picture.h"

#include <utility>

#include "core/state/session.h"
#include "platform/files.h"
#include "platform/loop.h"

namespace careplan {

RecordKey RecordKey::Current() {
  return {.clientId = core::State().ClientID.Text(), .assessment = core::State().AssessmentMode.NumberOr(0) != 0};
}

core::PictureRequest ResidentPictureRequest(const RecordKey& key) {
  return {.type = key.assessment ? "AssessmentResident" : "Resident", .id = key.clientId};
}

std::string ResidentPictureFile(const RecordKey& key) { return core::PictureCacheName(ResidentPictureRequest(key)); }

void LoadResidentImage(const platform::Guard& owner, const RecordKey& key,
                       std::function<void(const std::string& path)> done) {
  const std::string file = ResidentPictureFile(key);
  auto cached = [file] {
    return !file.empty() && platform::FileExists(file, platform::Folder::Temporary)
               ? platform::PathOf(file, platform::Folder::Temporary)
               : std::string();
  };
  if (key.assessment && core::State().WorkingOffline.NumberOr(0) != 0) {
    // `done` is put off through Soon, not called from within this function. It gets an empty path
    // when no file is cached; the file is looked for only then.
    platform::Soon(owner, [done = std::move(done), cached] { done(cached()); });
    return;
  }
  core::CachedPicture(owner, ResidentPictureRequest(key), std::move(done));
}

}  // namespace careplan
