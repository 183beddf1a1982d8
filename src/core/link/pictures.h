#pragma once
// Pictures downloaded from the home's server into the temporary folder,
// which is the picture cache: a file already there is used without a new
// download. Each type has the cache name under which it is kept.
#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace core {

struct PictureRequest {
  std::string type;  // "Resident", "Resident2", "Staff", "Note", "Meal", ...
  std::string id;
  // The site whose picture it is ("" for the home's own): the UCode sent,
  // and part of the cache name, so that two sites' ids never share a file.
  std::string siteGuid;
  // A name of the screen's own, instead of the type's.
  std::string fileName;
};

// The file name of a picture in the temporary folder.
std::string PictureCacheName(const PictureRequest& request);
// The address of the picture's download page.
std::string PictureDownloadUrl(const PictureRequest& request);

// Calls back with the picture's full path once it is in the cache (at once
// when it already is), or with "" when it could not be had.
void CachedPicture(const platform::Guard& owner, const PictureRequest& request,
                   std::function<void(const std::string& path)> done);

}  // namespace core
