#include "core/link/pictures.h"

#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <string_view>

#include "core/link/server_link.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/loop.h"

namespace core {
namespace {

// The name each type is cached under, before the id. Pictures of residents
// and of pre-admission assessments are kept apart (their ids are counted
// separately), as are those of notes and meals; both resident kinds keep
// "resimage" so that they survive a restart for 12 hours.
const std::map<std::string, std::string>& Prefixes() {
  static const std::map<std::string, std::string> prefixes = {
      {"Resident", "resimage"},
      {"AssessmentResident", "resimage_assessment"},
      {"Staff", "staffimage"},
      {"StaffGuid", "staff_"},
      {"Note", "image"},
      {"Health", "image"},
      {"BodyMap", "bodyMap_"},
      {"Meal", "mealimage"},
      {"Med", "medimage"},
      {"Cream", "creamimage"},
      {"Prescription", "PrePhoto"},
      {"GPSig1", "GPSigImage1_"},
      {"GPSig2", "GPSigImage2_"},
      {"CustMon", "custMon"},
      {"ScoreMappingImage", "ScoreImage"},
      {"Maintenance", "maintImage"},
      {"Resident2", ""},
  };
  return prefixes;
}

std::string SiteTag(const PictureRequest& r) {
  if (r.siteGuid.empty() || r.siteGuid == State().StoredSiteGUID.Text()) return "";
  // Only letters and digits of the other site's GUID go into the name.
  std::string tag = "_site";
  for (char c : r.siteGuid)
    if (std::isalnum(static_cast<unsigned char>(c))) tag += c;
  return tag;
}

}  // namespace

bool IsSafeServerName(const std::string& name) {
  if (!platform::IsSafeFileName(name)) return false;
  for (unsigned char c : name) {
    if (c <= ' ' || c == 0x7f) return false;
    if (std::string_view(":?#[]@!$&'()*+,;=%\"<>").find(static_cast<char>(c)) != std::string_view::npos) return false;
  }
  return true;
}

bool IsSafeServerId(const std::string& id) {
  if (id.empty()) return false;
  for (char c : id) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

bool IsWebAddress(const std::string& address) {
  if (!address.starts_with("https://") && !address.starts_with("http://")) return false;
  for (unsigned char c : address)
    if (c <= ' ' || c == '"' || c == '<' || c == '>' || c == '\\' || c == 0x7F) return false;
  return true;
}

std::string PictureCacheName(const PictureRequest& r) {
  if (!r.fileName.empty()) return IsSafeServerName(r.fileName) ? r.fileName : "";
  if (!r.id.empty() && !IsSafeServerId(r.id)) return "";
  auto it = Prefixes().find(r.type);
  std::string prefix = it == Prefixes().end() ? r.type : it->second;
  std::string extension = r.type == "ScoreMappingImage" ? ".png" : ".jpg";
  std::string name = prefix + r.id + SiteTag(r) + extension;
  return IsSafeServerName(name) ? name : "";
}

std::string PictureDownloadUrl(const PictureRequest& r) {
  auto& s = State();
  // A site GUID that a list gave for its resident came from the server. A
  // relative's device asks with the identity its account gave it, never
  // with the home's site code, which the home answers for staff.
  bool relatives = RelativesMode();
  std::string site = !r.siteGuid.empty() || r.siteGuidAlways ? platform::EscapeForServer(r.siteGuid)
                     : r.siteCode && !relatives              ? s.SiteCode.Text()
                                                             : s.SiteIdentity();
  std::string page = !r.page.empty() ? r.page : r.type == "Resident2" ? "ShowImageGuid.ashx" : "ShowImage.ashx";
  return ServerBase() + page + "?UCode=" + site + "&DevCode=" + platform::EscapeForServer(s.TabletName.Text()) +
         "&SysCode=" + s.SystemCode.Text() + "&ImageType=" + platform::EscapeForServer(r.type) +
         "&ImageID=" + platform::EscapeForServer(r.id) + "&StaffID=" + platform::EscapeForServer(r.staffId);
}

namespace {

// Downloads wait their turn here beyond the bound, oldest first; one whose
// owner has gone (a row scrolled out of view, a screen left) is dropped
// unasked when its turn comes.
struct Waiting {
  platform::Guard owner;
  PictureRequest request;
  std::string path;
  std::function<void(bool completed, const std::string& path)> done;
};
void StartDownload(Waiting w);

struct Downloads {
  int inFlight = 0;
  std::deque<Waiting> waiting;
  platform::Lifetime life;
};
Downloads& TheDownloads() {
  static auto* downloads = new Downloads;  // lives for the process
  return *downloads;
}

void StartWaiting() {
  auto& d = TheDownloads();
  while (d.inFlight < kMaxPicturesInFlight && !d.waiting.empty()) {
    Waiting next = std::move(d.waiting.front());
    d.waiting.pop_front();
    if (platform::Alive(next.owner)) StartDownload(std::move(next));
  }
}

// Held by a download's callback: the download's turn ends when the link lets
// go of the request, however it ended (answered, failed, or its owner gone
// so that its callback was dropped), and the next waiting one starts.
struct Turn {
  Turn() { ++TheDownloads().inFlight; }
  ~Turn() {
    --TheDownloads().inFlight;
    platform::Soon(TheDownloads().life.guard(), StartWaiting);
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
};

void StartDownload(Waiting w) {
  SendLinkRequest(
      w.owner,
      {.callType = "Download",
       .url = PictureDownloadUrl(w.request),
       .timeoutMs = 60000,
       .resend = false,
       .cover = false,
       .downloadFile = w.path,
       .pictureOnly = true,
       .cancellable = false,
       .guard = false},
      [done = std::move(w.done), path = w.path, turn = std::make_shared<Turn>()](const NetworkResponseEvent& e) {
        // A reply with an error status completes the download, with no picture.
        done(!e.isError || e.status != 0, path);
      });
}

}  // namespace

int PicturesInFlight() { return TheDownloads().inFlight; }

void DownloadPicture(const platform::Guard& owner, const PictureRequest& request,
                     std::function<void(bool completed, const std::string& path)> done) {
  std::string name = PictureCacheName(request);
  std::string path = name.empty() ? "" : platform::PathOf(name, platform::Folder::Temporary);
  if (path.empty()) {
    platform::Soon(owner, [done = std::move(done)] { done(false, ""); });
    return;
  }
  TheDownloads().waiting.push_back({owner, request, path, std::move(done)});
  StartWaiting();
}

void CachedPicture(const platform::Guard& owner, const PictureRequest& request,
                   std::function<void(const std::string& path)> done) {
  std::string name = PictureCacheName(request);
  if (name.empty()) {
    platform::Soon(owner, [done = std::move(done)] { done(""); });
    return;
  }
  std::string path = platform::PathOf(name, platform::Folder::Temporary);
  if (!request.fresh && platform::FileExists(name, platform::Folder::Temporary)) {
    platform::Soon(owner, [done = std::move(done), path] { done(path); });
    return;
  }
  DownloadPicture(owner, request, [done = std::move(done), name](bool completed, const std::string& path) {
    done(completed && platform::FileExists(name, platform::Folder::Temporary) ? path : "");
  });
}

}  // namespace core
