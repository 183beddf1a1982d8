/*
 * Fetches a list of pictures, counts each row as it ends, and hands over all the paths after the
 * last. The callbacks share one Preload record, which holds the count, the progress display and
 * the result. Rows are first grouped by cache name; each group makes one request, whose reply ends
 * every row of the group.
 */
#include "core/toolkit/picture_preloader.h"

#include <map>
#include <memory>

#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/prepared_pictures.h"

namespace core {
namespace {

using platform::DisplayObject;

constexpr double kBarHeight = 16;

struct Preload {
  std::vector<std::string> paths;
  size_t ended = 0;
  DisplayObject display, bar;
  PreloadOptions options;
  std::function<void(const std::vector<std::string>&)> done;

  // The bar is built anew for each share and placed by its centre. With x 512, width 400 and one
  // of four ended, it is 100 wide at 512 - 200 + 50 = 362, so its left end stays at 312.
  void ShowShare() {
    bar.Remove();
    double share = paths.empty() ? 1 : static_cast<double>(ended) / static_cast<double>(paths.size());
    if (share <= 0) return;
    bar = platform::NewRoundedRect(options.x - options.width / 2 + options.width * share / 2, options.y + 14,
                                   options.width * share, kBarHeight, kBarHeight / 2);
    bar.SetFill(theme::kAccent);
    display.Insert(bar);
  }

  // Each row must end exactly once: a row that never ended would leave the progress display
  // standing and `done` uncalled.
  void Ended(size_t i, const std::string& path) {
    if (i < paths.size()) paths[i] = path;
    if (i < platform::kMostPicturesPrepared && !path.empty() && options.pictureWidth > 0 && options.pictureHeight > 0)
      platform::PrepareImageFile(path, options.pictureWidth, options.pictureHeight);
    ++ended;
    ShowShare();
    if (ended < paths.size()) return;
    display.Remove();
    done(paths);
  }
};

}  // namespace

void PreloadPictures(const platform::Guard& owner, DisplayObject parent, const std::vector<PictureRequest>& pictures,
                     const PreloadOptions& options, std::function<void(const std::vector<std::string>& paths)> done) {
  auto preload = std::make_shared<Preload>();
  preload->paths.assign(pictures.size(), "");
  preload->options = options;
  preload->done = std::move(done);
  if (pictures.empty()) {
    // With no rows Ended() never runs, so `done` has to be called from here.
    platform::Soon(owner, [preload] { preload->done(preload->paths); });
    return;
  }
  preload->display = platform::NewGroup();
  parent.Insert(preload->display);
  preload->display.Insert(PlacedText(
      "Loading Images...",
      {.x = options.x, .y = options.y - 16, .size = 20, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5}));
  DisplayObject track = platform::NewRoundedRect(options.x, options.y + 14, options.width, kBarHeight, kBarHeight / 2);
  track.SetFill(theme::kBand);
  preload->display.Insert(track);
  // Rows that name the same picture share one download: a reply of
  // thousands of rows that all name none asks for it once.
  std::map<std::string, std::shared_ptr<std::vector<size_t>>> asked;
  std::vector<size_t> refused;
  for (size_t i = 0; i < pictures.size(); ++i) {
    PictureRequest request = pictures[i];
    request.fresh = !options.reuseCached;
    // An id from the server that is no plain id is never asked for.
    std::string name = request.id.empty() || IsSafeServerId(request.id) ? PictureCacheName(request) : "";
    if (name.empty()) {
      refused.push_back(i);
      continue;
    }
    // For the names A, B, A the first row asks for A and the third only adds its index, giving A
    // the rows 0 and 2. The list is shared with the callback, not copied, so that rows added after
    // the request was made are ended too.
    auto [it, first] = asked.try_emplace(name, std::make_shared<std::vector<size_t>>());
    it->second->push_back(i);
    if (!first) continue;
    CachedPicture(owner, request, [preload, rows = it->second](const std::string& path) {
      for (size_t row : *rows) preload->Ended(row, path);
    });
  }
  // Refused rows wait for a later turn of the loop, so that `done` does not run inside this call
  // even when every row is refused.
  if (!refused.empty())
    platform::Soon(owner, [preload, refused] {
      for (size_t i : refused) preload->Ended(i, "");
    });
}

}  // namespace core
