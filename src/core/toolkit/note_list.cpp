/*
 * Draws notes as the rows of a table, either in columns under a caption row or, with the look's
 * `panels`, as one card a note. Make stores the options and builds the table, so it comes before
 * Show or ShowFrom, which work out the row heights; the table then calls DrawRow for the contents
 * of a row. In columns note k is row k + 2, in panels row k + 1. Pictures may arrive after their
 * row is drawn, so slots_ remembers by note id where each belongs. A release on a column row opens
 * the detail overlay, unless the list is read-only or selects notes, or the touch began on a
 * picture.
 */
#include "core/toolkit/note_list.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The summary's panels: a white card a note, inset on the list's ground,
// with a picture slot of 135 by 90 under who wrote it.
constexpr double kPanelInset = 8, kPanelPad = 12, kPanelSlotWidth = 135, kPanelSlotHeight = 90;
// PanelHeight measures the text at this size and DrawPanel draws it at the same one; if the two
// differed, cards would no longer fit their rows.
constexpr double kPanelTextSize = 14;

// A text in a box that scrolls when it is longer than the box: rounded on
// mist, or square with a border of `border` in the accent (the thin line's
// grey for 1).
DisplayObject TextBox(const std::string& text, double x, double y, double w, double h, Color ink, Color fill,
                      bool rounded, double border, double size) {
  DisplayObject group = platform::NewGroup();
  DisplayObject back = rounded ? platform::NewRoundedRect(x + w / 2, y + h / 2, w, h, theme::kRadius)
                               : platform::NewRect(x + w / 2, y + h / 2, w, h);
  back.SetFill(fill);
  if (!rounded) back.SetStroke(border > 1 ? theme::kAccent : theme::kLine, border);
  group.Insert(back);
  // The scrolling part stays inside the outline: 4 in for a rounded box, the border plus 2 for a
  // square one. The body is narrower again by 8 or 16, so a square box 654 wide with a border of 1
  // has a view of 648 and text of 632.
  double inset = rounded ? 4 : border + 2;
  platform::ScrollView view({.left = x + inset,
                             .top = y + inset,
                             .width = w - 2 * inset,
                             .height = h - 2 * inset,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt,
                             .hideScrollBar = false});
  DisplayObject body =
      platform::NewText({.text = text, .width = w - 2 * inset - (rounded ? 8 : 16), .size = size, .color = ink});
  body.SetAnchor(0, 0).SetPosition(rounded ? 2 : 4, 2);
  view.Content().Insert(body);
  group.Insert(view.View());
  // A note longer than its box says so.
  ShowScrollCue(view, fill);
  return group;
}

}  // namespace

// In a media row the text box runs from 180 to 374 and the picture's frame starts at 384, after
// the column gap of 10. Fields not named here keep the defaults of NoteListLook.
NoteListLook HandoverNoteLook() {
  return {.plainHeight = 120,
          .mediaHeight = 260,
          .captionFont = "Arial-Black",
          .captionSize = 15,
          .captionY = 13,
          .captionInk = theme::kSoftInk,
          .captionGround = theme::kPage,
          .timeX = 14,
          .timeWidth = 150,
          .timeSize = 13,
          .nameInk = theme::kNoteResidentName,
          .textX = 180,
          .plainTextWidth = 484,
          .plainTextHeight = 65,
          .mediaTextWidth = 194,
          .mediaTextHeight = 220,
          .plainTextTop = 28,
          .mediaTextTop = 20,
          .centrePlainText = true,
          .textSize = 13,
          .roundedTextBox = true,
          .authorX = 680,
          .authorWidth = 150,
          .authorY = 20,
          .whenY = 40,
          .moreY = 64,
          .columnGap = 10,
          .pictureBesideText = true,
          .fitPicture = true,
          .bounces = true,
          .placeStroke = theme::kLine,
          .placeBorder = 1,
          .detailNameY = 140,
          .detailNameSize = 20,
          .detailDateY = 178,
          .detailNoteY = 208,
          .detailEnteredY = 628,
          .detailNameInk = theme::kNoteDetailResidentName,
          .detailInk = theme::kNoteDetailInk,
          .detailBoxLeft = 185,
          .detailBoxTop = 232,
          .detailBoxWidth = 654,
          .detailBoxHeight = 374,
          .detailBoxBorder = 1,
          .detailTextSize = 16};
}

