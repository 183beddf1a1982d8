// The way into recording several kinds of care for one resident: a grid of
// resident tiles with their urgent and outstanding issues, narrowed by care
// service group and by a name search, ordered by task status or kept in the
// server's alphabetical order with a strip of first letters to jump by. The
// whole list comes once from the JSON service; everything else is done here.
#include <cmath>
#include <set>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/field_dropdowns.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "residents/monitoring_picker.h"
#include "residents/multi_record_list.h"

namespace theme = core::theme;

namespace residents {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// TileRows and DrawRow must both use this number, or the letters of a row would not belong to the
// tiles drawn in it.
constexpr int kPerRow = 4;
// A row is 10 taller than a tile, leaving 5 above and below it. Four tiles set 250 apart end at
// 990, inside the grid's width of 1000.
constexpr double kTileW = 236, kTileH = 114, kRowH = 124, kGridLeft = 12, kGridWidth = 1000;
// A letter box is drawn 8 smaller than these sizes, so 68 wide at a step of 70 leaves a gap of 2.
constexpr double kStripTop = 124, kBoxW = 76, kBoxH = 77, kBoxStep = 70;

// The reply fills `list_`, and every change of filter, order or search runs Rebuild, which derives
// `view_`, `rows_`, the grid and the strip from it afresh. The grid and the strip steer each other
// through row numbers: a picked letter scrolls the grid, and a scrolled grid marks a letter. The
// chosen resident is held by id, so it does not depend on a tile's position.
class MultiRecordPicker final : public Screen {
  void Create(const Params&) override {
    ResetExternalSiteUser();
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    bar_ = platform::NewGroup();
    // The bar, the strip and the Continue bar start hidden, as there is nothing to filter, jump to
    // or continue with until a list has arrived and a tile is tapped.
    bar_.SetVisible(false);
    View().Insert(bar_);
    strip_ = platform::ScrollView({.left = kGridLeft,
                                   .top = kStripTop,
                                   .width = kGridWidth,
                                   .height = kBoxH * 1.2 + 4,
                                   .verticalScrollDisabled = true,
                                   .backgroundColor = std::nullopt,
                                   .hideScrollBar = true});
    strip_.View().SetVisible(false);
    View().Insert(strip_.View());
    continueBar_ = platform::NewGroup();
    continueBar_.Insert(core::FootBar({.y = 722, .height = 92, .color = theme::kKitGrey}));
    continue_ = NewStandardButton({.x = 900,
                                   .y = 722,
                                   .width = 160,
                                   .height = 48,
                                   .onClickListener = [this](const platform::TouchEvent&) { OnContinue(); },
                                   .label = "Continue"});
    continueBar_.Insert(continue_->View());
    continueBar_.SetVisible(false);
    View().Insert(continueBar_);
  }

  void Show(platform::Phase phase) override {
    // Runs each time the screen has finished appearing, so coming back to it fetches the list and
    // its issue counts again.
    if (phase == platform::Phase::Did) Request();
  }

  void Hide(platform::Phase phase) override {
    // OnContinue has already copied the id into State() by the time it asks for the next screen,
    // so clearing it here loses nothing.
    if (phase == platform::Phase::Will) selected_.clear();
  }

  // The list request goes once, on its own page, and never to the error screen.
  void Request() {
    auto& s = State();
    std::string body =
        "SiteCode=" + s.SiteIdentity() + "&DeviceName=" + platform::EscapeForServer(s.TabletName.Text()) +
        "&SystemCode=" + s.SystemCode.Text() + "&Command=GetResidentSelectList&StaffIndex=" + s.StaffIndex.Text();
    SendLinkRequest(guard(),
                    {.callType = "Post",
                     .method = "POST",
                     .url = BuildURLString("twCloud"),
                     .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
                     .body = body,
                     .timeoutMs = 20000,
                     .resend = false},
                    Holding([this](const NetworkResponseEvent& e) { OnReply(e); }));
  }

