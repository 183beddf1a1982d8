#pragma once
// Playing the video that a care note or a memory carries: the server names
// where the video is (GetNoteVideoURL), and the device plays the stream or,
// on a desktop, opens the viewer page in the browser. A note's list asks the
// user first; a memory's tile plays at once.
#include <optional>
#include <string>

#include "core/save.h"
#include "platform/lifetime.h"

namespace core {

// What a "SUCCESS" reply names, once checked: the stream and the viewer
// page are http or https addresses, the file a plain file name and the id
// letters and digits, so that none of them can change what is opened.
struct NoteVideo {
  std::string stream, file, videoId, viewer;
};
std::optional<NoteVideo> NoteVideoOf(const std::string& reply);
// The viewer page with the video named in its query.
std::string ViewerAddress(const NoteVideo& video, const std::string& stamp);

// Carries out a GetNoteVideoURL reply: the account, access and unknown-error
// alerts, or the stream played (the viewer page in the browser on a desktop).
void PlayVideoOfReply(const platform::Guard& owner, const std::string& reply);

// The request for a note's video, its reply carried out as above; with
// `asks`, "Play Video?" is asked first. The note's id has been checked.
SaveOptions NoteVideoRequest(const platform::Guard& owner, const std::string& noteId, bool asks);

// Plays the video at once. A note id that is not plain letters and digits
// sends nothing.
void PlayNoteVideo(const platform::Guard& owner, const std::string& noteId);

// Asks "Play Video?" and plays the note's video on "Yes". A note id that is
// not plain letters and digits asks nothing. The answers of the server are
// told in alerts; CameraLoaded is 1 while the player or the browser has it.
void AskToPlayNoteVideo(const platform::Guard& owner, const std::string& noteId);

}  // namespace core
