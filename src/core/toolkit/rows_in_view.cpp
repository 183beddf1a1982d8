#include "core/toolkit/rows_in_view.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/lifetime.h"

namespace core {

struct RowsInView::State {
  platform::ScrollView view;
  RowsInViewOptions options;
  std::map<size_t, platform::DisplayObject> made;
  platform::Lifetime life;

  void Follow(double offsetY) {
    if (!view.Exists() || options.rowHeight <= 0) return;
    double height = options.viewHeight;
    double margin = height / 2;
    double lo = -offsetY - margin - options.top, hi = -offsetY + height + margin - options.top;
    size_t first = lo <= 0 ? 0 : static_cast<size_t>(lo / options.rowHeight);
    size_t last = hi <= 0 ? 0 : std::min(options.count, static_cast<size_t>(std::ceil(hi / options.rowHeight)));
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
      row.SetY(options.top + static_cast<double>(i) * options.rowHeight);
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
  const auto& o = state_->options;
  view.SetScrollSize(0, o.top + static_cast<double>(o.count) * o.rowHeight + o.bottom);
  std::weak_ptr<State> weak = state_;
  view.AddMovedListener(state_->life.guard(), [weak](const platform::Point& at) {
    if (auto s = weak.lock()) s->Follow(at.y);
  });
  state_->Follow(view.ContentPosition().y);
}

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

void RowsInView::Clear() {
  if (!state_) return;
  state_->DropAll();
  state_.reset();
}

std::string NotShownLine(size_t left, const std::string& one, const std::string& many) {
  std::string digits = std::to_string(left), count;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) count += ',';
    count += digits[i];
  }
  return count + " more " + (left == 1 ? one + " is" : many + " are") + " not shown";
}

}  // namespace core
