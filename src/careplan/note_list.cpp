#include "careplan/note_list.h"

#include <algorithm>

#include "careplan/note_pictures.h"
#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kCaptionHeight = 45, kPlainHeight = 80, kMediaHeight = 240;
// The columns of a row: the time, the note (and its picture), the author.
// The author's column keeps its place at the right end, and the picture
// stands just left of it, so that a narrower list narrows the note's text.
constexpr double kTimeX = 12, kTimeWidth = 140, kTextX = 160, kAuthorRoom = 198, kAuthorWidth = 186, kColumnGap = 16;
constexpr double kWideTextHeight = 66, kNarrowTextHeight = 222;
constexpr double kSlotWidth = 272, kSlotHeight = 182;
// The summary's panels: a white card a note, inset on the list's ground,
// with a picture slot of 135 by 90 under who wrote it.
constexpr double kPanelInset = 8, kPanelPad = 12, kPanelSlotWidth = 135, kPanelSlotHeight = 90;
constexpr double kPanelTextSize = 14;
// The detail panel's note box, inside the standard window.
constexpr double kBoxLeft = 130, kBoxTop = 262, kBoxWidth = 764, kBoxHeight = 340;

// A text in a bordered box that scrolls when it is longer than the box.
DisplayObject TextBox(const std::string& text, double x, double y, double w, double h, Color ink, Color fill,
                      double border, double size) {
  DisplayObject group = platform::NewGroup();
  DisplayObject back = platform::NewRect(x + w / 2, y + h / 2, w, h);
  back.SetFill(fill).SetStroke(theme::kAccent, border);
  group.Insert(back);
  platform::ScrollView view({.left = x + border + 2,
                             .top = y + border + 2,
                             .width = w - 2 * border - 4,
                             .height = h - 2 * border - 4,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt,
                             .hideScrollBar = false});
  DisplayObject body = platform::NewText({.text = text, .width = w - 2 * border - 20, .size = size, .color = ink});
  body.SetAnchor(0, 0).SetPosition(4, 2);
  view.Content().Insert(body);
  group.Insert(view.View());
  return group;
}

}  // namespace

void NoteList::Make(DisplayObject parent, NoteListOptions options) {
  CloseDetail();
  downloads_.Renew();
  slots_.clear();
  notes_.clear();
  options_ = std::move(options);
  parent_ = options_.panelParent ? options_.panelParent : parent;
  table_ = platform::TableView({.left = options_.left,
                                .top = options_.top,
                                .width = options_.width,
                                .height = options_.height,
                                .isBounceEnabled = false,
                                .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                .onRowTouch =
                                    [this](const platform::RowTouchEvent& e) {
                                      if (e.phase != platform::RowTouchPhase::Release) return;
                                      bool picture = pictureTouched_;
                                      pictureTouched_ = false;
                                      if (options_.panels || options_.readOnly) return;
                                      size_t k = static_cast<size_t>(e.row.index - 2);
                                      if (e.row.index < 2 || k >= notes_.size() || picture ||
                                          core::State().OverlayShow.Truthy())
                                        return;
                                      OpenDetail(notes_[k]);
                                    }});
  parent.Insert(table_.View());
}

void NoteList::Clear() {
  downloads_.Renew();
  slots_.clear();
  notes_.clear();
  table_.DeleteAllRows();
}

void NoteList::Show(std::vector<CarePlanNoteRow> notes) {
  Clear();
  notes_ = std::move(notes);
  if (notes_.empty()) return;
  if (options_.panels) {
    for (const auto& n : notes_)
      table_.InsertRow({.height = PanelHeight(n), .rowColor = theme::kBand, .rowOverColor = theme::kBand});
    return;
  }
  table_.InsertRow({.height = kCaptionHeight, .isCategory = options_.pinCaption, .rowColor = theme::kBand});
  for (const auto& n : notes_) table_.InsertRow({.height = HasMedia(n) ? kMediaHeight : kPlainHeight});
}

void NoteList::ShowCaptionAlone() {
  Clear();
  if (!options_.panels)
    table_.InsertRow({.height = kCaptionHeight, .isCategory = options_.pinCaption, .rowColor = theme::kBand});
}

