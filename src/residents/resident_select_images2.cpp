// The picture-tile picker: the residents monitored for one kind of record
// as portraits, seven to a row, residents visiting from another site in rows
// of their own at the top. One resident is ticked, by a tap or by a scan of
// the resident's fob where the kind needs it; a search narrows the list on
// the server. A visiting resident is recorded under their own site, with
// the signed-in person's staff record there.
#include <cmath>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "residents/picker_screen.h"

namespace theme = core::theme;

namespace residents {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// BuildTiles centres a row by taking 3 as its middle column. A different number here needs that 3
// changed as well.
constexpr int kPerRow = 7;
// The frame leaves 5 around the picture on each side, and a step of 140 leaves 22 between two
// frames. Seven steps take 980 of the 1024 across.
constexpr double kTileStep = 140, kPictureSize = 108, kFrameSize = 118;
// Visitor rows are 22 higher to make room for the site name under the resident's name.
constexpr double kRowHeight = 160, kVisitorRowHeight = 182;
// 170 + 504 = 674, the upper edge of a bar 76 high centred on 712, so the tiles end where the foot
// bar starts.
constexpr double kAreaTop = 170, kAreaHeight = 504;
constexpr double kBottomBand = 712;
// How long a touch waits before it ticks a tile. A drag that shows itself within this time cancels
// the tick.
constexpr double kTapDelayMs = 200;
constexpr const char* kSearchField = "txtSearch";

DisplayObject Text(const std::string& text, double x, double y, double size, const char* font, Color color) {
  DisplayObject label = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  label.SetPosition(x, y);
  return label;
}

// A tile's place in tiles_ differs from its row, because visitors are laid first. Replies with
// status 1, 2, 1 give tiles for rows 1, 0, 2. Use row to reach rows_, paths_ and ticks_, and the
// tile's own place for touches.
struct Tile {
  size_t row = 0;  // position in the reply
  double x = 0, top = 0;
  bool visitor = false;
  DisplayObject group, tick, name, site;  // made with its row of tiles
  bool dragged = false;
};

// A row of tiles, made and shown only while it lies within a view's height
// of what is on show: a home of 500 residents has 72 rows, and every frame
// walked every tile of them, also those far out of sight.
struct TileRow {
  double top = 0, height = 0;
  // Places are kept and not pointers, because tiles_ grows while rows are laid out and a growing
  // vector may move its elements.
  std::vector<size_t> tiles;  // places in the screen's tiles
  DisplayObject group;
  // Set once and kept: a row that scrolls away is hidden, not taken apart, and is shown again
  // without being rebuilt.
  bool made = false;
};

// Show asks for the list, OnRows takes the reply, LoadPictures starts one fetch per resident, and
// PictureDone builds the tiles once all have been counted. A search goes through the same steps
// again from OnRows. Tiles, paths and ticks are tied to rows_ by position, so they have to be
// renewed together with it.
class ResidentSelectImages2 final : public PickerScreen {
 public:
  ResidentSelectImages2() : PickerScreen(PickerKind::Pictures) {}

