#pragma once
// The resident list of a bulk screen, drawn one of two ways: name rows with
// a tick box at the right, or picture tiles in rows, residents of other
// sites in rows of their own above the home's. The board draws the ticks
// the rows hold and reports taps; the screen decides what a tap does.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/theme.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"
#include "recording/bulk_residents.h"

namespace recording {

struct TileLook {
  size_t perRow = 6;
  double otherSiteRowHeight = 180, homeRowHeight = 180;
  double pictureWidth = 100, pictureHeight = 120;
  // Only residents of the home ("1") and of other sites ("2") get a tile; a
  // resident of any other status keeps an empty place.
  bool knownStatusOnly = false;
};

struct BoardOptions {
  double left = 0, top = 0, width = 0, height = 0;
  TileLook tiles;
  // A name row was tapped (on release).
  std::function<void(size_t index)> onRowTap;
  // A tick box was switched; false makes it fall back to its old state.
  std::function<bool(size_t index, bool on)> onTickBox;
  // A tile was touched and the list did not scroll in the 200 ms after.
  std::function<void(size_t index)> onTileTap;
  // With it, a name row has an information icon left of its tick box.
  std::function<void(size_t index)> onInfo;
  // A row's detail text stands in a second column, in this colour.
  double detailLeft = 420;
  platform::Color detailColor = core::theme::kInk;
};

class ResidentBoard {
 public:
  ResidentBoard() = default;
  ResidentBoard(const ResidentBoard&) = delete;
  ResidentBoard& operator=(const ResidentBoard&) = delete;

  void Make(platform::DisplayObject parent, BoardOptions options);
  // The rows are the screen's; the board reads them whenever it draws.
  // `shown` are the positions of the rows drawn, in order; the indices the
  // board reports are positions in `rows`.
  void ShowList(const std::vector<BulkResidentRow>* rows, std::vector<size_t> shown);
  // `pictures` holds the full path of each row's picture, "" for none.
  void ShowTiles(const std::vector<BulkResidentRow>* rows, std::vector<size_t> shown,
                 std::vector<std::string> pictures);
  // "Loading Images..." over a bar that is `done` / `total` full.
  void ShowProgress(size_t done, size_t total);
  // The picture of a tile (counted from 0) that has just arrived: decoded
  // beside the loop at the size its tile will show it, before the tiles are
  // drawn; only the first tiles' (platform::kMostPicturesPrepared).
  void PreparePicture(size_t tile, const std::string& path) const;
  void ShowMessage(const std::string& text);
  // Draws the ticks again.
  void Redraw();

 private:
  void Reset();
  void DrawListRow(const platform::TableRow& row);
  void DrawTileRow(const platform::TableRow& row);

  BoardOptions options_;
  platform::DisplayObject area_;
  platform::TableView table_;
  const std::vector<BulkResidentRow>* rows_ = nullptr;
  std::vector<size_t> shown_;
  std::vector<std::string> pictures_;
  std::vector<TileRow> tileRows_;
  platform::Lifetime taps_;
};

}  // namespace recording
