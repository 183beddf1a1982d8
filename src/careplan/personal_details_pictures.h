#pragma once
// The resident's picture beside the personal details: the cached copy
// forgotten after a new picture and the new one sent to the home (the cache
// itself is resident_picture.h's). Residents, pre-admission assessments and
// memory items are counted apart, so each kind has its own cache name.
#include <functional>
#include <string>

#include "careplan/resident_picture.h"
#include "core/link/pictures.h"
#include "platform/lifetime.h"

namespace careplan {

// After a new picture was saved: the cached copies go (this record's, and
// the header band's copy under the resident's GUID), so that the next load
// fetches the new one.
void ForgetResidentPicture(const RecordKey& key, const std::string& clientGuid);

// A memory item's picture (a note picture on the home's server), cached
// apart from the notes' own under its item number.
core::PictureRequest MemoryPictureRequest(const std::string& itemPath, int itemNumber);

// Sends a new picture for the record: the JPEG file in the temporary folder
// goes up as "ResPic" under the record's id. `uploaded` is told true once
// the home answered with the new picture's id; a transport failure, an
// inactive account or any reply that is no picture id gets its alert and
// false ("unknown Error" for the last). The picture is the record's only
// once UpdateResPicture has been saved after it.
void UploadResidentPicture(const platform::Guard& owner, const RecordKey& key, const std::string& fileName,
                           std::function<void(bool uploaded)> done);

}  // namespace careplan
