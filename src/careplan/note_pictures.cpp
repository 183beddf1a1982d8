#include "careplan/note_pictures.h"

namespace careplan {

core::PictureRequest NotePictureRequest(const std::string& noteId) {
  return {.type = "Note", .id = noteId, .siteCode = true};
}

void NotePicture(const platform::Guard& owner, const std::string& noteId,
                 std::function<void(const std::string& path)> done) {
  core::CachedPicture(owner, NotePictureRequest(noteId), std::move(done));
}

}  // namespace careplan
