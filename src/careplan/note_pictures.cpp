#include "careplan/note_pictures.h"

#include "platform/loop.h"

namespace careplan {

core::PictureRequest NotePictureRequest(const std::string& noteId) {
  return {.type = "Note", .id = noteId, .siteCode = true};
}

void NotePicture(const platform::Guard& owner, const std::string& noteId,
                 std::function<void(const std::string& path)> done) {
  core::CachedPicture(owner, NotePictureRequest(noteId), std::move(done));
}

core::PictureRequest FlaggedNotePictureRequest(const std::string& noteId, const std::string& redFlag) {
  bool plain = core::IsSafeServerId(noteId) && (redFlag.empty() || core::IsSafeServerId(redFlag));
  std::string file = plain ? "image" + noteId + "_" + redFlag + ".jpg" : "";
  return {.type = "Note", .id = noteId, .fileName = file, .siteCode = true};
}

void FlaggedNotePicture(const platform::Guard& owner, const std::string& noteId, const std::string& redFlag,
                        std::function<void(const std::string& path)> done) {
  core::PictureRequest request = FlaggedNotePictureRequest(noteId, redFlag);
  // Without a name of its own the request would fall back on the plain one.
  if (request.fileName.empty()) return platform::Soon(owner, [done = std::move(done)] { done(""); });
  core::CachedPicture(owner, request, std::move(done));
}

core::PictureRequest MemoryPictureRequest(const std::string& pictureId) {
  // An id that may not be part of a file name names no file: nothing is
  // fetched for it.
  std::string file = core::IsSafeServerId(pictureId) ? "memoryimage" + pictureId + ".jpg" : "";
  return {.type = "Note", .id = pictureId, .fileName = file, .siteCode = true, .fresh = true};
}

void MemoryPicture(const platform::Guard& owner, const std::string& pictureId,
                   std::function<void(const std::string& path)> done) {
  core::PictureRequest request = MemoryPictureRequest(pictureId);
  // Without a name of its own the request would fall back on the notes'.
  if (request.fileName.empty()) return platform::Soon(owner, [done = std::move(done)] { done(""); });
  core::CachedPicture(owner, request, std::move(done));
}

}  // namespace careplan
