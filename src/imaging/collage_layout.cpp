/*
 * Divides the collage area into a grid of equal cells and decides which selected cells may become
 * one larger frame. LayOut turns a frame count and an orientation into rows and columns, then
 * gives each frame in use its cell, centre and target size. MergeRefusal tests a selection without
 * changing it and Merge carries it out, so both must see the same selection. Frames are hidden
 * rather than erased, which keeps frame n at index n - 1.
 */
#include "imaging/collage_layout.h"

#include <algorithm>

namespace imaging {
namespace {

struct Grid {
  int count, rows, columns;  // landscape; portrait swaps rows and columns
};
constexpr Grid kGrids[] = {{1, 1, 1}, {2, 2, 1}, {4, 2, 2}, {6, 2, 3}, {8, 2, 4}, {9, 3, 3}, {12, 3, 4}, {16, 4, 4}};

// A count that the table lacks gets the single cell of its first entry.
const Grid& GridOf(int count) {
  for (const auto& g : kGrids)
    if (g.count == count) return g;
  return kGrids[0];
}

}  // namespace

int NumberVertices(int count, const std::string& orientation) {
  const Grid& g = GridOf(count);
  // Six frames make 2 rows of 3 in landscape but 3 rows of 2 in portrait. Text other than
  // "Portrait" counts as landscape.
  return orientation == "Portrait" ? g.columns : g.rows;
}

int NumberHorizontals(int count, const std::string& orientation) {
  const Grid& g = GridOf(count);
  return orientation == "Portrait" ? g.rows : g.columns;
}

// Taking 1 off first keeps the last frame of a row in that row: with 3 columns, frame 3 is in row
// 1 and frame 5 in row 2, column 2.
int GetVPos(int n, int columns) { return (n - 1) / columns + 1; }
int GetHPos(int n, int columns) { return (n - 1) % columns + 1; }
double GetPicWidth(int columns) { return kAreaWidth / columns; }
double GetPicHeight(int rows) { return kAreaHeight / rows; }
// Centres lie at odd multiples of half a cell: with 2 columns they are 37 + 881 / 4 = 257.25 and
// 37 + 3 * 881 / 4 = 697.75.
double GetPicLeft(int c, int columns) { return kAreaLeft + (2 * c - 1) * kAreaWidth / (2 * columns); }
double GetPicTop(int r, int rows) { return kAreaTop + (2 * r - 1) * kAreaHeight / (2 * rows); }

void LayOut(std::vector<Frame>& frames, int count, const std::string& orientation) {
  int rows = NumberVertices(count, orientation), columns = NumberHorizontals(count, orientation);
  for (int n = 1; n <= static_cast<int>(frames.size()); ++n) {
    Frame& f = frames[n - 1];
    if (n > count) {
      // The other fields stay as they were, so a hidden frame may still count as selected; the
      // merge code therefore tests Visible as well.
      f.Visible = false;
      continue;
    }
    f.Vpos = GetVPos(n, columns);
    f.Hpos = GetHPos(n, columns);
    f.Left = GetPicLeft(f.Hpos, columns);
    f.Top = GetPicTop(f.Vpos, rows);
    f.TargetWidth = GetPicWidth(columns);
    f.TargetHeight = GetPicHeight(rows);
    f.Visible = true;
    f.Selected = 0;
    f.PrevMerge = false;
  }
}

std::optional<std::string> MergeRefusal(const std::vector<Frame>& frames) {
  std::vector<const Frame*> chosen;
  for (const auto& f : frames)
    if (f.Visible && f.Selected > 0) chosen.push_back(&f);
  if (chosen.size() < 2) return "You must select at least two pictures to perform a merge.";
  for (const Frame* f : chosen)
    if (f->PrevMerge) return "You cannot merge a previously merged cell.";
  int top = 99, bottom = 0, left = 99, right = 0;
  for (const Frame* f : chosen) {
    top = std::min(top, f->Vpos);
    bottom = std::max(bottom, f->Vpos);
    left = std::min(left, f->Hpos);
    right = std::max(right, f->Hpos);
  }
  // Every visible frame of the block is selected, and none outside it.
  size_t inBlock = 0;
  for (const auto& f : frames) {
    if (!f.Visible) continue;
    bool inside = f.Vpos >= top && f.Vpos <= bottom && f.Hpos >= left && f.Hpos <= right;
    if (inside && f.Selected == 0) return "You can only do a merge if you select a rectangle of objects.";
    if (inside) ++inBlock;
  }
  // Hidden frames were skipped above, so a hole left by an earlier merge shows only here: a block
  // of 2 by 2 cells needs exactly 4 chosen frames.
  int blockSize = (bottom - top + 1) * (right - left + 1);
  if (inBlock != chosen.size() || chosen.size() != static_cast<size_t>(blockSize))
    return "You can only do a merge if you select a rectangle of objects.";
  return std::nullopt;
}

void Merge(std::vector<Frame>& frames, int rows, int columns) {
  Frame* first = nullptr;
  int top = 99, bottom = 0, left = 99, right = 0;
  for (auto& f : frames) {
    if (!f.Visible || f.Selected == 0) continue;
    // Frames run row by row, so in a full rectangle the first selected one is the top left cell.
    if (!first) first = &f;
    top = std::min(top, f.Vpos);
    bottom = std::max(bottom, f.Vpos);
    left = std::min(left, f.Hpos);
    right = std::max(right, f.Hpos);
  }
  if (!first) return;
  int blockRows = bottom - top + 1, blockColumns = right - left + 1;
  double w = GetPicWidth(columns), h = GetPicHeight(rows);
  for (auto& f : frames)
    if (&f != first && f.Visible && f.Selected > 0) f.Visible = false;
  first->TargetWidth = blockColumns * w;
  first->TargetHeight = blockRows * h;
  // The position is a centre, so it moves by half of the added size: merging two columns of 440.5
  // takes 257.25 to 477.5, the middle of the area.
  first->Left += (blockColumns - 1) * w / 2;
  first->Top += (blockRows - 1) * h / 2;
  first->PrevMerge = true;
}

}  // namespace imaging