  // An unreadable reply leaves `list_` as it was, so a failed refresh keeps the earlier residents
  // on screen. Only a readable reply replaces the list, and an empty one leads back to the
  // previous screen.
  void OnReply(const NetworkResponseEvent& e) {
    HideConnectingIcon();
    if (e.isError) {
      ShowSimpleAlert("Network Connection Error",
                      "There seems to be a problem connecting to Tendwick.  Please try again.");
      return;
    }
    if (!core::ReplyArrived(e)) {
      return;
    }
    auto list = ReadResidentList(e.response);
    if (!list) {
      ShowSimpleAlert(guard(), "Download Error",
                      "There was a problem retreiving information for this page. Please try again",
                      [this](const DialogAnswer&) {
                        // Tested when the alert is answered: with no earlier list to fall back on,
                        // the screen has nothing to offer and is left.
                        if (list_.clients.empty()) NoneFound();
                      });
      return;
    }
    list_ = *list;
    if (list_.clients.empty()) {
      NoneFound();
      return;
    }
    // The group drop-down is rebuilt below and starts on its first item, Show All. A group kept
    // from the earlier list might not exist in the new one and would hide everybody.
    filter_.csg = "-1";
    BuildBar();
    Rebuild();
  }

  // GoBack does not wait for the alert to be answered.
  void NoneFound() {
    ShowSimpleAlert("No Active " + State().ResidentPlural.Text(), "No residents could be found for the current screen");
    GoBack();
  }

  // The filter bar.

  void BuildBar() {
    // Each good reply builds the bar again, so the controls of the last one are removed first or
    // they would pile up.
    bar_.RemoveChildren();
    // The -1 entry must read as the "-1" that ViewList takes for every group, since the listener
    // stores the chosen value as text.
    ChoiceList groups = {{-1, "Show All"}};
    for (const auto& g : list_.csg) groups.push_back({g.id, g.name});
    csgDrop_ = NewLabelDropDown({.dropdown = {.field = {.width = 190.0},
                                              .list = groups,
                                              .selectListener =
                                                  [this](const ListRowParams& r) {
                                                    filter_.csg = r.value.Text();
                                                    Rebuild();
                                                  },
                                              .useFirstItem = true},
                                 .label = "CSG"});
    csgDrop_->View().SetPosition(150, 92);
    bar_.Insert(csgDrop_->View());
    sortDrop_ = NewLabelDropDown({.dropdown = {.field = {.width = 170.0},
                                               .list = {{"status", "Task Status"}, {"name", "Alphabetical"}},
                                               .selectListener =
                                                   [this](const ListRowParams& r) {
                                                     filter_.sort = r.value.Text();
                                                     Rebuild();
                                                   },
                                               .useFirstItem = true},
                                  .label = "Sort Order"});
    sortDrop_->View().SetPosition(455, 92);
    bar_.Insert(sortDrop_->View());
    search_ = NewSearchTextBox({.field = {.width = 290.0}, .changeListener = [this](const TextChangeEvent& e) {
                                  // ViewList lowers the names but not the search text, so a
                                  // capital left in here would match nothing.
                                  filter_.search = LowerCase(e.text);
                                  Rebuild();
                                }});
    search_->View().SetPosition(760, 92);
    bar_.Insert(search_->View());
    clear_ = NewStandardButton({.x = 965,
                                .y = 92,
                                .width = 90,
                                .height = 36,
                                .onClickListener =
                                    [this](const platform::TouchEvent&) {
                                      search_->ClearText();
                                      // The filter is emptied and the grid rebuilt here as well,
                                      // so the result does not hang on whether clearing the box
                                      // calls its change listener.
                                      filter_.search = "";
                                      Rebuild();
                                    },
                                .label = "Clear",
                                .icon = "Images/newImages/cancelTeal.png",
                                .iconColor = platform::colors::kWhite});
    bar_.Insert(clear_->View());
    bar_.SetVisible(true);
  }

  // The grid and the strip.

  void Rebuild() {
    // A new filter may take the chosen resident out of the grid, and Continue would then act on
    // somebody no longer shown. The choice and its bar therefore go first.
    selected_.clear();
    continueBar_.SetVisible(false);
    // `view_` and `rows_` must be ready before the grid is loaded below, because DrawRow reads the
    // view and the row count comes from `rows_`.
    view_ = ViewList(list_.clients, filter_);
    rows_ = TileRows(view_, kPerRow);
    bool alphabetical = filter_.sort == "name";
    strip_.View().SetVisible(alphabetical);
    if (grid_.Exists()) grid_.View().Remove();
    // In alphabetical order the grid starts under the strip, which ends at 124 + 96.4 = 220.4. The
    // heights differ by the same 100, so the grid ends at 742 in both orders.
    double top = alphabetical ? 222 : 122;
    grid_ = CreateListView({.left = kGridLeft,
                            .top = top,
                            .width = kGridWidth,
                            .height = alphabetical ? 520.0 : 620.0,
                            .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                            .onScroll = [this](const platform::ScrollEvent& e) { FollowGrid(e); },
                            .noLines = true,
                            .noBackground = true});
    View().Insert(grid_.View());
    // The new grid was inserted on top of everything, and the Continue bar overlaps its lower end,
    // so the bar has to be raised again after each rebuild.
    continueBar_.ToFront();
    LoadStandardListView(grid_, rows_.size(), {.rowHeight = kRowH});
    BuildStrip();
    // Must follow BuildStrip, which makes the boxes. If the first resident has no letter, the
    // start is '\0' and SelectLetter does nothing.
    if (!rows_.empty()) SelectLetter(rows_[0].start);
  }

