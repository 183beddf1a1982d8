#pragma once
// Fetches a screen's pictures before it draws them: every picture not yet in
// the cache is downloaded at once, side by side, while a caption and a
// progress bar show how many have come. A download that fails counts as
// come, so the screen is always drawn once every download has ended; the
// pictures already cached count at once. The staff schedule picker and the
// allocation builder's panels wait on it.
#include <functional>
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace core {

// A bar that fills from left to right; its middle at (x, y).
class ProgressBar {
 public:
  ProgressBar() = default;
  ProgressBar(platform::DisplayObject parent, double x, double y, double width, double height = 14);
  // 0 to 1; a value outside is held to the ends.
  void SetProgress(double fraction);
  double Progress() const { return fraction_; }
  void Remove();

 private:
  platform::DisplayObject group_, fill_;
  double left_ = 0, y_ = 0, width_ = 0, height_ = 0, fraction_ = 0;
};

struct PreloadOptions {
  platform::DisplayObject parent;  // where the caption and bar are drawn
  double x = 512, y = 384, width = 420;
  std::string caption = "Loading Images...";
};

class PicturePreloader {
 public:
  // Starts the downloads (all in one pass) and calls `done` once each
  // picture has counted, after the caption and the bar have gone. With
  // nothing to fetch, `done` is called before Start returns. Downloads that
  // end after `owner` has gone do nothing.
  void Start(const platform::Guard& owner, const std::vector<PictureRequest>& pictures, const PreloadOptions& options,
             std::function<void()> done);
  void Remove();
  // How many pictures have counted, of how many.
  size_t Counted() const { return counted_; }
  size_t Total() const { return total_; }

 private:
  void Count();

  platform::DisplayObject caption_;
  ProgressBar bar_;
  std::function<void()> done_;
  size_t counted_ = 0, total_ = 0;
  bool finished_ = false;
};

}  // namespace core
