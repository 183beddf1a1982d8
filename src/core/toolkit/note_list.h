#pragma once
// A list of care notes: a caption row ("Event Date / Time", "Note Details",
// "Entered By"), then one row a note with when the care was given, the note's
// text in a box that scrolls, who wrote it and when, and its picture or video
// beside the text. Red-flagged notes are drawn in dark red. A tap on a row
// opens the note's detail window ("Note Detail..."); a touch on its picture
// asks the screen to open the picture viewer; a tap on its video asks to play
// it. The rows' downloads end with the list.
//
// Its looks, one a use:
//
// |                     | Handover                  | Note search               | Care plan notes             |
// |---------------------|---------------------------|---------------------------|-----------------------------|
// | rows                | 120, with media 260       | 100, with media 260       | 80, with media 240          |
// | beside the time     | the resident, in navy     | the resident, in navy     | nothing                     |
// | text box            | rounded, 484 or 194 wide  | rounded, 470 or 230 wide  | framed, up to the next column |
// | author column       | at 680                    | at 680                    | 198 from the right edge     |
// | picture             | fitted, beside the text   | fitted, beside the text   | filling its frame, left of the author
// | | a tap on a row      | the detail                | nothing: "Select Note >>" | the detail (not when only read) |
//
// The care plan summary's card draws the same notes as a column of panels
// (`NoteListLook::panels`): who wrote it and when, the picture or video, the
// whole text and when the care was given; its panels open no detail.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/toolkit/theme.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace core {

struct NoteItem {
  std::string id;            // names the note's picture and the video asked for
  std::string dateTime;      // when the care was given, as sent
  std::string text;          // as the row shows it; may hold line breaks
  std::string enteredBy;     // who wrote it
  std::string enteredWhen;   // when it was written, as sent
  std::string residentName;  // drawn above the time, and at the top of the detail; "" for none
  bool redFlagged = false;
  enum class Media { None, Picture, Video } media = Media::None;
  // A note of headings and bodies in turn: the detail shows each body under
  // its heading. Empty for a plain note, whose detail shows `detailText`.
  std::vector<std::string> parts;
  std::string detailText;
};

// The notes of a list, each made only when its row is drawn or its detail
// opened, so that a list of thousands makes a handful at its open: how many
// there are, what each shows beside its text (which sets its row's height)
// and each note whole.
struct NoteSource {
  size_t count = 0;
  std::function<NoteItem::Media(size_t index)> media;
  std::function<NoteItem(size_t index)> note;
};

// The numbers and inks of one look; see the table above.
struct NoteListLook {
  double captionHeight = 45, plainHeight = 80, mediaHeight = 240;
  // The caption row.
  std::string captionFont = "Arial-Bold";
  double captionSize = 16, captionY = 12;
  platform::Color captionInk = theme::kNavy, captionGround = theme::kBand;
  // The time (and, above it, the resident's name where a note has one).
  double timeX = 12, timeWidth = 140, timeY = 10, timeSize = 14, nameY = 14;
  double timeUnderName = 36;
  // The resident's name above the time.
  platform::Color nameInk = theme::kNavy;
  // The text box: at textX; as wide as given, or, for 0, up to a gap before
  // the picture or the author's column. Its top: media rows at mediaTextTop,
  // plain rows at plainTextTop, or centred in the row (no lower than
  // plainTextTop) when `centrePlainText`.
  double textX = 160, plainTextWidth = 0, plainTextHeight = 66, mediaTextWidth = 0, mediaTextHeight = 222;
  double plainTextTop = 7, mediaTextTop = 8;
  bool centrePlainText = false;
  double textSize = 14;
  // A rounded box on mist without a border, or a square one with a border.
  bool roundedTextBox = false;
  // The author's column: at authorX from the left, or, when negative, that
  // far from the right edge.
  double authorX = -198, authorWidth = 186, authorY = 10, whenY = 32, moreY = 54;
  double authorSize = 14;
  double columnGap = 16;
  // The picture's frame, and the picture in it: fitted keeping its
  // proportions, or filling the frame. Beside the text box, or just left of
  // the author's column.
  double placeWidth = 272, placeHeight = 182, pictureWidth = 270, pictureHeight = 180;
  bool pictureBesideText = false;
  bool fitPicture = false;
  // Whether the list bounces at its ends.
  bool bounces = false;
  platform::Color placeStroke = theme::kFrame;
  double placeBorder = 2;
  // The detail window: its lines, in their ink, and the note's box (framed
  // in the accent as wide as detailBoxBorder, or in a thin line for 1).
  double detailNameY = 150, detailNameSize = 22, detailDateY = 190, detailNoteY = 230, detailEnteredY = 630;
  platform::Color detailNameInk = theme::kNavy, detailInk = theme::kInk;
  double detailBoxLeft = 130, detailBoxTop = 262, detailBoxWidth = 764, detailBoxHeight = 340;
  double detailBoxBorder = 3, detailTextSize = 17;
  // A column of panels in place of the table (the care plan summary).
  bool panels = false;
};

