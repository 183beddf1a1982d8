// The allocation builder's resident panels (allocationBuilder_ResidentSelect):
// the residents of the handover sorted into three panels by how many care
// staff they have (none, one, more), and the care staff as tiles beside
// them. A resident's window takes staff tiles touched while it is open and
// gives them back by its minus icons; closing it moves the resident to the
// panel its count now calls for. Nothing made here is sent: leaving the
// screen drops it.
//
// Every picture is fetched before the panels are drawn; one that does not
// come counts as ended all the same, and its tile shows a placeholder that
// takes touches as a picture does.
#include <string>
#include <utility>

#include <vector>

#include "core/screen.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_preloader.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/theme.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"
#include "rota/allocation_look.h"

namespace rota {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// AllocatedNumber decides the panel in PlaceResidents, while the length of AllocatedStaff decides
// in CloseWindow whether the tiles are placed again. Code that changes one must change the other,
// as StaffTouched and TakeOff do.
struct AllocationResidentRow {
  std::string ClientID, ClientName;
  std::optional<long long> AllocatedNumber;
  std::string group;
  std::vector<std::string> AllocatedStaff;
  std::string picture;
};

struct AllocationStaffRow {
  std::string StaffID, StaffName, allocatedCount, StaffRole, allocatedResidents;
  std::string picture;
};

// The handover whose residents and staff the screen reads.
constexpr const char* kHandover = "3";

struct PanelPlace {
  double left, top, width, height;
};
// Panels 1 to 3 down the left, the staff panel on the right.
constexpr PanelPlace kPanels[4] = {{30, 176, 480, 160}, {30, 366, 480, 160}, {30, 556, 480, 160}, {600, 176, 300, 400}};
// A tile's picture is 60 wide in a cell of 90 by 105. Five cells take 450 of a resident panel's
// 480, and three take 270 of the staff panel's 300.
constexpr double kPitchX = 90, kPitchY = 105, kPicture = 60;
constexpr Color kPanelGround = core::theme::kBand;
constexpr Color kChosen = core::theme::kAllocated;
constexpr Color kCover = core::theme::kAllocatedElsewhere;
// The windows: over the resident panels for a resident, over the staff
// panel for a member of staff.
constexpr double kWindowWidth = 460, kWindowHeight = 560, kWindowTop = 190;
// These are the windows' middles. At 460 wide, the resident window spans 40 to 500 and leaves the
// staff panel, which begins at 600, free for touches; the staff window spans 540 to 1000.
constexpr double kResidentWindowX = 270, kStaffWindowX = 770;
constexpr double kFlightMs = 1000, kFadeMs = 600, kGrow = 2.5;
// The most residents, and staff, drawn as tiles: far more than any home
// has. A reply of more shows these and says how many were left out.
constexpr size_t kMostTiles = 1000;

// This names the window from the touch on its tile until it is closed, so it is already set while
// the picture is still flying. windowOpen_ turns true only when the window itself is drawn.
enum class Window { None, Resident, Staff };

// Show loads both lists, LoadPictures fetches the pictures and Build draws the panels once. From
// then on touches change residents_ in memory, and PlaceResidents redraws the resident panels from
// it. Tiles and rows are matched by position: residentTiles_[i] and residentPanel_[i] belong to
// residents_[i], and staffTiles_[i] to staff_[i], so neither list may be reordered or shortened
// after Build.
class AllocationBuilder final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(AllocationHeading("Allocation Builder: Stage 3 - Allocate " + State().ResidentPlural.Text() +
                                    " to Care Staff"));
  }

  void Show(platform::Phase phase) override {
    // The loading runs once, on the first Did phase. A later one would read the lists again and
    // undo the changes made here.
    if (phase != platform::Phase::Did || shown_) return;
    shown_ = true;
    // The index is copied into the parameter functions, so both commands ask with the value that
    // held when the loading began.
    std::string staff = State().StaffIndex.Text();
    // The residents and the staff in turn, then their pictures; the screen
    // is freed once it is built from them.
    LoadInOrder({.steps = {{.command = "GetAllocationResidents",
                            .parameters =
                                [staff] {
                                  return std::vector<std::string>{staff, kHandover};
                                },
                            .readRows =
                                [this](const Rows& rows) {
                                  residents_.clear();
                                  // The comparison comes before the subtraction because sizes are
                                  // unsigned: 1003 rows leave out 3, but 5 minus 1000 would wrap
                                  // round to a huge count.
                                  residentsLeftOut_ = rows.size() > kMostTiles ? rows.size() - kMostTiles : 0;
                                  for (const Row& r : rows)
                                    if (residents_.size() < kMostTiles)
                                      residents_.push_back({.ClientID = r[1],
                                                            .ClientName = r[2],
                                                            .AllocatedNumber = ReadNumber<long long>(r[3]),
                                                            .group = r[4],
                                                            .AllocatedStaff = split(r[5], ";")});
                                  return true;
                                }},
                           {.command = "GetAllocationStaff",
                            .parameters =
                                [staff] {
                                  return std::vector<std::string>{staff, kHandover};
                                },
                            .readRows =
                                [this](const Rows& rows) {
                                  staff_.clear();
                                  staffLeftOut_ = rows.size() > kMostTiles ? rows.size() - kMostTiles : 0;
                                  for (const Row& r : rows)
                                    if (staff_.size() < kMostTiles) staff_.push_back({r[1], r[2], r[3], r[4], r[5]});
                                  return true;
                                }}},
                 .done = [this] { LoadPictures(); },
                 .holdAfterDone = true});
  }

  void Destroy() override { SuperDDRemoveListBox(); }

  void LoadPictures() {
    // The residents are asked for first and the staff after them, in list order. The reader of the
    // paths depends on this order.
    std::vector<PictureRequest> pictures;
    for (const auto& r : residents_)
      pictures.push_back(
          {.type = "Resident", .id = r.ClientID, .fileName = "resimage" + r.ClientID + ".jpg", .siteCode = true});
    for (const auto& s : staff_)
      pictures.push_back(
          {.type = "Staff", .id = s.StaffID, .fileName = "stafimage" + s.StaffID + ".jpg", .siteCode = true});
    PreloadPictures(guard(), View(), pictures, {.y = 420, .pictureWidth = kPicture, .pictureHeight = kPicture},
                    [this](const std::vector<std::string>& paths) {
                      // The paths come back as one list: with 3 residents, paths[3] is the picture
                      // of the first member of staff. The length tests leave a picture empty when
                      // there is no path for it, and AddTile then uses the placeholder.
                      for (size_t i = 0; i < residents_.size() && i < paths.size(); ++i)
                        residents_[i].picture = paths[i];
                      for (size_t i = 0; i < staff_.size() && residents_.size() + i < paths.size(); ++i)
                        staff_[i].picture = paths[residents_.size() + i];
                      Build();
                    });
  }

  void Build() {
    auto& s = State();
    const std::string labels[4] = {
        "Unallocated " + s.ResidentPlural.Text() + " - Touch a " + s.ResidentNoun.Text() + " to Allocate Them",
        s.ResidentPlural.Text() + " Allocated to 1 Staff Member",
        s.ResidentPlural.Text() + " Allocated to more than 1 Staff Member", "Care staff you can select"};
    // The index p ties a label to its place in kPanels and to panels_[p], so the labels, the
    // places and the results of PanelOf must keep the same order.
    for (int p = 0; p < 4; ++p) {
      const PanelPlace& at = kPanels[p];
      View().Insert(PlacedText(
          labels[p],
          {.x = at.left, .y = at.top - 6, .size = 14, .font = "Arial-Bold", .maxWidth = at.width, .anchorY = 1}));
      panels_[p] = platform::ScrollView({.left = at.left,
                                         .top = at.top,
                                         .width = at.width,
                                         .height = at.height,
                                         .horizontalScrollDisabled = true,
                                         .backgroundColor = kPanelGround,
                                         .isBounceEnabled = false,
                                         .topPadding = 4,
                                         .bottomPadding = 8});
      View().Insert(panels_[p].View());
    }
    PlaceResidents();
    ShowLeftOut();
    // The staff tiles are added only here. PlaceResidents leaves panel 3 and its counter alone, so
    // these tiles and their frames outlast every move of a resident.
    for (size_t i = 0; i < staff_.size(); ++i)
      staffTiles_.push_back(AddTile(3, staff_[i].picture, staff_[i].StaffName,
                                    [this, i](const DisplayObject& pic) { StaffTouched(i, pic); }));
    panels_[3].Remeasure();
    // The load was told to hold the screen after its replies, so this comes last, when the tiles
    // that take touches are in place.
    Ready();
  }

  // Under the panels, when the home sent more than the screen draws.
  void ShowLeftOut() {
    auto& s = State();
    std::string line;
    if (residentsLeftOut_ > 0) line = NotShownLine(residentsLeftOut_, s.ResidentNounL.Text(), s.ResidentPluralL.Text());
    if (staffLeftOut_ > 0)
      line += (line.empty() ? "" : "; ") + NotShownLine(staffLeftOut_, "member of staff", "members of staff");
    // Nothing is drawn when both lists fitted. With both cut short, the two parts are joined by a
    // semicolon.
    if (line.empty()) return;
    View().Insert(PlacedText(line + ".", {.x = kPanels[2].left,
                                          .y = kPanels[2].top + kPanels[2].height + 14,
                                          .size = 14,
                                          .font = "Arial-Bold",
                                          .color = theme::kSoftInk,
                                          .maxWidth = kPanels[3].left + kPanels[3].width - kPanels[2].left,
                                          .anchorY = 0.5}));
  }

  // Panel 1, 2 or 3 (0-based 0 to 2) of a resident by its count.
  static int PanelOf(const std::optional<long long>& count) {
    // An empty count equals neither 0 nor 1, so a resident whose number did not read goes to the
    // third panel.
    if (count == 0) return 0;
    if (count == 1) return 1;
    return 2;
  }

  // The three resident panels are emptied and filled again in the order of residents_, so a
  // resident who leaves a panel leaves no gap. The counters go back to 0 with the tiles, or the
  // new ones would start below empty places.
  void PlaceResidents() {
    for (int p = 0; p < 3; ++p) {
      panels_[p].Content().RemoveChildren();
      filled_[p] = 0;
    }
    // The handles of the removed tiles are dropped with them. Anything that needs a resident's
    // tile must look it up in residentTiles_ at that moment and not keep an older one.
    residentTiles_.clear();
    residentPanel_.clear();
    for (size_t i = 0; i < residents_.size(); ++i) {
      int p = PanelOf(residents_[i].AllocatedNumber);
      residentPanel_.push_back(p);
      // The touch carries the position in residents_, which stays the same whichever panel the
      // tile is in.
      residentTiles_.push_back(AddTile(p, residents_[i].picture, residents_[i].ClientName,
                                       [this, i](const DisplayObject& pic) { ResidentTouched(i, pic); }));
    }
    for (int p = 0; p < 3; ++p) panels_[p].Remeasure();
  }

  // A tile at the panel's next place: its ground, the picture (or the
  // placeholder) in a thin frame, which takes the touches, and the name.
  DisplayObject AddTile(int p, const std::string& picturePath, const std::string& name,
                        const std::function<void(DisplayObject)>& touched) {
    // Taking the number also moves the counter on. The eighth resident tile of a panel has n = 7,
    // so row 1 and column 2, and its middle is at 225, 157.5. In the staff panel, three across,
    // the same n gives row 2 and column 1.
    int n = filled_[p]++;
    int across = p == 3 ? 3 : 5;
    int row = n / across, column = n % across;
    DisplayObject tile = platform::NewGroup();
    tile.SetPosition(kPitchX / 2 + kPitchX * column, kPitchY / 2 + kPitchY * row);
    tile.Insert(platform::NewImage("Images/tile.png", 84, 100));
    DisplayObject frame = platform::NewRect(0, -18, kPicture + 4, kPicture + 4);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    // Frame finds this child by its name, so the two must use the same word.
    frame.SetName("frame");
    tile.Insert(frame);
    DisplayObject picture = picturePath.empty() ? platform::NewImage(kNoPicture, kPicture, kPicture)
                                                : platform::NewImageFile(picturePath, kPicture, kPicture);
    picture.SetPosition(0, -18);
    picture.SetTouchSize(platform::kLeastTouchTarget);
    picture.OnTap([picture, touched](const platform::TouchEvent&) {
      touched(picture);
      return true;
    });
    tile.Insert(picture);
    DisplayObject label = PlacedText(name, {.x = 0, .y = 18, .size = 11, .width = 72, .anchorX = 0.5});
    // The name lets touches through, so it cannot take those meant for the picture's enlarged
    // touch area.
    label.SetHitTestable(false);
    tile.Insert(label);
    tile.SetAlpha(0);
    platform::TransitionTo(tile, {.alpha = 1, .time = kFadeMs});
    panels_[p].Content().Insert(tile);
    return tile;
  }

  // Only the child named "frame" is changed: a stroke of 4 in the chosen colour marks a tile, and
  // the thin line put back matches the one AddTile drew.
  static void Frame(const DisplayObject& tile, bool chosen) {
    for (int c = 0; c < tile.NumChildren(); ++c) {
      DisplayObject child = tile.Child(c);
      if (child.Name() == "frame") child.SetStroke(chosen ? kChosen : theme::kLine, chosen ? 4 : 1);
    }
  }

  void ResidentTouched(size_t i, const DisplayObject& picture) {
    // One window at a time: window_ is set before the picture flies, so a second touch during the
    // flight ends here too. Touches are also ignored while a network call is on.
    if (window_ != Window::None || State().NetworkCallOn.Truthy()) return;
    window_ = Window::Resident;
    windowFor_ = i;
    Frame(residentTiles_[i], true);
    // Only the resident panels are covered. The staff panel stays open to touches, which is how
    // staff are given to this resident.
    cover_ = CoverOver(0, 3);
    Fly(picture, kResidentWindowX, [this] { OpenResidentWindow(); });
  }

  void StaffTouched(size_t i, const DisplayObject& picture) {
    if (State().NetworkCallOn.Truthy()) return;
    // With a resident chosen, a staff tile does not open its own window but adds that person to
    // the resident, even while the picture is still on its way.
    if (window_ == Window::Resident) {
      Frame(staffTiles_[i], true);
      AllocationResidentRow& r = residents_[windowFor_];
      r.AllocatedStaff.push_back(staff_[i].StaffID);
      // The count goes up with the list. One that did not read starts from 0, so the first person
      // added makes it 1.
      r.AllocatedNumber = r.AllocatedNumber.value_or(0) + 1;
      // During the flight there is no list to draw into yet. Those added by then are kept in
      // AllocatedStaff and appear when OpenResidentWindow draws the list.
      if (windowOpen_) DrawStaffList();
      return;
    }
    if (window_ != Window::None) return;
    window_ = Window::Staff;
    windowFor_ = i;
    Frame(staffTiles_[i], true);
    // Here the staff panel is covered. The resident panels stay uncovered, but ResidentTouched
    // turns their touches away while window_ is set.
    cover_ = CoverOver(3, 4);
    Fly(picture, kStaffWindowX, [this] { OpenStaffWindow(); });
  }

  // A half-clear cover over panels [from, to) that swallows their touches.
  DisplayObject CoverOver(int from, int to) {
    // The covers are gathered in one group, so CloseWindow can take them all off through cover_.
    DisplayObject group = platform::NewGroup();
    for (int p = from; p < to; ++p) {
      const PanelPlace& at = kPanels[p];
      DisplayObject cover = platform::NewRect(at.left + at.width / 2, at.top + at.height / 2, at.width, at.height);
      cover.SetFill(kCover);
      cover.OnTouch([](const platform::TouchEvent&) { return true; });
      cover.OnTap([](const platform::TouchEvent&) { return true; });
      group.Insert(cover);
    }
    View().Insert(group);
    return group;
  }

  // A copy of the picture, from where it shows, grows on its way to the
  // window's top; the window opens under it when it lands.
  void Fly(const DisplayObject& picture, double windowX, std::function<void()> landed) {
    // The tile sits inside a scrolled panel, so its own position would not do. The middle of the
    // content bounds is where the picture shows on the screen.
    platform::Bounds at = picture.ContentBounds();
    std::string file = picture.Picture();
    // Pictures under "Images/", such as a placeholder, come with the program and are made by
    // NewImage; fetched ones are opened as files by their path.
    flying_ = file.starts_with("Images/") ? platform::NewImage(file, kPicture, kPicture)
                                          : platform::NewImageFile(file, kPicture, kPicture);
    flying_.SetPosition((at.xMin + at.xMax) / 2, (at.yMin + at.yMax) / 2);
    // The copy lets touches through to whatever it passes over.
    flying_.SetHitTestable(false);
    View().Insert(flying_);
    // The copy lands with its middle at 190 + 75 - 10 = 255. Grown to 150 high it spans 180 to
    // 330, so it stands 10 above the window's top edge and clear of the title at 350.
    platform::TransitionTo(flying_, {.x = windowX,
                                     .y = kWindowTop + kPicture * kGrow / 2 - 10,
                                     .xScale = kGrow,
                                     .yScale = kGrow,
                                     .time = kFlightMs,
                                     .easing = platform::Easing::InOutCubic,
                                     .onComplete = std::move(landed)});
  }

  // Draws what both windows share and leaves the group in windowGroup_, where the callers and Line
  // add the rest. It must therefore run before any call of Line.
  DisplayObject OpenWindow(double x, const std::string& title) {
    windowOpen_ = true;
    windowGroup_ = platform::NewGroup();
    DisplayObject card = platform::NewImage("Images/largeThinWindow.png", kWindowWidth, kWindowHeight);
    card.SetPosition(x, kWindowTop + kWindowHeight / 2);
    // The card takes touches on its empty parts, so they do not fall through to what lies beneath.
    card.OnTouch([](const platform::TouchEvent&) { return true; });
    windowGroup_.Insert(card);
    DisplayObject close = platform::NewImage("Images/closeWindow.png", 48, 48);
    close.SetPosition(x + kWindowWidth / 2 - 34, kWindowTop + 34);
    close.SetName("closeAllocationWindow");
    close.OnTap([this](const platform::TouchEvent&) {
      if (!State().NetworkCallOn.Truthy()) CloseWindow();
      return true;
    });
    windowGroup_.Insert(close);
    windowGroup_.Insert(PlacedText(title, {.x = x,
                                           .y = kWindowTop + 160,
                                           .size = 20,
                                           .font = "Arial-Bold",
                                           .maxWidth = kWindowWidth - 40,
                                           .anchorX = 0.5,
                                           .anchorY = 0.5}));
    View().Insert(windowGroup_);
    // The window was inserted after the flying picture and would hide it, so the picture is
    // brought forward again.
    flying_.ToFront();
    return windowGroup_;
  }

  // The caption starts 30 inside the card and the value 190 inside. For the resident window that
  // is 70 and 230, and a value of full width ends at 470, short of the card's edge at 500.
  void Line(const std::string& caption, const std::string& value, double x, double y) {
    windowGroup_.Insert(PlacedText(
        caption, {.x = x - kWindowWidth / 2 + 30, .y = y, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
    windowGroup_.Insert(
        PlacedText(value, {.x = x - kWindowWidth / 2 + 190, .y = y, .size = 15, .maxWidth = 240, .anchorY = 0.5}));
  }

  void OpenResidentWindow() {
    const AllocationResidentRow& r = residents_[windowFor_];
    OpenWindow(kResidentWindowX, r.ClientName);
    Line("Allocation Group:", r.group, kResidentWindowX, kWindowTop + 200);
    Line("Staff Allocated:", "", kResidentWindowX, kWindowTop + 235);
    // A new list is made for each opening, inside windowGroup_, so it goes away with the window.
    // DrawStaffList fills it and can be called only once it stands.
    list_ = platform::ScrollView({.left = kResidentWindowX - kWindowWidth / 2 + 30,
                                  .top = kWindowTop + 255,
                                  .width = kWindowWidth - 60,
                                  .height = 220,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = core::theme::kPage,
                                  .isBounceEnabled = false});
    windowGroup_.Insert(list_.View());
    windowGroup_.Insert(
        PlacedText("Select a Staff Member to Allocate - Close this Window when Finished", {.x = kResidentWindowX,
                                                                                           .y = kWindowTop + 510,
                                                                                           .size = 14,
                                                                                           .width = kWindowWidth - 60,
                                                                                           .anchorX = 0.5,
                                                                                           .anchorY = 0.5}));
    DrawStaffList();
  }

  std::string StaffName(const std::string& id) const {
    // The ids are compared as numbers, so "07" finds "7". The test of wanted matters because two
    // empty optionals are equal: without it an id that does not read would match a staff row whose
    // id does not read either. Nobody found gives an empty name.
    auto wanted = ReadNumber<double>(id);
    for (const auto& s : staff_)
      if (wanted && ReadNumber<double>(s.StaffID) == wanted) return s.StaffName;
    return "";
  }

  // The whole list is drawn again after each change, because every minus icon holds the position k
  // it was drawn with.
  void DrawStaffList() {
    list_.Content().RemoveChildren();
    const auto& ids = residents_[windowFor_].AllocatedStaff;
    constexpr double kRow = 48;
    for (size_t k = 0; k < ids.size(); ++k) {
      DisplayObject row = platform::NewGroup();
      // Rows are 48 apart, so the third (k = 2) starts at 96. The list is 220 high and shows four
      // whole rows before it needs scrolling.
      row.SetPosition(0, kRow * static_cast<double>(k));
      DisplayObject ground = platform::NewRect((kWindowWidth - 60) / 2, kRow / 2, kWindowWidth - 60, kRow - 2);
      ground.SetFill(platform::colors::kWhite);
      row.Insert(ground);
      row.Insert(PlacedText(StaffName(ids[k]), {.x = 14, .y = kRow / 2, .size = 15, .maxWidth = 300, .anchorY = 0.5}));
      DisplayObject minus = platform::NewImage("Images/minusIconSmall.png", 30, 30);
      minus.SetPosition(kWindowWidth - 60 - 30, kRow / 2);
      minus.SetTouchSize(platform::kLeastTouchTarget);
      minus.SetName("takeOff" + std::to_string(k + 1));
      minus.OnTap([this, k, row](const platform::TouchEvent&) {
        TakeOff(k, row);
        return true;
      });
      row.Insert(minus);
      list_.Content().Insert(row);
    }
    list_.Remeasure();
  }

  void TakeOff(size_t k, const DisplayObject& row) {
    AllocationResidentRow& r = residents_[windowFor_];
    if (k >= r.AllocatedStaff.size()) return;
    // The person is removed from the data at once; the slide only shows it. The rows below move up
    // when the list is redrawn at its end.
    r.AllocatedStaff.erase(r.AllocatedStaff.begin() + static_cast<long>(k));
    r.AllocatedNumber = r.AllocatedNumber.value_or(0) - 1;
    // The slide takes 600 ms and the window may be closed in that time. The test keeps the redraw
    // from running with no window open, or with a staff window, for which windowFor_ is a position
    // in staff_ and not in residents_.
    platform::TransitionTo(row, {.x = -kWindowWidth, .time = 600, .onComplete = [this] {
                                   if (windowOpen_ && window_ == Window::Resident) DrawStaffList();
                                 }});
  }

  void OpenStaffWindow() {
    const AllocationStaffRow& s = staff_[windowFor_];
    OpenWindow(kStaffWindowX, s.StaffName);
    Line("Role:", s.StaffRole, kStaffWindowX, kWindowTop + 200);
    Line(State().ResidentPlural.Text() + " Allocated:", "", kStaffWindowX, kWindowTop + 235);
    DisplayObject box = platform::NewRect(kStaffWindowX, kWindowTop + 365, kWindowWidth - 60, 220);
    box.SetFill(core::theme::kPage).SetStroke(theme::kLine, 1);
    windowGroup_.Insert(box);
  }

  void CloseWindow() {
    // What was open is noted first, because the state is reset before the tile is dealt with.
    Window closing = window_;
    size_t i = windowFor_;
    windowGroup_.Remove();
    cover_.Remove();
    flying_.Remove();
    window_ = Window::None;
    windowOpen_ = false;
    if (closing == Window::Staff) {
      Frame(staffTiles_[i], false);
      return;
    }
    // The mark is taken off before any placing, as PlaceResidents replaces the tiles.
    Frame(residentTiles_[i], false);
    size_t n = residents_[i].AllocatedStaff.size();
    int wanted = n == 0 ? 0 : n == 1 ? 1 : 2;
    // The tiles are placed again only when the resident changes panel. Going from no staff to two
    // moves it from 0 to 2; going from two to three leaves every tile where it is.
    if (wanted != residentPanel_[i]) PlaceResidents();
  }

  bool shown_ = false, windowOpen_ = false;
  Window window_ = Window::None;
  // A position in residents_ or in staff_, depending on window_. It means nothing while window_ is
  // None.
  size_t windowFor_ = 0;
  std::vector<AllocationResidentRow> residents_;
  std::vector<AllocationStaffRow> staff_;
  platform::ScrollView panels_[4];
  // The tiles placed in each panel so far, which is also the number of the next free place.
  int filled_[4] = {0, 0, 0, 0};
  std::vector<DisplayObject> residentTiles_, staffTiles_;
  std::vector<int> residentPanel_;
  size_t residentsLeftOut_ = 0, staffLeftOut_ = 0;
  // These three belong to the window now open or on its way: cover_ and flying_ are set at the
  // touch, windowGroup_ when the picture lands. CloseWindow removes them together.
  DisplayObject cover_, flying_, windowGroup_;
  platform::ScrollView list_;
};

platform::SceneRegistrar<AllocationBuilder> registrar("allocationBuilder_ResidentSelect");

}  // namespace
}  // namespace rota