 private:
  void Create(const Params& params) override {
    ReadPicker(params);
    ResetExternalSiteUser();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardImage(
        {.name = "switchOptions.png", .x = 972, .y = 98, .listener = [this](const platform::TouchEvent& e) {
           return SwitchPicker(e);
         }}));
    View().Insert(Text("Switch", 972, 130, 12, "Poppins-Medium", theme::kNavy));
    View().Insert(core::FootBar({.y = kBottomBand, .height = 76}));
    View().Insert(WideButton({.text = "Continue...",
                              .listener = [this](const platform::TouchEvent& e) { return OnContinue(e); },
                              .id = "continue",
                              .x = 900,
                              .y = kBottomBand}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // Emptied before the list is asked for, so that a site left over from an earlier choice does
    // not go along with the request. The old tiles go too, since they point into rows that are
    // about to be replaced.
    State().SiteGUID = "";
    ClearTiles();
    LoadPicker();
  }

  void Destroy() override {
    // The field is found by its name and not held by this object, so it is destroyed by hand. The
    // check is needed because the screen can close before BuildSearch has run.
    if (CoolEdit_GetHandle(kSearchField)) CoolEdit_Destroy(kSearchField);
  }

  // Replies.

  void OnRows(const std::string& search) override {
    auto& s = State();
    // Each reply makes the title anew, searches included, so the former one is taken off first.
    title_.Remove();
    title_ = platform::NewText({.text = "Select a " + s.ResidentNoun.Text() + " for " + picker_.MonDescription,
                                .font = "Arial-Bold",
                                .size = 22,
                                .color = theme::kNavy});
    title_.SetAnchor(0, 0.5).SetPosition(40, 98);
    ResizeLabelForMaxWidth(title_, 860);
    View().Insert(title_);
    // loadedOnce_ tells two empty replies apart. Before any row has come, the kind has nobody to
    // show and the screen is left; afterwards, a search found nothing and the full list is asked
    // for again.
    if (rows_.empty() && !loadedOnce_) {
      Ready();
      ShowSimpleAlert("No Active " + s.ResidentPlural.Text(),
                      "We are currently not monitoring any residents for " + picker_.MonDescription + ".");
      GoBack();
      return;
    }
    if (rows_.empty()) {
      ShowSimpleAlert("Search", "The Search Term you've searched doesn't contain any Active " +
                                    s.ResidentPlural.Text() + " for " + picker_.MonDescription + ".");
      if (CoolEdit_GetHandle(kSearchField)) CoolEdit_SetText(kSearchField, "");
      Lookup("");
      return;
    }
    (void)search;
    // Tied to the first filled reply, so that later searches do not lay the same two lines over
    // each other.
    if (!loadedOnce_ && rows_.size() >= 100) ShowHundredNote();
    loadedOnce_ = true;
    LoadPictures();
  }

  void ShowHundredNote() {
    auto& s = State();
    View().Insert(Text("This page contains over 100 " + s.ResidentPlural.Text() + "!", 470, kBottomBand - 10, 13,
                       "Arial-Bold", theme::kNavy));
    View().Insert(
        Text("Please use the Search feature if you can't find the " + s.ResidentNoun.Text() + " you're looking for.",
             470, kBottomBand + 10, 13, "Arial", theme::kNavy));
  }

  // Pictures: every tile waits for its picture, fetched or not.

  void LoadPictures() {
    ClearTiles();
    progress_ = platform::NewGroup();
    progress_.Insert(Text("Loading Images...", 512, 380, 20, "Arial-Bold", theme::kNavy));
    DisplayObject track = platform::NewRect(512, 415, 400, 14);
    track.SetFill(theme::kBand);
    progress_.Insert(track);
    // The track is centred on 512 and 400 wide, so its left end is 312. With its anchor at the
    // left edge the bar grows to the right from there.
    bar_ = platform::NewRect(312, 415, 0.01, 14);
    bar_.SetAnchor(0, 0.5).SetFill(theme::kTealInk);
    progress_.Insert(bar_);
    View().Insert(progress_);
    // One entry per row, in the same order. An entry that stays empty means the tile is drawn
    // without a picture.
    paths_.assign(rows_.size(), "");
    done_ = 0;
    // Must change before the fetches start: each callback carries the number of its own load, and
    // an answer from an earlier list is dropped by comparing the two.
    ++generation_;
    int generation = generation_;
    for (size_t i = 0; i < rows_.size(); ++i) {
      const MonResidentRow& row = rows_[i];
      // An id goes into a picture request only if it is a plain one. An empty site is accepted,
      // while a site that is present has to pass the same test.
      bool plain = IsPlainServerId(row.ClientGuid) && (row.SiteGuid.empty() || IsPlainServerId(row.SiteGuid));
      if (!plain) {
        // The row still has to be counted, or the progress would never reach its end. Counting it
        // later and not inside this loop keeps the tiles from being built while the loop is
        // running.
        platform::Soon(guard(), [this, generation] { PictureDone(generation); });
        continue;
      }
      CachedPicture(guard(),
                    {.type = "Resident2", .id = row.ClientGuid, .siteGuid = row.SiteGuid, .siteGuidAlways = true},
                    [this, i, generation](const std::string& path) {
                      if (generation == generation_ && i < paths_.size()) paths_[i] = path;
                      PictureDone(generation);
                    });
    }
    // Does not wait for the pictures. Until they are in, area_ is empty, and OnSearch does nothing
    // for that reason.
    Ready();
  }

  void PictureDone(int generation) {
    if (generation != generation_) return;
    ++done_;
    // The width is the share already answered: 20 of 80 rows gives 400 * 20 / 80 = 100. The lower
    // limit of 1 keeps the division from ever being by zero.
    bar_.SetSize(400.0 * static_cast<double>(done_) / static_cast<double>(std::max<size_t>(rows_.size(), 1)), 14);
    if (done_ < rows_.size()) return;
    progress_.Remove();
    BuildTiles();
    if (qrOn_) {
      // Made once and kept, so that a further load inserts the same icon and does not stack a
      // second one.
      if (!qrIcon_)
        qrIcon_ = StandardImage(
            {.name = "QRCodeIcon.png", .x = 70, .y = kBottomBand, .listener = [this](const platform::TouchEvent& e) {
               if (e.phase == platform::TouchPhase::Ended && !State().GuardUp()) ScanFob("Please scan the QR Code...");
               return true;
             }});
      View().Insert(qrIcon_);
      ShowSimpleAlert("QR Scan Required", "Please note, for this area of monitoring you are requried to scan a " +
                                              State().ResidentPluralL.Text() + " QR Code.");
    }
    // Waits for the first set of tiles and runs once. The field and what is typed in it then
    // outlast the searches that replace the tiles.
    if (!searchBuilt_) BuildSearch();
  }

  void BuildSearch() {
    searchBuilt_ = true;
    View().Insert(Text(State().ResidentNoun.Text() + " Search: ", 110, 148, 16, "Arial-Bold", theme::kNavy));
    if (CoolEdit_GetHandle(kSearchField)) CoolEdit_Destroy(kSearchField);
    CoolEdit(
        {.startText = "", .x = 195, .y = 148, .width = 300, .id = kSearchField, .group = View(), .type = "restrict"});
    View().Insert(StandardButton({.text = "Search...",
                                  .listener = [this](const platform::TouchEvent& e) { return OnSearch(e); },
                                  .id = "search",
                                  .x = 570,
                                  .y = 148}));
  }

  // Tiles.

  void ClearTiles() {
    // Both lists go together, because each row of tiles holds places in tiles_.
    tiles_.clear();
    tileRows_.clear();
    if (area_.Exists()) area_.View().Remove();
    area_ = platform::ScrollView();
    progress_.Remove();
  }

  void BuildTiles() {
    tiles_.clear();
    tileRows_.clear();
    if (area_.Exists()) area_.View().Remove();
    area_ = platform::ScrollView({.left = 0,
                                  .top = kAreaTop,
                                  .width = 1024,
                                  .height = kAreaHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt,
                                  .onScroll =
                                      [this](const platform::ScrollEvent& e) {
                                        // The scroll does not say which tile the finger is on, so
                                        // all are marked. The waiting callback in OnTileTouch then
                                        // finds its tile dragged and ticks nobody.
                                        if (e.phase == platform::ScrollPhase::Moved)
                                          for (auto& t : tiles_) t.dragged = true;
                                      },
                                  .onMoved = [this](const platform::Point& at) { ShowRowsNear(-at.y); }});
    View().Insert(area_.View());
    double top = 0;
    // Lays out the rows of one status and moves top on past them. Nine visitors take two rows, at
    // 0 and 182, and the home's own residents then begin at 364. Nothing but an empty group is
    // made here; the tiles' contents wait for ShowRowsNear.
    auto layRows = [&](int status, double rowHeight) {
      int col = 0;
      for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].Status != status) continue;
        if (col == 0) {
          tileRows_.push_back({.top = top, .height = rowHeight, .group = platform::NewGroup()});
          area_.Content().Insert(tileRows_.back().group);
        }
        tileRows_.back().tiles.push_back(tiles_.size());
        // Column 0 is centred on 512 - 3 * 140 = 92, column 3 on 512 and column 6 on 932.
        tiles_.push_back({.row = i, .x = 512 + (col - 3) * kTileStep, .top = top, .visitor = status == 2});
        if (++col == kPerRow) {
          col = 0;
          top += rowHeight;
        }
      }
      // A row left partly filled still needs its height. After exactly seven tiles col is back at
      // 0 and the height has already been added, so it is not added twice.
      if (col > 0) top += rowHeight;
    };
    layRows(2, kVisitorRowHeight);
    layRows(1, kRowHeight);
    area_.SetScrollSize(1024, top + 10);
    // Nothing has moved yet, so onMoved has not made any rows; without this call the area would
    // start out blank.
    ShowRowsNear(0);
  }

  // Makes the rows within a view's height above and below the view whose
  // top lies `viewTop` down the tiles, and shows only those.
  void ShowRowsNear(double viewTop) {
    for (TileRow& row : tileRows_) {
      // At the very top, rows starting above 1008 count as near: with home rows of 160 that is
      // seven rows, the last one at 960. Scrolled down by 1600, the near rows are those from 960
      // to 2560, eleven in all.
      bool near = row.top + row.height > viewTop - kAreaHeight && row.top < viewTop + 2 * kAreaHeight;
      if (near && !row.made) {
        row.made = true;
        for (size_t t : row.tiles) AddTile(tiles_[t], row.group);
      }
      row.group.SetVisible(near);
    }
  }

  // The tile must be the element inside tiles_ and not a copy, since its index is worked out from
  // its address and the handles made here are stored in it for ShowTick.
  void AddTile(Tile& tile, DisplayObject parent) {
    const MonResidentRow& row = rows_[tile.row];
    const double x = tile.x, top = tile.top;
    tile.group = platform::NewGroup();
    double middle = top + 66;
    DisplayObject frame = platform::NewRoundedRect(x, middle, kFrameSize, kFrameSize, 12);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 2);
    tile.group.Insert(frame);
    DisplayObject picture = platform::NewContainer(kPictureSize, kPictureSize);
    picture.SetPosition(x, middle);
    if (!paths_[tile.row].empty()) {
      DisplayObject image = platform::NewImageFile(paths_[tile.row]);
      double w = image.Width(), h = image.Height();
      // Scaling by the shorter side fills the square: 200 by 400 becomes 108 by 216, and the
      // longer side overhangs the container. The test for a size above zero avoids a division by
      // zero.
      if (w > 0 && h > 0) image.SetScale(kPictureSize / std::min(w, h));
      image.SetPosition(0, 0);
      picture.Insert(image);
    }
    tile.group.Insert(picture);
    tile.tick = StandardImage({.name = "checked.png", .x = x + 40, .y = middle - 40});
    tile.group.Insert(tile.tick);
    tile.name = Text(row.DisplayName, x, top + 138, 14, "Arial-Bold", theme::kSoftInk);
    ResizeLabelForMaxWidth(tile.name, kTileStep - 8);
    tile.group.Insert(tile.name);
    if (tile.visitor) {
      tile.site = Text(row.SiteName, x, top + 158, 12, "Arial", theme::kSoftInk);
      ResizeLabelForMaxWidth(tile.site, kTileStep - 8);
      tile.group.Insert(tile.site);
    }
    // The whole tile takes the touch, its frame and the names under it, so
    // that a tile drawn without its picture can still be chosen and a tap
    // on a name chooses that resident.
    const double targetTop = middle - kFrameSize / 2, targetBottom = top + (tile.visitor ? 170 : 150);
    // For a home resident the target runs from top + 7 to top + 150, and for a visitor down to top
    // + 170, so that the site name is covered too.
    DisplayObject target =
        platform::NewRect(x, (targetTop + targetBottom) / 2, kTileStep - 4, targetBottom - targetTop);
    target.SetFill(platform::Color::Clear());
    size_t index = static_cast<size_t>(&tile - tiles_.data());
    target.OnTouch([this, index](const platform::TouchEvent& e) { return OnTileTouch(index, e); });
    tile.group.Insert(target);
    parent.Insert(tile.group);
    // A row may be made long after its resident was ticked, by a scan for instance, so the tick is
    // set from ticks_ right away.
    ShowTick(tile);
  }

  bool OnTileTouch(size_t index, const platform::TouchEvent& e) {
    if (qrOn_ || index >= tiles_.size()) return false;
    if (e.phase == platform::TouchPhase::Began) {
      // An earlier scroll has marked every tile as dragged, so the mark is cleared as each new
      // touch begins.
      tiles_[index].dragged = false;
      platform::After(guard(), kTapDelayMs, [this, index] {
        // The tiles may have been cleared or rebuilt during the delay, so the index is checked
        // again before it is used.
        if (index < tiles_.size() && !tiles_[index].dragged) {
          TickOnly(tiles_[index].row);
          UpdateTicks();
        }
      });
    } else if (e.phase == platform::TouchPhase::Moved) {
      // The tile took the touch, so the scroll area does not see it by itself. Once the finger has
      // gone far enough up or down the touch is handed over and the tap is given up.
      if (std::abs(e.y - e.yStart) >= platform::kScrollDragThreshold) {
        tiles_[index].dragged = true;
        area_.TakeFocus(e);
      }
    }
    return true;
  }

  void UpdateTicks() {
    // Tiles in rows not yet made have no group and nothing to colour. They get their state when
    // AddTile makes them.
    for (auto& t : tiles_)
      if (t.group) ShowTick(t);
  }

  void ShowTick(Tile& t) {
    bool on = t.row < ticks_.size() && ticks_[t.row];
    t.tick.SetVisible(on);
    t.name.SetTextColor(on ? theme::kTealInk : theme::kSoftInk);
    t.site.SetTextColor(on ? theme::kTealInk : theme::kSoftInk);
  }

  void OnTicksChanged() override { UpdateTicks(); }

  // Controls.

  bool OnSearch(const platform::TouchEvent& e) {
    // While pictures are loading there is no area, and a search is ignored until the tiles stand.
    if (e.phase != platform::TouchPhase::Ended || State().GuardUp() || !area_.Exists()) return true;
    Lookup(CoolEdit_GetText(kSearchField));
    return true;
  }

  bool SwitchPicker(const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended)
      LoadScreen(kListPicker, {.effect = "slideRight", .params = picker_.ToParams(false)});
    return true;
  }

  bool OnContinue(const platform::TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Ended || State().GuardUp()) return true;
    Continue(FirstTicked());
    return true;
  }

  DisplayObject title_, progress_, bar_, qrIcon_;
  platform::ScrollView area_;
  std::vector<Tile> tiles_;
  std::vector<TileRow> tileRows_;
  std::vector<std::string> paths_;
  size_t done_ = 0;
  // Number of the latest picture load. Callbacks with another number are stale and must change
  // neither paths_ nor done_.
  int generation_ = 0;
  bool loadedOnce_ = false, searchBuilt_ = false;
};

platform::SceneRegistrar<ResidentSelectImages2> registrar("residentSelectImages2");

}  // namespace
}  // namespace residents
