/*
 * Stacks a masked picture on a tinted circle in one group, returning early with the circle alone
 * when there is no picture to show.
 */
#include "utility/portrait.h"

#include <algorithm>
#include <cstdio>

namespace core {

platform::DisplayObject NewKitPortrait(const std::string& path, double size) {
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject ring = platform::NewImage("Images/white_circle.png", size + 4, size + 4);
  ring.SetFill(platform::Color::Rgb(0x38, 0xC3, 0xBC));
  group.Insert(ring);
  if (path.empty()) return group;
  platform::DisplayObject picture = platform::NewImageFile(path);
  double w = picture.Width(), h = picture.Height();
  if (w <= 0 || h <= 0) {
    picture.Remove();
    // Without a slash the search gives npos, and adding 1 wraps to 0, so the whole path is
    // printed.
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::printf("Failed to load profile picture for %s\n", name.c_str());
    return group;
  }
  // The picture covers a square of `size`; the square's disc shows.
  picture.SetScale(std::max(size / w, size / h));
  // For size 100, a 400 by 300 picture is scaled by a third to about 133 by 100.
  platform::DisplayObject disc = platform::NewContainer(size, size);
  disc.Insert(picture);
  disc.SetMask("Images/circle_mask_small.png");
  group.Insert(disc);
  return group;
}

}  // namespace core
