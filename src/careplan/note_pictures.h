#pragma once
// The pictures of care notes, kept in the picture cache as "image" + the
// note's id + ".jpg" in the temporary folder and fetched from the picture
// page with the image type "Note" (the site named by its code) only while
// that file is missing.
#include <functional>
#include <string>

#include "core/link/pictures.h"
#include "platform/lifetime.h"

namespace careplan {

core::PictureRequest NotePictureRequest(const std::string& noteId);

// Calls back with the picture's path: at once from the cache, else after
// its download; with "" for an id that may not name a file or a download
// that failed (the next call tries again).
void NotePicture(const platform::Guard& owner, const std::string& noteId,
                 std::function<void(const std::string& path)> done);

// The handover keeps its copies of note pictures apart by the note's red
// flag too: "image", the note's id, "_", the flag and ".jpg". An id or flag
// that may not be part of a file name names no file: nothing is fetched
// and `done` gets "".
core::PictureRequest FlaggedNotePictureRequest(const std::string& noteId, const std::string& redFlag);
void FlaggedNotePicture(const platform::Guard& owner, const std::string& noteId, const std::string& redFlag,
                        std::function<void(const std::string& path)> done);

// The pictures of memories come from the same picture page and type, but
// are kept apart from the notes' as "memoryimage" + the picture's id +
// ".jpg", since their ids are counted apart. Each opening of a memory
// downloads them afresh; `done` gets "" for an id that may not name a file
// or a download that failed.
core::PictureRequest MemoryPictureRequest(const std::string& pictureId);
void MemoryPicture(const platform::Guard& owner, const std::string& pictureId,
                   std::function<void(const std::string& path)> done);

}  // namespace careplan
