/*
 * Gathers helpers for display groups, value dumps, restart steps and taps. Restart steps sit in
 * one list shared by the whole program, each with its owner's guard; steps of ended owners are
 * dropped whenever a step is added or a restart begins. The tap handler keeps its own state per
 * object, from the touch's start until it ends or a scroll view takes it over.
 */
#include "core/toolkit/groups.h"
#include "core/toolkit/theme.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "core/toolkit/alerts.h"
#include "platform/app.h"
#include "platform/loop.h"
#include "platform/stage.h"

namespace core {
namespace {

struct RestartStep {
  platform::Guard owner;
  std::function<void()> step;
};
std::vector<RestartStep>& Steps() {
  static std::vector<RestartStep> steps;
  return steps;
}

// The address serves as the table's name, so a repeated table can be matched with its first
// appearance in the same dump.
std::string Identity(const void* table) {
  char text[32];
  std::snprintf(text, sizeof text, "table: %p", table);
  return text;
}

// Serves for one dump: out_ and seen_ are not reset, so a second Dump on the same object would
// append to the first text. printTable makes a new one each time.
class Dumper {
 public:
  std::string Dump(const platform::Value& value) {
    Write(value, " ");
    return out_;
  }

 private:
  // Appends to out_ without line breaks of its own; the indent only widens the gaps between
  // entries. A list of 7 and 8 becomes " [1]->7 [2]->8".
  void Write(const platform::Value& value, const std::string& indent) {
    const void* table = Address(value);
    if (!table) {
      out_ += indent + (value.IsEmpty() ? "nil" : value.Text());
      return;
    }
    // Stops endless recursion when a table contains itself. Entries are never taken out again, so
    // a table that two siblings share is also written in full just once.
    if (!seen_.insert(table).second) {
      out_ += indent + "*" + Identity(table);
      return;
    }
    auto entry = [&](const std::string& key, const platform::Value& v) {
      if (Address(v)) {
        out_ += indent + "[" + key + "]->" + Identity(table) + " {";
        Write(v, indent + std::string(key.size() + 8, ' '));
        out_ += indent + std::string(key.size() + 6, ' ') + "}";
      } else {
        out_ += indent + "[" + key + "]->" + (v.IsEmpty() ? "nil" : v.Text());
      }
    };
    if (value.IsList()) {
      const auto& list = value.AsList();
      // Keys of a list are written from 1, so the element at index 0 shows as [1].
      for (size_t i = 0; i < list.size(); ++i) entry(std::to_string(i + 1), list[i]);
    } else {
      for (const auto& [key, v] : *value.AsTable()) entry(key, v);
    }
  }

  // Doubles as the test for nesting: null means a plain value that Write prints directly.
  static const void* Address(const platform::Value& v) {
    if (v.IsList()) return &v.AsList();
    if (v.IsTable()) return v.AsTable().get();
    return nullptr;
  }

  std::string out_;
  std::set<const void*> seen_;
};

}  // namespace

void PCall(const platform::Guard& owner, std::function<void()> fn, double delayMs) {
  platform::After(owner, delayMs, std::move(fn));
}

void ClearGroup(platform::DisplayObject group) { group.Remove(); }

platform::DisplayObject RefreshGroup(platform::DisplayObject group) {
  group.Remove();
  return platform::NewGroup();
}

platform::DisplayObject FindObject(const platform::DisplayObject& group, const std::string& id) {
  for (int i = 0; i < group.NumChildren(); ++i)
    if (group.Child(i).Name() == id) return group.Child(i);
  return {};
}

std::string printTable(const platform::Value& value) { return Dumper().Dump(value); }

void AddRestartStep(const platform::Guard& owner, std::function<void()> step) {
  // Steps of ended owners go as the list grows, not only at a restart.
  std::erase_if(Steps(), [](const RestartStep& s) { return !platform::Alive(s.owner); });
  Steps().push_back({owner, std::move(step)});
}

void RestartFunctions() {
  // Dialogs close before any registered step runs.
  ClearDialogs();
  std::erase_if(Steps(), [](const RestartStep& s) { return !platform::Alive(s.owner); });
  // Run from a copy: a step may add steps, which would move the list under the loop.
  const std::vector<RestartStep> steps = Steps();
  for (const auto& step : steps) platform::Invoke(step.step);
}

void AddTouchTapHandler(platform::DisplayObject object, std::function<void(const platform::TouchEvent&)> onTap,
                        TapOptions options) {
  if (!object) {
    platform::ConsoleLine("Display object passed to AddTouchTapHandler is nil");
    return;
  }
  // True while the touch may still become a tap. The shared pointer keeps it one flag even if the
  // handler is copied.
  auto following = std::make_shared<bool>(false);
  object.SetTouchSize(theme::kTouchTarget);
  object.OnTouch([object, onTap = std::move(onTap), options = std::move(options),
                  following](const platform::TouchEvent& e) mutable {
    switch (e.phase) {
      case platform::TouchPhase::Began:
        platform::SetFocus(object, e.id);
        *following = true;
        return true;
      case platform::TouchPhase::Moved: {
        if (!options.scrollTarget.Exists() || !*following) return true;
        // Movement counts in either direction along the chosen axis: from 100, a finger at 109 is
        // still a tap, while at 110 or 90 the scroll view takes over.
        double moved = options.verticalScroll ? std::abs(e.y - e.yStart) : std::abs(e.x - e.xStart);
        if (moved < 10) return true;
        *following = false;
        // The object lets go of the finger before the scroll view takes it. With the flag cleared,
        // a later end of this touch no longer calls onTap.
        platform::SetFocus(platform::DisplayObject(), e.id);
        options.scrollTarget.TakeFocus(e);
        return false;
      }
      case platform::TouchPhase::Ended:
        platform::SetFocus(platform::DisplayObject(), e.id);
        if (*following) {
          *following = false;
          if (object.ContentBounds().Contains(e.x, e.y) && onTap) onTap(e);
        }
        return true;
      case platform::TouchPhase::Cancelled:
        return true;
    }
    return true;
  });
}

}  // namespace core
