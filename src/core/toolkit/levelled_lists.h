#pragma once
// A table whose first column stands still: a list of names on the left and,
// beside it, the rows' other cells in a view that scrolls sideways only.
// Each list scrolls up and down by itself; whenever one moves, the other is
// moved to the same height at once (a pull past the top counts as the
// top), so that a name always stands beside its row. Both lists begin with
// a heading row that stays at the top while the rows scroll beneath it.
// Rows are built only while they are on show, in both lists alike.
#include <cstddef>
#include <functional>

#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace core {

struct LevelledListsOptions {
  platform::DisplayObject parent;
  double left = 0, top = 0, height = 400;
  double nameWidth = 200;
  // The sideways view's width on the screen, and the rows' whole width.
  double gridWidth = 600, gridContentWidth = 1200;
  double headingHeight = 44, rowHeight = 44;
  platform::Color headingColor = platform::colors::kWhite;
  // Rows from 0 in the order loaded; a row's shade.
  std::function<platform::Color(size_t row)> shade;
  // Each draws a row of its list; the heading is the row of index 1.
  std::function<void(const platform::TableRow&)> drawName, drawRow;
  std::function<void(const platform::RowTouchEvent&)> touchName, touchRow;
};

class LevelledLists {
 public:
  LevelledLists() = default;
  LevelledLists(const LevelledLists&) = delete;
  LevelledLists& operator=(const LevelledLists&) = delete;

  void Make(const platform::Guard& owner, LevelledListsOptions options);
  // Empties both lists and gives each its heading and `rows` rows.
  void Load(size_t rows);
  void Remove();
  bool Exists() const { return names_.Exists(); }

  platform::TableView Names() const { return names_; }
  platform::TableView Grid() const { return grid_; }
  platform::ScrollView Sideways() const { return sideways_; }

 private:
  void Follow(const platform::TableView& follower, double& setTo, double y);

  LevelledListsOptions options_;
  platform::TableView names_, grid_;
  platform::ScrollView sideways_;
  // Where each list was last moved to follow the other: its own report of
  // that move is no lead to follow back.
  double namesSetTo_ = 1, gridSetTo_ = 1;
};

}  // namespace core
