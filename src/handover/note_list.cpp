#include "handover/note_list.h"

#include <utility>

#include "careplan/note_pictures.h"

namespace handover {
namespace {

// What a note shows beside its text, by its HasImage field.
// Asked of every note as the list opens, to set its row's height: read in
// place, with no note made for it.
core::NoteItem::Media MediaOf(std::string_view hasImage) {
  return hasImage == kHasPicture ? core::NoteItem::Media::Picture
         : hasImage == kHasVideo ? core::NoteItem::Media::Video
                                 : core::NoteItem::Media::None;
}

core::NoteItem ItemOf(const HandoverNoteRow& n) {
  core::NoteItem item{.id = n.NoteID,
                      .dateTime = n.DateTime,
                      .enteredBy = n.EnteredBy,
                      .enteredWhen = n.EnteredWhen,
                      .residentName = n.ClientName,
                      .redFlagged = n.RedFlagged(),
                      .media = MediaOf(n.HasImage)};
  // A structured note is cut into its parts once, for its row and its
  // detail; a plain one's detail is its text.
  if (n.Structured()) {
    item.parts = n.Parts();
    item.text = PartsText(item.parts);
  } else {
    item.text = n.NoteDetail;
    item.detailText = n.NoteDetail;
  }
  return item;
}

}  // namespace

void NoteList::Make(platform::DisplayObject parent, NoteListOptions options) {
  core::NoteListOptions kit{.left = options.left,
                            .top = options.top,
                            .width = options.width,
                            .height = options.height,
                            .look = options.searchRows ? core::NoteSearchLook() : core::HandoverNoteLook(),
                            .wholeRows = options.wholeRows,
                            .inOverlay = options.searchRows,
                            .onPicture = std::move(options.onPicture),
                            .onVideo = std::move(options.onVideo)};
  if (options.onSelect)
    kit.onSelect = [this, select = std::move(options.onSelect)](size_t k) {
      if (k < notes_->size()) select(notes_->Row(k));
    };
  // The handover keeps the pictures of the search apart from its own: its
  // copies are named by the note's red flag too.
  bool flagged = !options.searchRows;
  kit.fetchPicture = [this, flagged](const platform::Guard& guard, const core::NoteItem& note,
                                     std::function<void(const std::string&)> done) {
    if (!flagged) return careplan::NotePicture(guard, note.id, std::move(done));
    for (size_t k = 0; k < notes_->size(); ++k)
      if (notes_->Field(k, NoteReply::kNoteId) == note.id)
        return careplan::FlaggedNotePicture(guard, note.id, std::string(notes_->Field(k, NoteReply::kRedFlag)),
                                            std::move(done));
  };
  list_.Make(std::move(parent), std::move(kit));
}

void NoteList::Show(NoteReply notes) { Show(std::make_shared<const NoteReply>(std::move(notes))); }

void NoteList::Show(std::shared_ptr<const NoteReply> notes) {
  notes_ = std::move(notes);
  // Each row's note is cut from the reply and made when the row is drawn: a
  // handover of thousands of notes makes the few on show at its open.
  auto shown = notes_;
  list_.ShowFrom(core::NoteSource{.count = shown->size(),
                                  .media = [shown](size_t k) { return MediaOf(shown->Field(k, NoteReply::kHasImage)); },
                                  .note = [shown](size_t k) { return ItemOf(shown->Row(k)); }},
                 true);
}

}  // namespace handover
