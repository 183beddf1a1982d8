#pragma once
// Scroll views and table views: clipped, kinetic areas moved by a finger or
// the mouse wheel, with momentum and bounce on the platform clock.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/value.h"

namespace platform {

namespace internal {
class ScrollCore;
struct TableImpl;
}  // namespace internal

enum class ScrollPhase { Began, Moved, Ended, LimitReached };
enum class ScrollEdge { Top, Bottom, Left, Right };

struct ScrollEvent {
  ScrollPhase phase = ScrollPhase::Began;
  // For LimitReached: the edge that motion ran into.
  std::optional<ScrollEdge> limit;
  // The content's offset from the view's top left (0, 0 at rest at the top
  // left; negative once scrolled down or right).
  Point position;
};

// A finger that moves this far (canvas units) before lifting drags the
// content instead of tapping what lies under it.
inline constexpr double kScrollDragThreshold = 10;

struct ScrollViewOptions {
  // Top left of the visible area in its parent; the view's origin is there.
  double left = 0, top = 0, width = 300, height = 300;
  // Size of what scrolls; 0 measures the content whenever a scroll starts.
  double scrollWidth = 0, scrollHeight = 0;
  bool horizontalScrollDisabled = false, verticalScrollDisabled = false;
  // No colour: nothing is drawn behind the content (touches still scroll).
  std::optional<Color> backgroundColor = colors::kWhite;
  bool isBounceEnabled = true;
  // Space kept around the content: at rest at the top the content lies
  // topPadding below the view's top edge, and so on.
  double topPadding = 0, bottomPadding = 0, leftPadding = 0, rightPadding = 0;
  bool hideScrollBar = false;
  // The scroll bar stays on show at rest too, wherever the content goes on
  // out of sight, as the sign that there is more to see (a list's last rows
  // hidden below its foot are found only by one who knows to drag it);
  // false shows it only while the content moves.
  bool keepScrollBar = true;
  std::function<void(const ScrollEvent&)> onScroll;
  // Whenever the content moves, by a finger, momentum, the wheel or a
  // scroll asked for, with its new offset (as in ScrollEvent::position).
  std::function<void(const Point& position)> onMoved;
};

struct ScrollTarget {
  // Offsets as in ScrollEvent::position; an absent one stays.
  std::optional<double> x, y;
  double time = 400;  // ms; 0 jumps
  std::function<void()> onComplete;
};

class ScrollView {
 public:
  ScrollView() = default;
  explicit ScrollView(const ScrollViewOptions& options);

  DisplayObject View() const;
  // Insert what scrolls into this group; (0, 0) is the content's top left.
  DisplayObject Content() const;
  bool Exists() const;

  void ScrollTo(ScrollEdge edge, double time = 400);
  void ScrollToPosition(const ScrollTarget& target);
  Point ContentPosition() const;
  // 0 for a side measures the content.
  void SetScrollSize(double width, double height);
  void SetScrollDisabled(bool horizontal, bool vertical);
  void SetBounceEnabled(bool bounce);
  // Measures the content again (for a side whose scroll size is 0) and
  // shows a kept scroll bar at once: a view filled after it was made does
  // not know it can scroll until then.
  void Remeasure();
  // Keeps the scroll bar on show at rest (as the option does), or not.
  void SetKeepScrollBar(bool keep);
  // Content lies below the view's foot, out of sight.
  bool MoreBelow() const;
  // Called after every move of the content, with its new offset, while the
  // owner lives (beside the options' onMoved).
  void AddMovedListener(const Guard& owner, std::function<void(const Point& position)> listener);
  // Takes a finger from a widget inside (a button once the finger moves):
  // that widget is sent Cancelled and the content follows the finger from
  // where the touch began.
  void TakeFocus(const TouchEvent& event);

  // For the platform: a handle on an existing scroll core.
  explicit ScrollView(std::weak_ptr<internal::ScrollCore> core) : core_(std::move(core)) {}

 private:
  std::weak_ptr<internal::ScrollCore> core_;
};

struct TableRowOptions {
  double height = 40;
  bool isCategory = false;
  Color rowColor = colors::kWhite;
  std::optional<Color> rowOverColor;  // while pressed; absent: a light grey
  Color lineColor = Color::Rgb(224, 224, 224);
  Params params;  // travels with the row to the listeners
};

struct TableRow {
  int index = 0;  // from 1, in the order rows were inserted
  // The row's group, (0, 0) at its top left; it exists while the row is
  // built, that is while it is on show or close to it.
  DisplayObject group;
  double width = 0, height = 0;
  bool isCategory = false;
  Params params;
};

enum class RowTouchPhase { Press, Release, Tap, Swipe, Cancelled };

struct RowTouchEvent {
  RowTouchPhase phase = RowTouchPhase::Press;
  TableRow row;
  // For Swipe: Left or Right.
  std::optional<ScrollEdge> direction;
};

struct TableViewOptions {
  double left = 0, top = 0, width = 300, height = 300;
  std::optional<Color> backgroundColor = colors::kWhite;
  bool noLines = false;
  bool isBounceEnabled = true;
  bool hideScrollBar = false;
  // Fills a row's group when the row comes into view (again, after it was
  // dropped on leaving it).
  std::function<void(const TableRow&)> onRowRender;
  std::function<void(const RowTouchEvent&)> onRowTouch;
  std::function<void(const ScrollEvent&)> onScroll;
};

// A vertical list that builds only the rows on show (and a margin around
// them) and drops the others; it scrolls as a ScrollView does. A category
// row that has scrolled up to the top edge stays there, over the rows of its
// section, until the next category row pushes it up and out.
class TableView {
 public:
  TableView() = default;
  explicit TableView(const TableViewOptions& options);

  DisplayObject View() const;
  bool Exists() const;

  void InsertRow(const TableRowOptions& row);
  // Inserts the rows in turn as InsertRow does, measuring the view and
  // building the rows on show once at the end: a long list filled at once
  // pays for that once rather than at every row.
  void InsertRows(const std::vector<TableRowOptions>& rows);
  void DeleteAllRows();
  // Builds the rows on show again.
  void ReloadData();
  // Brings the row (from 1) to the top of the view, or as near as it goes.
  void ScrollToIndex(int index, double time = 400);
  int RowCount() const;
  // Rows built at present (those on show and their margin).
  int BuiltRowCount() const;
  ScrollView Scroller() const;

 private:
  std::weak_ptr<internal::TableImpl> impl_;
};

}  // namespace platform
