#include "handover/note_list.h"

#include "careplan/note_pictures.h"
#include "core/link/pictures.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"

namespace theme = core::theme;

namespace handover {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kHeadingHeight = 45;
// The columns of a row: the resident and the time, the note, the author.
constexpr double kNameX = 14, kTextX = 180, kAuthorX = 680, kGap = 10;
// The note window's own colours: the resident's name in a red of its own,
// and the dark grey of the note's parts.
constexpr Color kPopUpRed = Color::Rgb(146, 3, 3), kPartGrey = Color::Rgb(64, 64, 64);
// The pop-up's note box, inside the standard window.
constexpr double kBoxLeft = 185, kBoxTop = 232, kBoxWidth = 654, kBoxHeight = 374;

// A text that scrolls inside its box.
DisplayObject ScrollingText(const std::string& text, double x, double y, double w, double h, Color color) {
  DisplayObject group = platform::NewGroup();
  DisplayObject back = platform::NewRoundedRect(x + w / 2, y + h / 2, w, h, 8);
  back.SetFill(theme::kMist);
  group.Insert(back);
  platform::ScrollView view({.left = x + 4,
                             .top = y + 4,
                             .width = w - 8,
                             .height = h - 8,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt,
                             .hideScrollBar = false});
  DisplayObject body = platform::NewText({.text = text, .width = w - 16, .size = 13, .color = color});
  body.SetAnchor(0, 0).SetPosition(2, 2);
  view.Content().Insert(body);
  group.Insert(view.View());
  return group;
}

}  // namespace

void NoteList::Make(DisplayObject parent, platform::Guard owner, NoteListOptions options) {
  options_ = std::move(options);
  owner_ = std::move(owner);
  parent_ = parent;
  MakeTable(options_.height);
}

void NoteList::MakeTable(double height) {
  int at = -1;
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
                                .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                .onRowTouch =
                                    [this](const platform::RowTouchEvent& e) {
                                      if (e.phase != platform::RowTouchPhase::Release) return;
                                      size_t k = static_cast<size_t>(e.row.index - 2);
                                      bool picture = pictureTouched_;
                                      pictureTouched_ = false;
                                      if (e.row.index < 2 || k >= notes_.size() || picture || options_.onSelect ||
                                          core::State().OverlayShow.Truthy())
                                        return;
                                      OpenPopUp(notes_[k]);
                                    }});
  if (at >= 0)
    parent_.Insert(at, table_.View());
  else
    parent_.Insert(table_.View());
}

double NoteList::RowHeight(const HandoverNoteRow& n) const {
  return n.HasPicture() || n.HasVideo() ? options_.shape.mediaHeight : options_.shape.plainHeight;
}

void NoteList::Clear() {
  downloads_.Renew();
  notes_.clear();
  table_.DeleteAllRows();
}

void NoteList::Show(std::vector<HandoverNoteRow> notes) {
  Clear();
  notes_ = std::move(notes);
  if (options_.wholeRows) {
    // As high as the rows that fit whole, so that the first view of the
    // list cuts no row at its foot.
    double height = kHeadingHeight;
    for (const auto& n : notes_) {
      if (height + RowHeight(n) > options_.height) break;
      height += RowHeight(n);
    }
    // A gap at the foot larger than a plain row would look emptier than a
    // row cut short.
    bool trim = !notes_.empty() && options_.height - height < options_.shape.plainHeight;
    MakeTable(trim ? height : options_.height);
  }
  table_.InsertRow({.height = kHeadingHeight, .rowColor = theme::kPage});
  for (const auto& n : notes_) table_.InsertRow({.height = RowHeight(n)});
}

void NoteList::DrawRow(const platform::TableRow& row) {
  DisplayObject group(row.group);
  if (row.index == 1) {
    for (auto [text, x] : {std::pair{"Event Date / Time", kNameX}, {"Note Details", kTextX}, {"Entered By", kAuthorX}})
      group.Insert(core::PlacedText(
          text, {.x = x, .y = 13, .size = 15, .font = "Arial-Black", .color = theme::kSoftInk, .maxWidth = 150}));
    return;
  }
  size_t k = static_cast<size_t>(row.index - 2);
  if (k >= notes_.size()) return;
  const HandoverNoteRow& n = notes_[k];
  Color ink = n.RedFlagged() ? theme::kRedFlag : platform::colors::kBlack;
  group.Insert(core::PlacedText(
      n.ClientName,
      {.x = kNameX, .y = 14, .size = 15, .font = "Arial-Bold", .color = theme::kCrimson, .maxWidth = 150}));
  group.Insert(core::PlacedText(n.DateTime, {.x = kNameX, .y = 36, .size = 13, .color = ink, .maxWidth = 150}));
  bool media = n.HasPicture() || n.HasVideo();
  const NoteRowShape& shape = options_.shape;
  double textHeight = media ? shape.mediaTextHeight : shape.plainTextHeight;
  double top = media ? 20 : std::max(28.0, (row.height - textHeight) / 2);
  group.Insert(
      ScrollingText(n.RowText(), kTextX, top, media ? shape.mediaTextWidth : shape.plainTextWidth, textHeight, ink));
  group.Insert(core::PlacedText(n.EnteredBy, {.x = kAuthorX, .y = 20, .size = 14, .color = ink, .maxWidth = 150}));
  group.Insert(core::PlacedText(n.EnteredWhen, {.x = kAuthorX, .y = 40, .size = 13, .color = ink, .maxWidth = 150}));
  if (options_.onSelect) {
    group.Insert(core::WideButton4({.text = "Select Note >>",
                                    .listener = core::OnRelease([this, k] {
                                      if (k < notes_.size()) options_.onSelect(notes_[k]);
                                    }),
                                    .id = "select" + n.NoteID,
                                    .x = kAuthorX + 66,
                                    .y = 78,
                                    .fontSize = 13,
                                    .width = 132,
                                    .height = 40}));
  } else {
    group.Insert(core::PlacedText(
        "View More...", {.x = kAuthorX, .y = 64, .size = 14, .font = "Arial-Bold", .color = ink, .maxWidth = 150}));
  }
  if (!media) return;
  double cx = kTextX + shape.mediaTextWidth + kGap + shape.placeWidth / 2, cy = top + shape.mediaTextHeight / 2;
  DisplayObject place = platform::NewRect(cx, cy, shape.placeWidth, shape.placeHeight);
  place.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  group.Insert(place);
  if (n.HasVideo()) {
    DisplayObject play = platform::NewImage("Images/playVideo.png", shape.pictureWidth, shape.pictureHeight);
    play.SetPosition(cx, cy);
    play.OnTouch([this, id = n.NoteID](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) pictureTouched_ = true;
      if (e.phase == TouchPhase::Ended && options_.onVideo) options_.onVideo(id);
      return true;
    });
    group.Insert(play);
    return;
  }
  DrawPicture(group, n, cx, cy);
}