bool NoteList::HasMedia(const CarePlanNoteRow& n) const {
  return n.HasPicture() || (n.HasVideo() && !options_.readOnly);
}

void NoteList::DrawRow(const platform::TableRow& row) {
  DisplayObject group(row.group);
  if (options_.panels) {
    size_t k = static_cast<size_t>(row.index - 1);
    if (k < notes_.size()) DrawPanel(group, notes_[k]);
    return;
  }
  const double authorX = options_.width - kAuthorRoom, slotX = authorX - kColumnGap - kSlotWidth;
  if (row.index == 1) {
    for (auto [text, x] : {std::pair{"Event Date / Time", kTimeX}, {"Note Details", kTextX}, {"Entered By", authorX}})
      group.Insert(
          core::PlacedText(text, {.x = x, .y = 12, .font = "Arial-Bold", .color = theme::kNavy, .maxWidth = 300}));
    return;
  }
  size_t k = static_cast<size_t>(row.index - 2);
  if (k >= notes_.size()) return;
  const CarePlanNoteRow& n = notes_[k];
  Color ink = n.RedFlagged() ? theme::kRedFlag : theme::kInk;
  bool media = HasMedia(n);
  group.Insert(core::PlacedText(n.DateTime, {.x = kTimeX, .y = 10, .size = 14, .color = ink, .maxWidth = kTimeWidth}));
  group.Insert(
      media
          ? TextBox(n.NoteDetail, kTextX, 8, slotX - kColumnGap - kTextX, kNarrowTextHeight, ink, theme::kMist, 1, 14)
          : TextBox(n.NoteDetail, kTextX, 7, authorX - kColumnGap - kTextX, kWideTextHeight, ink, theme::kMist, 1, 14));
  group.Insert(
      core::PlacedText(n.EnteredBy, {.x = authorX, .y = 10, .size = 14, .color = ink, .maxWidth = kAuthorWidth}));
  group.Insert(
      core::PlacedText(n.EnteredWhen, {.x = authorX, .y = 32, .size = 13, .color = ink, .maxWidth = kAuthorWidth}));
  if (!options_.readOnly)
    group.Insert(core::PlacedText(
        "View More...",
        {.x = authorX, .y = 54, .size = 14, .font = "Arial-Bold", .color = ink, .maxWidth = kAuthorWidth}));
  if (media) DrawMedia(group, n, slotX + kSlotWidth / 2, kMediaHeight / 2, kSlotWidth, kSlotHeight);
}

// The text's height decides the panel's, so it is measured once as drawn.
double NoteList::PanelHeight(const CarePlanNoteRow& n) const {
  DisplayObject probe = platform::NewText(
      {.text = n.NoteDetail, .width = options_.width - 2 * (kPanelInset + kPanelPad), .size = kPanelTextSize});
  double text = probe.Height();
  probe.Remove();
  bool media = n.HasPicture() || n.HasVideo();
  return 2 * kPanelInset + kPanelPad + 22 + (media ? kPanelSlotHeight + 8 : 0) + text + 8 + 20 + kPanelPad;
}

void NoteList::DrawPanel(DisplayObject group, const CarePlanNoteRow& n) {
  double w = options_.width - 2 * kPanelInset, h = PanelHeight(n) - 2 * kPanelInset;
  DisplayObject card = platform::NewRoundedRect(kPanelInset + w / 2, kPanelInset + h / 2, w, h, theme::kRadius);
  card.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  group.Insert(card);
  double x = kPanelInset + kPanelPad, y = kPanelInset + kPanelPad, inner = w - 2 * kPanelPad;
  group.Insert(core::PlacedText(
      n.EnteredBy + " " + n.EnteredWhen,
      {.x = x, .y = y, .size = 14, .font = "Arial-Bold", .color = theme::kTealInk, .maxWidth = inner}));
  y += 22;
  if (n.HasPicture() || n.HasVideo()) {
    DrawMedia(group, n, x + kPanelSlotWidth / 2, y + kPanelSlotHeight / 2, kPanelSlotWidth, kPanelSlotHeight);
    y += kPanelSlotHeight + 8;
  }
  DisplayObject body = platform::NewText({.text = n.NoteDetail,
                                          .width = inner,
                                          .size = kPanelTextSize,
                                          .color = n.RedFlagged() ? theme::kRedFlag : theme::kInk});
  body.SetAnchor(0, 0).SetPosition(x, y);
  group.Insert(body);
  y += body.Height() + 8;
  group.Insert(core::PlacedText("Event Date: " + n.DateTime,
                                {.x = x, .y = y, .size = 13, .color = theme::kSoftInk, .maxWidth = inner}));
}

