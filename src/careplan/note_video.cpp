/*
 * Asks the server for a note's video and plays it, or tells the user why it can't. The reply to
 * PlayNoteVideo goes to Judge, which looks for the refusals before it lets NoteVideoOf cut out the
 * fields. iPhone OS and Android play the stream, while other platforms open the viewer page in the
 * browser.
 */
#include "careplan/note_video.h"

#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/replies.h"
#include "platform/device.h"

namespace careplan {

bool IsWebAddress(const std::string& address) {
  if (!address.starts_with("https://") && !address.starts_with("http://")) return false;
  // Read as unsigned, bytes from 0x80 up stay above the space; as negative signed values they
  // would be refused.
  for (unsigned char c : address)
    if (c <= ' ' || c == '"' || c == '<' || c == '>' || c == '\\' || c == 0x7F) return false;
  return true;
}

namespace {

void Judge(const platform::Guard& owner, const std::string& reply) {
  if (reply.find("User Not Active") != std::string::npos)
    return core::ShowSimpleAlert("Account Not Active",
                                 "Your account is not active.  Please check with your administrator with regards "
                                 "access through the Tendwick Portal.");
  if (reply.find("INVALID ACCESS") != std::string::npos)
    return core::ShowSimpleAlert("Not Enough Permissions", "Your staff account does not have access to this video.");
  // A reply without success and one whose fields fail their checks end in the same alert.
  auto video = core::SaysSuccess(reply, "SUCCESS") ? NoteVideoOf(reply) : std::nullopt;
  if (!video) return core::ShowSimpleAlert("Unknown Error", "There was an unknown error. Please contact support.");
  core::State().CameraLoaded = 1;
  std::string name = platform::PlatformName();
  if (name == "iPhone OS" || name == "Android") {
    platform::PlayVideo(owner, video->stream, [] { core::State().CameraLoaded = platform::Value(); });
    return;
  }
  // A desktop has no player of its own: the viewer page shows the video.
  platform::OpenInBrowser(ViewerAddress(*video, core::GenerateURLTimeStamp()));
}

}  // namespace

std::optional<NoteVideo> NoteVideoOf(const std::string& reply) {
  size_t at = reply.find("SUCCESS");
  if (at == std::string::npos) return std::nullopt;
  // Cutting from the word itself keeps the field positions fixed whatever text stands before it.
  core::Row f(core::split(reply.substr(at), ";"));
  NoteVideo video{.stream = f[2], .file = f[3], .videoId = f[4], .viewer = f[5]};
  // Both addresses must pass on every platform, though each platform uses just one of them.
  if (!IsWebAddress(video.viewer) || !IsWebAddress(video.stream) || !core::IsSafeServerName(video.file) ||
      !core::IsSafeServerId(video.videoId))
    return std::nullopt;
  return video;
}

// The file and the id have passed their checks and go in as they are.
std::string ViewerAddress(const NoteVideo& v, const std::string& stamp) {
  return v.viewer + "?VideoURL=" + v.file + "&VideoType=Client&ViewingStamp=" + stamp + "&VideoID=" + v.videoId;
}

void PlayNoteVideo(const platform::Guard& owner, const std::string& noteId) {
  // The id is joined into the request's parameters as it is, so a refused id sends nothing and
  // shows no alert.
  if (!core::IsSafeServerId(noteId)) return;
  core::PostNetworkData(
      owner, [owner](const core::NetworkResponseEvent& r) { Judge(owner, r.response); },
      "StaffIndex=" + core::State().StaffIndex.Text() + "&NoteIndex=" + noteId, "GetNoteVideoURL");
}

void AskToPlayNoteVideo(const platform::Guard& owner, const std::string& noteId) {
  // Checked before asking, so that the question isn't put for a note that PlayNoteVideo would then
  // ignore.
  if (!core::IsSafeServerId(noteId)) return;
  core::ShowSimpleQuestion(owner, "Play Video?", "Would you like to play this video?",
                           [owner, noteId](const core::DialogAnswer& e) {
                             if (e.button == 1) PlayNoteVideo(owner, noteId);
                           });
}

}  // namespace careplan