// Starts from HandoverNoteLook, so a change there shows here too unless the field is set again
// below. The columns still have to fit together: the frame starts at 180 + 230 + 10 = 420 and ends
// at 652, short of the author at 680. The picture is 2 smaller than its frame each way, which
// leaves the border visible.
NoteListLook NoteSearchLook() {
  NoteListLook look = HandoverNoteLook();
  look.plainHeight = 100;
  look.plainTextWidth = 470;
  look.plainTextHeight = 58;
  look.mediaTextWidth = 230;
  look.mediaTextHeight = 200;
  look.placeWidth = 232;
  look.placeHeight = 172;
  look.pictureWidth = 230;
  look.pictureHeight = 170;
  return look;
}

void NoteList::Make(DisplayObject parent, NoteListOptions options) {
  CloseDetail();
  // The guard given to running picture fetches is renewed as the slots are dropped. A path that
  // came in even so would find no slot, unless the same note had been drawn again.
  downloads_.Renew();
  slots_.clear();
  notes_ = {};
  options_ = std::move(options);
  parent_ = std::move(parent);
  MakeTable(options_.height);
}

void NoteList::MakeTable(double height) {
  // A list made again keeps its place among its parent's children.
  int at = -1;
  // The index is looked up before the old table is removed, since afterwards it can't be found. If
  // Make was given a different parent, the search fails and the new table goes on top of that
  // parent's children. Rows are not carried over, so rows are inserted only after this call.
  if (table_.Exists()) {
    DisplayObject old = table_.View();
    for (int i = 0; i < parent_.NumChildren(); ++i)
      if (parent_.Child(i) == old) at = i;
    old.Remove();
  }
  table_ = platform::TableView({.left = options_.left,
                                .top = options_.top,
                                .width = options_.width,
                                .height = height,
                                .isBounceEnabled = options_.look.bounces,
                                .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                .onRowTouch = [this](const platform::RowTouchEvent& e) { RowTouched(e); }});
  if (at >= 0)
    parent_.Insert(at, table_.View());
  else
    parent_.Insert(table_.View());
}

void NoteList::RowTouched(const platform::RowTouchEvent& e) {
  if (e.phase != platform::RowTouchPhase::Release) return;
  // Taken and cleared before the exits below, so that a release which opens nothing still uses up
  // the flag and does not block the next touch on a row.
  bool picture = pictureTouched_;
  pictureTouched_ = false;
  if (options_.look.panels || options_.readOnly || options_.onSelect) return;
  // For the caption, row 1, the subtraction wraps round to a huge number; the tests on the index
  // and on the count keep it from being used.
  size_t k = static_cast<size_t>(e.row.index - 2);
  if (e.row.index < 2 || k >= notes_.count || picture || State().OverlayShow.Truthy()) return;
  OpenDetail(notes_.note(k));
}

// A read-only list treats a video as no media at all, so its row is plain. RowHeight and DrawRow
// both ask here, which keeps a row's height and its contents in step. Panels don't ask: they show
// any media.
bool NoteList::HasMedia(NoteItem::Media media) const {
  return media == NoteItem::Media::Picture || (media == NoteItem::Media::Video && !options_.readOnly);
}

double NoteList::RowHeight(NoteItem::Media media) const {
  return HasMedia(media) ? options_.look.mediaHeight : options_.look.plainHeight;
}

// A negative authorX counts from the right edge: -160 in a list 840 wide gives 680.
double NoteList::AuthorX() const {
  const NoteListLook& look = options_.look;
  return look.authorX >= 0 ? look.authorX : options_.width + look.authorX;
}

// Tells whether an overlay lies over the list, in which case touches on pictures and videos call
// nothing. A list that is itself in an overlay does not count as covered.
bool NoteList::Covered() const { return !options_.inOverlay && State().OverlayShow.Truthy(); }

void NoteList::Clear() {
  downloads_.Renew();
  slots_.clear();
  notes_ = {};
  table_.DeleteAllRows();
}

void NoteList::Show(std::vector<NoteItem> notes, bool captionWhenEmpty) {
  // Both functions share one constant copy of the notes, which lives as long as the source or a
  // copy of it does. Media is asked for separately so that row heights can be found without
  // copying whole notes.
  auto kept = std::make_shared<const std::vector<NoteItem>>(std::move(notes));
  ShowFrom(NoteSource{.count = kept->size(),
                      .media = [kept](size_t k) { return (*kept)[k].media; },
                      .note = [kept](size_t k) { return (*kept)[k]; }},
           captionWhenEmpty);
}