  void BuildStrip() {
    strip_.Content().RemoveChildren();
    boxes_.clear();
    // The marked box has just been removed. Keeping its letter would make SelectLetter return
    // early for the same letter and leave the new box unmarked.
    letter_ = 0;
    // The set gives each letter once and in order, and it is filled from the filtered view, so a
    // letter without a shown resident gets no box.
    std::set<char> used;
    for (const auto& r : view_)
      if (auto l = r.Letter()) used.insert(*l);
    double x = 16 + kBoxW / 2;
    for (char l : used) {
      DisplayObject box = platform::NewGroup();
      box.SetPosition(x, kBoxH * 0.6 + 2);
      DisplayObject back = platform::NewRoundedRect(0, 0, kBoxW - 8, kBoxH - 8, 12);
      back.SetFill(platform::colors::kWhite).SetStroke(theme::kKitOutline, 2);
      // The background must go in before the text: SelectLetter recolours them as child 0 and
      // child 1.
      box.Insert(back);
      DisplayObject text = platform::NewText(
          {.text = std::string(1, l), .font = "Poppins-SemiBold", .size = 26, .color = theme::kKitInk});
      box.Insert(text);
      box.OnTap([this, l](const platform::TouchEvent&) {
        PickLetter(l);
        return true;
      });
      strip_.Content().Insert(box);
      boxes_[l] = box;
      x += kBoxStep;
    }
    // Each side has a margin of 16. Thirteen letters need 942 and sideways scrolling stays off;
    // fourteen need 1012 and it is on.
    double width = 32 + kBoxStep * static_cast<double>(used.size());
    strip_.SetScrollSize(std::max(width, kGridWidth), kBoxH);
    strip_.SetScrollDisabled(width < kGridWidth, true);
  }

  // Called for both taps and grid scrolling. A letter without a box is ignored, and so is the one
  // already marked, which keeps the frequent scroll events from restarting the animation.
  void SelectLetter(char l) {
    if (!boxes_.count(l) || l == letter_) return;
    // No box has the key 0, so the first selection after a rebuild has no old box to restore.
    if (boxes_.count(letter_)) {
      DisplayObject old = boxes_[letter_];
      old.Child(0).SetFill(platform::colors::kWhite).SetStroke(theme::kKitOutline, 2);
      old.Child(1).SetTextColor(theme::kKitInk);
      platform::TransitionTo(old, {.xScale = 1, .yScale = 1, .time = 100, .easing = platform::Easing::OutCubic});
    }
    letter_ = l;
    DisplayObject box = boxes_[l];
    box.Child(0).SetFill(theme::kChosen).SetStroke(theme::kChosenLine, 2);
    platform::TransitionTo(box, {.xScale = 1.2, .yScale = 1.2, .time = 350, .easing = platform::Easing::OutBack});
    // The content moves left as the strip scrolls, so its negated x is the strip position at the
    // left edge of the window.
    double offset = -strip_.ContentPosition().x;
    // The strip moves only when part of the box lies outside the window, so it stays still while
    // the marked letter can be seen.
    if (box.X() + kBoxW / 2 > offset + kGridWidth || box.X() - kBoxW / 2 < offset) {
      double width = 32 + kBoxStep * static_cast<double>(boxes_.size());
      // Centres the box as far as the ends allow. With all 26 letters the width is 1852: M at 894
      // gives 394, while Z at 1804 would give 1304 and is held to 852. The inner max keeps the
      // upper bound from falling below the lower one, which std::clamp does not permit.
      double target = std::clamp(box.X() - kGridWidth / 2, 0.0, std::max(0.0, width - kGridWidth));
      strip_.ScrollToPosition({.x = -target, .time = 75});
    }
  }

