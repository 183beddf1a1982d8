/*
 * Shows a long vertical list on top of a scroll core while building only the rows near the visible
 * part. Rows are stacked without gaps, so their tops never decrease, and the binary searches
 * depend on that. Each move of the content reaches Update through the core's scrolled hook; it
 * drops rows that went out of range, builds those that came in and pins the current category row.
 * The core's touch hooks turn a finger into row events. Rows count from 0 inside and from 1 for
 * callers.
 */
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "platform/node_internal.h"
#include "platform/widget_kinetics_internal.h"

namespace platform {
namespace internal {
namespace {

constexpr double kSwipeDistance = 20;
const Color kDefaultOver = Color::Rgb(221, 221, 226);

}  // namespace

struct TableImpl {
  struct Row {
    TableRowOptions o;
    double top = 0;
    DisplayObject group, background;
  };

  TableViewOptions o;
  std::weak_ptr<ScrollCore> core;
  std::vector<Row> rows;
  // The category rows (0-based), in order: a list of thousands looks for the
  // one to pin among these alone.
  std::vector<int> categories;
  // Holds the rows whose group exists; Build and Drop keep it in step with the groups.
  std::set<int> built;  // 0-based
  double total = 0;
  int pressed = -1;
  // The category row held at the top of the view (0-based), or -1.
  int pinned = -1;
  // Set when Update is entered again from a callback: the inner call only asks the outer one for
  // another pass.
  bool updating = false, again = false;

  TableRow Describe(int i) const {
    const Row& r = rows[i];
    return {i + 1, r.group, o.width, r.o.height, r.o.isCategory, r.o.params};
  }

  // First row whose bottom lies below the content's y.
  int FirstBelow(double y) const {
    auto it =
        std::upper_bound(rows.begin(), rows.end(), y, [](double v, const Row& r) { return v < r.top + r.o.height; });
    return static_cast<int>(it - rows.begin());
  }

  void Build(ScrollCore& c, int i) {
    Row& r = rows[i];
    r.group = NewGroup();
    r.group.SetPosition(0, r.top);
    r.background = NewRect(0, 0, o.width, r.o.height);
    r.background.SetAnchor(0, 0).SetFill(r.o.rowColor);
    r.group.Insert(r.background);
    // Centred half a unit above the bottom, the line of width 1 stays within its own row.
    if (!o.noLines) r.group.Insert(NewLine({{0, r.o.height - 0.5}, {o.width, r.o.height - 0.5}}, r.o.lineColor, 1));
    c.content.Insert(r.group);
    // Entered before the render callback, so a nested call already sees the row as built. The
    // callback comes last and gets a copy: it may insert rows, which can move the vector and leave
    // r dangling, so r must not be used after it.
    built.insert(i);
    if (o.onRowRender) {
      TableRow row = Describe(i);
      auto render = o.onRowRender;
      Invoke([&] { render(row); });
    }
  }

  void Drop(int i) {
    // After the rows were cleared an index may no longer exist; it is then only taken out of the
    // set.
    if (i < static_cast<int>(rows.size())) {
      rows[i].group.Remove();
      rows[i].group = rows[i].background = {};
    }
    built.erase(i);
  }

  // Builds the rows within the view and half a view around it; drops the rest.
  void Update() {
    auto c = core.lock();
    if (!c) return;
    if (updating) {
      again = true;
      return;
    }
    updating = true;
    // A render callback may change the rows, which calls for a fresh pass. The limit of 8 ends the
    // loop even if every pass causes another change.
    for (int pass = 0; pass < 8; ++pass) {
      again = false;
      double margin = c->Height() / 2;
      // A view 300 high scrolled to -500 has a margin of 150, so rows between 350 and 950 are
      // kept.
      double lo = -c->Position().y - margin, hi = -c->Position().y + c->Height() + margin;
      int pin = PinnedRow(-c->Position().y);
      // Works on a copy, because Drop erases from built. The pinned row is kept even when its own
      // place is far above the range.
      for (int i : std::vector<int>(built.begin(), built.end())) {
        bool keep = i < static_cast<int>(rows.size()) &&
                    ((rows[i].top + rows[i].o.height > lo && rows[i].top < hi) || i == pin);
        if (!keep) Drop(i);
      }
      // Stops as soon as a callback asked for another pass, since lo, hi and pin may then be out
      // of date.
      for (int i = FirstBelow(lo); i < static_cast<int>(rows.size()) && rows[i].top < hi && !again; ++i)
        if (!built.count(i)) Build(*c, i);
      if (pin >= 0 && !built.count(pin) && !again) Build(*c, pin);
      if (!again) {
        Pin(pin, -c->Position().y);
        break;
      }
    }
    updating = false;
  }

