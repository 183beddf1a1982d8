/*
 * Draws a resident list in a fixed frame as name rows, picture tiles, a progress bar or a message.
 * Make comes first: it stores the options and creates the group that the Show methods fill, each
 * starting with Reset. The table asks for a row by index, and the draw methods go through shown_
 * or tileRows_ to the screen's own rows. Those are held by pointer, so they must outlive their
 * display. Taps leave through the option callbacks as positions in that vector, and a changed tick
 * appears once Redraw runs.
 */
#include "recording/resident_board.h"

#include <algorithm>
#include <cmath>

#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/prepared_pictures.h"
#include "platform/widget_button.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kListRowHeight = 40;
// The tick box is drawn 44 units square; rows of 40 take it smaller.
constexpr double kBoxSize = 34;
constexpr double kTapWaitMs = 200;
// A ticked tile is framed in navy over the kit's pale chosen ground, its
// name in the same navy (red would say that something is wrong).
constexpr Color kTickInk = theme::kNavy, kTickedBack = theme::kChosen;

// No anchor is set here, and the callers pass the middle of a tile or of the board as x.
DisplayObject Line(const std::string& text, double x, double y, double width, double size, const char* font,
                   Color color) {
  DisplayObject label = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  core::ResizeLabelForMaxWidth(label, width);
  label.SetPosition(x, y);
  return label;
}

}  // namespace

void ResidentBoard::Make(DisplayObject parent, BoardOptions options) {
  options_ = std::move(options);
  // A rectangle is placed by its centre: left 40 and width 600 give x = 340.
  DisplayObject back = platform::NewRect(options_.left + options_.width / 2, options_.top + options_.height / 2,
                                         options_.width, options_.height);
  back.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  parent.Insert(back);
  // The content has a group of its own, so that Reset can empty it and leave the white ground
  // standing.
  area_ = platform::NewGroup();
  parent.Insert(area_);
}

void ResidentBoard::Reset() {
  // Delayed taps from DrawTileRow hang on this lifetime. Renewing it first drops those still
  // waiting, so a touch on an old tile is not reported against new rows.
  taps_.Renew();
  area_.RemoveChildren();
  // Without a table Redraw does nothing, which is the state that a progress bar or a message
  // leaves.
  table_ = {};
  rows_ = nullptr;
  shown_.clear();
  pictures_.clear();
  tileRows_.clear();
}

void ResidentBoard::ShowList(const std::vector<BulkResidentRow>* rows, std::vector<size_t> shown) {
  Reset();
  // Set before the rows are inserted below, since DrawListRow draws nothing while rows_ is null.
  rows_ = rows;
  shown_ = std::move(shown);
  table_ = platform::TableView({.left = options_.left + 1,
                                .top = options_.top + 1,
                                .width = options_.width - 2,
                                .height = options_.height - 2,
                                .onRowRender = [this](const platform::TableRow& row) { DrawListRow(row); },
                                .onRowTouch =
                                    [this](const platform::RowTouchEvent& e) {
                                      // Table rows count from 1, shown_ from 0. With shown_ = {4,
                                      // 7}, a release on row 2 gives k = 1 and reports 7. An index
                                      // of 0 would wrap to a huge k and fail the bounds check.
                                      size_t k = static_cast<size_t>(e.row.index - 1);
                                      if (e.phase == platform::RowTouchPhase::Release && options_.onRowTap &&
                                          k < shown_.size())
                                        options_.onRowTap(shown_[k]);
                                    }});
  area_.Insert(table_.View());
  for (size_t k = 0; k < shown_.size(); ++k) table_.InsertRow({.height = kListRowHeight});
}

