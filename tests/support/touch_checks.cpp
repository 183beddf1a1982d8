#include "tests/support/touch_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/toolkit/alerts.h"
#include "platform/scene.h"

namespace driver {
namespace {

bool WithinGroup(platform::DisplayObject object, platform::DisplayObject group) {
  for (auto p = object; p; p = p.Parent())
    if (p == group) return true;
  return false;
}

// What a person would call the target: its first text, else its first picture.
std::string Described(platform::DisplayObject target, const std::vector<platform::VisibleItem>& items) {
  std::string picture;
  for (const auto& item : items) {
    if (!WithinGroup(item.object, target)) continue;
    if (item.kind == platform::VisibleItem::Kind::Text) return "\"" + item.text + "\"";
    if (picture.empty() && item.kind == platform::VisibleItem::Kind::Picture) picture = item.text;
  }
  return picture.empty() ? "an unmarked target" : picture;
}

// The chain of groups from the stage's root down to the object.
std::vector<platform::DisplayObject> Ancestry(platform::DisplayObject object) {
  std::vector<platform::DisplayObject> chain;
  for (auto p = object; p; p = p.Parent()) chain.insert(chain.begin(), p);
  return chain;
}

// Whether `later` is painted after `earlier` (and neither holds the other).
bool PaintedAfter(platform::DisplayObject later, platform::DisplayObject earlier) {
  auto a = Ancestry(later), b = Ancestry(earlier);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == 0 || i >= a.size() || i >= b.size()) return false;
  platform::DisplayObject parent = a[i - 1];
  for (int c = 0; c < parent.NumChildren(); ++c) {
    if (parent.Child(c) == a[i]) return false;
    if (parent.Child(c) == b[i]) return true;
  }
  return false;
}

double Overlap(double aMin, double aMax, double bMin, double bMax) {
  return std::min(aMax, bMax) - std::max(aMin, bMin);
}

// Whether `outer` lies over `inner`, but for a sliver of 3 units or less at
// an edge, which the overlap test lets by too.
bool Holds(const platform::Bounds& outer, const platform::Bounds& inner) {
  constexpr double kSliver = 3;
  return outer.xMin <= inner.xMin + kSliver && outer.xMax >= inner.xMax - kSliver &&
         outer.yMin <= inner.yMin + kSliver && outer.yMax >= inner.yMax - kSliver;
}

// Whether a panel or list drawn after the text lies over (nearly) the whole
// of it (a picker's panel, the rows of an open drop-down, which together
// cover it): the text is hidden while the panel is open, not cut.
bool Hidden(const platform::VisibleItem& item, const std::vector<platform::TouchTarget>& targets,
            const std::function<bool(platform::DisplayObject)>& counts) {
  const auto& b = item.bounds;
  std::optional<platform::Bounds> over;
  for (const auto& control : targets) {
    const auto& c = control.drawn;
    if (!counts(control.object) || Overlap(b.xMin, b.xMax, c.xMin, c.xMax) <= 0 ||
        Overlap(b.yMin, b.yMax, c.yMin, c.yMax) <= 0 || WithinGroup(item.object, control.object) ||
        !PaintedAfter(control.object, item.object))
      continue;
    if (!over) over = c;
    over->xMin = std::min(over->xMin, c.xMin), over->xMax = std::max(over->xMax, c.xMax);
    over->yMin = std::min(over->yMin, c.yMin), over->yMax = std::max(over->yMax, c.yMax);
  }
  // Over its whole height and most of its width: a panel laid over the page
  // that leaves the first letter or two of a heading beside it.
  if (over && over->yMin <= b.yMin + 3 && over->yMax >= b.yMax - 3 &&
      Overlap(b.xMin, b.xMax, over->xMin, over->xMax) >= 0.75 * (b.xMax - b.xMin))
    return true;
  for (const auto& area : platform::ScrollAreas())
    if (counts(area.view) && Holds(area.shown, item.bounds) && !WithinGroup(item.object, area.view) &&
        PaintedAfter(area.view, item.object))
      return true;
  return false;
}

}  // namespace

bool InTopLayer(platform::DisplayObject object) {
  platform::DisplayObject top = core::ShownDialog();
  if (!top && platform::CurrentOverlay()) top = platform::CurrentOverlay()->View();
  return !top || WithinGroup(object, top);
}

