/*
 * Holds an optional photo for each slot and, when the form saves, turns the filled slots into the
 * ids its record carries. The order of the AddSlot calls fixes the slot numbers, and the photo
 * component's callback fills or empties a slot. Attach then exports each photo and calls post, at
 * once or after the uploads.
 */
#include "multirecord/form_photos.h"

#include "core/state/session.h"
#include "multirecord/context.h"
#include "platform/files.h"

namespace multirecord {

void FormPhotos::AddSlot(platform::DisplayObject parent, platform::DisplayObject sceneGroup, double x, double y,
                         double height) {
  parent_ = parent;
  size_t n = slots_.size();
  slots_.emplace_back();
  // The callback keeps the slot's index, not a reference, since a further slot may move the
  // vector's elements.
  platform::DisplayObject card = imaging::CreateSelectPhotoComponent(
      std::move(sceneGroup), kSlotWidth, height, [this, n](const std::optional<imaging::ImageData>& data) {
        if (n >= slots_.size()) return;
        // The former picture leaves the display before its data is overwritten; empty data leaves
        // the slot empty.
        if (slots_[n]) slots_[n]->image.Remove();
        slots_[n] = data;
        // The picture is kept, hidden, for its export.
        if (data && data->image) parent_.Insert(data->image);
      });
  card.SetPosition(x, y);
  parent.Insert(card);
}

// The slot must hold a photo, which Attach makes sure of through Holds.
std::string FormPhotos::Export(size_t n) {
  imaging::ImageData& data = *slots_[n - 1];
  // The photo component names a photo by the second it was taken, so two
  // slots filled within one second would share a file: each slot writes
  // its own.
  std::string stem = data.filename.substr(0, data.filename.rfind('.'));
  // "photo.png" in slot 2 becomes "photo_2.png"; a name without a dot is kept whole as the stem.
  std::string file = stem + "_" + std::to_string(n) + ".png";
  platform::DisplayObject image = data.image;
  if (!image) return data.filename;
  // Stretched to the record's size whatever its proportions.
  image.SetScale(1).SetSize(kPhotoWidth, kPhotoHeight);
  image.SetVisible(true);
  bool written = image.Capture(platform::PathOf(file, platform::Folder::Temporary));
  image.SetVisible(false);
  // If the capture fails, the photo goes under its existing file name.
  return written ? file : data.filename;
}

void FormPhotos::Attach(const platform::Guard& owner, std::function<void(const std::vector<std::string>&)> post,
                        std::function<void()> failed) {
  std::vector<std::string> ids(slots_.size(), "0");
  MultiRecordContext* context = CurrentContext();
  std::vector<core::ImageUpload> uploads;
  std::vector<size_t> uploaded;  // the slot of each upload
  for (size_t n = 1; n <= slots_.size(); ++n) {
    if (!Holds(n)) continue;
    std::string file = Export(n);
    if (context) {
      context->AddImageToPendingRecord(file);
      ids[n - 1] = "[" + file + "]";
    } else {
      uploads.push_back({.imageType = "Note",
                         .imageId = std::to_string(n),
                         .staffIndex = core::State().StaffIndex.Text(),
                         .fileName = file,
                         .compressionRate = "1"});
      uploaded.push_back(n);
    }
  }
  // Nothing to upload, either because no slot is filled or because the pending record took the
  // photos.
  if (uploads.empty()) return post(ids);
  uploads_.Start(
      {.pictures = uploads,
       .post =
           [ids, uploaded, post = std::move(post), alive = owner](const std::vector<std::string>& serverIds) mutable {
             if (!platform::Alive(alive)) return;
             // With slots 1 and 3 of three filled, uploaded is {1, 3}, and server ids "71" and
             // "72" give {"71", "0", "72"}.
             for (size_t i = 0; i < uploaded.size() && i < serverIds.size(); ++i) ids[uploaded[i] - 1] = serverIds[i];
             post(ids);
           },
       .failed = std::move(failed)});
}

}  // namespace multirecord
