#include "core/link/note_video.h"

#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/save.h"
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
  std::optional<NoteVideo> video = NoteVideoOf(reply);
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
  if (!SaysSuccess(reply, "SUCCESS")) return std::nullopt;
  // The fields follow the word.
  Row f(split(reply.substr(reply.find("SUCCESS")), ";"));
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

SaveOptions NoteVideoRequest(const platform::Guard& owner, const std::string& noteId, bool asks) {
  SaveOptions request =
      ReadingPost("GetNoteVideoURL", "StaffIndex=" + State().StaffIndex.Text() + "&NoteIndex=" + noteId,
                  [owner](const std::string& reply) { PlayVideoOfReply(owner, reply); });
  // The reply reader's page is no answer of the home's: its own alert says so.
  request.pageIsNoReply = false;
  if (asks) {
    request.questionTitle = "Play Video?";
    request.questionText = "Would you like to play this video?";
  }
  return request;
}

void PlayNoteVideo(const platform::Guard& owner, const std::string& noteId) {
  if (IsSafeServerId(noteId)) ConfirmAndSave(owner, NoteVideoRequest(owner, noteId, false));
}

void AskToPlayNoteVideo(const platform::Guard& owner, const std::string& noteId) {
  if (IsSafeServerId(noteId)) ConfirmAndSave(owner, NoteVideoRequest(owner, noteId, true));
}

}  // namespace core