namespace {

std::vector<std::string> CutTextsWith(const std::function<bool(platform::DisplayObject)>& counts,
                                      const ShownHistory* history) {
  // A control that came after a text (an open list, a panel) hides that
  // text while it is open; it does not cut it.
  auto opensOver = [history](const platform::DisplayObject& control, const platform::DisplayObject& text) {
    return history && history->FirstSeen(control) > history->FirstSeen(text);
  };
  // A text of a page that scrolls, brought under a control that stands
  // apart from the page (a list opened from the foot) by a drag since that
  // opened: the page scrolls under it, and a drag brings the text out.
  const std::vector<platform::ScrollArea> areas =
      history ? platform::ScrollAreas() : std::vector<platform::ScrollArea>{};
  auto scrolledUnder = [history, &areas](const platform::DisplayObject& control, const platform::DisplayObject& text) {
    if (!history || history->FirstSeen(text) <= history->FirstSeen(control)) return false;
    return std::any_of(areas.begin(), areas.end(), [&](const platform::ScrollArea& area) {
      return WithinGroup(text, area.view) && !WithinGroup(control, area.view);
    });
  };
  std::vector<std::string> found;
  const auto items = platform::VisibleItems();
  std::vector<platform::TouchTarget> controls;
  // A cover or a blocker over much of the page is no control beside a text.
  constexpr double kLargestControl = platform::kCanvasWidth * platform::kCanvasHeight / 8;
  const std::vector<platform::TouchTarget> targets = platform::TouchTargets();
  for (const auto& t : targets)
    if (counts(t.object) && t.drawn.Width() > 0 && t.drawn.Width() * t.drawn.Height() < kLargestControl)
      controls.push_back(t);
  for (const auto& item : items) {
    if (item.kind != platform::VisibleItem::Kind::Text || !counts(item.object)) continue;
    // Under a cover (a dialog's, a picker's) it is not read until the cover
    // goes, nor under a panel or list laid over it until that closes.
    if (item.covered || Hidden(item, targets, counts)) continue;
    if (item.cutShort) {
      found.push_back("the text \"" + item.text + "\" needs more lines than its box shows");
      continue;
    }
    const auto& b = item.bounds;
    for (const auto& control : controls) {
      const auto& c = control.drawn;
      if (Overlap(b.xMin, b.xMax, c.xMin, c.xMax) <= 3 || Overlap(b.yMin, b.yMax, c.yMin, c.yMax) <= 3) continue;
      if (WithinGroup(item.object, control.object) || !PaintedAfter(control.object, item.object) ||
          opensOver(control.object, item.object) || scrolledUnder(control.object, item.object))
        continue;
      found.push_back("the text \"" + item.text + "\" runs under " + Described(control.object, items));
      break;
    }
  }
  return found;
}

}  // namespace

void ShownHistory::Note() {
  auto known = [this](const platform::DisplayObject& object) {
    return std::any_of(seen_.begin(), seen_.end(), [&](const Entry& e) { return e.object == object; });
  };
  for (const auto& item : platform::VisibleItems()) {
    if (item.kind != platform::VisibleItem::Kind::Text || known(item.object)) continue;
    // A text made again with the same words in the same place (a row
    // redrawn under an open list) is, to the reader, the one seen before.
    long step = steps_;
    for (const Entry& e : seen_)
      if (!e.text.empty() && e.text == item.text && std::abs(e.at.xMin - item.bounds.xMin) < 1 &&
          std::abs(e.at.yMin - item.bounds.yMin) < 1)
        step = std::min(step, e.step);
    seen_.push_back({item.object, step, item.text, item.bounds});
  }
  for (const auto& t : platform::TouchTargets())
    if (!known(t.object)) seen_.push_back({t.object, steps_, "", {}});
  ++steps_;
}

long ShownHistory::FirstSeen(const platform::DisplayObject& object) const {
  for (const Entry& e : seen_)
    if (e.object == object) return e.step;
  return steps_;
}

std::vector<std::string> CutTexts(const std::function<bool(platform::DisplayObject)>& counts) {
  return CutTextsWith(counts, nullptr);
}

