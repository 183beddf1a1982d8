/*
 * Hands care plan notes to the toolkit's list and keeps the source rows beside it. Make sets up
 * the place, look and callbacks; Show then stores the rows and gives the list one converted item
 * for each. The stored rows are replaced or emptied along with the list, so Notes() answers for
 * what was last shown.
 */
#include "careplan/note_list.h"

#include <utility>

#include "careplan/note_pictures.h"

namespace careplan {

void NoteList::Make(platform::DisplayObject parent, NoteListOptions options) {
  notes_.clear();
  core::NoteListLook look;
  look.panels = options.panels;
  list_.Make(std::move(parent),
             {.left = options.left,
              .top = options.top,
              .width = options.width,
              .height = options.height,
              .look = look,
              .readOnly = options.readOnly,
              .pinCaption = options.pinCaption,
              .detailParent = options.panelParent,
              .residentName = std::move(options.residentName),
              .fetchPicture =
                  [](const platform::Guard& owner, const core::NoteItem& note,
                     std::function<void(const std::string&)> done) { NotePicture(owner, note.id, std::move(done)); },
              .onPicture = std::move(options.onPicture),
              .onVideo = std::move(options.onVideo)});
}

void NoteList::Clear() {
  notes_.clear();
  list_.Clear();
}

void NoteList::Show(std::vector<CarePlanNoteRow> notes) {
  // Moved first, so the items below must be built from notes_ and no longer from the parameter.
  notes_ = std::move(notes);
  std::vector<core::NoteItem> items;
  items.reserve(notes_.size());
  // A note with both a picture and a video is listed as a picture, since that is tested first.
  for (const auto& n : notes_)
    items.push_back({.id = n.NoteID,
                     .dateTime = n.DateTime,
                     .text = n.NoteDetail,
                     .enteredBy = n.EnteredBy,
                     .enteredWhen = n.EnteredWhen,
                     .redFlagged = n.RedFlagged(),
                     .media = n.HasPicture() ? core::NoteItem::Media::Picture
                              : n.HasVideo() ? core::NoteItem::Media::Video
                                             : core::NoteItem::Media::None,
                     .detailText = n.NoteDetail});
  list_.Show(std::move(items));
}

void NoteList::ShowCaptionAlone() {
  notes_.clear();
  // The true keeps the caption row, which an empty list would otherwise go without.
  list_.Show({}, true);
}

}  // namespace careplan
