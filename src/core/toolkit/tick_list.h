#pragma once
// A list of names under a heading, with one mark a row at its right, of
// which at most one is chosen: choosing a row clears every other mark, and
// a mark pressed off leaves none chosen. A tap on the row's text chooses it
// too; a drag over the rows scrolls the list. Only the rows in view are
// drawn; a row scrolled back into view shows its mark as it is. While a
// request is out nothing changes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace core {

struct TickListOptions {
  // The visible area; the list is as tall as its rows up to maxHeight, and
  // scrolls beyond it.
  double left = 0, top = 0, width = 0, maxHeight = 0;
  double headingHeight = 44, rowHeight = 52;
  // The marks' left edge in the list; a row's text takes taps up to 10
  // units short of it.
  double tickColumn = 0;
  std::string heading;
  std::vector<std::string> captions;
  // The marks' ids: the prefix and the row's number from 1.
  std::string idPrefix;
  bool boldCaptions = false;
  // A round one-of mark; otherwise a tick box.
  bool roundMarks = false;
};

class SingleChoiceTickList {
 public:
  SingleChoiceTickList() = default;
  explicit SingleChoiceTickList(const TickListOptions& options);

  platform::DisplayObject View() const;
  // The chosen row's index from 0; none while nothing is chosen.
  std::optional<size_t> Chosen() const;

 private:
  struct Rows;
  std::shared_ptr<Rows> rows_;
};

}  // namespace core
