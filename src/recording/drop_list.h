#pragma once
// The older screens' choice boxes: a framed box that, pressed, opens a list
// of its rows just under (or over) itself; releasing a row chooses it and
// closes the list. At most one list of a set is open, and while one is, a
// press on any box of the set only closes it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace recording {

struct DropListOptions {
  double left = 0, y = 0, width = 300;  // the box's left edge and centre height
  core::ChoiceList rows;                // value, text
  // A row's height; a list that would run off the canvas turns the other
  // way, or, with no room either way, its rows shrink to fit (no lower
  // than kLeastRowHeight).
  double rowHeight = core::theme::kTouchTarget;
  bool upwards = false;    // the list opens over the box
  bool textBelow = false;  // the choice shows under the box rather than in it
  // Whether a press may open the list (a request running, the screen
  // loading...); none: always.
  std::function<bool()> mayOpen;
};

inline constexpr double kLeastRowHeight = 30;

class DropLists {
 public:
  DropLists() = default;
  DropLists(const DropLists&) = delete;
  DropLists& operator=(const DropLists&) = delete;
  ~DropLists() { Close(); }

  // Draws a box into `parent`; returns its number, from 0.
  int Add(platform::DisplayObject parent, DropListOptions options);
  void Choose(int box, size_t row);
  // Takes the choice away: no value, nothing shown.
  void Clear(int box);
  std::string Value(int box) const;
  std::string Text(int box) const;
  void Close();
  bool IsOpen() const { return open_ >= 0; }
  // Told when a list opens (true) or closes (false).
  std::function<void(bool open)> onOpen;
  void Forget() { Close(), boxes_.clear(); }

 private:
  struct Box {
    DropListOptions options;
    std::string value, text;
    platform::DisplayObject parent, shown, list;
  };
  void Toggle(int box);
  void Show(Box& box);

  std::vector<std::shared_ptr<Box>> boxes_;
  int open_ = -1;
};

}  // namespace recording
