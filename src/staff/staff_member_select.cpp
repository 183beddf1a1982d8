// Picks one current member of staff from picture tiles (staffMemberSelect)
// and goes on to that member's COVID-19 check. The screen's ordered load
// fetches the list, then the pictures, every missing one at once, behind a
// progress bar; the grid is drawn once each has come or failed. A tile's
// picture, touched, chooses that member a moment later, or unchooses them
// when they were chosen; a finger that moves on it before then scrolls the
// grid instead.
#include <cmath>
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/picture_preloader.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "staff/staff_list.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

// Seven tiles of kTileWidth, 7 * 140 = 980, fill kGridWidth exactly, so these three numbers must
// change together.
constexpr size_t kPerRow = 7;
constexpr double kGridLeft = 22, kGridTop = 150, kGridWidth = 980, kGridHeight = 540;
constexpr double kTileWidth = 140, kTileHeight = 176, kPictureSide = 112;
// How long a touch waits before it counts as a choice, which leaves the finger time to turn it
// into a scroll.
constexpr double kSelectDelayMs = 200;

// Create draws the fixed parts and Show loads members_ and then the pictures. From there the grid
// is a plain drawing of members_ and chosen_: a change of choice alters chosen_ and draws the
// whole grid again, and no tile is ever updated in place.
class StaffMemberSelect final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(
        CreateStandardHeader({.buttonSet = 6, .staffName = State().StaffName.Text(), .helpContext = "Staff Schedule"}));
    View().Insert(
        PlacedText("Select a Staff Member to Continue...",
                   {.x = 40, .y = 118, .size = 22, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    View().Insert(FootBar({.y = 729, .height = 78}));
    DisplayObject next = platform::NewImage("Images/btnContinue.png");
    next.SetPosition(880, 729);
    next.SetTouchSize(platform::kLeastTouchTarget);
    next.OnTouch(OnRelease([this] { Continue(); }));
    View().Insert(next);
  }

  // The list is asked for again whenever the screen has come into view, so an earlier choice does
  // not outlast a new reply.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    LoadInOrder(
        {.steps = {{.command = "GetStaffList",
                    .parameters = [] { return std::vector<std::string>{StaffListParam(StaffListUse::CurrentMembers)}; },
                    .read =
                        [this](const std::string& reply) {
                          members_ = ReadStaffList(reply, StaffListUse::CurrentMembers);
                          // "None" is the size of the list, so it has to be set after members_ is
                          // replaced; the old size could be a real index in a longer new list.
                          chosen_ = members_.size();
                          // Nobody to show: there is nothing more to load.
                          return !members_.empty();
                        }},
                   // The screen is free while the pictures come.
                   {.together =
                        [this](const LoadParts& parts) {
                          // The whole batch counts as one part of the load. parts.Begin() runs
                          // while the callback is being built, before PreloadPictures is entered,
                          // so the part is already open however soon the pictures are done, and
                          // the callback closes it once.
                          std::vector<PictureRequest> pictures;
                          for (const StaffListRow& m : members_) pictures.push_back(Request(m));
                          PreloadPictures(parts.guard(), View(), pictures,
                                          {.y = 400,
                                           .reuseCached = true,
                                           .pictureWidth = kPictureSide,
                                           .pictureHeight = kPictureSide},
                                          [ended = parts.Begin()](const std::vector<std::string>&) { ended(); });
                        }}},
         .done = [this] { DrawGrid(); }});
  }

  // Both the preloading and Tile's search for the cached file go through this one request. If the
  // two described the picture differently, Tile could look under another cache name and show the
  // empty portrait for a picture that had been fetched.
  static PictureRequest Request(const StaffListRow& m) { return {.type = "Staff", .id = m.StaffID, .siteCode = true}; }

  void DrawGrid() {
    // Read before the old grid is removed, because the new one starts at the top. Without it,
    // choosing somebody far down the list would throw the reader back to the first row.
    double offset = grid_.Exists() ? grid_.ContentPosition().y : 0;
    grid_.View().Remove();
    // Rounds up so that a part-filled last row gets its full height: 15 members give (15 + 6) / 7
    // = 3 rows, and so a scroll height of 3 * 176 + 20 = 548.
    const size_t rows = (members_.size() + kPerRow - 1) / kPerRow;
    grid_ = platform::ScrollView({.left = kGridLeft,
                                  .top = kGridTop,
                                  .width = kGridWidth,
                                  .height = kGridHeight,
                                  .scrollHeight = kTileHeight * static_cast<double>(rows) + 20,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt});
    View().Insert(grid_.View());
    for (size_t i = 0; i < members_.size(); ++i) Tile(i);
    // Time 0 puts the grid back in one step, so a redraw does not show as a scroll.
    if (offset != 0) grid_.ScrollToPosition({.y = offset, .time = 0});
  }

  // Draws one member's tile at the place its index gives: index 9 falls in row 1, column 2, so the
  // picture's middle is at x = 70 + 280 = 350 and y = 10 + 56 + 176 = 242. Positions are relative
  // to the scrolling content, not to the screen.
  void Tile(size_t i) {
    const StaffListRow& m = members_[i];
    const bool chosen = i == chosen_;
    const size_t row = i / kPerRow, column = i % kPerRow;
    const double x = kTileWidth / 2 + kTileWidth * static_cast<double>(column);
    const double y = 10 + kPictureSide / 2 + kTileHeight * static_cast<double>(row);
    DisplayObject c = grid_.Content();
    // The frame is 12 narrower and 10 lower than the tile's cell, which leaves the gaps between
    // neighbours. Its middle sits 18 below the picture's to make room for the name underneath.
    DisplayObject frame = platform::NewRoundedRect(x, y + 18, kTileWidth - 12, kTileHeight - 10, 8);
    frame.SetFill(platform::colors::kWhite).SetStroke(chosen ? theme::kWarning : theme::kLine, chosen ? 4 : 1);
    c.Insert(frame);
    std::string path = platform::PathOf(PictureCacheName(Request(m)), platform::Folder::Temporary);
    // An empty cache name means there is no file to look for, so it is tested before the path is
    // read.
    std::string name = PictureCacheName(Request(m));
    // A member without a picture shows the empty portrait, touchable alike.
    DisplayObject picture = !name.empty() && platform::ReadPath(path)
                                ? platform::NewImageFile(path, kPictureSide, kPictureSide)
                                : platform::NewImage("Images/blankImage3.png", kPictureSide, kPictureSide);
    picture.SetPosition(x, y);
    // The listener is on the picture alone, so a touch on the name or the frame does not choose.
    // It keeps the index, not the row, since PictureTouched and Toggle both work by position in
    // members_.
    picture.OnTouch([this, i](const platform::TouchEvent& e) { return PictureTouched(i, e); });
    c.Insert(picture);
    if (chosen) {
      DisplayObject tick = platform::NewImage("Images/checked.png", 44, 44);
      // Places the tick over the picture's upper right corner, 18 in from both edges.
      tick.SetPosition(x + kPictureSide / 2 - 18, y - kPictureSide / 2 + 18);
      c.Insert(tick);
    }
    c.Insert(PlacedText(m.StaffName, {.x = x,
                                      .y = y + kPictureSide / 2 + 22,
                                      .size = 14,
                                      .font = chosen ? "Arial-Bold" : "Arial",
                                      .maxWidth = kTileWidth - 20,
                                      .anchorX = 0.5,
                                      .anchorY = 0.5}));
  }

  // A touch that turns into a scroll within the delay chooses nobody, and
  // the grid follows the finger.
  bool PictureTouched(size_t i, const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Began) {
      // A new touch drops the one still waiting, so two quick taps within the delay toggle once,
      // not twice, and of two tiles touched in quick succession the later one wins.
      platform::Cancel(selectTimer_);
      // The timer does not wait for the finger to lift: one held still for 200 ms chooses while it
      // is still down.
      selectTimer_ = platform::After(guard(), kSelectDelayMs, [this, i] { Toggle(i); });
    } else if (e.phase == platform::TouchPhase::Moved && std::abs(e.y - e.yStart) >= platform::kScrollDragThreshold) {
      // Only vertical movement of at least the threshold gets here, so a slight tremble or a
      // sideways slip still chooses. The timer is cancelled before the grid takes the touch,
      // otherwise the member would be chosen in the middle of the scroll.
      platform::Cancel(selectTimer_);
      grid_.TakeFocus(e);
    }
    return true;
  }

  void Toggle(size_t i) {
    // Touching the chosen member again sets the "none" value; touching another moves the choice,
    // so at most one is ever chosen.
    chosen_ = chosen_ == i ? members_.size() : i;
    DrawGrid();
  }

  void Continue() {
    if (State().NetworkCallOn.Truthy()) return;
    // Covers both no choice and an empty list, where the size is 0 and so is chosen_.
    if (chosen_ >= members_.size())
      return ShowSimpleAlert("No Staff Selected", "You must select a staff member to continue.");
    const StaffListRow& m = members_[chosen_];
    // The client fields go as 0 and empty because the check is for a member of staff, which
    // UserType says; the member's id travels as StaffIndex.
    LoadScreen("covid19", {.effect = "slideLeft",
                           .params = platform::MakeParams({{"ClientID", 0},
                                                           {"RealClientID", 0},
                                                           {"ClientName", ""},
                                                           {"StaffName", m.StaffName},
                                                           {"UserType", "StaffMember"},
                                                           {"StaffIndex", m.StaffID}})});
  }

  void Destroy() override { grid_.View().Remove(); }

  std::vector<StaffListRow> members_;
  // The starting 0 also means none, because members_ is still empty then.
  size_t chosen_ = 0;  // members_.size() for none
  platform::ScrollView grid_;
  platform::TimerHandle selectTimer_;
};

// Ties the class to the name by which other screens open it, so the text must match theirs.
platform::SceneRegistrar<StaffMemberSelect> registrar("staffMemberSelect");

}  // namespace
}  // namespace staff