void ResidentBoard::DrawListRow(const platform::TableRow& row) {
  size_t k = static_cast<size_t>(row.index - 1);
  // The rows belong to the screen and may have become fewer since ShowList, so both steps of the
  // lookup are checked.
  if (!rows_ || k >= shown_.size() || shown_[k] >= rows_->size()) return;
  size_t i = shown_[k];
  const BulkResidentRow& r = (*rows_)[i];
  bool detail = !r.Detail.empty();
  // The name starts at 16, so with a detail column at 420 it may be 390 wide and ends at 406,
  // short of the column.
  double nameWidth = detail ? options_.detailLeft - 30 : row.width - 90;
  DisplayObject name = platform::NewText({.text = r.DisplayName, .font = "Arial", .size = 18, .color = theme::kInk});
  core::ResizeLabelForMaxWidth(name, nameWidth);
  name.SetAnchor(0, 0.5).SetPosition(16, row.height / 2);
  platform::DisplayObject(row.group).Insert(name);
  // The right limit for the detail text, moved left when an icon is drawn. In a row 900 wide it is
  // 840; the icon takes it to 754, which leaves 754 - 420 - 10 = 324 for the text.
  double right = row.width - 60;
  if (options_.onInfo) {
    // The icon is a button of its own: its touch never reaches the row.
    DisplayObject info = platform::NewImage("Images/rowInfo.png", 72, 30);
    info.SetPosition(right - 40, row.height / 2);
    info.SetName("info" + std::to_string(row.index));
    info.SetTouchSize(platform::kLeastTouchTarget);
    info.OnTouch([this, i](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended && options_.onInfo) options_.onInfo(i);
      return true;
    });
    platform::DisplayObject(row.group).Insert(info);
    right -= 86;
  }
  if (detail) {
    DisplayObject text =
        platform::NewText({.text = r.Detail, .font = "Arial", .size = 16, .color = options_.detailColor});
    core::ResizeLabelForMaxWidth(text, right - options_.detailLeft - 10);
    text.SetAnchor(0, 0.5).SetPosition(options_.detailLeft, row.height / 2);
    platform::DisplayObject(row.group).Insert(text);
  }
  // A tick box the screen refuses (QR mode, not ready) falls back.
  platform::Switch box = core::CreateYesNoButton({.left = row.width - 52,
                                                  .top = (row.height - kBoxSize) / 2,
                                                  .id = "tick" + std::to_string(row.index),
                                                  .initState = r.ticked ? 1 : 0,
                                                  .onSwitch = [this, i](const core::SwitchEvent& e) {
                                                    // A missing callback counts as a refusal. Redraw
                                                    // then builds the box again from the row's ticked
                                                    // value. When the screen accepts, nothing is redrawn
                                                    // here, so it must have stored the new tick itself
                                                    // or the next drawing shows the old one.
                                                    bool kept = options_.onTickBox && options_.onTickBox(i, e.isOn);
                                                    if (!kept) Redraw();
                                                  }});
  box.View().SetScale(kBoxSize / 44);
  platform::DisplayObject(row.group).Insert(box.View());
}

void ResidentBoard::ShowTiles(const std::vector<BulkResidentRow>* rows, std::vector<size_t> shown,
                              std::vector<std::string> pictures) {
  Reset();
  rows_ = rows;
  shown_ = std::move(shown);
  pictures_ = std::move(pictures);
  // The rows are read at once here, so the pointer must not be null. The grouping is worked out
  // only now; Redraw does not repeat it.
  tileRows_ = TileRows(*rows_, options_.tiles.perRow, &shown_);
  table_ = platform::TableView({.left = options_.left + 1,
                                .top = options_.top + 1,
                                .width = options_.width - 2,
                                .height = options_.height - 2,
                                .noLines = true,
                                .onRowRender = [this](const platform::TableRow& row) { DrawTileRow(row); }});
  area_.Insert(table_.View());
  for (const TileRow& t : tileRows_)
    table_.InsertRow({.height = t.otherSite ? options_.tiles.otherSiteRowHeight : options_.tiles.homeRowHeight});
}

void ResidentBoard::PreparePicture(size_t tile, const std::string& path) const {
  if (tile >= platform::kMostPicturesPrepared || path.empty()) return;
  platform::Extent own = platform::ImageFileExtent(path);
  // A file without a usable size is left alone, as the scale below divides by both sides.
  if (own.width <= 0 || own.height <= 0) return;
  const TileLook& look = options_.tiles;
  // The smaller ratio keeps the whole picture inside its frame: 200 by 400 in 100 by 120 gives
  // min(0.5, 0.3) = 0.3, so 60 by 120. DrawTileRow fits the photo by the same rule, and the two
  // must stay alike.
  platform::PrepareImageFile(path, 0, 0, std::min(look.pictureWidth / own.width, look.pictureHeight / own.height));
}

