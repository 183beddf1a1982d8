#pragma once
// Checks of what a person can touch and read on the screen on show, for the
// tour and the gallery: every target is large enough for a finger, and a
// text box whose text goes on out of sight says so.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/inspect.h"

namespace driver {

// Whether an object is in the topmost layer, the one a person reads and
// touches: the dialog that is up, else the overlay on show, else anywhere.
// What lies under a dimming cover or a dialog does not count.
bool InTopLayer(platform::DisplayObject object);

// A finger needs a target of this many units each way.
inline constexpr double kLeastTarget = platform::kLeastTouchTarget;

// Every target on show (of those that `counts` keeps) that a finger reaches
// in less than kLeastTarget by kLeastTarget units, named by the first text
// or picture in it.
std::vector<std::string> SmallTargets(const std::function<bool(platform::DisplayObject)>& counts);

// Every box of text to read that scrolls (a scroll view on show, of those
// that `counts` keeps, that is no list and holds nothing to touch) with text
// out of sight below its foot and shows no sign of it (its scroll bar kept
// on show, which the kit's scroll cue does).
std::vector<std::string> UnmarkedHiddenTexts(const std::function<bool(platform::DisplayObject)>& counts);

// Every list of rows or page of fields on show (of those that `counts`
// keeps) that scrolls with rows out of sight below its foot and shows no
// sign of it: a person who does not know to drag it never finds them.
std::vector<std::string> UnmarkedHiddenRows(const std::function<bool(platform::DisplayObject)>& counts);

// Every view on show (of those that `counts` keeps) that scrolls sideways
// with content out of sight to its right and no bar along its foot.
std::vector<std::string> UnmarkedHiddenRight(const std::function<bool(platform::DisplayObject)>& counts);

// Every text on show (of those that `counts` keeps) that a control drawn
// after it lies over (a button, a tab, a box that takes touches and does
// not hold the text), and every text whose lines need more room than its
// box of fixed height gives: either is cut with no sign of more. A text
// under a cover (a dialog's, a picker's), or wholly under a panel or list
// laid over it (a date wheel, an open drop-down), is hidden while that is
// open, and is not judged.
std::vector<std::string> CutTexts(const std::function<bool(platform::DisplayObject)>& counts);

// When each text and target on show was first seen, step by step, to tell
// what a step opened over what was there before it.
class ShownHistory {
 public:
  // Notes what shows now as seen at the next step.
  void Note();
  // The step at which it was first noted; after every step for one never noted.
  long FirstSeen(const platform::DisplayObject& object) const;

 private:
  struct Entry {
    platform::DisplayObject object;
    long step = 0;
    std::string text;  // a text's words and place; empty for a target
    platform::Bounds at;
  };
  std::vector<Entry> seen_;
  long steps_ = 0;
};
// CutTexts during a walk: a text under a control that came after it (an
// open drop-down's rows, a panel that a touch opened), or a text of a
// scrolling page dragged since under a control apart from the page, is
// hidden while that is open, not cut.
std::vector<std::string> CutTextsSince(const ShownHistory& history,
                                       const std::function<bool(platform::DisplayObject)>& counts);

// Whether some scroll view on show fades at its foot, the kit's sign that
// more lies below (core/toolkit/scroll_cue.h).
bool ScrollCueFadeShown();

}  // namespace driver
