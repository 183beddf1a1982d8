/*
 * Runs a wheel of label columns, each with its own KineticAxis that snaps to whole rows. Position
 * 0 puts the first row in the band, and each further row lies one rowH lower, so the selection is
 * always computed from the axis position. Touches are mapped into the wheel's frame to find the
 * column, then drive its axis; after a release or SelectValue, StartFrames runs a timer that steps
 * the axes until all are at rest. The container's touch listener owns the state, while PickerWheel
 * handles, the timer and the list of wheels hold weak pointers.
 */
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/loop_internal.h"
#include "platform/node_internal.h"
#include "platform/stage.h"
#include "platform/widget_kinetics_internal.h"
#include "platform/widget_picker.h"

namespace platform {
namespace internal {

struct PickerImpl : std::enable_shared_from_this<PickerImpl> {
  struct Column {
    PickerColumn o;
    double x = 0, width = 0;
    DisplayObject group;
    std::vector<DisplayObject> labels;
    KineticAxis axis;
    // Row now drawn in the selected colour, counted from 0; -1 before the first Apply and for a
    // column without labels.
    int shown = -1;
  };

  PickerWheelOptions o;
  double rowH = 0, height = 0;
  DisplayObject view, container, frame;
  std::vector<Column> columns;
  TimerHandle frameTimer;
  // dragged is the column under the finger, set at Began; dragging turns true only once the finger
  // has passed the threshold.
  int finger = -1, dragged = -1;
  bool dragging = false;
  double yStart = 0;

  ~PickerImpl() { Cancel(frameTimer); }

  int Selected(const Column& c) const {
    int n = static_cast<int>(c.o.labels.size());
    if (n == 0) return -1;
    // With rows of 38, position -80 gives round(2.1) = 2, the third row. The clamp covers
    // positions beyond the ends during a bounce.
    return std::clamp(static_cast<int>(std::lround(-c.axis.Position() / rowH)), 0, n - 1);
  }

  void Apply() {
    for (auto& c : columns) {
      // Brings the selected row's middle to height / 2: with five rows of 38, row 2 at position
      // -76 puts the group at 95 - 19 - 76 = 0, and that label's centre lies at 2.5 * 38 = 95.
      c.group.SetY(height / 2 - rowH / 2 + c.axis.Position());
      int selected = Selected(c);
      // Apply runs on every frame and drag move, so labels are recoloured only when the selection
      // changes.
      if (selected == c.shown) continue;
      if (c.shown >= 0) c.labels[c.shown].SetTextColor(o.rowColor);
      if (selected >= 0) c.labels[selected].SetTextColor(o.selectedRowColor);
      c.shown = selected;
    }
  }

  void StartFrames() {
    // Comes before the early return so that a jump made with SetPosition, which leaves the axis at
    // rest, is drawn too.
    Apply();
    bool moving = std::any_of(columns.begin(), columns.end(), [](const Column& c) { return c.axis.Moving(); });
    if (!moving || IsPending(frameTimer)) return;
    std::weak_ptr<PickerImpl> weak = weak_from_this();
    frameTimer = Housekeeping(
        weak, 1000.0 / 30,
        [weak] {
          if (auto self = weak.lock()) self->Frame();
        },
        0);
  }

  void Frame() {
    double now = NowMs();
    bool moving = false;
    // Step stands first in the expression; the other way round, one moving column would
    // short-circuit the rest and freeze them.
    for (auto& c : columns) moving = c.axis.Step(now) || moving;
    Apply();
    if (!moving) Cancel(frameTimer);
  }

  // Canvas point to frame coordinates, where (0, 0) is the wheel's top left corner and column x
  // values are measured.
  QPointF Local(double x, double y) const {
    auto n = frame.node();
    bool ok = false;
    return n ? n->CanvasTransform().inverted(&ok).map(QPointF(x, y)) : QPointF();
  }

