#pragma once
// The rules of the collage that know nothing of drawing: how many rows and
// columns each count of frames has in each orientation, where a frame lies,
// and which selections may be merged.
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"

namespace imaging {

// The frames share an area of 881 by 548 units whose top left corner is at
// (37, 156), inside the collage's white panel of 885 by 550 centred at
// (477.5, 430).
inline constexpr double kAreaLeft = 37, kAreaTop = 156, kAreaWidth = 881, kAreaHeight = 548;
inline constexpr double kPanelX = 477.5, kPanelY = 430, kPanelWidth = 885, kPanelHeight = 550;
inline constexpr int kFrameCount = 16;
inline constexpr const char* kPlaceholder = "blankImage6.png";

int NumberVertices(int count, const std::string& orientation);     // rows
int NumberHorizontals(int count, const std::string& orientation);  // columns
// Row and column (from 1) of frame n (from 1), numbered row by row.
int GetVPos(int n, int columns);
int GetHPos(int n, int columns);
double GetPicWidth(int columns);
double GetPicHeight(int rows);
// Centre of the frame in column c and row r.
double GetPicLeft(int c, int columns);
double GetPicTop(int r, int rows);

// One frame of the collage.
struct Frame {
  std::string ImageFile = kPlaceholder;  // "" makes a colour box
  std::string ImageLocation;             // "" or "Resource": Images/; "Temporary"
  platform::Color Colour = platform::colors::kBlack;
  std::string Aspect = "Parent";  // "Parent", "1" or ""
  double Left = 0, Top = 0, TargetWidth = 0, TargetHeight = 0;
  int Vpos = 1, Hpos = 1;
  bool Visible = false;
  int Selected = 0;
  bool PrevMerge = false;

  // Keeps its picture's proportions, given the switch.
  bool KeepsProportions(bool switchOn) const { return Aspect == "Parent" ? switchOn : Aspect == "1"; }
};

// Lays frames 1 to count out afresh (visible, unselected, not merged) and
// hides the rest; pictures, colours and aspect settings stay.
void LayOut(std::vector<Frame>& frames, int count, const std::string& orientation);

// Why a merge of the selected frames is refused, or nothing when it may go on.
std::optional<std::string> MergeRefusal(const std::vector<Frame>& frames);
// Merges the selected frames into the first of them; call only when
// MergeRefusal gave nothing. `rows` and `columns` are the layout's.
void Merge(std::vector<Frame>& frames, int rows, int columns);

// The result file of a save: "img" + n + ".jpg" for the smallest free n
// from 1 to 10000, or "" when every name is taken.
template <typename Exists>
std::string NextPictureName(Exists exists) {
  for (int n = 1; n <= 10000; ++n) {
    std::string name = "img" + std::to_string(n) + ".jpg";
    if (!exists(name)) return name;
  }
  return "";
}

}  // namespace imaging
