#pragma once
// The care plan's list of a resident's notes, on the kit's note list (its
// "Care plan notes" look): a caption row, then one row a note with its time,
// its text in a box that scrolls, who wrote it and when, and its picture or
// video beside the text. A tap on a row opens the note's detail panel over
// the screen; a touch on its picture opens the picture viewer; a tap on its
// video asks to play it.
//
// The narrow look of the summary's card is one panel a note, in a column:
// who wrote it and when, its picture or video, its whole text and when the
// care was given. Its rows open no detail.
#include <functional>
#include <string>
#include <vector>

#include "careplan/notes_rules.h"
#include "core/toolkit/note_list.h"
#include "platform/display.h"

namespace careplan {

struct NoteListOptions {
  double left = 50, top = 200, width = 924, height = 550;
  // The summary's narrow panels instead of the section's table.
  bool panels = false;
  // A list that is only read: its rows open no detail and offer no "View
  // More...", and a note's video is not offered (its row is a text row).
  bool readOnly = false;
  // The caption row stays at the top while the notes scroll beneath it.
  bool pinCaption = false;
  // Where the detail panel is drawn, over everything of the screen; the
  // list's own parent when none.
  platform::DisplayObject panelParent;
  // Named in bold at the top of the detail panel.
  std::string residentName;
  // The user touched the note's picture.
  std::function<void(const std::string& noteId)> onPicture;
  // The user tapped the note's video.
  std::function<void(const std::string& noteId)> onVideo;
};

class NoteList {
 public:
  NoteList() = default;
  NoteList(const NoteList&) = delete;
  NoteList& operator=(const NoteList&) = delete;

  // Draws the empty list into `parent`, in place of any drawn before.
  void Make(platform::DisplayObject parent, NoteListOptions options);
  // Replaces the rows: the caption row and one row a note, or nothing at all
  // for no notes.
  void Show(std::vector<CarePlanNoteRow> notes);
  // The caption row alone, for a list that says it has no notes.
  void ShowCaptionAlone();
  void Clear();
  void CloseDetail() { list_.CloseDetail(); }
  // The overlay that a picture opened has ended: the touch that opened it
  // never reached its row, so the next touch of a row is a row's own.
  void OverlayEnded() { list_.OverlayEnded(); }
  bool DetailOpen() const { return list_.DetailOpen(); }
  const std::vector<CarePlanNoteRow>& Notes() const { return notes_; }

 private:
  std::vector<CarePlanNoteRow> notes_;
  core::NoteList list_;
};

}  // namespace careplan
