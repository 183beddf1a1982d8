#pragma once
// What the user can see, for the test driver and the tour: every text and
// picture that is drawn, with its bounds on the canvas, in paint order.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

struct VisibleItem {
  enum class Kind { Text, Picture, Field };
  Kind kind = Kind::Text;
  std::string text;  // the text, or the picture's name or file
  Bounds bounds;     // on the canvas, cut to the groups that clip it
  DisplayObject object;
  // Text whose box reaches past its own clip or the canvas.
  bool clipped = false;
  // Text given a box of fixed height that its lines need more room than:
  // the lines below the box's foot are cut off with no sign of them.
  bool cutShort = false;
  // A cover drawn after it lies over the middle of what shows of it: a
  // dialog's, an alert's or an overlay's, which keeps a finger off it.
  bool covered = false;
};

std::vector<VisibleItem> VisibleItems();

// Everything on show that listens for touches, with the area that a finger
// reaches it in: the union of the shapes beneath it that hit-testing finds,
// whole (as if no group clipped it) in `bounds` and cut to what shows in
// `shown`. In paint order.
struct TouchTarget {
  DisplayObject object;
  Bounds bounds, shown;
  // What of it is drawn and on show (cut to the containers) and hides what
  // lies beneath: its shapes, texts and pictures, not a clear hit area nor
  // a see-through veil; empty (zero size) when nothing of it does.
  Bounds drawn;
  bool tap = false;  // it has a tap listener (else only a touch listener)
};
std::vector<TouchTarget> TouchTargets();

// Every scroll view on show: the area that shows, how far its content
// reaches below that area's foot, and whether its scroll bar is on show.
struct ScrollArea {
  DisplayObject view;
  Bounds shown;
  double hiddenBelow = 0;  // canvas units of content below the foot
  bool barShown = false;
  // A list of rows (a table view), or a box whose content holds something
  // to touch, rather than a box of text to read.
  bool list = false, holdsTargets = false;
  // The view can still scroll down: some of its content, built or not (a
  // list builds only the rows near the view), lies out of sight below.
  bool moreBelow = false;
  // Likewise to the right, and whether the bar along its foot is on show.
  bool moreRight = false, sideBarShown = false;
};
std::vector<ScrollArea> ScrollAreas();

// Native widgets add what they show (a field's text; a secure one masked).
void AddInspector(std::function<void(std::vector<VisibleItem>&)> inspector);

}  // namespace platform