void ResidentBoard::DrawTileRow(const platform::TableRow& row) {
  size_t n = static_cast<size_t>(row.index - 1);
  if (!rows_ || n >= tileRows_.size()) return;
  const TileLook& look = options_.tiles;
  double tileWidth = row.width / static_cast<double>(look.perRow);
  double pictureY = 12 + look.pictureHeight / 2;
  for (size_t k = 0; k < tileRows_[n].members.size(); ++k) {
    size_t i = tileRows_[n].members[k];
    if (i >= rows_->size()) continue;
    const BulkResidentRow& r = (*rows_)[i];
    if (look.knownStatusOnly && r.ClientStatus != "1" && r.ClientStatus != "2") continue;
    // The place depends on k alone, so a skipped member leaves a gap and a short row fills from
    // the left. At 900 wide with 6 per row, tiles are 150 wide with centres at 75, 225 and so on.
    double x = tileWidth * (static_cast<double>(k) + 0.5);
    DisplayObject tile = platform::NewGroup();
    platform::DisplayObject(row.group).Insert(tile);
    DisplayObject back = platform::NewRoundedRect(x, row.height / 2, tileWidth - 10, row.height - 8, 8);
    back.SetFill(r.ticked ? kTickedBack : platform::colors::kWhite);
    tile.Insert(back);
    DisplayObject frame = platform::NewRect(x, pictureY, look.pictureWidth + 8, look.pictureHeight + 8);
    frame.SetFill(theme::kMist).SetStroke(r.ticked ? kTickInk : theme::kLine, r.ticked ? 4 : 1);
    tile.Insert(frame);
    // Pictures are looked up by position in the screen's rows, not by place on the board; a list
    // that is too short means no picture.
    std::string picture = i < pictures_.size() ? pictures_[i] : "";
    DisplayObject photo = picture.empty() ? DisplayObject() : platform::NewImageFile(picture);
    if (photo.Width() > 0 && photo.Height() > 0) {
      photo.SetScale(std::min(look.pictureWidth / photo.Width(), look.pictureHeight / photo.Height()));
      photo.SetPosition(x, pictureY);
      tile.Insert(photo);
    } else {
      // No picture to show: the resident's figure stands in for it.
      photo.Remove();
      DisplayObject figure = platform::NewImage("Images/residentIcon.png", 72, 72);
      figure.SetPosition(x, pictureY);
      tile.Insert(figure);
    }
    if (r.ticked) {
      DisplayObject check = platform::NewImage("Images/checked.png", 36, 36);
      check.SetPosition(x + look.pictureWidth / 2 - 6, pictureY + look.pictureHeight / 2 - 6);
      tile.Insert(check);
    }
    // With a picture 120 high, pictureY is 72, the name stands at 150 and a site name at 168,
    // within a row of 180. A lower row or a taller picture needs these sums checked again.
    double textY = pictureY + look.pictureHeight / 2 + 18;
    tile.Insert(Line(r.DisplayName, x, textY, tileWidth - 14, 14, "Arial-Bold", r.ticked ? kTickInk : theme::kInk));
    if (r.OtherSite()) tile.Insert(Line(r.SiteName, x, textY + 18, tileWidth - 14, 12, "Arial", theme::kSoftInk));
    // The touch passes on to the list, so that a finger can still scroll
    // it; the tap counts only when the list has not moved meanwhile.
    back.OnTouch([this, i](const TouchEvent& e) {
      if (e.phase != TouchPhase::Began || !table_.Exists()) return false;
      // The position at the touch is compared with the one after the wait: a list moved by more
      // than 1 unit either way was being scrolled, and no tap is reported. The finger's release
      // plays no part.
      platform::Point start = table_.Scroller().ContentPosition();
      platform::After(taps_.guard(), kTapWaitMs, [this, i, start] {
        platform::Point now = table_.Scroller().ContentPosition();
        if (std::abs(now.x - start.x) > 1 || std::abs(now.y - start.y) > 1) return;
        if (options_.onTileTap) options_.onTileTap(i);
      });
      return false;
    });
  }
}

void ResidentBoard::ShowProgress(size_t done, size_t total) {
  Reset();
  double cx = options_.left + options_.width / 2, cy = options_.top + options_.height / 2;
  area_.Insert(Line("Loading Images...", cx, cy - 24, 300, 20, "Arial-Bold", theme::kInk));
  DisplayObject track = platform::NewRoundedRect(cx, cy + 12, 400, 16, 8);
  track.SetFill(theme::kBand);
  area_.Insert(track);
  // A total of 0 counts as complete, which avoids dividing by zero. The share is not capped, so
  // done must not exceed total.
  double share = total == 0 ? 1 : static_cast<double>(done) / static_cast<double>(total);
  if (share > 0) {
    // The bar grows from the track's left edge at cx - 200. As it is placed by its centre, a share
    // of 0.25 gives a width of 100 centred at cx - 150.
    DisplayObject bar = platform::NewRoundedRect(cx - 200 + 200 * share, cy + 12, 400 * share, 16, 8);
    bar.SetFill(theme::kAccent);
    area_.Insert(bar);
  }
}

void ResidentBoard::ShowMessage(const std::string& text) {
  Reset();
  area_.Insert(Line(text, options_.left + options_.width / 2, options_.top + options_.height / 2, options_.width - 40,
                    18, "Arial", theme::kInk));
}

void ResidentBoard::Redraw() {
  // The rows are drawn again from the screen's current data, but their number, order and heights
  // stay. A change in who is shown needs ShowList or ShowTiles.
  if (table_.Exists()) table_.ReloadData();
}

}  // namespace recording
