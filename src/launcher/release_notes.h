#pragma once
// The release notes: which version of the client was last marked as read
// on this device ("updatePopup.txt", the version's text and nothing more).
// The face terminals show the notes while it differs from the running one.
namespace launcher {

// Creates the file empty when it is missing; true while the version it
// holds is not exactly the running version.
bool ReleaseNotesUnread();
// Marks the running version as read; false when the file cannot be written.
bool MarkReleaseNotesRead();

}  // namespace launcher
