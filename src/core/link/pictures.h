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
  // Sends the site code as UCode, as the older screens and the offline
  // synchronisation do, instead of the site identity.
  bool siteCode = false;
  // Sends siteGuid as UCode even when it is empty, as the pickers do for a
  // picture named by the resident's GUID, instead of the site identity.
  bool siteGuidAlways = false;
  // Downloads even when the file is already cached.
  bool fresh = false;
  // The StaffID the page is asked with: 1 for most screens; the rota's row
  // editor names the member of staff whose picture it is.
  std::string staffId = "1";
  // The download page, when not the type's own ("ShowImage.ashx", or
  // "ShowImageGuid.ashx" for pictures by GUID).
  std::string page;
};

// True for a name that the server supplied and that may become a file name
// or a part of an address: a plain file name (no path separator, no "..")
// without URL delimiters, blanks or control characters.
bool IsSafeServerName(const std::string& name);
// True for an id or GUID that the server supplied and that may become part
// of a file name or a picture query: letters, digits, "-" and "_" only, and
// not empty.
bool IsSafeServerId(const std::string& id);
// True for an address that the server supplied and that the device may open
// (in the browser, the player or a download): http or https, with no blank,
// control character, quote, angle bracket or backslash in it.
bool IsWebAddress(const std::string& address);

// The file name of a picture in the temporary folder; "" when the id (see
// IsSafeServerId) or the name given is not safe.
std::string PictureCacheName(const PictureRequest& request);
// The address of the picture's download page; query values are escaped.
std::string PictureDownloadUrl(const PictureRequest& request);

// Downloads a picture into its cache name, readable by the owner alone.
// `completed` is false for a transport failure or a refused name; a
// completed download whose reply was not a picture (an error status, or an
// error page or a text that does not decode as one) leaves no file at
// `path`. No guard, cover or resend. At most kMaxPicturesInFlight are asked
// for at once; the others wait their turn, oldest first, and one whose owner
// has gone by then (a list's row scrolled out of view) is never asked for.
// A board of a usual home's residents goes out at once (the network library
// then takes them in turns on its few connections); a list of thousands
// waits.
inline constexpr int kMaxPicturesInFlight = 64;
int PicturesInFlight();
void DownloadPicture(const platform::Guard& owner, const PictureRequest& request,
                     std::function<void(bool completed, const std::string& path)> done);

// Calls back with the picture's full path once it is in the cache (at once
// when it already is), or with "" when it could not be had.
void CachedPicture(const platform::Guard& owner, const PictureRequest& request,
                   std::function<void(const std::string& path)> done);

}  // namespace core
