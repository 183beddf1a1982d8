#pragma once
// Uploads of pictures and videos from the temporary folder. A picture goes
// to the save-image page with its type and id; a video to the video page of
// the home, or of the central media service when the home's address was
// looked up in the site directory.
#include <functional>
#include <string>
#include <vector>

#include "core/link/server_link.h"

namespace core {

struct ImageUpload {
  std::string imageType;  // "Note", "ResPic", "StaPic", "LoginBio", ...
  std::string imageId;
  std::string staffIndex;
  std::string fileName;  // in the temporary folder
  std::string compressionRate;
  bool progress = false;
  // Only for the page of web-edition forms.
  std::string formGuid;
};

// One picture through the link's pending request (call type "Upload"):
// the cover is shown, and every event that is not a transport failure
// clears NetworkCallOn and reaches the callback; the "ended" reply is the
// server's id of the stored picture. A transport failure is not sent again:
// it reaches the callback with isError. Values that are not plain names are
// refused with isError and nothing is sent.
void PostNetworkImage(const platform::Guard& owner, NetworkCallback callback, const ImageUpload& upload);
// One picture, every event straight to the callback: progress (when asked
// for), then "ended" with the new id, or a transport failure. No cover, no
// resend; several may run side by side.
void PostNetworkImage2(const platform::Guard& owner, NetworkCallback callback, const ImageUpload& upload);
// The same on the page of web-edition forms, with the form's GUID.
void PostNetworkImagetw2(const platform::Guard& owner, NetworkCallback callback, const ImageUpload& upload);

struct BatchUploadEntry {
  int id = 0;  // the file's position from 1, also sent as ImageID
  std::string filename;
  bool isError = false;
  std::string serverId;  // the reply: the server's id of the stored picture
};
// Several pictures side by side; the callback runs once, after every upload
// has ended, with one entry a file in the order given.
void PostNetworkImages(const platform::Guard& owner, std::function<void(const std::vector<BatchUploadEntry>&)> callback,
                       const std::string& imageType, const std::string& staffIndex,
                       const std::vector<std::string>& fileNames, const std::string& compressionRate);

struct VideoUpload {
  std::string fileName;  // in the temporary folder
  // From the reply of "InitVideo".
  std::string videoId;
  std::string guidStore;
  std::string fileType = "mp4";
  bool progress = false;
};
// Every event straight to the callback; the "ended" reply "Completed" means
// the video is stored. Ids that could reach the address unsafely are
// refused with isError and nothing is sent.
void PostVideo(const platform::Guard& owner, NetworkCallback callback, const VideoUpload& upload);
// The address a video goes to.
std::string VideoUploadUrl(const VideoUpload& upload);

}  // namespace core