  void PickLetter(char l) {
    SelectLetter(l);
    // RowForLetter counts from 0 and the grid's rows from 1, hence the + 1.
    if (!rows_.empty()) grid_.ScrollToIndex(static_cast<int>(RowForLetter(rows_, l)) + 1, 300);
  }

  // The strip follows the row at the top of the grid.
  void FollowGrid(const platform::ScrollEvent& e) {
    // The empty test also protects the size() - 1 below, which would wrap round to a huge number.
    if (rows_.empty() || filter_.sort != "name") return;
    // The position is negative when scrolled down. Pulling the grid past its top would make the
    // offset negative, which must not reach the conversion to size_t.
    double offset = std::max(0.0, -e.position.y);
    // The 30 lets the next row take over slightly early, once no more than 30 of the current one
    // is left: at offset 93 the result is row 0, at 94 it is row 1. The min holds it to the last
    // row.
    size_t row = std::min(rows_.size() - 1, static_cast<size_t>(std::floor((offset + 30) / kRowH)));
    SelectLetter(rows_[row].start);
  }

  void DrawRow(const platform::TableRow& row) {
    // Rows arrive counted from 1, so row 3 starts at resident 8. With ten residents in view it
    // draws 8 and 9 and stops at the end of the view.
    size_t first = static_cast<size_t>(row.index - 1) * kPerRow;
    DisplayObject group = row.group;
    for (size_t i = first; i < first + kPerRow && i < view_.size(); ++i)
      group.Insert(Tile(view_[i], static_cast<double>(i - first) * 250 + kTileW / 2 + 4, kTileH / 2 + 5));
  }

  // The point given is the tile's centre, and everything inside is placed from there, from -118 to
  // 118 across and -57 to 57 down.
  DisplayObject Tile(const ListedResident& r, double x, double y) {
    DisplayObject tile = platform::NewGroup();
    tile.SetPosition(x, y);
    // Read only while drawing, so a changed choice shows once the grid has drawn its rows again.
    bool chosen = selected_ == r.id;
    DisplayObject back = platform::NewRoundedRect(0, 0, kTileW, kTileH, 14);
    back.SetFill(chosen ? theme::kChosen : platform::colors::kWhite)
        .SetStroke(chosen ? theme::kChosenLine : theme::kKitOutline, chosen ? 3 : 1.5);
    tile.Insert(back);
    // Urgent issues outrank outstanding ones, here and in the badge below.
    Color ring = r.urgentIssues > 0        ? theme::kUrgentRing
                 : r.outstandingIssues > 0 ? theme::kOutstandingRing
                                           : theme::kKitRing;
    DisplayObject circle = platform::NewCircle(-kTileW / 2 + 48, 0, 35);
    circle.SetFill(ring);
    tile.Insert(circle);
    // The id becomes part of a file name, so one with other characters gets no picture and the
    // tile keeps its plain ring.
    if (IsPlainServerId(r.id)) {
      std::string file = PictureCacheName({.type = "Resident2", .id = r.id});
      std::string path = platform::PathOf(file, platform::Folder::Temporary);
      // Ids already in the set skip the file check, which matters because tiles are redrawn on
      // every tap and every filter change.
      if (pictures_.count(r.id) || platform::FileExists(file, platform::Folder::Temporary)) {
        pictures_.insert(r.id);
        tile.Insert(Portrait(path));
      } else {
        // Copies for the callback: `r` refers into `view_`, which a rebuild replaces while the
        // download may still be running.
        std::string id = r.id;
        DisplayObject t = tile;
        // Asked for in the name of the site GUID as it stands, empty or not.
        DownloadPicture(guard(),
                        {.type = "Resident2",
                         .id = id,
                         .siteGuid = State().SiteGUID.Text(),
                         .fileName = file,
                         .siteGuidAlways = true},
                        [this, id, t](bool, const std::string& p) mutable {
                          pictures_.insert(id);
                          // The tile may have been removed by a redraw before the picture arrived.
                          // In that case a later tile finds the id in the set and draws the
                          // picture itself.
                          if (t.Exists() && platform::ReadPath(p)) t.Insert(Portrait(p));
                        });
      }
    }
    // One badge at most, with the count of the graver kind: 2 urgent and 5 outstanding show an
    // urgent badge reading 2.
    if (r.urgentIssues > 0 || r.outstandingIssues > 0) {
      bool urgent = r.urgentIssues > 0;
      DisplayObject badge = platform::NewRoundedRect(kTileW / 2 - 30, -kTileH / 2 + 18, 46, 24, 8);
      badge.SetFill(urgent ? theme::kUrgentBadge : theme::kOutstandingBadge);
      tile.Insert(badge);
      DisplayObject icon =
          platform::NewImage(urgent ? "Images/newImages/urgentIssue.png" : "Images/newImages/outstandingIssue.png");
      icon.SetPosition(kTileW / 2 - 42, -kTileH / 2 + 18);
      tile.Insert(icon);
      tile.Insert(core::PlacedText(std::to_string(urgent ? r.urgentIssues : r.outstandingIssues),
                                   {.x = kTileW / 2 - 30,
                                    .y = -kTileH / 2 + 18,
                                    .size = 14,
                                    .font = "Poppins-SemiBold",
                                    .color = urgent ? theme::kWarning : theme::kDue,
                                    .anchorY = 0.5}));
    }
    DisplayObject name = core::PlacedText(r.NameLine(), {.x = -kTileW / 2 + 92,
                                                         .y = 4,
                                                         .size = 15,
                                                         .font = "Poppins-SemiBold",
                                                         .color = theme::kKitInk,
                                                         .anchorY = 0.5});
    // Text starts at -26 and may be 136 wide, so it ends at 110, 8 short of the tile's right edge.
    ResizeLabelForMaxWidth(name, kTileW - 100);
    tile.Insert(name);
    DisplayObject room = core::PlacedText(r.RoomLine(), {.x = -kTileW / 2 + 92,
                                                         .y = 28,
                                                         .size = 12,
                                                         .font = "Poppins-Regular",
                                                         .color = theme::kKitMuted,
                                                         .anchorY = 0.5});
    ResizeLabelForMaxWidth(room, kTileW - 100);
    tile.Insert(room);
    std::string id = r.id;
    back.OnTap([this, id](const platform::TouchEvent&) {
      // A second tap on the chosen tile takes the choice back, and the Continue bar hides with it.
      selected_ = selected_ == id ? "" : id;
      continueBar_.SetVisible(!selected_.empty());
      // All visible rows are drawn again, because the tile chosen before must lose its marking
      // too.
      grid_.ReloadData();
      return true;
    });
    return tile;
  }

