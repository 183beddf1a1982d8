// Stage 2 of the allocation builder (manageAllocation2): the residents and
// the staff chosen on stage 1, each a tile that a tap selects; "Allocate"
// links every selected resident to every selected member of staff. The
// drawer on the left lists the allocation groups; "Unassigned" shows only
// the residents without a link. The links live on this screen alone: they
// are never sent, and leaving the screen drops them.
//
// It stays built by hand: it edits no record (nothing is checked, asked or
// posted, so the editor frame's save has nothing to do), shows no window
// over a page and no analysis, and its drawer and two grids of tiles are a
// shape that no other screen shares.
#include <cstdio>
#include <string>
#include <vector>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_preloader.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/theme.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"
#include "rota/allocation_look.h"
#include "rota/allocation_rules.h"

namespace rota {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// A resident is known in two ways: by position in people_, which shown_ids_ and the tile callbacks
// hold, and by ClientID, which the links hold. Reordering people_ after loading would make the
// positions point at other residents.
struct AllocationResident {
  std::string ClientID, ClientName, OutstandingTasks, UrgentTasks;
  bool selected = false;
  std::string picture;  // "" when none came
};

// The id is the key for links_, while the tile callbacks use the position in staff_.
struct AllocationStaff {
  int id = 0;
  bool selected = false;
};

// A drawer row ready to draw: Group settles the fill and the ink once, so DrawGroups has no colour
// text to decode.
struct AllocationGroup {
  std::string id, name;
  Color colour;
  bool whiteText = false;
};

// The panels and the drawer on the canvas.
// Open, the drawer covers the panel's first 202 units and the tiles move
// right by as much, so that four to a row still show whole.
constexpr double kResLeft = 14, kResTop = 196, kResWidth = 604, kResHeight = 470, kResCell = 100;
// Three staff cells of 96 fill the width of 288 exactly. On the other side, the drawer's 202 and
// four resident cells of 100 come to 602, just inside the panel's 604; a wider cell or drawer
// would cut off the fourth tile.
constexpr double kStaffLeft = 724, kStaffTop = 196, kStaffWidth = 288, kStaffHeight = 470, kStaffCell = 96;
constexpr double kDrawerWidth = 202, kGroupRow = 44;
// The middle of the gap between the panels: the residents end at 14 + 604 = 618 and the staff
// start at 724, so (618 + 724) / 2 = 671.
constexpr double kButtonsX = 671;
constexpr Color kPanelGround = core::theme::kAllocationPanel;
// The two groups every list starts with, in the home's own colours.
constexpr const char* kAllColour = "2336501";
// Both are kept as text because Group decodes them in the same way as the colours that arrive with
// the fetched groups.
constexpr const char* kUnassignedColour = "1363701";
// A group whose colour is no number is drawn light grey under black text.
constexpr Color kNoColour = core::theme::kUncolouredGroup;

// Create draws the frame, then the loading runs as a chain: residents, their pictures, the groups,
// and only then the tiles. After that, taps change people_, staff_, links_ or shown_ids_, and the
// Draw methods rebuild what is on screen from them. A change to that state shows only once the
// matching Draw method has run.
class ManageAllocation2 final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    // Ids above 10 are dropped here, which agrees with the range of 1 to 10 that Allocate accepts.
    for (int id : StaffOfSelection(platform::Field(params, "selected").Text()))
      if (id <= 10) staff_.push_back({.id = id});
    auto& s = State();
    View().Insert(AllocationHeading("Manage Allocations - Stage 2: Allocate " + s.ResidentPlural.Text()));
    panelTitle_ = PlacedText(s.ResidentPlural.Text() + " - All " + s.ResidentPlural.Text(),
                             {.x = kResLeft + kDrawerWidth + 56,
                              .y = 176,
                              .size = 17,
                              .font = "Arial-Bold",
                              .maxWidth = kResWidth - kDrawerWidth - 60,
                              .anchorY = 0.5});
    View().Insert(panelTitle_);
    View().Insert(
        PlacedText("Working Staff", {.x = kStaffLeft, .y = 176, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    residents_ = Panel(kResLeft, kResTop, kResWidth, kResHeight);
    // The tiles have a group of their own inside the panel, so that ToggleDrawer can slide them
    // without moving the panel itself.
    tiles_ = platform::NewGroup();
    tiles_.SetX(kDrawerWidth);  // the drawer starts open
    residents_.Content().Insert(tiles_);
    staffPanel_ = Panel(kStaffLeft, kStaffTop, kStaffWidth, kStaffHeight);
    Button("Allocate", 330, [this] { Allocate(); });
    Button("View Array", 400, [this] { ViewArray(); });
    foot_ = FootBar({.buttons = {{.caption = "Continue..", .act = [this] { Continue(); }}}});
    View().Insert(foot_);
    // Needs foot_, because the button is inserted into it.
    DrawSelectButton();
    // Comes after the panels so that the dimming and the drawer lie over them.
    DrawDrawer();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || shown_) return;
    // Showing the screen again must not fetch again, since Residents and Groups append to their
    // lists and would double them.
    shown_ = true;
    // This is the first link of the chain, so the fetch is told not to make the screen ready.
    // Residents does so if the chain ends there, and otherwise Groups does.
    Fetch("GetResidentSelectList", {"2", "0", "1", State().StaffIndex.Text()},
          [this](const Rows& rows) { Residents(rows); }, {.ready = false});
  }

  void Destroy() override {
    SuperDDRemoveListBox();
    DestroyMultiLineEdits();
  }

  platform::ScrollView Panel(double left, double top, double width, double height) {
    platform::ScrollView panel({.left = left,
                                .top = top,
                                .width = width,
                                .height = height,
                                .horizontalScrollDisabled = true,
                                .backgroundColor = kPanelGround,
                                .isBounceEnabled = false,
                                .bottomPadding = 20});
    View().Insert(panel.View());
    return panel;
  }

  // The listener keeps its own copy of act, since the reference lasts only for this call.
  void Button(const std::string& caption, double y, const std::function<void()>& act) {
    auto button = NewStandardButton({.x = kButtonsX,
                                     .y = y,
                                     .width = 96,
                                     .height = 48,
                                     .onClickListener = [act](const platform::TouchEvent&) { act(); },
                                     .label = caption,
                                     .fontSize = 14});
    View().Insert(button->View());
  }

  // Replaces the button, as its caption depends on allSelected_; set the flag before calling. The
  // tap reads the flag when it happens, not when the button was drawn.
  void DrawSelectButton() {
    selectButton_.Remove();
    std::string caption = allSelected_ ? "De-Select All" : "Select All";
    selectButton_ =
        FootBarButton({.caption = caption, .act = [this] { SelectAll(!allSelected_); }}, kResLeft + kResWidth / 2, {});
    foot_.Insert(selectButton_);
  }

  // The drawer: the groups down the left, over a dimmed residents panel.
  void DrawDrawer() {
    dim_ = platform::NewRect(kResLeft + kResWidth / 2, kResTop + kResHeight / 2, kResWidth, kResHeight);
    dim_.SetFill(platform::colors::kBlack).SetAlpha(0.5);
    // Closes on release, but claims the other phases too, so that the covered tiles do not react
    // to a touch meant for the dimming.
    dim_.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended) ToggleDrawer();
      return true;
    });
    View().Insert(dim_);
    // Everything in the drawer hangs from this group, so changing the group's x moves the ground,
    // rows and edge icon together.
    drawer_ = platform::NewGroup();
    DisplayObject ground =
        platform::NewRect(kDrawerWidth / 2, kResTop + kResHeight / 2 - 20, kDrawerWidth, kResHeight + 40);
    ground.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    // The drawer lies over the dimmed panel, whose touch would close it.
    ground.OnTouch([](const platform::TouchEvent&) { return true; });
    drawer_.Insert(ground);
    drawer_.Insert(
        PlacedText("Groups", {.x = 12, .y = kResTop - 20, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    // The rows have a separate group because DrawGroups empties it at each redraw; the ground, the
    // title and the edge icon must survive that.
    groupList_ = platform::NewGroup();
    drawer_.Insert(groupList_);
    edge_ = platform::NewImage("Images/drawerClose.png", 44, 44);
    // The icon sits outside the drawer's right edge, at x 202 + 24 = 226. When the drawer slides
    // to -202 the icon ends at 24, still on the canvas, and so can open it again.
    edge_.SetPosition(kDrawerWidth + 24, kResTop - 22);
    edge_.SetTouchSize(platform::kLeastTouchTarget);
    edge_.OnTap([this](const platform::TouchEvent&) {
      ToggleDrawer();
      return true;
    });
    drawer_.Insert(edge_);
    View().Insert(drawer_);
  }

  void ToggleDrawer() {
    if (State().NetworkCallOn.Truthy()) return;
    // Flipped first, because each target below is worked out from the new state.
    drawerOpen_ = !drawerOpen_;
    auto ease = platform::Easing::InOutQuad;
    platform::TransitionTo(drawer_, {.x = drawerOpen_ ? 0.0 : -kDrawerWidth, .time = 500, .easing = ease});
    platform::TransitionTo(tiles_, {.x = drawerOpen_ ? kDrawerWidth : 0.0, .time = 500, .easing = ease});
    // Open, the title stands at 14 + 202 + 56 = 272, the place Create gave it; closed, at 14 + 56
    // = 70.
    platform::TransitionTo(panelTitle_, {.x = kResLeft + (drawerOpen_ ? kDrawerWidth : 0.0) + 56, .time = 500});
    // Takes effect at once rather than after the fade, so the tiles can be tapped as soon as the
    // drawer starts to close.
    dim_.SetHitTestable(drawerOpen_);
    platform::TransitionTo(dim_, {.alpha = drawerOpen_ ? 0.5 : 0.0, .time = 500});
    // A finished close has hidden the dimming, so it must be visible again before it can fade in.
    dim_.SetVisible(true);
    if (!drawerOpen_)
      platform::After(guard(), 500, [this] {
        // The state is looked at again because the drawer may have been reopened during the 500
        // ms, and the dimming must then stay.
        if (!drawerOpen_) dim_.SetVisible(false);
      });
    edge_.Remove();
    edge_ = platform::NewImage(drawerOpen_ ? "Images/drawerClose.png" : "Images/drawerOpen.png", 44, 44);
    // The same place as in DrawDrawer; the two must be changed together, or the icon jumps at the
    // first toggle.
    edge_.SetPosition(kDrawerWidth + 24, kResTop - 22);
    edge_.SetTouchSize(platform::kLeastTouchTarget);
    edge_.OnTap([this](const platform::TouchEvent&) {
      ToggleDrawer();
      return true;
    });
    drawer_.Insert(edge_);
  }

  // The second link of the chain. With no residents it ends here: the screen is made ready, and
  // neither groups nor tiles are drawn.
  void Residents(const Rows& rows) {
    if (rows.empty()) {
      Ready();
      ShowSimpleAlert("No " + State().ResidentPlural.Text() + " Allocated",
                      "You do not have any allocated residents or you do not have any active residents in your "
                      "system.");
      return;
    }
    std::vector<PictureRequest> pictures;
    // One picture request is added for each resident in the same order, which is what lets
    // paths[i] be matched to people_[i] below.
    for (const Row& r : rows) {
      people_.push_back({r[1], r[2], r[3], r[4]});
      pictures.push_back({.type = "Resident", .id = r[1], .siteCode = true});
    }
    // The x is the middle of the part the open drawer leaves free: from 14 + 202 = 216 to 618,
    // which is 417.
    PreloadPictures(
        guard(), View(), pictures,
        {.x = kResLeft + kResWidth / 2 + kDrawerWidth / 2, .y = 420, .pictureWidth = 64, .pictureHeight = 64},
        [this](const std::vector<std::string>& paths) {
          // Bounded by both lists, so a short reply leaves the remaining residents with an empty
          // picture, and TileRow then draws kNoPicture for them.
          for (size_t i = 0; i < paths.size() && i < people_.size(); ++i) people_[i].picture = paths[i];
          // Asked for only now, so that the first tiles are drawn with their pictures already in
          // place.
          Fetch("GetAllocationGroups", {}, [this](const Rows& groups) { Groups(groups); }, {.ready = false});
        });
  }

  void Groups(const Rows& rows) {
    // The chain ends here whether or not there are groups, so the screen is made ready before the
    // test.
    Ready();
    auto& s = State();
    if (rows.empty()) {
      ShowSimpleAlert("No Active " + s.ResidentPlural.Text(),
                      "There are no allocation groups set up for your " + s.ResidentPluralL.Text() + ".");
      return;
    }
    // The order of these two matters. ChooseGroup knows the unassigned group by its position, 1,
    // and highlighted_ starts at 0, the group of all residents. The fetched groups must come after
    // them.
    groups_.push_back(Group("1", "All " + s.ResidentPlural.Text(), kAllColour));
    groups_.push_back(Group("2", "Unassigned " + s.ResidentPlural.Text(), kUnassignedColour));
    for (const Row& r : rows) groups_.push_back(Group(r[1], r[2], r[3]));
    DrawGroups();
    // Holds positions in people_, not ClientIDs, despite the name. It starts with everyone, in the
    // order fetched.
    shown_ids_.clear();
    for (size_t i = 0; i < people_.size(); ++i) shown_ids_.push_back(i);
    DrawResidentTiles();
    DrawStaffTiles();
  }

  static AllocationGroup Group(const std::string& id, const std::string& name, const std::string& colour) {
    auto rgb = DecodeGroupColour(colour);
    if (!rgb) return {.id = id, .name = name, .colour = kNoColour, .whiteText = false};
    return {.id = id,
            .name = name,
            .colour = Color::Rgb(rgb->red, rgb->green, rgb->blue),
            .whiteText = WantsWhiteText(*rgb)};
  }

  // As many groups as the drawer holds; when there are more, the last
  // place says how many were left out.
  void DrawGroups() {
    // Runs again at each choice to move the highlight, so the old rows have to go first.
    groupList_.RemoveChildren();
    // 470 / 44 is 10.68, cut down to 10 whole rows.
    const size_t fit = static_cast<size_t>(kResHeight / kGroupRow);
    // One place is given up for the line only when it is needed. Ten groups are all drawn; with
    // twelve, nine are drawn and the tenth place says that three are not shown.
    const size_t shown = groups_.size() > fit ? fit - 1 : groups_.size();
    if (shown < groups_.size()) {
      DisplayObject more = PlacedText(core::NotShownLine(groups_.size() - shown, "group", "groups"),
                                      {.x = 14,
                                       .y = kResTop + kGroupRow * static_cast<double>(shown) + kGroupRow / 2,
                                       .size = 13,
                                       .color = theme::kSoftInk,
                                       .maxWidth = kDrawerWidth - 24,
                                       .anchorY = 0.5});
      groupList_.Insert(more);
    }
    for (size_t i = 0; i < shown; ++i) {
      const AllocationGroup& g = groups_[i];
      double y = kResTop + kGroupRow * static_cast<double>(i) + kGroupRow / 2;
      DisplayObject row = platform::NewRect(kDrawerWidth / 2, y, kDrawerWidth - 8, kGroupRow);
      row.SetFill(g.colour).SetStroke(g.colour, 1);
      // The position is captured, not the group. That holds because groups_ does not change once
      // Groups has filled it.
      row.OnTap([this, i](const platform::TouchEvent&) {
        // Not inside the row's own tap: choosing draws the rows anew.
        platform::Soon(guard(), [this, i] { ChooseGroup(i); });
        return true;
      });
      groupList_.Insert(row);
      Color ink = g.whiteText ? platform::colors::kWhite : platform::colors::kBlack;
      DisplayObject name = PlacedText(g.name, {.x = 14,
                                               .y = y,
                                               .size = 14,
                                               .font = "Arial-Bold",
                                               .color = ink,
                                               .maxWidth = kDrawerWidth - 30,
                                               .anchorY = 0.5});
      // Text and frame lie over the row and would otherwise take the tap meant for it.
      name.SetHitTestable(false);
      groupList_.Insert(name);
      if (i == highlighted_) {
        DisplayObject frame = platform::NewRect(kDrawerWidth / 2, y, kDrawerWidth - 14, kGroupRow - 6);
        // A white frame goes with white text, and the warning colour with black text, so the frame
        // follows the same choice of contrast as the name.
        frame.SetFill(Color::Clear()).SetStroke(g.whiteText ? platform::colors::kWhite : theme::kWarning, 3);
        frame.SetHitTestable(false);
        groupList_.Insert(frame);
      }
    }
  }

  void ChooseGroup(size_t i) {
    if (State().NetworkCallOn.Truthy() || i >= groups_.size()) return;
    highlighted_ = i;
    panelTitle_.SetText(State().ResidentPlural.Text() + " - " + groups_[i].name);
    // Position 1 is the unassigned group, which Groups puts there.
    if (i == 1) {
      // Everyone is deselected, because Allocate goes through all of people_: a resident selected
      // earlier and now filtered out would be linked without being seen.
      for (auto& p : people_) p.selected = false;
      shown_ids_.clear();
      for (size_t k = 0; k < people_.size(); ++k)
        if (links_.CountOfResident(people_[k].ClientID) == 0) shown_ids_.push_back(k);
      // Follows from the deselecting above, and must come before the button is drawn with its
      // caption.
      allSelected_ = false;
      DrawSelectButton();
      DrawResidentTiles();
    }
    DrawGroups();
  }

  // Four tiles a row, each row made as it comes into view.
  void DrawResidentTiles() {
    // Adding 3 before dividing rounds up: 9 residents need (9 + 3) / 4 = 3 rows, 8 need 2, and
    // none need 0.
    tileRows_ = core::RowsInView(residents_, {.count = (shown_ids_.size() + 3) / 4,
                                              .rowHeight = 140,
                                              .viewHeight = kResHeight,
                                              .into = tiles_,
                                              .make = [this](size_t row) { return TileRow(row); }});
  }

  DisplayObject TileRow(size_t row) {
    DisplayObject group = platform::NewGroup();
    // The second bound ends a full row and the first a short last one. With 9 residents, row 2
    // starts at n = 8 and holds that one tile.
    for (size_t n = row * 4; n < shown_ids_.size() && n < row * 4 + 4; ++n) {
      size_t k = shown_ids_[n];
      const AllocationResident& p = people_[k];
      DisplayObject tile = platform::NewGroup();
      // The parts of a tile are placed around its centre, so the tile is put at the middle of its
      // cell: x is 50, 150, 250 or 350. A centre of 70 leaves 5 units above and below the 130 unit
      // ground in a row of 140.
      tile.SetPosition(kResCell / 2 + kResCell * static_cast<double>(n % 4), 70);
      DisplayObject ground = platform::NewRoundedRect(0, 0, kResCell - 6, 130, 8);
      ground.SetFill(platform::colors::kWhite)
          .SetStroke(p.selected ? theme::kWarning : theme::kLine, p.selected ? 4 : 1);
      // Captures k, the position in people_, rather than n, whose meaning changes whenever
      // shown_ids_ is filtered.
      ground.OnTap([this, k](const platform::TouchEvent&) {
        people_[k].selected = !people_[k].selected;
        // Put off until the tap is over, because the redraw replaces the very tile that is being
        // tapped.
        platform::Soon(guard(), [this] { DrawResidentTiles(); });
        return true;
      });
      tile.Insert(ground);
      DisplayObject picture =
          p.picture.empty() ? platform::NewImage(kNoPicture, 64, 64) : platform::NewImageFile(p.picture, 64, 64);
      picture.SetPosition(0, -22);
      // The picture, name, count and tick let touches through, so that a tap on them still selects
      // the tile by its ground.
      picture.SetHitTestable(false);
      tile.Insert(picture);
      DisplayObject name = PlacedText(NameBetweenDashes(p.ClientName),
                                      {.x = 0, .y = 16, .size = 12, .width = kResCell - 14, .anchorX = 0.5});
      name.SetHitTestable(false);
      tile.Insert(name);
      CountBox(tile, links_.CountOfResident(p.ClientID), 31, -49);
      // Unlike the other parts, the icon takes its own taps; it goes in after the ground so that
      // it lies above it.
      InfoIcon(tile, -31, -49, [this, k] { ResidentInfo(k); });
      if (p.selected) {
        DisplayObject tick = platform::NewImage("Images/doneIcon.png", 30, 30);
        tick.SetPosition(30, 2);
        tick.SetHitTestable(false);
        tile.Insert(tick);
      }
      group.Insert(tile);
    }
    return group;
  }

  // Builds the panel afresh from staff_ and links_, so it has to follow each change to a staff
  // selection or to the links.
  void DrawStaffTiles() {
    staffPanel_.Content().RemoveChildren();
    for (size_t n = 0; n < staff_.size(); ++n) {
      const AllocationStaff& member = staff_[n];
      DisplayObject tile = StaffTile(member.id);
      // Three to a row: n = 4 is row 1, column 1, which puts its centre at x = 48 + 96 = 144 and y
      // = 60 + 110 = 170.
      size_t row = n / 3, column = n % 3;
      tile.SetPosition(kStaffCell / 2 + kStaffCell * static_cast<double>(column), 60 + 110 * static_cast<double>(row));
      // Lies over what StaffTile drew and under the count and the icon, so the whole tile selects
      // while the icon keeps its own tap. It must take touches even when its fill is clear.
      DisplayObject hit = platform::NewRect(0, 0, kStaffCell - 6, 104);
      hit.SetFill(member.selected ? core::theme::kAllocatedWash : Color::Clear());
      hit.SetHitTestable(true);
      hit.OnTap([this, n](const platform::TouchEvent&) {
        staff_[n].selected = !staff_[n].selected;
        // Delayed for the same reason as in TileRow: the redraw removes the tile under the finger.
        platform::Soon(guard(), [this] { DrawStaffTiles(); });
        return true;
      });
      tile.Insert(hit);
      CountBox(tile, links_.CountOfStaff(member.id), 30, -46);
      InfoIcon(tile, -30, -46, [this, n] { StaffInfo(n); });
      staffPanel_.Content().Insert(tile);
    }
    // The number of rows may have changed the height of the content, so the panel is measured
    // after the last tile is in.
    staffPanel_.Remeasure();
  }

  // A DisplayObject is a handle, so inserting into this by-value tile changes the caller's tile.
  static void CountBox(DisplayObject tile, int count, double x, double y) {
    DisplayObject box = platform::NewRoundedRect(x, y, 30, 24, 4);
    box.SetFill(theme::kNavy);
    box.SetHitTestable(false);
    tile.Insert(box);
    DisplayObject text = PlacedText(std::to_string(count), {.x = x,
                                                            .y = y,
                                                            .size = 13,
                                                            .font = "Arial-Bold",
                                                            .color = platform::colors::kWhite,
                                                            .anchorX = 0.5,
                                                            .anchorY = 0.5});
    text.SetHitTestable(false);
    tile.Insert(text);
  }

  void InfoIcon(DisplayObject tile, double x, double y, const std::function<void()>& open) {
    DisplayObject icon = platform::NewImage("Images/allocationInfo.png", 28, 28);
    icon.SetPosition(x, y);
    icon.SetTouchSize(platform::kLeastTouchTarget);
    icon.OnTap([open](const platform::TouchEvent&) {
      // Ignored while a network call runs or navigation is halted. The tap is claimed even so, so
      // that it does not select the tile beneath.
      if (!State().NetworkCallOn.Truthy() && !State().HaltNav.Truthy()) open();
      return true;
    });
    tile.Insert(icon);
  }

  // The common way into both overlays; OverlayEnded undoes it.
  void OpenInfo(const std::string& overlay, Params params) {
    // Emptied before opening, so that an overlay closed without a removal cannot leave an earlier
    // one to be applied again.
    HandBack() = {};
    cover_ = FadeScreen();
    View().Insert(cover_);
    State().RecordsChanged = 0;
    OverlayShow(overlay, "fade", std::move(params));
  }

  void ResidentInfo(size_t k) {
    const AllocationResident& p = people_[k];
    platform::List staff;
    // The staff ids travel as doubles in the parameter list, although links_ gives them as ints.
    for (int id : links_.StaffOf(p.ClientID)) staff.emplace_back(static_cast<double>(id));
    OpenInfo("manageAllocation2_Overlay",
             platform::MakeParams({{"resident", platform::MakeParams({{"ClientID", p.ClientID},
                                                                      {"ClientName", p.ClientName},
                                                                      {"OutstandingTasks", p.OutstandingTasks},
                                                                      {"UrgentTasks", p.UrgentTasks}})},
                                   {"staff", staff}}));
  }

  // The counterpart of ResidentInfo: it hands over one member's id and the ClientIDs of the
  // residents linked to them.
  void StaffInfo(size_t n) {
    platform::List residents;
    for (const std::string& id : links_.ResidentsOf(staff_[n].id)) residents.push_back(id);
    OpenInfo("manageAllocation2_StaffOverlay",
             platform::MakeParams({{"staff", staff_[n].id}, {"resident", residents}}));
  }

  void OverlayEnded(const std::string&) override {
    // Taken as a copy, because the shared hand-back is emptied on the next line while its contents
    // are still needed.
    AllocationHandBack back = HandBack();
    HandBack() = {};
    // The overlay only reports which staff to take off the resident; the links themselves are
    // changed here. An empty list changes nothing.
    for (int staff : back.RemoveStaff) links_.Remove(back.ContextResID, staff);
    cover_.Remove();
    State().OverlayShow = false;
    // Drawn after the removals, since a removed link lowers a count on a resident's tile and on a
    // staff tile.
    DrawResidentTiles();
    DrawStaffTiles();
  }

  // The two directions differ: selecting touches only the residents shown, while deselecting
  // clears everyone, shown or not. With 4 of 9 residents shown, it selects 4 but clears all 9.
  void SelectAll(bool select) {
    if (select) {
      for (size_t k : shown_ids_) people_[k].selected = true;
    } else {
      for (auto& p : people_) p.selected = false;
    }
    allSelected_ = select;
    DrawSelectButton();
    DrawResidentTiles();
  }

  // Links each pair of selected resident and selected staff: 3 residents and 2 staff make 6 calls
  // to Add. If either side has no selection nothing is linked, but the selections are still
  // cleared.
  void Allocate() {
    for (const auto& p : people_) {
      if (!p.selected) continue;
      for (const auto& member : staff_)
        if (member.selected && member.id >= 1 && member.id <= 10) links_.Add(p.ClientID, member.id);
    }
    for (auto& p : people_) p.selected = false;
    for (auto& member : staff_) member.selected = false;
    // The button has to fall back to "Select All" now that nobody is selected.
    allSelected_ = false;
    DrawSelectButton();
    DrawResidentTiles();
    DrawStaffTiles();
  }

  // Writes to stderr only, so nothing changes on screen. The lines are numbered from 1: staff 3
  // linked to resident 57 as the first link gives "[1] 3 - 57".
  void ViewArray() const {
    int n = 0;
    for (const AllocationLink& l : links_.All())
      std::fprintf(stderr, "[%d] %d - %s\n", ++n, l.StaffID, l.ResidentID.c_str());
  }

  void Continue() {
    if (State().HaltNav.Truthy() || State().NetworkCallOn.Truthy()) return;
    LoadScreen("manageAllocation3", {.effect = "slideLeft", .params = platform::MakeParams({{"selected", 0}})});
  }

  // drawerOpen_ starts true to match what Create draws: tiles moved right, drawer at x 0 and
  // dimming at 0.5. Changing one means changing the others.
  bool shown_ = false, drawerOpen_ = true, allSelected_ = false;
  size_t highlighted_ = 0;
  std::vector<AllocationResident> people_;
  std::vector<size_t> shown_ids_;
  std::vector<AllocationStaff> staff_;
  std::vector<AllocationGroup> groups_;
  // Keyed by ClientID and staff id rather than by position, so filtering the tiles does not touch
  // the links.
  AllocationLinks links_;
  platform::ScrollView residents_, staffPanel_;
  // Kept for as long as the tiles are shown, since rows are still made through it while the panel
  // scrolls.
  core::RowsInView tileRows_;
  DisplayObject tiles_, panelTitle_, foot_, selectButton_, dim_, drawer_, groupList_, edge_, cover_;
};

// Registers the class under the scene name at static initialisation; no other code here refers to
// the object.
platform::SceneRegistrar<ManageAllocation2> registrar("manageAllocation2");

}  // namespace
}  // namespace rota