// The handover's and its note search's looks.
NoteListLook HandoverNoteLook();
NoteListLook NoteSearchLook();

struct NoteListOptions {
  double left = 0, top = 0, width = 924, height = 550;
  NoteListLook look;
  // A list that is only read: its rows open no detail and offer no "View
  // More...", and a note's video is not offered (its row is a text row).
  bool readOnly = false;
  // The caption row stays at the top while the notes scroll beneath it.
  bool pinCaption = false;
  // The list is made as high as the rows that fit whole, up to `height`,
  // where that leaves less than a plain row empty at its foot.
  bool wholeRows = false;
  // The list stands in an overlay: the overlay shown is its own, so its
  // pictures and videos take touches; on a page they take none while an
  // overlay lies over the list.
  bool inOverlay = false;
  // Where the detail window is drawn, over everything of the screen; the
  // list's own parent when none.
  platform::DisplayObject detailParent;
  // Named at the top of the detail window when the note names no resident.
  std::string residentName;
  // Each row has a "Select Note >>" button that hands its note's place in
  // the list here, and a tap on the row opens nothing.
  std::function<void(size_t index)> onSelect;
  // Fetches a note's picture: `done` gets its file's path, or "" for none.
  std::function<void(const platform::Guard& owner, const NoteItem& note,
                     std::function<void(const std::string& path)> done)>
      fetchPicture;
  // The user touched the note's picture, or tapped its video.
  std::function<void(const std::string& noteId)> onPicture;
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
  // for no notes when `captionWhenEmpty` is false.
  void Show(std::vector<NoteItem> notes, bool captionWhenEmpty = false);
  // The same, the notes made as their rows are drawn.
  void ShowFrom(NoteSource notes, bool captionWhenEmpty = false);
  void Clear();
  void CloseDetail();
  // The overlay that a picture opened has ended: the touch that opened it
  // never reached its row, so the next touch of a row is a row's own.
  void OverlayEnded() { pictureTouched_ = false; }
  bool DetailOpen() const { return detail_.Exists(); }
  size_t size() const { return notes_.count; }

 private:
  void MakeTable(double height);
  void RowTouched(const platform::RowTouchEvent& e);
  double RowHeight(NoteItem::Media media) const;
  bool HasMedia(NoteItem::Media media) const;
  double AuthorX() const;
  void DrawRow(const platform::TableRow& row);
  void DrawCaption(platform::DisplayObject group) const;
  void DrawPanel(platform::DisplayObject group, const NoteItem& note);
  double PanelHeight(const NoteItem& note) const;
  // The note's picture or video in a frame of that size centred there.
  void DrawMedia(platform::DisplayObject group, const NoteItem& note, double cx, double cy, double w, double h,
                 double pictureW, double pictureH);
  void PlacePicture(const std::string& noteId, const std::string& path);
  void OpenDetail(const NoteItem& note);

  NoteListOptions options_;
  platform::DisplayObject parent_, detail_;
  platform::TableView table_;
  NoteSource notes_;
  // The picture slot of each note whose row is drawn, with the size its
  // picture is fitted to; a slot whose row has gone no longer exists.
  struct Slot {
    platform::DisplayObject group;
    double width = 0, height = 0;
  };
  std::map<std::string, Slot> slots_;
  platform::Lifetime downloads_;
  bool pictureTouched_ = false;
  // Whether an overlay over the list takes its touches.
  bool Covered() const;
};

}  // namespace core
