/*
 * Keeps a scrolled list down to the rows near its visible part. The constructor works out where
 * the rows begin, sets the scroll size from that and calls Follow once; from then on the view's
 * moves call it again. Follow asks Within for the range of rows wanted, removes the made ones
 * outside it and makes those still lacking. The view's listener holds the shared State weakly, so
 * the listener does not keep the rows alive.
 */
#include "core/toolkit/rows_in_view.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/lifetime.h"

namespace core {

struct RowsInView::State {
  platform::ScrollView view;
  RowsInViewOptions options;
  std::map<size_t, platform::DisplayObject> made;
  // Where each row begins below `top`, and at the end the rows' whole
  // height, when their heights differ: a row is found by halving.
  std::vector<double> tops;
  platform::Lifetime life;

  // Has to run before RowTop is used. Heights 30, 50 and 20 give tops 0, 30, 80 and 100, the last
  // being the whole height. A negative height counts as 0, which keeps the tops in ascending
  // order, as the search by halving requires.
  void Measure() {
    if (options.heights.empty()) return;
    options.count = std::min(options.count, options.heights.size());
    tops.reserve(options.count + 1);
    double y = 0;
    for (size_t i = 0; i < options.count; ++i) {
      tops.push_back(y);
      y += std::max(0.0, options.heights[i]);
    }
    tops.push_back(y);
  }

  double RowTop(size_t index) const {
    return tops.empty() ? static_cast<double>(index) * options.rowHeight : tops[index];
  }

  // The rows that reach into [lo, hi) below `top`, as [first, last).
  std::pair<size_t, size_t> Within(double lo, double hi) const {
    if (hi <= 0) return {0, 0};
    if (!tops.empty()) {
      auto begin = tops.begin(), end = tops.end() - 1;
      // With tops 0, 30, 80 and 100 and a band from 40 to 90, the first top above 40 is that of
      // row 2, so row 1 reaches into the band; no row begins at 90 or later, so the range is [1,
      // 3).
      size_t first = static_cast<size_t>(std::upper_bound(begin, end, std::max(lo, 0.0)) - begin);
      size_t last = static_cast<size_t>(std::lower_bound(begin, end, hi) - begin);
      return {first == 0 ? 0 : first - 1, last};
    }
    size_t first = lo <= 0 ? 0 : static_cast<size_t>(lo / options.rowHeight);
    return {first, std::min(options.count, static_cast<size_t>(std::ceil(hi / options.rowHeight)))};
  }

  void Follow(double offsetY) {
    // Without tops, Within divides by rowHeight, so a height of 0 must stop here.
    if (!view.Exists() || (tops.empty() && options.rowHeight <= 0)) return;
    double height = options.viewHeight;
    double margin = height / 2;
    // The offset falls as the list scrolls on: with a view of 600, top 0 and an offset of -1000,
    // the band runs from 700 to 1900.
    auto [first, last] = Within(-offsetY - margin - options.top, -offsetY + height + margin - options.top);
    for (auto it = made.begin(); it != made.end();) {
      if (it->first < first || it->first >= last) {
        it->second.Remove();
        it = made.erase(it);
      } else {
        ++it;
      }
    }
    for (size_t i = first; i < last; ++i) {
      if (made.count(i)) continue;
      platform::DisplayObject row = options.make ? options.make(i) : platform::NewGroup();
      row.SetY(options.top + RowTop(i));
      (options.into.Exists() ? options.into : view.Content()).Insert(row);
      made[i] = row;
    }
  }

  void DropAll() {
    for (auto& [i, row] : made) row.Remove();
    made.clear();
  }

  ~State() { DropAll(); }
};

RowsInView::RowsInView(platform::ScrollView view, RowsInViewOptions options) : state_(std::make_shared<State>()) {
  state_->view = view;
  state_->options = std::move(options);
  state_->Measure();
  const auto& o = state_->options;
  view.SetScrollSize(0, o.top + state_->RowTop(o.count) + o.bottom);
  std::weak_ptr<State> weak = state_;
  view.AddMovedListener(state_->life.guard(), [weak](const platform::Point& at) {
    if (auto s = weak.lock()) s->Follow(at.y);
  });
  state_->Follow(view.ContentPosition().y);
}

// The count and heights given at the start still hold; the rows alone are made again.
void RowsInView::Reload() {
  if (!state_) return;
  state_->DropAll();
  state_->Follow(state_->view.ContentPosition().y);
}

platform::DisplayObject RowsInView::Row(size_t index) const {
  if (!state_) return {};
  auto it = state_->made.find(index);
  return it == state_->made.end() ? platform::DisplayObject() : it->second;
}

size_t RowsInView::MadeCount() const { return state_ ? state_->made.size() : 0; }

void RowsInView::ForEachMade(const std::function<void(size_t, platform::DisplayObject)>& each) const {
  if (!state_) return;
  for (const auto& [i, row] : state_->made) each(i, row);
}

void RowsInView::Clear() {
  if (!state_) return;
  state_->DropAll();
  state_.reset();
}

std::string NotShownLine(size_t left, const std::string& one, const std::string& many) {
  std::string digits = std::to_string(left), count;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 12480 gets its one before the
    // 4, as 12,480.
    if (i > 0 && (digits.size() - i) % 3 == 0) count += ',';
    count += digits[i];
  }
  return count + " more " + (left == 1 ? one + " is" : many + " are") + " not shown";
}

}  // namespace core