  // The category row whose section the view's top edge lies in, once that
  // row has scrolled up to the edge or past it; -1 at the top of the list.
  int PinnedRow(double viewTop) const {
    if (viewTop <= 0) return -1;
    auto after = std::upper_bound(categories.begin(), categories.end(), viewTop,
                                  [this](double top, int i) { return top < rows[i].top; });
    return after == categories.begin() ? -1 : *(after - 1);
  }

  // Where a pinned row stands: at the view's top edge, or pushed up by the
  // next category row as it comes up under it.
  double PinnedTop(int i, double viewTop) const {
    double top = viewTop;
    auto next = std::upper_bound(categories.begin(), categories.end(), i);
    if (next != categories.end()) top = std::min(top, rows[*next].top - rows[i].o.height);
    return std::max(top, rows[i].top);
  }

  void Pin(int i, double viewTop) {
    // The row pinned before goes back to its own place in the list.
    if (pinned >= 0 && pinned != i && pinned < static_cast<int>(rows.size())) rows[pinned].group.SetY(rows[pinned].top);
    pinned = i;
    if (i < 0) return;
    rows[i].group.SetY(PinnedTop(i, viewTop));
    // Rows built later are inserted over it, so it is brought to the front each time.
    rows[i].group.ToFront();
  }

  // Maps the canvas point into the content's coordinates, where row tops are counted, and returns
  // -1 when no row lies there.
  int RowAt(ScrollCore& c, double canvasX, double canvasY) const {
    auto n = c.content.node();
    if (!n) return -1;
    bool ok = false;
    QPointF local = n->CanvasTransform().inverted(&ok).map(QPointF(canvasX, canvasY));
    if (!ok || local.y() < 0) return -1;
    // The pinned row lies over the rows it covers.
    if (pinned >= 0 && pinned < static_cast<int>(rows.size())) {
      double top = rows[pinned].group.Y();
      if (local.y() >= top && local.y() < top + rows[pinned].o.height) return pinned;
    }
    int i = FirstBelow(local.y());
    return i < static_cast<int>(rows.size()) && local.y() >= rows[i].top ? i : -1;
  }

  void Highlight(int i, bool on) {
    if (i < 0 || i >= static_cast<int>(rows.size())) return;
    auto& r = rows[i];
    r.background.SetFill(on ? r.o.rowOverColor.value_or(kDefaultOver) : r.o.rowColor);
  }

  void Send(RowTouchPhase phase, int i, std::optional<ScrollEdge> direction = std::nullopt) {
    // The index is checked at each send, because an earlier listener may have deleted the rows; -1
    // for "no row" ends here too.
    if (!o.onRowTouch || i < 0 || i >= static_cast<int>(rows.size())) return;
    RowTouchEvent event{phase, Describe(i), direction};
    auto listener = o.onRowTouch;
    Invoke([&] { listener(event); });
  }

  void Unpress(RowTouchPhase phase) {
    // Cleared before the listener runs, so a second cancel or a nested call finds no pressed row
    // and each press ends only once.
    int i = std::exchange(pressed, -1);
    if (i < 0) return;
    Highlight(i, false);
    Send(phase, i);
  }

