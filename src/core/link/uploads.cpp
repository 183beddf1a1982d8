/*
 * Turns picture and video uploads into link requests. The single-picture functions and PostVideo
 * first check the file name and the values bound for the address; a refusal reaches the callback
 * as an error event and sends nothing. PostNetworkImages instead gives its uploads a shared batch,
 * which counts the finished ones and calls back once. The site, tablet and system codes in a
 * picture's address come from the session state at the time of sending.
 */
#include "core/link/uploads.h"

#include <memory>

#include "core/config.h"
#include "core/link/builders.h"
#include "core/link/pictures.h"
#include "core/state/session.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/loop.h"

namespace core {
namespace {

// Requests without a time-out of their own get the HTTP client's usual one.
constexpr double kClientDefaultTimeoutMs = 30000;
// Five minutes, ten times the usual time-out above.
constexpr double kUploadTimeoutMs = 300000;

// Only the tablet's name is escaped here. The fields of the upload are joined as they stand, so
// Checked has to pass them before this is called. The form's GUID is left out when empty, so pages
// without one see no such pair.
std::string ImageQuery(const ImageUpload& u) {
  auto& s = State();
  std::string q = "SysID=" + s.SiteCode.Text() + "&DevCode=" + platform::EscapeForServer(s.TabletName.Text()) +
                  "&SysCode=" + s.SystemCode.Text() + "&CompressionRate=" + u.compressionRate +
                  "&ImageType=" + u.imageType + "&ImageID=" + u.imageId + "&StaffIndex=" + u.staffIndex;
  if (!u.formGuid.empty()) q += "&tw2Guid=" + u.formGuid;
  return q;
}

std::string UploadPath(const std::string& fileName) { return platform::PathOf(fileName, platform::Folder::Temporary); }

// A file posted beside the screen: no cover, never sent twice, and not
// forgotten when the screen's requests are cleared.
LinkRequest BackgroundUpload(std::string url, const char* contentType, std::string path, bool progress) {
  return {.callType = "Upload",
          .method = "POST",
          .url = std::move(url),
          .headers = {{"Content-Type", contentType}},
          .timeoutMs = kUploadTimeoutMs,
          .resend = false,
          .cover = false,
          .uploadFile = std::move(path),
          .progress = progress,
          .cancellable = false};
}

// Goes through platform::Soon instead of calling back on the spot, so a refusal reaches the caller
// as an event, in the same form as a failed upload.
void Refuse(const platform::Guard& owner, const NetworkCallback& callback, const std::string& why) {
  platform::Soon(owner, [callback, why] {
    if (callback) callback({.isError = true, .response = why});
  });
}

// The values go into the address as they are, so each must be a plain
// name: an id from a reply cannot add pairs of its own.
bool SafeQuery(const ImageUpload& u) {
  // Empty values pass: PostNetworkImage2, for one, blanks formGuid before the check and would
  // otherwise be refused each time.
  for (const std::string* value : {&u.imageType, &u.imageId, &u.staffIndex, &u.compressionRate, &u.formGuid})
    if (!value->empty() && !IsSafeServerName(*value)) return false;
  return true;
}

// The full path of the file to send, or "" (and the callback told) when
// the upload is refused.
std::string Checked(const platform::Guard& owner, const NetworkCallback& callback, const ImageUpload& upload) {
  std::string path = UploadPath(upload.fileName);
  if (path.empty()) {
    Refuse(owner, callback, "The picture's file name is not allowed");
  } else if (!SafeQuery(upload)) {
    Refuse(owner, callback, "The picture's reference is not valid");
    path.clear();
  }
  return path;
}

void DirectImage(const platform::Guard& owner, NetworkCallback callback, const ImageUpload& upload,
                 const std::string& page) {
  std::string path = Checked(owner, callback, upload);
  // The callback has already been given its refusal by Checked, so nothing more may be reported
  // here.
  if (path.empty()) return;
  SendLinkRequest(owner,
                  BackgroundUpload(ServerBase() + page + "?" + ImageQuery(upload), "image/jpeg", path, upload.progress),
                  std::move(callback));
}

}  // namespace

void PostNetworkImage(const platform::Guard& owner, NetworkCallback callback, const ImageUpload& upload) {
  std::string path = Checked(owner, callback, upload);
  if (path.empty()) return;
  // Built by hand and not with BackgroundUpload, because this upload keeps the link's default
  // cover and cancelling and waits 30 seconds, not five minutes.
  SendLinkRequest(owner,
                  {.callType = "Upload",
                   .method = "POST",
                   .url = ServerBase() + "twSaveImage.aspx?" + ImageQuery(upload),
                   .headers = {{"Content-Type", "image/jpeg"}},
                   .timeoutMs = kClientDefaultTimeoutMs,
                   .resend = false,
                   .uploadFile = path,
                   .progress = upload.progress},
                  std::move(callback));
}

void PostNetworkImage2(const platform::Guard& owner, NetworkCallback callback, const ImageUpload& upload) {
  ImageUpload plain = upload;
  // ImageQuery adds the GUID whenever it is set, so it is blanked in a copy and the caller's
  // upload stays as it was.
  plain.formGuid.clear();
  DirectImage(owner, std::move(callback), plain, "twSaveImage.aspx");
}

void PostNetworkImagetw2(const platform::Guard& owner, NetworkCallback callback, const ImageUpload& upload) {
  DirectImage(owner, std::move(callback), upload, "twSaveImageTW2.aspx");
}

void PostNetworkImages(const platform::Guard& owner, std::function<void(const std::vector<BatchUploadEntry>&)> callback,
                       const std::string& imageType, const std::string& staffIndex,
                       const std::vector<std::string>& fileNames, const std::string& compressionRate) {
  struct Batch {
    std::vector<BatchUploadEntry> entries;
    size_t finished = 0;
    std::function<void(const std::vector<BatchUploadEntry>&)> callback;
  };
  // Shared by the finish callbacks, so the entries live until the last upload has reported, long
  // after this function has returned.
  auto batch = std::make_shared<Batch>();
  batch->callback = std::move(callback);
  // All entries exist before the first upload starts, because finish writes by index and compares
  // its count with the number of entries. With three files, the third finish to run makes the
  // callback, whatever the order of the replies.
  for (size_t i = 0; i < fileNames.size(); ++i)
    batch->entries.push_back({.id = static_cast<int>(i + 1), .filename = fileNames[i]});
  // Without files no finish would ever run, so the empty result is delivered here.
  if (fileNames.empty()) {
    platform::Soon(owner, [batch] { batch->callback(batch->entries); });
    return;
  }
  auto& s = State();
  for (size_t i = 0; i < fileNames.size(); ++i) {
    auto finish = [batch, i](bool isError, const std::string& reply) {
      BatchUploadEntry& entry = batch->entries[i];
      entry.isError = isError;
      if (!isError) entry.serverId = reply;
      if (++batch->finished == batch->entries.size() && batch->callback) batch->callback(batch->entries);
    };
    std::string path = UploadPath(fileNames[i]);
    if (path.empty()) {
      // A refused file still counts as finished, as an error; if it were merely skipped, the count
      // would never reach the total and the callback would not run.
      platform::Soon(owner, [finish] { finish(true, ""); });
      continue;
    }
    NetworkParamsBuilder query;
    query.Append("SysID", s.SiteCode)
        .Append("DevCode", s.TabletName)
        .Append("SysCode", s.SystemCode)
        .Append("CompressionRate", compressionRate)
        .Append("ImageType", imageType)
        .Append("ImageID", static_cast<double>(i + 1))
        .Append("StaffIndex", staffIndex);
    // Progress is off because finish takes each event for the end of an upload: a progress event
    // would raise the count early and be stored as the server's id.
    LinkRequest request =
        BackgroundUpload(BuildURLString("twSaveImage", "", query.postString()), "image/jpeg", path, false);
    request.guard = false;
    SendLinkRequest(owner, std::move(request),
                    [finish](const NetworkResponseEvent& e) { finish(e.isError, e.response); });
  }
}

// Joins the values unescaped, so PostVideo checks them first. Video "12" of type "mp4" in store
// "ab" gives "twSaveVideo.aspx?VideoID=12&FileType=mp4&GuidStore=ab" after the chosen base.
std::string VideoUploadUrl(const VideoUpload& u) {
  std::string page = Is(State().UserLocalIPAddress, 1) ? ServerBase() : GetConfig().mediaUrl;
  return page + "twSaveVideo.aspx?VideoID=" + u.videoId + "&FileType=" + u.fileType + "&GuidStore=" + u.guidStore;
}

void PostVideo(const platform::Guard& owner, NetworkCallback callback, const VideoUpload& upload) {
  std::string path = UploadPath(upload.fileName);
  if (path.empty()) return Refuse(owner, callback, "The video's file name is not allowed");
  // Unlike SafeQuery, this does not let empty values through by itself: each of the three goes to
  // IsSafeServerName.
  for (const std::string* value : {&upload.videoId, &upload.fileType, &upload.guidStore})
    if (!IsSafeServerName(*value)) return Refuse(owner, callback, "The video's reference is not valid");
  SendLinkRequest(owner, BackgroundUpload(VideoUploadUrl(upload), "video/mp4", path, upload.progress),
                  std::move(callback));
}

}  // namespace core
