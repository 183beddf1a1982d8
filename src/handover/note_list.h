#pragma once
// The handover's list of notes: a heading row, then one row a note with
// its resident, its text (structured notes part by part), who wrote it and
// when, and its picture or video. A tap on a row opens the note's pop-up;
// a touch on its picture opens the picture viewer; a tap on its video asks
// and then plays it.
//
// The note search draws the same rows, lower and with a smaller picture,
// with a button to choose the note in place of the pop-up.
#include <functional>
#include <string>
#include <vector>

#include "handover/handover_notes.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace handover {

// The sizes of a row: the handover's own, or the note search's.
struct NoteRowShape {
  double plainHeight = 120, mediaHeight = 260;
  double plainTextWidth = 484, plainTextHeight = 65, mediaTextWidth = 194, mediaTextHeight = 220;
  // The picture's place beside the text, and the picture in it.
  double placeWidth = 272, placeHeight = 182, pictureWidth = 270, pictureHeight = 180;
  // Pictures are cached under the note's id and its red flag, as the
  // handover keeps them, or under the id alone.
  bool flagInFileName = true;
};
inline constexpr NoteRowShape kSearchRowShape = {.plainHeight = 100,
                                                 .plainTextWidth = 470,
                                                 .plainTextHeight = 58,
                                                 .mediaTextWidth = 230,
                                                 .mediaTextHeight = 200,
                                                 .placeWidth = 232,
                                                 .placeHeight = 172,
                                                 .pictureWidth = 230,
                                                 .pictureHeight = 170,
                                                 .flagInFileName = false};

struct NoteListOptions {
  double left = 0, top = 0, width = 840, height = 550;
  NoteRowShape shape;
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

  void Make(platform::DisplayObject parent, platform::Guard owner, NoteListOptions options);
  // Deletes every row and shows the heading and these notes.
  void Show(std::vector<HandoverNoteRow> notes);
  void Clear();
  void ClosePopUp();

 private:
  void MakeTable(double height);
  double RowHeight(const HandoverNoteRow& note) const;
  void DrawRow(const platform::TableRow& row);
  void DrawPicture(platform::DisplayObject group, const HandoverNoteRow& note, double cx, double cy);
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