// A picture in the cache shows at once; one that is not is downloaded and
// shows in its row if the row is still drawn when it comes. A failed
// download leaves the frame empty, to be tried again the next time the row
// is drawn.
void NoteList::DrawPicture(DisplayObject group, const HandoverNoteRow& n, double cx, double cy) {
  DisplayObject slot = platform::NewGroup();
  group.Insert(slot);
  auto place = [this, slot, id = n.NoteID, cx, cy](const std::string& path) mutable {
    if (path.empty() || !slot.Exists()) return;
    const NoteRowShape& shape = options_.shape;
    DisplayObject picture = platform::NewImageFile(path);
    if (picture.Width() <= 0 || picture.Height() <= 0) return picture.Remove();
    slot.RemoveChildren();
    picture.SetScale(std::min(shape.pictureWidth / picture.Width(), shape.pictureHeight / picture.Height()));
    picture.SetPosition(cx, cy);
    picture.SetName("note" + id);
    picture.OnTouch([this, id](const TouchEvent& e) {
      if (e.phase != TouchPhase::Began) return true;
      pictureTouched_ = true;
      if (options_.onPicture) options_.onPicture(id);
      return true;
    });
    slot.Insert(picture);
  };
  if (options_.shape.flagInFileName)
    careplan::FlaggedNotePicture(downloads_.guard(), n.NoteID, n.RedFlag, std::move(place));
  else
    careplan::NotePicture(downloads_.guard(), n.NoteID, std::move(place));
}

void NoteList::OpenPopUp(const HandoverNoteRow& n) {
  ClosePopUp();
  popUp_ = platform::NewGroup();
  popUp_.Insert(core::FadeScreen());
  popUp_.Insert(
      core::StandardOverlay({.title = "Note Detail...", .onClose = core::OnRelease([this] { ClosePopUp(); })}));
  popUp_.Insert(core::PlacedText(
      n.ClientName, {.x = 130, .y = 140, .size = 20, .font = "Arial-Bold", .color = kPopUpRed, .maxWidth = 150}));
  popUp_.Insert(core::PlacedText("Event Date / Time:",
                                 {.x = 130, .y = 178, .font = "Arial-Bold", .color = kPartGrey, .maxWidth = 150}));
  popUp_.Insert(core::PlacedText(n.DateTime, {.x = 300, .y = 178, .color = kPartGrey, .maxWidth = 150}));
  popUp_.Insert(core::PlacedText("Note Detail:",
                                 {.x = 130, .y = 208, .font = "Arial-Bold", .color = kPartGrey, .maxWidth = 150}));
  DisplayObject frame = platform::NewRect(kBoxLeft + kBoxWidth / 2, kBoxTop + kBoxHeight / 2, kBoxWidth, kBoxHeight);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  popUp_.Insert(frame);
  platform::ScrollView box({.left = kBoxLeft + 3,
                            .top = kBoxTop + 2,
                            .width = 648,
                            .height = 370,
                            .horizontalScrollDisabled = true,
                            .backgroundColor = std::nullopt});
  if (n.Structured()) {
    // Headings and bodies in turn, each body under its heading.
    double y = 20;
    std::vector<std::string> parts = n.Parts();
    for (size_t i = 0; i < parts.size(); ++i) {
      bool heading = i % 2 == 0;
      DisplayObject t = platform::NewText({.text = parts[i],
                                           .width = heading ? 0.0 : 600.0,
                                           .font = heading ? "Arial-Black" : "Arial",
                                           .size = 16,
                                           .color = kPartGrey});
      t.SetAnchor(0, 0).SetPosition(10, y);
      box.Content().Insert(t);
      y += heading ? 20 : t.Height() + 30;
    }
  } else {
    DisplayObject t = platform::NewText({.text = n.NoteDetail, .width = 620, .size = 16, .color = kPartGrey});
    t.SetAnchor(0, 0).SetPosition(10, 10);
    box.Content().Insert(t);
  }
  popUp_.Insert(box.View());
  popUp_.Insert(
      core::PlacedText("Entered By:", {.x = 130, .y = 628, .font = "Arial-Bold", .color = kPartGrey, .maxWidth = 150}));
  popUp_.Insert(
      core::PlacedText(n.EnteredBy + " " + n.EnteredWhen, {.x = 240, .y = 628, .color = kPartGrey, .width = 600}));
  parent_.Insert(popUp_);
}

void NoteList::ClosePopUp() { popUp_.Remove(); }

}  // namespace handover
