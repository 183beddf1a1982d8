#pragma once
// A caption-less drop-down box (the toolkit's combo box) with the chosen
// name in it, whose list of names opens under it when a touch begins on
// the box (or ends, where a form says so) and closes at the next. A choice (on release) closes the list and
// is handed on by its position. Rows are a finger high. Where several
// boxes stand on one form, the form's `mayOpen` can close whatever else is
// open and say no, so that a touch closes an open list without opening
// another.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace core {

struct ComboDropListOptions {
  // The group the box goes into and the list opens in, above what it holds.
  platform::DisplayObject parent;
  double left = 0, y = 0, width = 200;  // the box's left edge and centre height
  double rowHeight = 44;
  int shownRows = 6;  // the list scrolls beyond these
  // The phase of the touch on the box that opens or closes the list.
  platform::TouchPhase opensOn = platform::TouchPhase::Began;
  // The strip above the rows ("Images/listTop.png"); none when empty.
  std::string header;
  // Asked when a touch would open the list; by default it may.
  std::function<bool()> mayOpen;
  // The position (from 0) of the name chosen.
  std::function<void(size_t index)> chosen;
};

class ComboDropList {
 public:
  ComboDropList(platform::Guard owner, ComboDropListOptions options);
  ComboDropList(const ComboDropList&) = delete;
  ComboDropList& operator=(const ComboDropList&) = delete;

  void SetNames(std::vector<std::string> names) { names_ = std::move(names); }
  // The name shown in the box.
  void Show(const std::string& text);
  bool IsOpen() const { return list_.Exists(); }
  void Open();
  void Close();
  // Takes the box, its text and an open list away.
  void Remove();

 private:
  platform::Guard owner_;
  ComboDropListOptions options_;
  std::vector<std::string> names_;
  platform::DisplayObject box_, text_, frame_, header_;
  platform::TableView list_;
};

}  // namespace core