  bool OnTouch(const TouchEvent& e) {
    double now = NowMs();
    switch (e.phase) {
      case TouchPhase::Began: {
        QPointF p = Local(e.x, e.y);
        dragged = -1;
        // The right edge is excluded, so a touch on a shared border belongs to the column on the
        // right.
        for (size_t i = 0; i < columns.size(); ++i)
          if (p.x() >= columns[i].x && p.x() < columns[i].x + columns[i].width) dragged = static_cast<int>(i);
        if (dragged < 0) return false;
        finger = e.id;
        dragging = false;
        yStart = e.y;
        // Catches a spinning column where it stands, possibly between two rows; the end of the
        // touch brings it back onto one.
        columns[dragged].axis.Stop();
        SetFocus(container, e.id);
        return true;
      }
      case TouchPhase::Moved: {
        if (e.id != finger || dragged < 0) return false;
        auto& axis = columns[dragged].axis;
        if (!dragging && std::fabs(e.y - yStart) > kScrollDragThreshold) {
          dragging = true;
          axis.BeginDrag(now);
        }
        if (dragging) {
          // Measured from the touch's start rather than from where the threshold was passed, so
          // the column catches up with the finger.
          axis.DragBy(e.y - yStart, now);
          Apply();
        }
        return true;
      }
      case TouchPhase::Ended:
      case TouchPhase::Cancelled: {
        if (e.id != finger || dragged < 0) return false;
        finger = -1;
        auto& c = columns[dragged];
        if (dragging) {
          c.axis.EndDrag(now);
        } else if (e.phase == TouchPhase::Ended && !c.o.labels.empty()) {
          // A tap turns the row under the finger to the band.
          double offset = (Local(e.x, e.y).y() - height / 2) / rowH;
          // In a wheel 190 high with rows of 38, a tap at y = 140 lies (140 - 95) / 38 = 1.18 rows
          // below the middle and selects the next row. Taps past either end go to the last row
          // there.
          int row = std::clamp(Selected(c) + static_cast<int>(std::lround(offset)), 0,
                               static_cast<int>(c.o.labels.size()) - 1);
          c.axis.AnimateTo(-row * rowH, 250, now);
        } else {
          // Reached by a cancelled touch without a drag, or a tap on an empty column.
          c.axis.Settle(now);
        }
        dragging = false;
        StartFrames();
        return true;
      }
    }
    return false;
  }
};

std::vector<std::weak_ptr<PickerImpl>>& Wheels() {
  // Allocated and never freed, so the list stays valid while other statics are destroyed at exit.
  static auto* wheels = new std::vector<std::weak_ptr<PickerImpl>>;
  return *wheels;
}

}  // namespace internal

PickerWheel::PickerWheel(const PickerWheelOptions& options) {
  auto impl = std::make_shared<internal::PickerImpl>();
  auto& wheels = internal::Wheels();
  // Entries of wheels that are gone are dropped only here; until then PickerWheels skips them.
  std::erase_if(wheels, [](const auto& w) { return w.expired(); });
  wheels.push_back(impl);
  auto& p = *impl;
  p.o = options;
  p.o.visibleRows = std::max(1, options.visibleRows);
  p.rowH = options.rowHeight > 0 ? options.rowHeight : options.fontSize + 16;
  p.height = p.rowH * p.o.visibleRows;
  double width = 0;
  for (const auto& col : options.columns) width += col.width > 0 ? col.width : kPickerColumnWidth;
  width = std::max(width, 1.0);

  p.view = NewGroup();
  p.view.SetPosition(options.left, options.top);
  p.container = NewContainer(width, p.height);
  p.container.SetAnchor(0, 0).SetPosition(0, 0);
  p.view.Insert(p.container);
  p.frame = NewGroup();
  p.frame.SetPosition(-width / 2, -p.height / 2);
  p.container.Insert(p.frame);
  DisplayObject background = NewRect(0, 0, width, p.height);
  background.SetAnchor(0, 0).SetFill(options.backgroundColor.value_or(Color::Clear()));
  p.frame.Insert(background);
  DisplayObject band = NewRect(0, p.height / 2 - p.rowH / 2, width, p.rowH);
  band.SetAnchor(0, 0).SetFill(options.bandColor);
  p.frame.Insert(band);
  // The band's edges use its colour at four times the alpha, capped at 1: an alpha of 0.1 gives
  // lines of 0.4.
  for (double y : {p.height / 2 - p.rowH / 2, p.height / 2 + p.rowH / 2})
    p.frame.Insert(
        NewLine({{0, y}, {width, y}}, options.bandColor.WithAlpha(std::min(1.f, options.bandColor.a * 4)), 1));

  double x = 0;
  for (const auto& col : options.columns) {
    internal::PickerImpl::Column c;
    c.o = col;
    c.x = x;
    c.width = col.width > 0 ? col.width : kPickerColumnWidth;
    x += c.width;
    c.group = NewGroup();
    c.group.SetX(c.x);
    p.frame.Insert(c.group);
    double ax = col.align == Align::Left ? 0 : col.align == Align::Right ? 1 : 0.5;
    double lx = col.align == Align::Left ? 8 : col.align == Align::Right ? c.width - 8 : c.width / 2;
    for (size_t i = 0; i < col.labels.size(); ++i) {
      DisplayObject label =
          NewText({.text = col.labels[i], .font = options.font, .size = options.fontSize, .color = options.rowColor});
      label.SetAnchor(ax, 0.5).SetPosition(lx, (static_cast<double>(i) + 0.5) * p.rowH);
      c.group.Insert(label);
      c.labels.push_back(label);
    }
    int n = static_cast<int>(col.labels.size());
    // Ten labels with rows of 38 give [-342, 0]; none or one gives a range of just 0. The range
    // has to be set before the position, which is clamped to it: under the initial range of 0 to
    // 0, every column would start on its first row.
    c.axis.SetRange(-std::max(0, n - 1) * p.rowH, 0);
    c.axis.SetSnap(p.rowH);
    c.axis.SetPosition(-(std::clamp(col.startIndex, 1, std::max(1, n)) - 1) * p.rowH);
    p.columns.push_back(std::move(c));
  }
  // The listener owns the wheel's state.
  p.container.OnTouch([impl](const TouchEvent& e) { return impl->OnTouch(e); });
  p.Apply();
  impl_ = impl;
}

DisplayObject PickerWheel::View() const {
  auto p = impl_.lock();
  return p ? p->view : DisplayObject();
}
bool PickerWheel::Exists() const {
  auto p = impl_.lock();
  return p && p->view.Exists();
}
std::vector<PickerValue> PickerWheel::Values() const {
  std::vector<PickerValue> out;
  auto p = impl_.lock();
  if (!p) return out;
  for (const auto& c : p->columns) {
    int i = p->Selected(c);
    // An empty column still adds an entry, so results line up with the column numbers.
    out.push_back(i < 0 ? PickerValue{} : PickerValue{i + 1, c.o.labels[i]});
  }
  return out;
}
// A column out of range is ignored, whereas an index out of range goes to the nearest end.
void PickerWheel::SelectValue(int column, int index, double time) {
  auto p = impl_.lock();
  if (!p || column < 0 || column >= static_cast<int>(p->columns.size())) return;
  auto& c = p->columns[column];
  int n = static_cast<int>(c.o.labels.size());
  double target = -(std::clamp(index, 1, std::max(1, n)) - 1) * p->rowH;
  if (time > 0)
    c.axis.AnimateTo(target, time, NowMs());
  else
    c.axis.SetPosition(target);
  p->StartFrames();
}
int PickerWheel::ColumnCount() const {
  auto p = impl_.lock();
  return p ? static_cast<int>(p->columns.size()) : 0;
}

PickerPlace PickerWheel::Place() const {
  PickerPlace place;
  auto p = impl_.lock();
  if (!p) return place;
  auto n = p->frame.node();
  if (!n) return place;
  QTransform t = n->CanvasTransform();
  for (const auto& c : p->columns) {
    QRectF strip = t.mapRect(QRectF(c.x, 0, c.width, p->height));
    place.columns.push_back({strip.left(), strip.top(), strip.right(), strip.bottom()});
    place.labels.push_back(c.o.labels);
  }
  // Mapping both band edges makes the results canvas units: in a wheel drawn at twice its size,
  // rows of 38 report 76.
  QPointF top = t.map(QPointF(0, p->height / 2 - p->rowH / 2)), bottom = t.map(QPointF(0, p->height / 2 + p->rowH / 2));
  place.bandY = (top.y() + bottom.y()) / 2;
  place.rowHeight = bottom.y() - top.y();
  return place;
}

// A column being dragged counts as turning, even while the finger holds it still.
bool PickerWheel::Turning() const {
  auto p = impl_.lock();
  return p && std::any_of(p->columns.begin(), p->columns.end(), [](const auto& c) { return c.axis.Moving(); });
}

std::vector<PickerWheel> PickerWheels() {
  std::vector<PickerWheel> out;
  for (const auto& weak : internal::Wheels())
    if (!weak.expired()) out.emplace_back(weak);
  return out;
}

}  // namespace platform
