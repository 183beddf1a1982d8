#pragma once
// The photo slots of the activities and note forms, and how their photos
// become part of the record. Inside the multi-record screen the photo is
// kept with the pending record, to go up with the batch, and the record
// names it "[" + file + "]" where its id belongs; alone every photo goes up
// first and the record carries the ids the home gave them. A photo that
// fails to go up holds the record back: nothing is posted without it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/upload_then_post.h"
#include "imaging/photo.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace multirecord {

// The size at which a photo goes with the record, and a slot's on screen.
inline constexpr double kPhotoWidth = 400, kPhotoHeight = 266;
inline constexpr double kSlotWidth = 300, kSlotHeight = 270;

class FormPhotos {
 public:
  // Adds slot `n` (from 1), centred at (x, y), to `parent`; `sceneGroup`
  // is the form's view, over which the picture overlay opens.
  void AddSlot(platform::DisplayObject parent, platform::DisplayObject sceneGroup, double x, double y,
               double height = kSlotHeight);
  // Whether a slot (from 1) holds a photo now.
  bool Holds(size_t n) const { return n >= 1 && n <= slots_.size() && slots_[n - 1].has_value(); }

  // Gives each slot its id in the record, "0" for an empty one, then calls
  // `post`; `failed` hears of an upload that failed (its alert is up).
  void Attach(const platform::Guard& owner, std::function<void(const std::vector<std::string>& ids)> post,
              std::function<void()> failed);

 private:
  // Writes slot n's photo at the record's size under the slot's own name.
  std::string Export(size_t n);

  std::vector<std::optional<imaging::ImageData>> slots_;
  platform::DisplayObject parent_;
  core::UploadThenPost uploads_;
};

}  // namespace multirecord
