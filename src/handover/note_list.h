#pragma once
// The handover's list of notes: a heading row, then one row a note with
// its resident, its text (structured notes part by part), who wrote it and
// when, and its picture or video. A tap on a row opens the note's pop-up;
// a touch on its picture opens the picture viewer; a tap on its video asks
// and then plays it.
#include <functional>
#include <string>
#include <vector>

#include "handover/handover_notes.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace handover {

struct NoteListOptions {
  double left = 0, top = 0, width = 840, height = 550;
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

  void Make(platform::DisplayObject parent, platform::Guard owner, NoteListOptions options);
  // Deletes every row and shows the heading and these notes.
  void Show(std::vector<HandoverNoteRow> notes);
  void Clear();
  void ClosePopUp();

 private:
  void DrawRow(const platform::TableRow& row);
  void DrawPicture(platform::DisplayObject group, const HandoverNoteRow& note);
  void OpenPopUp(const HandoverNoteRow& note);

  NoteListOptions options_;
  platform::Guard owner_;
  platform::DisplayObject parent_, popUp_;
  platform::TableView table_;
  std::vector<HandoverNoteRow> notes_;
  platform::Lifetime downloads_;
  bool pictureTouched_ = false;
};

}  // namespace handover