void NoteList::ShowFrom(NoteSource notes, bool captionWhenEmpty) {
  // Clear also empties notes_, so it has to run before the new source is stored.
  Clear();
  notes_ = std::move(notes);
  const NoteListLook& look = options_.look;
  std::vector<platform::TableRowOptions> rows;
  rows.reserve(notes_.count + 1);
  if (look.panels) {
    // A card's height depends on its text, so every note is read here, whereas columns need only
    // the kind of media until a row is drawn. Panels have no caption and ignore captionWhenEmpty
    // and wholeRows.
    for (size_t k = 0; k < notes_.count; ++k)
      rows.push_back({.height = PanelHeight(notes_.note(k)), .rowColor = theme::kBand, .rowOverColor = theme::kBand});
    return table_.InsertRows(rows);
  }
  if (notes_.count == 0 && !captionWhenEmpty) return;
  if (options_.wholeRows) {
    // As high as the rows that fit whole, so that the first view of the
    // list cuts no row at its foot; a gap at the foot larger than a plain
    // row would look emptier than a row cut short.
    double height = look.captionHeight;
    for (size_t k = 0; k < notes_.count; ++k) {
      double row = RowHeight(notes_.media(k));
      if (height + row > options_.height) break;
      height += row;
    }
    // With a list 400 high, a caption of 30 and rows of 120, three rows fit: 390 is used, the gap
    // of 10 is less than a plain row, and the table becomes 390 high. If a row of 260 follows the
    // first plain one, only 150 is used; the gap of 250 is too large, so the table stays at 400
    // and cuts that row.
    bool trim = notes_.count > 0 && options_.height - height < look.plainHeight;
    // Made again even when nothing is trimmed, because an earlier call may have left the table
    // shorter than options_.height.
    MakeTable(trim ? height : options_.height);
  }
  rows.push_back({.height = look.captionHeight, .isCategory = options_.pinCaption, .rowColor = look.captionGround});
  for (size_t k = 0; k < notes_.count; ++k) rows.push_back({.height = RowHeight(notes_.media(k))});
  table_.InsertRows(rows);
}

void NoteList::DrawCaption(DisplayObject group) const {
  const NoteListLook& look = options_.look;
  // Each caption is squeezed to end before the next one begins.
  const double next[] = {look.textX - look.timeX - 6, AuthorX() - look.textX - 6, 300};
  // Counts through `next` in step with the captions below, so both must keep the same order. With
  // columns at 14, 180 and 680 the widths are 160, then 494 cut to 300, then 300.
  size_t i = 0;
  for (auto [text, x] :
       {std::pair{"Event Date / Time", look.timeX}, {"Note Details", look.textX}, {"Entered By", AuthorX()}})
    group.Insert(PlacedText(text, {.x = x,
                                   .y = look.captionY,
                                   .size = look.captionSize,
                                   .font = look.captionFont,
                                   .color = look.captionInk,
                                   .maxWidth = std::min(300.0, next[i++])}));
}

