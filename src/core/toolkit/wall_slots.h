#pragma once
// The slots of a wall of pictures drawn in a table's rows (the notes' photo
// walls): each slot a white frame that its picture fills once the picture
// has come, and only while the slot's row is still drawn, since a table
// throws away the rows that scroll out of sight.
//
// What tells the walls apart is given to each call: the frame's size and
// place in the row, the picture's size, and whether a picture opens as a
// touch begins or only on a tap (so that a finger starting on a picture can
// still scroll the wall).
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "platform/display.h"

namespace core {

struct WallSlotOptions {
  double x = 0, y = 0;  // the frame's centre in its row
  double frameWidth = 0, frameHeight = 0;
  double pictureWidth = 0, pictureHeight = 0;
};

enum class WallOpens { AsTouchBegins, OnTap };

class WallSlots {
 public:
  // Draws the empty frame of slot `at` into its row.
  void Draw(platform::DisplayObject row, size_t at, const WallSlotOptions& options);
  // Fills slot `at` with the picture file while its row is drawn; a file
  // that does not read as a picture leaves the slot empty. `open` is told
  // when the picture is touched.
  void Place(size_t at, const std::string& path, WallOpens opens, std::function<void()> open);
  void Clear() { slots_.clear(); }

 private:
  struct Slot {
    platform::DisplayObject group;
    WallSlotOptions options;
  };
  std::map<size_t, Slot> slots_;
};

}  // namespace core