  DisplayObject Portrait(const std::string& path) {
    // 64 across inside a circle of radius 35 leaves 3 of the ring's colour showing all round.
    DisplayObject disc = platform::NewContainer(64, 64);
    disc.SetPosition(-kTileW / 2 + 48, 0);
    DisplayObject picture = platform::NewImageFile(path);
    double w = picture.Width(), h = picture.Height();
    // Scaling by the shorter side fills the disc and lets the longer one overhang: 128 by 256 is
    // halved to 64 by 128. The size test avoids dividing by zero when the image reports no size.
    if (w > 0 && h > 0) picture.SetScale(64 / std::min(w, h));
    disc.Insert(picture);
    disc.SetMask("Images/circle_mask_small.png");
    return disc;
  }

  void OnContinue() {
    if (selected_.empty() || State().GuardUp()) return;
    LeaveAssessmentMode();
    // The next screen is opened without params, so the chosen resident is passed on through
    // State() and has to be set before LoadScreen.
    State().ClientGuid = selected_;
    LoadScreen("multiRecordScreen", {.effect = "slideLeft"});
  }

  ResidentList list_;
  ViewFilter filter_;
  // DrawRow indexes into this by row number, so it must stay unchanged between loading the grid
  // and drawing its rows.
  std::vector<ListedResident> view_;
  std::vector<TileRow> rows_;
  // The id of the chosen resident, or empty for none.
  std::string selected_;
  // Not cleared by a rebuild or a new list, so pictures met once are known for as long as this
  // screen object lives.
  std::set<std::string> pictures_;
  std::map<char, DisplayObject> boxes_;
  // The marked letter, or 0 when none is.
  char letter_ = 0;
  platform::TableView grid_;
  platform::ScrollView strip_;
  DisplayObject bar_, continueBar_;
  std::shared_ptr<LabelDropDownObject> csgDrop_, sortDrop_;
  std::shared_ptr<TextBoxObject> search_;
  std::shared_ptr<StandardButtonObject> clear_, continue_;
};

// Constructed as the program starts, which ties the class to the scene name. That name must stay
// equal to the one passed to LoadScreen, and it differs from both pickers named in
// monitoring_picker.h.
platform::SceneRegistrar<MultiRecordPicker> registrar("residentSelectImages3");

}  // namespace
}  // namespace residents