void NoteList::DrawMedia(DisplayObject group, const CarePlanNoteRow& n, double cx, double cy, double w, double h) {
  DisplayObject slot = platform::NewGroup();
  DisplayObject frame = platform::NewRect(cx, cy, w, h);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
  slot.Insert(frame);
  group.Insert(slot);
  if (n.HasVideo()) {
    DisplayObject play = platform::NewImage("Images/playVideo.png", w - 2, h - 2);
    play.SetPosition(cx, cy);
    play.OnTouch([this, id = n.NoteID](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) pictureTouched_ = true;
      if (e.phase == TouchPhase::Ended && options_.onVideo && !core::State().OverlayShow.Truthy()) options_.onVideo(id);
      return true;
    });
    slot.Insert(play);
    return;
  }
  // The slot waits for the picture: at once from the cache, or when its
  // download ends while the row is still drawn. A failed download leaves it
  // empty until the row is drawn again.
  slots_[n.NoteID] = slot;
  NotePicture(downloads_.guard(), n.NoteID, [this, id = n.NoteID](const std::string& path) {
    if (!path.empty()) PlacePicture(id, path);
  });
}

void NoteList::PlacePicture(const std::string& noteId, const std::string& path) {
  auto it = slots_.find(noteId);
  if (it == slots_.end() || !it->second.Exists()) return;
  DisplayObject slot = it->second;
  while (slot.NumChildren() > 1) slot.Child(1).Remove();
  // The picture fills its frame, the slot's first child.
  DisplayObject frame = slot.Child(0);
  DisplayObject picture = platform::NewImageFile(path, frame.Width() - 2, frame.Height() - 2);
  if (picture.Width() <= 0 || picture.Height() <= 0) return picture.Remove();
  picture.SetPosition(frame.X(), frame.Y());
  picture.OnTouch([this, noteId](const TouchEvent& e) {
    if (e.phase != TouchPhase::Began) return true;
    pictureTouched_ = true;
    if (options_.onPicture && !core::State().OverlayShow.Truthy()) options_.onPicture(noteId);
    return true;
  });
  slot.Insert(picture);
}

void NoteList::OpenDetail(const CarePlanNoteRow& n) {
  CloseDetail();
  detail_ = platform::NewGroup();
  detail_.Insert(core::FadeScreen());
  detail_.Insert(
      core::StandardOverlay({.title = "Note Detail...", .onClose = core::OnRelease([this] { CloseDetail(); })}));
  detail_.Insert(core::PlacedText(
      options_.residentName,
      {.x = 130, .y = 150, .size = 22, .font = "Arial-Bold", .color = theme::kRedFlag, .maxWidth = 700}));
  detail_.Insert(core::PlacedText("Event Date / Time:", {.x = 130, .y = 190, .font = "Arial-Bold", .maxWidth = 200}));
  detail_.Insert(core::PlacedText(n.DateTime, {.x = 300, .y = 190, .maxWidth = 560}));
  detail_.Insert(core::PlacedText("Note Detail:", {.x = 130, .y = 230, .font = "Arial-Bold", .maxWidth = 200}));
  detail_.Insert(
      TextBox(n.NoteDetail, kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, theme::kInk, platform::colors::kWhite, 3, 17));
  detail_.Insert(core::PlacedText("Entered By:", {.x = 130, .y = 630, .font = "Arial-Bold", .maxWidth = 200}));
  detail_.Insert(core::PlacedText(n.EnteredBy + " " + n.EnteredWhen, {.x = 240, .y = 630, .maxWidth = 640}));
  parent_.Insert(detail_);
}

void NoteList::CloseDetail() { detail_.Remove(); }

}  // namespace careplan
