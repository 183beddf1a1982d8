/*
 * Looks after the picture files around a record: removes cached copies, describes the request for
 * a memory item's picture and posts a new resident picture. The upload reports only through its
 * callback; it neither saves the record nor touches the cache, which is left to the caller.
 */
#include "careplan/personal_details_pictures.h"

#include <utility>

#include "careplan/personal_details_record.h"
#include "core/link/upload_then_post.h"
#include "core/link/uploads.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "platform/files.h"
#include "platform/loop.h"

namespace careplan {

void ForgetResidentPicture(const RecordKey& key, const std::string& clientGuid) {
  const std::string file = ResidentPictureFile(key);
  // A record without a cache name has nothing to remove here.
  if (!file.empty()) platform::RemoveFile(file, platform::Folder::Temporary);
  // The header band keeps the resident's picture under the GUID.
  if (!key.assessment && core::IsSafeServerId(clientGuid))
    platform::RemoveFile(clientGuid + ".jpg", platform::Folder::Temporary);
}

core::PictureRequest MemoryPictureRequest(const std::string& itemPath, int itemNumber) {
  return {.type = "Note",
          .id = itemPath,
          .fileName = "memoryimage" + std::to_string(itemNumber) + ".jpg",
          .siteCode = true,
          .fresh = true};
}

void UploadResidentPicture(const platform::Guard& owner, const RecordKey& key, const std::string& fileName,
                           std::function<void(bool uploaded)> done) {
  core::PostNetworkImage(owner,
                         [done = std::move(done)](const core::NetworkResponseEvent& e) {
                           // Progress events are passed over; `done` waits for the end of the
                           // upload or an error.
                           if (e.phase != "ended" && !e.isError) return;
                           if (!core::ReplyIsUsable(e)) return done(false);
                           // An error page or text in place of the id must not pass for one.
                           if (!core::UploadThenPost::IsPictureId(core::trim(e.response))) {
                             core::ShowSimpleAlert(
                                 "unknown Error",
                                 "There was an unknown error saving your record.  Please contact support.");
                             return done(false);
                           }
                           // Only the form of the id is tested; the id itself is not handed on to
                           // the caller.
                           done(true);
                         },
                         {.imageType = "ResPic",
                          .imageId = key.clientId,
                          .staffIndex = core::State().StaffIndex.Text(),
                          .fileName = fileName,
                          .compressionRate = "1"});
}

}  // namespace careplan
