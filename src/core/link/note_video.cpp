#include "core/link/note_video.h"

#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/replies.h"
#include "platform/device.h"

namespace core {

void PlayVideoOfReply(const platform::Guard& owner, const std::string& reply) {
  if (core::IsAccountRefused(reply)) return core::ShowAccountNotActive();
  if (reply.find("INVALID ACCESS") != std::string::npos)
    return ShowSimpleAlert("Not Enough Permissions", "Your staff account does not have access to this video.");
  auto video = SaysSuccess(reply, "SUCCESS") ? NoteVideoOf(reply) : std::nullopt;
  if (!video) return ShowSimpleAlert("Unknown Error", "There was an unknown error. Please contact support.");
  State().CameraLoaded = 1;
  std::string name = platform::PlatformName();
  if (name == "iPhone OS" || name == "Android") {
    platform::PlayVideo(owner, video->stream, [] { State().CameraLoaded = platform::Value(); });
    return;
  }
  // A desktop has no player of its own: the viewer page shows the video.
  platform::OpenInBrowser(ViewerAddress(*video, GenerateURLTimeStamp()));
}

std::optional<NoteVideo> NoteVideoOf(const std::string& reply) {
  size_t at = reply.find("SUCCESS");
  if (at == std::string::npos) return std::nullopt;
  Row f(split(reply.substr(at), ";"));
  NoteVideo video{.stream = f[2], .file = f[3], .videoId = f[4], .viewer = f[5]};
  if (!IsWebAddress(video.viewer) || !IsWebAddress(video.stream) || !IsSafeServerName(video.file) ||
      !IsSafeServerId(video.videoId))
    return std::nullopt;
  return video;
}

// The file and the id have passed their checks and go in as they are.
std::string ViewerAddress(const NoteVideo& v, const std::string& stamp) {
  return v.viewer + "?VideoURL=" + v.file + "&VideoType=Client&ViewingStamp=" + stamp + "&VideoID=" + v.videoId;
}

void PlayNoteVideo(const platform::Guard& owner, const std::string& noteId) {
  if (!IsSafeServerId(noteId)) return;
  PostNetworkData(
      owner, [owner](const NetworkResponseEvent& r) { PlayVideoOfReply(owner, r.response); },
      "StaffIndex=" + State().StaffIndex.Text() + "&NoteIndex=" + noteId, "GetNoteVideoURL");
}

void AskToPlayNoteVideo(const platform::Guard& owner, const std::string& noteId) {
  if (!IsSafeServerId(noteId)) return;
  ShowSimpleQuestion(owner, "Play Video?", "Would you like to play this video?",
                     [owner, noteId](const DialogAnswer& e) {
                       if (e.button == 1) PlayNoteVideo(owner, noteId);
                     });
}

}  // namespace core
