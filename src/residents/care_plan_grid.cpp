// The way into a resident's care plan by picture: tiles three to a row, each
// with the resident's outstanding and overdue tasks, filtered by allocation
// and by outstanding tasks and ordered as chosen (the server does both). A
// tap on a picture makes that resident the chosen one and opens the summary.

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "residents/monitoring_picker.h"

namespace theme = core::theme;

namespace residents {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// Tiles stand 334 apart and are 318 wide, which leaves 16 between them; rows of 182 leave 12
// between tiles 170 high.
constexpr double kGridTop = 212, kGridHeight = 548, kRowHeight = 182, kTileWidth = 318, kTileHeight = 170;
// The name under which the order dropdown's choice is set, read and cleared.
constexpr const char* kOrderList = "txtOrderList";

// One resident as the server lists them.
struct GridResident {
  std::string clientId, name, outstanding, urgent;
};

// Each load runs from Load through LoadPictures and PictureDone to BuildGrid, which is reached
// only when the last picture is accounted for. Refresh takes the old grid away and starts the same
// path with the filters as they then stand.
class CarePlanGrid final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    auto& s = State();
    // Only the presence of LoadType counts, not its value: the screen then opens on all active
    // residents, ordered by room number and name. This must come before BuildFilters, which draws
    // the switches from these fields.
    if (params && params->count("LoadType")) {
      allocation_ = 2;
      orderBy_ = 2;
    }
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(
        core::PlacedText("Select a " + s.ResidentNounL.Text() + ":",
                         {.x = 40, .y = 96, .size = 22, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    auto back = [](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended) GoBack();
      return true;
    };
    View().Insert(StandardImage({.name = "switchOptions.png", .x = 972, .y = 96, .listener = back}));
    DisplayObject caption = core::PlacedText(
        "Switch", {.x = 952, .y = 128, .size = 12, .font = "Poppins-Medium", .color = theme::kNavy, .anchorY = 0.5});
    // The caption answers as its picture does, across a finger's width.
    caption.SetTouchSize(theme::kTouchTarget).OnTouch(back);
    View().Insert(caption);
    View().Insert(
        StandardImage({.name = "Refresh.png", .x = 972, .y = 176, .listener = [this](const platform::TouchEvent& e) {
                         return OnRefresh(e);
                       }}));
    BuildFilters();
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Load();
  }

  void Destroy() override {
    SuperDDRemoveListBox();
    ClearListValue(kOrderList);
  }

  // The filter bar is drawn from the filter state; nothing in it reloads.
  void BuildFilters() {
    auto& s = State();
    // Refresh builds the bar again, so the old one and its kept order are cleared first; the order
    // is put back below from orderBy_.
    filters_.Remove();
    ClearListValue(kOrderList);
    filters_ = platform::NewGroup();
    filters_.Insert(core::PlacedText("Filter By:",
                                     {.x = 40, .y = 146, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    auto radio = [&](int value, double left, const std::string& label) {
      // The switch pictures are 42 high: centred on the line of captions.
      platform::Switch sw = CreateRadioButton({.left = left,
                                               .top = 146 - 21,
                                               .id = "allocation" + std::to_string(value),
                                               .initState = allocation_ == value,
                                               .onSwitch = [this, value](const SwitchEvent& e) {
                                                 // Only the button going on writes the filter. Were
                                                 // the one going off to write too, the result would
                                                 // depend on which of the two reported last.
                                                 if (e.isOn) allocation_ = value;
                                               }});
      filters_.Insert(sw.View());
      filters_.Insert(
          core::PlacedText(label, {.x = left + 52, .y = 146, .size = 15, .color = theme::kNavy, .anchorY = 0.5}));
    };
    radio(1, 125, "Allocated " + s.ResidentPlural.Text() + " Only");
    radio(2, 380, "All Active " + s.ResidentPlural.Text());
    filters_.Insert(core::PlacedText("Only Show " + s.ResidentPlural.Text() + " who have Outstanding Tasks",
                                     {.x = 40, .y = 188, .size = 15, .color = theme::kNavy, .anchorY = 0.5}));
    // Kept as 0 or 1 rather than as a bool because Load sends it as a number.
    platform::Switch outstanding =
        CreateYesNoButton({.left = 420,
                           .top = 188 - 21,
                           .id = "outstanding",
                           .initState = outstanding_ == 1,
                           .onSwitch = [this](const SwitchEvent& e) { outstanding_ = e.isOn ? 1 : 0; }});
    filters_.Insert(outstanding.View());
    filters_.Insert(core::PlacedText(
        "Order By:", {.x = 640, .y = 146, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    DisplayObject order = SuperDropDown({.parent = filters_,
                                         .width = 220,
                                         .left = 720,
                                         .y = 146,
                                         .list = {{1, "Most Outstanding Tasks"}, {2, "Room Number / Name"}},
                                         .name = kOrderList});
    filters_.Insert(order);
    // Shows the order in force after a rebuild. The texts repeat those of the list above and have
    // to be changed together with them.
    filters_.Insert(SetListValue({.name = kOrderList,
                                  .value = orderBy_,
                                  .text = orderBy_ == 2 ? "Room Number / Name" : "Most Outstanding Tasks",
                                  .x = 720,
                                  .y = 146}));
    View().Insert(filters_);
  }

  void Load() {
    // The values go by position: allocation, outstanding, order, then the staff member and CSGID.
    Fetch("GetResidentSelectList2",
          {std::to_string(allocation_), std::to_string(outstanding_), std::to_string(orderBy_),
           State().StaffIndex.Text(), State().CSGID.Text()},
          [this](const Rows& rows) {
            residents_.clear();
            for (const auto& r : rows) residents_.push_back({r[1], r[2], r[3], r[4]});
            // Stops before the pictures. PictureDone divides by the number of residents, so
            // LoadPictures must not run on an empty list.
            if (residents_.empty()) {
              ShowSimpleAlert("No " + State().ResidentPlural.Text() + " Allocated",
                              "You do not have any allocated residents or you do not have any active residents in your "
                              "system.");
              return;
            }
            LoadPictures();
          },
          {.shape = {.rowSeparator = kRowSeparator, .columnSeparator = kColumnSeparator}});
  }

  bool OnRefresh(const platform::TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Ended || State().HaltNav.Truthy()) return true;
    // The dropdown has no listener, so its choice is picked up here, with 2 when there is none. It
    // must be read before BuildFilters clears it; the switches have already written their own
    // fields.
    orderBy_ = static_cast<int>(GetListValue(kOrderList, 2).NumberOr(2));
    if (grid_.Exists()) grid_.View().Remove();
    SuperDDRemoveListBox();
    BuildFilters();
    Load();
    return true;
  }

  // Every visit fetches every picture again; the grid waits for them all,
  // and the screen is held until each has come or failed.
  void LoadPictures() {
    // Shows the progress bar and asks for one picture per resident. Each resident must lead to
    // exactly one PictureDone, or the grid would never be built.
    progress_.Remove();
    progress_ = platform::NewGroup();
    progress_.Insert(core::PlacedText(
        "Loading Images...",
        {.x = 430, .y = 420, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    DisplayObject track = platform::NewRect(512, 455, 400, 14);
    track.SetFill(theme::kBand);
    progress_.Insert(track);
    // Starts almost without width and is anchored at its left end, so it grows to the right along
    // the track.
    bar_ = platform::NewRect(312, 455, 0.01, 14);
    bar_.SetAnchor(0, 0.5).SetFill(theme::kTeal);
    progress_.Insert(bar_);
    View().Insert(progress_);
    // The full count is set before the first request, since PictureDone ignores calls while
    // nothing is waited for.
    waiting_ = residents_.size();
    // Marks this round of downloads, so that a reply belonging to an earlier one is not counted in
    // it.
    int generation = ++generation_;
    for (const auto& r : residents_) {
      // An id that is not plain is never asked for, but it still has to be counted, so its turn is
      // reported without a download.
      if (!IsPlainServerId(r.clientId)) {
        platform::Soon(guard(), Holding([this, generation] { PictureDone(generation); }));
        continue;
      }
      // Whether the download succeeded is not looked at: a failure counts as done too, and Tile
      // looks for the file itself.
      DownloadPicture(guard(), {.type = "Resident", .id = r.clientId, .siteCode = true, .fresh = true},
                      Holding([this, generation](bool, const std::string&) { PictureDone(generation); }));
    }
  }

  void PictureDone(int generation) {
    if (generation != generation_ || waiting_ == 0) return;
    --waiting_;
    double n = static_cast<double>(residents_.size());
    // The filled part of 400 units: with 8 residents and 6 still waited for, 400 * 2 / 8 = 100.
    bar_.SetSize(400.0 * (n - static_cast<double>(waiting_)) / n, 14);
    if (waiting_ > 0) return;
    progress_.Remove();
    BuildGrid();
    Ready();
  }

  void BuildGrid() {
    // A grid from an earlier showing is taken away first, so that two never lie over each other.
    if (grid_.Exists()) grid_.View().Remove();
    grid_ = platform::ScrollView({.left = 0,
                                  .top = kGridTop,
                                  .width = 1024,
                                  .height = kGridHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = std::nullopt});
    View().Insert(grid_.View());
    // Three tiles a row, each row made as it comes into view.
    rows_ = core::RowsInView(grid_, {.count = (residents_.size() + 2) / 3,
                                     .rowHeight = kRowHeight,
                                     .viewHeight = kGridHeight,
                                     .bottom = 10,
                                     .make = [this](size_t row) {
                                       DisplayObject group = platform::NewGroup();
                                       // Stops at the last resident, so the last row may be short.
                                       // Seven residents make (7 + 2) / 3 = 3 rows, and the third
                                       // holds only resident 6, counted from 0.
                                       for (size_t i = row * 3; i < residents_.size() && i < row * 3 + 3; ++i) {
                                         // Puts the centres at 178, 512 and 846, the middle tile
                                         // in the middle of the 1024 wide screen.
                                         double x = 512 + (static_cast<double>(i % 3) - 1) * 334;
                                         group.Insert(Tile(residents_[i], x, kTileHeight / 2 + 4));
                                       }
                                       return group;
                                     }});
  }

  // Positions inside the tile are measured from its centre, so its left edge is at -159 and its
  // top at -85.
  DisplayObject Tile(const GridResident& r, double x, double y) {
    DisplayObject tile = platform::NewGroup();
    tile.SetPosition(x, y);
    DisplayObject frame = platform::NewRoundedRect(0, 0, kTileWidth, kTileHeight, 10);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1.5);
    tile.Insert(frame);
    std::string name = "resimage" + r.clientId + ".jpg";
    DisplayObject picture;
    // The id becomes part of a file name, so it is tested again here as it was before the
    // download.
    if (IsPlainServerId(r.clientId) && platform::FileExists(name, platform::Folder::Temporary))
      picture = platform::NewImageFile(platform::PathOf(name, platform::Folder::Temporary), 110, 110);
    // A picture that is missing or did not open gives way to a plain square of the same size, so
    // the tile keeps its shape and can still be tapped.
    if (!picture || picture.Width() <= 0) {
      picture.Remove();
      picture = platform::NewRect(0, 0, 110, 110);
      picture.SetFill(theme::kBand);
    }
    // The centre at -89 puts the picture's left edge at -144, in line with the name below it.
    picture.SetPosition(-kTileWidth / 2 + 70, -14);
    // A tap, not a touch: a finger that moves over the pictures scrolls the
    // grid, and lifting it never chooses the resident it happens to rest on.
    std::string id = r.clientId;
    // Holds its own copy of the id, because the list that r refers into is cleared and refilled by
    // the next load.
    picture.OnTap([id](const platform::TouchEvent&) {
      if (!State().GuardUp()) {
        LeaveAssessmentMode();
        // The chosen resident has to be set before the summary is opened, as the id is not among
        // the options given to LoadScreen.
        State().ClientID = id;
        // The summary names the resident it shows.
        State().ClientName = "";
        LoadScreen("carePlan_Summary", {.effect = "slideLeft"});
      }
      return true;
    });
    tile.Insert(picture);
    DisplayObject label = core::PlacedText(
        r.name,
        {.x = -kTileWidth / 2 + 15, .y = 62, .size = 15, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5});
    // A long name is fitted to 288 units, which leaves 15 at each side of the tile.
    ResizeLabelForMaxWidth(label, kTileWidth - 30);
    tile.Insert(label);
    tile.Insert(StandardImage({.name = "ongoingIcon.png", .x = 30, .y = -44}));
    tile.Insert(core::PlacedText(
        r.outstanding, {.x = 54, .y = -44, .size = 22, .font = "Arial-Bold", .color = theme::kDue, .anchorY = 0.5}));
    tile.Insert(
        core::PlacedText("Outstanding", {.x = 82, .y = -44, .size = 12, .color = theme::kSoftInk, .anchorY = 0.5}));
    tile.Insert(StandardImage({.name = "overdueIcon.png", .x = 30, .y = 8}));
    tile.Insert(core::PlacedText(
        r.urgent, {.x = 54, .y = 8, .size = 22, .font = "Arial-Bold", .color = theme::kWarning, .anchorY = 0.5}));
    tile.Insert(core::PlacedText("Overdue", {.x = 82, .y = 8, .size = 12, .color = theme::kSoftInk, .anchorY = 0.5}));
    return tile;
  }

  // The opening filters: allocated residents only, with or without outstanding tasks, most
  // outstanding first. The numbers are those of the radio buttons and the order list, and go to
  // the server as they are.
  int allocation_ = 1, outstanding_ = 0, orderBy_ = 1;
  std::vector<GridResident> residents_;
  // Pictures still to be accounted for in the current round; at 0 the grid is built.
  size_t waiting_ = 0;
  int generation_ = 0;
  // Declared before rows_, which is made from it, so that rows_ is destroyed first.
  platform::ScrollView grid_;
  core::RowsInView rows_;
  DisplayObject filters_, progress_, bar_;
};

platform::SceneRegistrar<CarePlanGrid> registrar("residentSelectImages");

}  // namespace
}  // namespace residents