void NoteList::DrawRow(const platform::TableRow& row) {
  DisplayObject group(row.group);
  const NoteListLook& look = options_.look;
  if (look.panels) {
    // Without a caption row the first note is row 1. The test on the count also covers a row drawn
    // after the notes were emptied.
    size_t k = static_cast<size_t>(row.index - 1);
    if (k < notes_.count) DrawPanel(group, notes_.note(k));
    return;
  }
  if (row.index == 1) return DrawCaption(group);
  size_t k = static_cast<size_t>(row.index - 2);
  if (k >= notes_.count) return;
  const NoteItem n = notes_.note(k);
  Color ink = n.redFlagged ? theme::kRedFlag : theme::kInk;
  const double authorX = AuthorX();
  // Without a resident's name the date has the column to itself; with one, the name takes the top
  // and the date moves under it.
  if (n.residentName.empty()) {
    group.Insert(PlacedText(
        n.dateTime,
        {.x = look.timeX, .y = look.timeY, .size = look.timeSize, .color = ink, .maxWidth = look.timeWidth}));
  } else {
    group.Insert(PlacedText(n.residentName, {.x = look.timeX,
                                             .y = look.nameY,
                                             .size = 15,
                                             .font = "Arial-Bold",
                                             .color = look.nameInk,
                                             .maxWidth = look.timeWidth}));
    group.Insert(PlacedText(
        n.dateTime,
        {.x = look.timeX, .y = look.timeUnderName, .size = look.timeSize, .color = ink, .maxWidth = look.timeWidth}));
  }
  bool media = HasMedia(n.media);
  // The picture's frame: beside the text box, or just left of the author.
  double placeLeft = look.pictureBesideText ? look.textX + look.mediaTextWidth + look.columnGap
                                            : authorX - look.columnGap - look.placeWidth;
  // A width of 0 in the look means as far as the next column allows. With text at 180, the author
  // at 680 and a gap of 10, plain text gets 490; in a media row the frame's left edge is the limit
  // instead.
  double textWidth = media ? (look.mediaTextWidth > 0 ? look.mediaTextWidth : placeLeft - look.columnGap - look.textX)
                           : (look.plainTextWidth > 0 ? look.plainTextWidth : authorX - look.columnGap - look.textX);
  double textHeight = media ? look.mediaTextHeight : look.plainTextHeight;
  // Centring never lifts the box above plainTextTop. A text 65 high in a row of 120 would centre
  // at 27.5 and is placed at 28; in a row of 150 it would stand at 42.5.
  double top =
      media ? look.mediaTextTop
            : (look.centrePlainText ? std::max(look.plainTextTop, (row.height - textHeight) / 2) : look.plainTextTop);
  group.Insert(TextBox(n.text, look.textX, top, textWidth, textHeight, ink, theme::kMist, look.roundedTextBox, 1,
                       look.textSize));
  group.Insert(PlacedText(
      n.enteredBy,
      {.x = authorX, .y = look.authorY, .size = look.authorSize, .color = ink, .maxWidth = look.authorWidth}));
  group.Insert(PlacedText(n.enteredWhen,
                          {.x = authorX, .y = look.whenY, .size = 13, .color = ink, .maxWidth = look.authorWidth}));
  if (options_.onSelect) {
    group.Insert(WideButton4({.text = "Select Note >>",
                              .listener = OnRelease([this, k] {
                                // Checked again at the touch, since notes_ may have been emptied
                                // or replaced by a shorter list after the button was drawn.
                                if (k < notes_.count) options_.onSelect(k);
                              }),
                              .id = "select" + n.id,
                              .x = authorX + 66,
                              .y = 78,
                              .fontSize = 13,
                              .width = 132,
                              .height = 40}));
  } else if (!options_.readOnly) {
    // Only a label, with no listener of its own: the release reaches RowTouched, which opens the
    // detail from anywhere on the row but the picture.
    group.Insert(PlacedText(
        "View More...",
        {.x = authorX, .y = look.moreY, .size = 14, .font = "Arial-Bold", .color = ink, .maxWidth = look.authorWidth}));
  }
  if (!media) return;
  // Beside the text the picture is centred on the text box, not on the row: a box 200 high from 20
  // down gives 120, although a row of 260 has its middle at 130.
  double cy = look.pictureBesideText ? top + look.mediaTextHeight / 2 : look.mediaHeight / 2;
  DrawMedia(group, n, placeLeft + look.placeWidth / 2, cy, look.placeWidth, look.placeHeight, look.pictureWidth,
            look.pictureHeight);
}

// The text's height decides the panel's, so it is measured once as drawn.
double NoteList::PanelHeight(const NoteItem& n) const {
  // The probe has the width and size of the text in DrawPanel, which is the list's width less 40,
  // and is removed once measured. The sum below follows DrawPanel's steps down the card, so a
  // changed step there needs the same change here. A text 34 high gives 124 without media and 222
  // with it.
  DisplayObject probe = platform::NewText(
      {.text = n.text, .width = options_.width - 2 * (kPanelInset + kPanelPad), .size = kPanelTextSize});
  double text = probe.Height();
  probe.Remove();
  bool media = n.media != NoteItem::Media::None;
  return 2 * kPanelInset + kPanelPad + 22 + (media ? kPanelSlotHeight + 8 : 0) + text + 8 + 20 + kPanelPad;
}

