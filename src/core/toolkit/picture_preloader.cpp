#include "core/toolkit/picture_preloader.h"

#include <algorithm>
#include <memory>

#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"

namespace core {

ProgressBar::ProgressBar(platform::DisplayObject parent, double x, double y, double width, double height)
    : left_(x - width / 2), y_(y), width_(width), height_(height) {
  group_ = platform::NewGroup();
  platform::DisplayObject track = platform::NewRoundedRect(x, y, width, height, height / 2);
  track.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
  group_.Insert(track);
  parent.Insert(group_);
  SetProgress(0);
}

void ProgressBar::SetProgress(double fraction) {
  fraction_ = std::clamp(fraction, 0.0, 1.0);
  if (!group_.Exists()) return;
  fill_.Remove();
  double w = width_ * fraction_;
  if (w <= 0) return;
  fill_ = platform::NewRoundedRect(left_ + w / 2, y_, w, height_, height_ / 2);
  fill_.SetFill(theme::kTeal);
  group_.Insert(fill_);
}

void ProgressBar::Remove() { group_.Remove(); }

void PicturePreloader::Start(const platform::Guard& owner, const std::vector<PictureRequest>& pictures,
                             const PreloadOptions& options, std::function<void()> done) {
  Remove();
  done_ = std::move(done);
  total_ = pictures.size();
  counted_ = 0;
  finished_ = false;
  caption_ = PlacedText(options.caption, {.x = options.x,
                                          .y = options.y - 30,
                                          .size = 18,
                                          .font = "Arial-Bold",
                                          .color = theme::kNavy,
                                          .anchorX = 0.5,
                                          .anchorY = 0.5});
  platform::DisplayObject parent = options.parent;
  parent.Insert(caption_);
  bar_ = ProgressBar(parent, options.x, options.y, options.width);
  // The downloads are started before any is counted, so that a picture
  // already cached cannot end the wait while others are still to start.
  std::vector<PictureRequest> fetch;
  size_t cached = 0;
  for (const PictureRequest& p : pictures) {
    std::string name = PictureCacheName(p);
    if (!name.empty() && platform::FileExists(name, platform::Folder::Temporary))
      ++cached;
    else
      fetch.push_back(p);
  }
  for (const PictureRequest& p : fetch) DownloadPicture(owner, p, [this](bool, const std::string&) { Count(); });
  for (size_t i = 0; i < cached; ++i) Count();
  if (total_ == 0) Count();
}

void PicturePreloader::Count() {
  if (finished_) return;
  if (counted_ < total_) ++counted_;
  bar_.SetProgress(total_ == 0 ? 1.0 : static_cast<double>(counted_) / static_cast<double>(total_));
  if (counted_ < total_) return;
  finished_ = true;
  Remove();
  if (done_) {
    auto done = std::move(done_);
    done_ = nullptr;
    done();
  }
}

void PicturePreloader::Remove() {
  caption_.Remove();
  bar_.Remove();
}

}  // namespace core