  // The hooks hold this and c as plain references. That works because the core owns both the hooks
  // and, through extension, this object.
  void Install(ScrollCore& c) {
    c.hooks.began = [this, &c](const TouchEvent& e, bool caught) {
      // A finger that caught moving content presses no row, so its release sends no tap either.
      pressed = caught ? -1 : RowAt(c, e.x, e.y);
      if (pressed < 0) return;
      Highlight(pressed, true);
      Send(RowTouchPhase::Press, pressed);
    };
    c.hooks.moved = [this](const TouchEvent& e) {
      double dx = e.x - e.xStart, dy = e.y - e.yStart;
      // A table whose rows nobody listens to takes no swipe: a sideways
      // drag then moves a view that scrolls sideways around it.
      if (!o.onRowTouch) return false;
      // A swipe needs 20 units sideways and at least twice the vertical way: dx = -24 with dy = 9
      // is a swipe to the left, while dy = 13 isn't, as 24 < 26.
      if (pressed < 0 || std::fabs(dx) < kSwipeDistance || std::fabs(dx) < 2 * std::fabs(dy)) return false;
      int i = std::exchange(pressed, -1);
      Highlight(i, false);
      Send(RowTouchPhase::Swipe, i, dx < 0 ? ScrollEdge::Left : ScrollEdge::Right);
      return true;
    };
    c.hooks.cancelled = [this] { Unpress(RowTouchPhase::Cancelled); };
    c.hooks.released = [this](const TouchEvent&) {
      // Kept because Unpress clears it; a tap is thus reported as Release followed by Tap.
      int i = pressed;
      Unpress(RowTouchPhase::Release);
      Send(RowTouchPhase::Tap, i);
    };
    c.hooks.scrolled = [this] { Update(); };
  }
};

}  // namespace internal

TableView::TableView(const TableViewOptions& options) {
  auto core = internal::ScrollCore::Make({
      .left = options.left,
      .top = options.top,
      .width = options.width,
      .height = options.height,
      .horizontalScrollDisabled = true,
      .backgroundColor = options.backgroundColor,
      .isBounceEnabled = options.isBounceEnabled,
      .hideScrollBar = options.hideScrollBar,
      .onScroll = options.onScroll,
  });
  auto impl = std::make_shared<internal::TableImpl>();
  impl->o = options;
  // Weak, since the core holds this object: a strong reference back would keep both alive for
  // good.
  impl->core = core;
  impl->Install(*core);
  // The core owns the table's state; both end with the view.
  core->extension = impl;
  impl_ = impl;
}

DisplayObject TableView::View() const {
  auto t = impl_.lock();
  auto c = t ? t->core.lock() : nullptr;
  return c ? c->view : DisplayObject();
}

bool TableView::Exists() const { return View().Exists(); }

void TableView::InsertRow(const TableRowOptions& row) {
  auto t = impl_.lock();
  auto c = t ? t->core.lock() : nullptr;
  if (!c) return;
  // Taken before the row is added, when the row count equals the new row's index. Adding in this
  // order keeps categories sorted for the searches.
  if (row.isCategory) t->categories.push_back(static_cast<int>(t->rows.size()));
  t->rows.push_back({row, t->total, {}, {}});
  // A negative height becomes 0, which keeps the tops in order.
  t->rows.back().o.height = std::max(0.0, row.height);
  t->total += t->rows.back().o.height;
  // This ends in the core's Apply, so the scrolled hook runs Update with the new row already in
  // place.
  c->SetScrollSize(t->o.width, t->total);
  t->Update();
}

void TableView::InsertRows(const std::vector<TableRowOptions>& rows) {
  auto t = impl_.lock();
  auto c = t ? t->core.lock() : nullptr;
  if (!c || rows.empty()) return;
  t->rows.reserve(t->rows.size() + rows.size());
  for (const auto& row : rows) {
    if (row.isCategory) t->categories.push_back(static_cast<int>(t->rows.size()));
    t->rows.push_back({row, t->total, {}, {}});
    t->rows.back().o.height = std::max(0.0, row.height);
    t->total += t->rows.back().o.height;
  }
  c->SetScrollSize(t->o.width, t->total);
  t->Update();
}

void TableView::DeleteAllRows() {
  auto t = impl_.lock();
  auto c = t ? t->core.lock() : nullptr;
  if (!c) return;
  // Dropped while the rows still exist, because Drop removes a group only for a valid index.
  for (int i : std::vector<int>(t->built.begin(), t->built.end())) t->Drop(i);
  t->rows.clear();
  t->categories.clear();
  t->pressed = -1;
  // Both indices are reset before SetScrollSize, which runs Update and must not meet an index into
  // the old rows.
  t->pinned = -1;
  t->total = 0;
  c->SetScrollSize(t->o.width, 0);
  c->ScrollToPosition({.y = 0, .time = 0});
}

void TableView::ReloadData() {
  auto t = impl_.lock();
  auto c = t ? t->core.lock() : nullptr;
  if (!c) return;
  for (int i : std::vector<int>(t->built.begin(), t->built.end())) t->Drop(i);
  // The offset is untouched, so the same stretch of the list is built anew, with onRowRender
  // called for each of its rows.
  t->Update();
}

void TableView::ScrollToIndex(int index, double time) {
  auto t = impl_.lock();
  auto c = t ? t->core.lock() : nullptr;
  // An index outside 1 to the row count is ignored.
  if (!c || index < 1 || index > static_cast<int>(t->rows.size())) return;
  // Offsets run negative: with rows 40 high, row 11 starts at 400 and the target is -400.
  c->ScrollToPosition({.y = -t->rows[index - 1].top, .time = time});
}

int TableView::RowCount() const {
  auto t = impl_.lock();
  return t ? static_cast<int>(t->rows.size()) : 0;
}

int TableView::BuiltRowCount() const {
  auto t = impl_.lock();
  return t ? static_cast<int>(t->built.size()) : 0;
}

// Shares the table's own core, so scrolling through this handle builds and drops rows as a finger
// does.
ScrollView TableView::Scroller() const {
  auto t = impl_.lock();
  return ScrollView(t ? t->core : std::weak_ptr<internal::ScrollCore>());
}

}  // namespace platform