void NoteList::DrawPanel(DisplayObject group, const NoteItem& n) {
  // PanelHeight is the whole row, so the inset comes off at top and bottom. Neighbouring cards
  // thus stand 16 apart.
  double w = options_.width - 2 * kPanelInset, h = PanelHeight(n) - 2 * kPanelInset;
  DisplayObject card = platform::NewRoundedRect(kPanelInset + w / 2, kPanelInset + h / 2, w, h, theme::kRadius);
  card.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  group.Insert(card);
  double x = kPanelInset + kPanelPad, y = kPanelInset + kPanelPad, inner = w - 2 * kPanelPad;
  group.Insert(
      PlacedText(n.enteredBy + " " + n.enteredWhen,
                 {.x = x, .y = y, .size = 14, .font = "Arial-Bold", .color = theme::kTealInk, .maxWidth = inner}));
  y += 22;
  if (n.media != NoteItem::Media::None) {
    DrawMedia(group, n, x + kPanelSlotWidth / 2, y + kPanelSlotHeight / 2, kPanelSlotWidth, kPanelSlotHeight,
              kPanelSlotWidth - 2, kPanelSlotHeight - 2);
    y += kPanelSlotHeight + 8;
  }
  DisplayObject body = platform::NewText(
      {.text = n.text, .width = inner, .size = kPanelTextSize, .color = n.redFlagged ? theme::kRedFlag : theme::kInk});
  body.SetAnchor(0, 0).SetPosition(x, y);
  group.Insert(body);
  // Moves down by the text as drawn, the same height that PanelHeight measured, which leaves the
  // last line its 20 and the padding below it.
  y += body.Height() + 8;
  group.Insert(PlacedText("Event Date: " + n.dateTime,
                          {.x = x, .y = y, .size = 13, .color = theme::kSoftInk, .maxWidth = inner}));
}

void NoteList::DrawMedia(DisplayObject group, const NoteItem& n, double cx, double cy, double w, double h,
                         double pictureW, double pictureH) {
  const NoteListLook& look = options_.look;
  DisplayObject slot = platform::NewGroup();
  DisplayObject frame = platform::NewRect(cx, cy, w, h);
  frame.SetFill(platform::colors::kWhite)
      .SetStroke(look.panels ? theme::kFrame : look.placeStroke, look.panels ? 2 : look.placeBorder);
  slot.Insert(frame);
  group.Insert(slot);
  if (n.media == NoteItem::Media::Video) {
    DisplayObject play = platform::NewImage("Images/playVideo.png", pictureW, pictureH);
    play.SetPosition(cx, cy);
    play.OnTouch([this, id = n.id](const TouchEvent& e) {
      // Set as the touch begins, so that the row's release, which RowTouched gets, does not open
      // the detail as well. The video itself starts only when the touch ends.
      if (e.phase == TouchPhase::Began) pictureTouched_ = true;
      if (e.phase == TouchPhase::Ended && options_.onVideo && !Covered()) options_.onVideo(id);
      return true;
    });
    slot.Insert(play);
    return;
  }
  // With no way to fetch pictures the empty frame stays as a placeholder.
  if (!options_.fetchPicture) return;
  // The slot waits for the picture: at once from the cache, or when its
  // download ends while the row is still drawn. A failed download leaves it
  // empty until the row is drawn again.
  slots_[n.id] = {slot, pictureW, pictureH};
  // The slot is entered first because the callback may run inside this call when the picture is
  // cached. It carries the note's id rather than the slot, so a row drawn again meanwhile gets the
  // picture in its new slot. Ids must differ within a list, as a second note with the same id
  // would take over the entry.
  options_.fetchPicture(downloads_.guard(), n, [this, id = n.id](const std::string& path) {
    if (!path.empty()) PlacePicture(id, path);
  });
}

void NoteList::PlacePicture(const std::string& noteId, const std::string& path) {
  auto it = slots_.find(noteId);
  // The row may have been cleared, or its group removed by the table, while the picture was
  // loading; the path is then dropped.
  if (it == slots_.end() || !it->second.group.Exists()) return;
  DisplayObject slot = it->second.group;
  double w = it->second.width, h = it->second.height;
  while (slot.NumChildren() > 1) slot.Child(1).Remove();
  // The frame is the slot's first child; the picture stands on its centre.
  DisplayObject frame = slot.Child(0);
  // Fitting loads the picture at its own size and scales it by the smaller ratio, so it keeps its
  // shape: 800 by 600 in 230 by 170 is scaled by 0.283 to about 227 by 170. Otherwise, and in
  // panels, it is stretched to the slot.
  bool fit = options_.look.fitPicture && !options_.look.panels;
  DisplayObject picture = fit ? platform::NewImageFile(path) : platform::NewImageFile(path, w, h);
  // A picture without size is taken out again and leaves the empty frame. This comes before the
  // scaling, which divides by both sizes.
  if (picture.Width() <= 0 || picture.Height() <= 0) return picture.Remove();
  if (fit) picture.SetScale(std::min(w / picture.Width(), h / picture.Height()));
  picture.SetPosition(frame.X(), frame.Y());
  picture.SetName("note" + noteId);
  picture.OnTouch([this, noteId](const TouchEvent& e) {
    if (e.phase != TouchPhase::Began) return true;
    // Set even when the list is covered and onPicture is not called, so that the touch still
    // counts as the picture's and not the row's.
    pictureTouched_ = true;
    if (options_.onPicture && !Covered()) options_.onPicture(noteId);
    return true;
  });
  slot.Insert(picture);
}

