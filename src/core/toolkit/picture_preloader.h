#pragma once
// Downloads a screen's pictures side by side before it draws them, with
// "Loading Images..." and a bar that moves on by one share for every
// picture that ends. A picture that fails (a dropped connection, a refused
// name, a reply that is no picture) still counts as ended, with no path, so
// that the screen is always built; the screen draws a placeholder for it.
#include <functional>
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace core {

struct PreloadOptions {
  // The progress display's centre, in the parent's units, and the bar's width.
  double x = 512, y = 384, width = 400;
  // A picture already in the cache counts at once, without a download (the
  // staff schedule picker); otherwise every picture is fetched afresh.
  bool reuseCached = false;
  // The size at which the screen shows each picture (NewImageFile's), when
  // it knows it: each is then decoded for it as it arrives, so that the
  // screen's first frame need not decode them all.
  double pictureWidth = 0, pictureHeight = 0;
};

// Starts every download at once (each afresh, replacing a cached file, unless
// the options reuse the cache) and
// shows the progress in `parent` until the last has ended; then removes it
// and calls `done` once with each picture's path in the order asked ("" for
// one that failed). With no pictures `done` comes at once (on the next turn
// of the loop). A picture whose id is not a plain id (IsSafeServerId) is
// not asked for and counts as failed. Rows that name the same picture (the
// same cache name) share one download. Everything ends with `owner`.
void PreloadPictures(const platform::Guard& owner, platform::DisplayObject parent,
                     const std::vector<PictureRequest>& pictures, const PreloadOptions& options,
                     std::function<void(const std::vector<std::string>& paths)> done);

}  // namespace core
