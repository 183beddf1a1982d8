#pragma once
// The handover's list of notes, on the kit's note list (its "Handover" and
// "Note search" looks): a row a note with its resident, its text (structured
// notes part by part), who wrote it and when, and its picture or video. A
// tap on a row opens the note's pop-up; a touch on its picture opens the
// picture viewer; a tap on its video asks and then plays it.
//
// The note search draws the same rows, lower and with a smaller picture,
// with a button to choose the note in place of the pop-up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/toolkit/note_list.h"
#include "handover/handover_notes.h"
#include "platform/display.h"

namespace handover {

struct NoteListOptions {
  double left = 0, top = 0, width = 840, height = 550;
  // The note search's rows instead of the handover's.
  bool searchRows = false;
  // Each row has a "Select Note >>" button that hands its note here, and a
  // tap on the row opens nothing.
  std::function<void(const HandoverNoteRow& note)> onSelect;
  // The list is made as high as the rows that fit whole, up to `height`,
  // where that leaves less than a plain row empty at its foot.
  bool wholeRows = false;
  // Opens the picture viewer for the note; the list lays the dark layer.
  std::function<void(const std::string& noteId)> onPicture;
  // The user asked to play the note's video.
  std::function<void(const std::string& noteId)> onVideo;
};

class NoteList {
 public:
  NoteList() = default;
  NoteList(const NoteList&) = delete;
  NoteList& operator=(const NoteList&) = delete;

  void Make(platform::DisplayObject parent, NoteListOptions options);
  // Deletes every row and shows the heading and these notes.
  void Show(NoteReply notes);
  // The same, sharing the notes with the screen that keeps them.
  void Show(std::shared_ptr<const NoteReply> notes);
  void Clear() { list_.Clear(); }
  void ClosePopUp() { list_.CloseDetail(); }

 private:
  std::shared_ptr<const NoteReply> notes_ = std::make_shared<NoteReply>();
  core::NoteList list_;
};

}  // namespace handover