void NoteList::OpenDetail(const NoteItem& n) {
  // At most one detail is open at a time; without this the old group would lose its only handle
  // here and stay on the screen.
  CloseDetail();
  const NoteListLook& look = options_.look;
  detail_ = platform::NewGroup();
  detail_.Insert(FadeScreen());
  detail_.Insert(StandardOverlay({.title = "Note Detail...", .onClose = OnRelease([this] { CloseDetail(); })}));
  // Lists about one resident can leave the name out of their notes and give it once in the
  // options.
  const std::string& name = n.residentName.empty() ? options_.residentName : n.residentName;
  detail_.Insert(PlacedText(name, {.x = 130,
                                   .y = look.detailNameY,
                                   .size = look.detailNameSize,
                                   .font = "Arial-Bold",
                                   .color = look.detailNameInk,
                                   .maxWidth = 700}));
  const Color ink = look.detailInk;
  detail_.Insert(PlacedText("Event Date / Time:",
                            {.x = 130, .y = look.detailDateY, .font = "Arial-Bold", .color = ink, .maxWidth = 200}));
  detail_.Insert(PlacedText(n.dateTime, {.x = 300, .y = look.detailDateY, .color = ink, .maxWidth = 560}));
  detail_.Insert(PlacedText("Note Detail:",
                            {.x = 130, .y = look.detailNoteY, .font = "Arial-Bold", .color = ink, .maxWidth = 200}));
  const double x = look.detailBoxLeft, y = look.detailBoxTop, w = look.detailBoxWidth, h = look.detailBoxHeight;
  // `parts` takes the place of detailText when it holds anything. Its even entries are headings
  // and its odd ones bodies, so a heading without text needs an empty body after it, or the two
  // kinds change places from there on.
  if (n.parts.empty()) {
    detail_.Insert(TextBox(n.detailText, x, y, w, h, ink, platform::colors::kWhite, false, look.detailBoxBorder,
                           look.detailTextSize));
  } else {
    // Headings and bodies in turn, each body under its heading.
    DisplayObject frame = platform::NewRect(x + w / 2, y + h / 2, w, h);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    detail_.Insert(frame);
    platform::ScrollView box({.left = x + 3,
                              .top = y + 2,
                              .width = w - 6,
                              .height = h - 4,
                              .horizontalScrollDisabled = true,
                              .backgroundColor = std::nullopt});
    double at = 20;
    for (size_t i = 0; i < n.parts.size(); ++i) {
      bool heading = i % 2 == 0;
      DisplayObject t = platform::NewText({.text = n.parts[i],
                                           .width = heading ? 0.0 : w - 54,
                                           .font = heading ? "Arial-Black" : "Arial",
                                           .size = look.detailTextSize,
                                           .color = ink});
      t.SetAnchor(0, 0).SetPosition(10, at);
      box.Content().Insert(t);
      // A heading moves down by a fixed 20 and so has to fit on one line. With the first heading
      // at 20 its body starts at 40; if that is 50 high, the next heading stands at 120.
      at += heading ? 20 : t.Height() + 30;
    }
    detail_.Insert(box.View());
  }
  detail_.Insert(PlacedText("Entered By:",
                            {.x = 130, .y = look.detailEnteredY, .font = "Arial-Bold", .color = ink, .maxWidth = 200}));
  detail_.Insert(PlacedText(n.enteredBy + " " + n.enteredWhen,
                            {.x = 240, .y = look.detailEnteredY, .color = ink, .maxWidth = 640}));
  (options_.detailParent ? options_.detailParent : parent_).Insert(detail_);
}

// Make calls this even when no detail was opened. Clear and ShowFrom don't call it, so an open
// detail stays up while the rows beneath it change.
void NoteList::CloseDetail() { detail_.Remove(); }

}  // namespace core