std::vector<std::string> CutTextsSince(const ShownHistory& history,
                                       const std::function<bool(platform::DisplayObject)>& counts) {
  return CutTextsWith(counts, &history);
}

std::vector<std::string> SmallTargets(const std::function<bool(platform::DisplayObject)>& counts) {
  std::vector<std::string> found;
  const auto items = platform::VisibleItems();
  for (const auto& t : platform::TouchTargets()) {
    if (!counts(t.object)) continue;
    const double w = t.bounds.Width(), h = t.bounds.Height();
    if (w >= kLeastTarget - 0.5 && h >= kLeastTarget - 0.5) continue;
    char size[96];
    std::snprintf(size, sizeof size, " is a target of %.0f by %.0f at (%.0f, %.0f)", w, h, t.bounds.xMin,
                  t.bounds.yMin);
    found.push_back(Described(t.object, items) + size);
  }
  return found;
}

std::vector<std::string> UnmarkedHiddenTexts(const std::function<bool(platform::DisplayObject)>& counts) {
  std::vector<std::string> found;
  for (const auto& area : platform::ScrollAreas()) {
    if (!counts(area.view) || area.barShown || area.list || area.holdsTargets || area.hiddenBelow < 2) continue;
    // Text that lies, whole or in part, below the foot.
    platform::DisplayObject content = area.view;
    std::vector<std::string> hidden;
    std::function<void(platform::DisplayObject)> look = [&](platform::DisplayObject o) {
      if (!o.IsVisible()) return;
      if (!o.Text().empty() && o.ContentBounds().yMax > area.shown.yMax + 1) hidden.push_back(o.Text());
      for (int i = 0; i < o.NumChildren(); ++i) look(o.Child(i));
    };
    look(content);
    if (!hidden.empty()) {
      char place[64];
      std::snprintf(place, sizeof place, "(%.0f, %.0f)", area.shown.xMin, area.shown.yMin);
      found.push_back("the text \"" + hidden.front() + "\" goes on below the foot of a box at " + place +
                      " with no sign of it");
    }
  }
  return found;
}

std::vector<std::string> UnmarkedHiddenRows(const std::function<bool(platform::DisplayObject)>& counts) {
  std::vector<std::string> found;
  const auto items = platform::VisibleItems();
  for (const auto& area : platform::ScrollAreas()) {
    // A page measures its content as it is on show, whether or not the view
    // has measured it yet; a list builds only the rows near the view.
    bool below = area.moreBelow || (!area.list && area.hiddenBelow >= 2);
    if (!counts(area.view) || area.barShown || !(area.list || area.holdsTargets) || !below) continue;
    // Named by its first text on show, as a person would point at it.
    std::string first;
    for (const auto& item : items)
      if (item.kind == platform::VisibleItem::Kind::Text && Within(item.object, area.view)) {
        first = " (\"" + item.text + "\"...)";
        break;
      }
    char place[64];
    std::snprintf(place, sizeof place, "(%.0f, %.0f)", area.shown.xMin, area.shown.yMin);
    found.push_back(std::string(area.list ? "a list" : "a page") + " at " + place + first +
                    " goes on below its foot with no sign of it");
  }
  return found;
}

std::vector<std::string> UnmarkedHiddenRight(const std::function<bool(platform::DisplayObject)>& counts) {
  std::vector<std::string> found;
  const auto items = platform::VisibleItems();
  for (const auto& area : platform::ScrollAreas()) {
    if (!counts(area.view) || !area.moreRight || area.sideBarShown) continue;
    std::string first;
    for (const auto& item : items)
      if (item.kind == platform::VisibleItem::Kind::Text && Within(item.object, area.view)) {
        first = " (\"" + item.text + "\"...)";
        break;
      }
    char place[64];
    std::snprintf(place, sizeof place, "(%.0f, %.0f)", area.shown.xMin, area.shown.yMin);
    found.push_back("a view at " + std::string(place) + first + " goes on to its right with no sign of it");
  }
  return found;
}

bool ScrollCueFadeShown() {
  for (const auto& area : platform::ScrollAreas())
    for (int i = 0; i < area.view.NumChildren(); ++i)
      if (area.view.Child(i).Name() == "scrollCueFade" && area.view.Child(i).IsVisible()) return true;
  return false;
}

}  // namespace driver
