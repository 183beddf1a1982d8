// The residents' meal choices board: for a date and a meal type, the
// residents that the home lists (all, those yet to choose, those who have
// chosen) as picture tiles, seven a row. Staff tick one or several and
// record one meal choice for all of them, or view one resident's choice.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/day_stepper.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "kitchen/meal_rows.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr const char* kDates = "DateList";
constexpr const char* kTypes = "TypeList";
constexpr const char* kFilters = "FilterList";

constexpr double kBandY = 112, kFieldHeight = 44;
constexpr double kBoardLeft = 12, kBoardTop = 150, kBoardWidth = 1000, kBoardHeight = 530, kRowHeight = 180;
constexpr int kPerRow = 7;
constexpr double kTileWidth = kBoardWidth / kPerRow, kPictureWidth = 100, kPictureHeight = 120;
constexpr double kTapDelayMs = 200;

// A ticked tile's frame: navy, as the kit marks what is chosen.
constexpr platform::Color kTickedInk = core::theme::kNavy;

// A resident the home lists for the date and meal type.
struct MealResidentRow {
  std::string clientID, name, chosen;
  bool ticked = false;
};

class MealChoice2 final : public Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    DisplayObject band = platform::NewRect(512, kBandY, 1024, 56);
    band.SetFill(theme::kMist);
    View().Insert(band);
    View().Insert(PlacedText("Date:", {.x = 24, .y = kBandY, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(PlacedText("Meal Type:", {.x = 290, .y = kBandY, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(
        PlacedText("Filter " + State().ResidentPlural.Text() + ":",
                   {.x = 570, .y = kBandY, .size = 16, .font = "Arial-Bold", .maxWidth = 140, .anchorY = 0.5}));
    ChoiceList filters = {{1, "All " + State().ResidentPlural.Text()}, {2, "Not chosen"}, {3, "Already Chosen"}};
    ClearListValue(kFilters);
    View().Insert(DropDown(kFilters, filters, 715, 160, "Filter"));
    View().Insert(SetListValue({.name = kFilters, .value = 2, .text = "Not chosen", .x = 715, .y = kBandY}));
    selectAll_ = platform::NewGroup();
    View().Insert(selectAll_);
    DrawSelectAll();
    board_ = CreateListView({.left = kBoardLeft,
                             .top = kBoardTop,
                             .width = kBoardWidth,
                             .height = kBoardHeight,
                             .onRowRender = [this](const platform::TableRow& row) { DrawTiles(row); },
                             .onScroll = [this](const platform::ScrollEvent&) { scrolled_ = true; },
                             .noLines = false});
    View().Insert(board_.View());
    foot_ = platform::NewGroup();
    View().Insert(foot_);
    progress_ = platform::NewGroup();
    View().Insert(progress_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    ChoiceList dates;
    CivilDate today = CivilDate::Today();
    for (int d = -5; d <= 5; ++d) {
      CivilDate day = today.AddDays(d);
      dates.push_back({day.Text(), day.Format("%d %B %Y")});
    }
    ClearListValue(kDates);
    View().Insert(DropDown(kDates, dates, 75, 190, "Date"));
    View().Insert(
        SetListValue({.name = kDates, .value = today.Text(), .text = today.Format("%d %B %Y"), .x = 75, .y = kBandY}));
    FetchText("GetMealTypesForResident", {"-1"}, [this](const std::string& reply) {
      ChoiceList types;
      for (const Row& r : KitchenRows(reply)) types.push_back({r[1], r[2]});
      ClearListValue(kTypes);
      View().Insert(DropDown(kTypes, types, 385, 170, "Meal Type"));
      if (!types.empty())
        View().Insert(SetListValue(
            {.name = kTypes, .value = types.front()[0], .text = types.front()[1].Text(), .x = 385, .y = kBandY}));
      LoadResidents();
    });
  }

  void Destroy() override {
    for (const char* name : {kTypes, kFilters, kDates}) ClearListValue(name);
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    cover_.Remove();
    if (State().RecordsChanged.Number() > 0) LoadResidents();
  }

  DisplayObject DropDown(const std::string& name, const ChoiceList& list, double left, double width,
                         const std::string& title) {
    return SuperDropDown({.width = width,
                          .left = left,
                          .y = kBandY,
                          .list = list,
                          .name = name,
                          .selectFunction = [this](const std::string&, double, double) { LoadResidents(); },
                          .fontSize = 15,
                          .boxHeight = kFieldHeight,
                          .modalTitle = title});
  }

  static std::string ValueOf(const char* name) {
    std::string value = GetListValue(name).Text();
    return value.empty() ? "-1" : value;
  }

  void LoadResidents() {
    FetchText("GetMealResidents2",
              {ValueOf(kDates), ValueOf(kTypes), ValueOf(kFilters), State().StaffIndex.Text(), State().CSGID.Text()},
              [this](const std::string& reply) {
                residents_.clear();
                std::string chosen = State().ClientID.Text();
                for (const Row& r : KitchenRows(reply))
                  residents_.push_back({r[1], r[2], r[3], !chosen.empty() && SameId(r[1], chosen)});
                DrawFoot();
                LoadImages();
              });
  }

  void DrawFoot() {
    foot_.RemoveChildren();
    foot_.Insert(
        WideButton({.text = "View Choice", .listener = OnRelease([this] { ViewChoice(); }), .x = 200, .y = 718}));
    foot_.Insert(
        WideButton({.text = "Select Meal", .listener = OnRelease([this] { SelectMeal(); }), .x = 824, .y = 718}));
  }

  // Every missing picture comes before the board is built, so that the
  // tiles draw from files; a bar counts them in.
  void LoadImages() {
    board_.DeleteAllRows();
    progress_.RemoveChildren();
    auto waiting = std::make_shared<size_t>(residents_.size());
    if (residents_.empty()) return BuildBoard();
    DisplayObject track = platform::NewRoundedRect(512, 400, 250, 16, 8);
    track.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    progress_.Insert(track);
    DisplayObject bar = platform::NewRoundedRect(387, 400, 1, 16, 8);
    bar.SetFill(theme::kNavy).SetAnchor(0, 0.5);
    progress_.Insert(bar);
    progress_.Insert(PlacedText("Loading Images...", {.x = 512, .y = 372, .size = 16, .anchorX = 0.5, .anchorY = 0.5}));
    size_t total = residents_.size();
    for (const MealResidentRow& r : residents_) {
      auto done = [this, waiting, total, bar](const std::string&) mutable {
        size_t left = --*waiting;
        if (platform::Alive(bar.guard()))
          bar.SetSize(std::max(1.0, 250.0 * static_cast<double>(total - left) / static_cast<double>(total)), 16);
        if (left == 0) {
          progress_.RemoveChildren();
          BuildBoard();
        }
      };
      if (!IsSafeServerId(r.clientID))
        done("");
      else
        Picture({.type = "Resident", .id = r.clientID, .siteCode = true}, done);
    }
  }

  void BuildBoard() {
    board_.DeleteAllRows();
    size_t rows = (residents_.size() + kPerRow - 1) / kPerRow;
    for (size_t i = 0; i < rows; ++i) board_.InsertRow({.height = kRowHeight});
  }

  void DrawTiles(const platform::TableRow& row) {
    for (int p = 0; p < kPerRow; ++p) {
      size_t at = static_cast<size_t>(row.index - 1) * kPerRow + static_cast<size_t>(p);
      if (at >= residents_.size()) return;
      DrawTile(DisplayObject(row.group), at, kTileWidth * (p + 0.5));
    }
  }

  void DrawTile(DisplayObject g, size_t at, double x) {
    const MealResidentRow& r = residents_[at];
    double middle = 12 + kPictureHeight / 2;
    DisplayObject frame = platform::NewRect(x, middle, kPictureWidth + 6, kPictureHeight + 6);
    frame.SetFill(platform::colors::kWhite).SetStroke(r.ticked ? kTickedInk : theme::kUntickedTile, 3);
    // The frame takes the touch, so a tile without its picture can be ticked.
    frame.OnTouch([this, at](const platform::TouchEvent& e) { return TileTouched(at, e); });
    g.Insert(frame);
    if (IsSafeServerId(r.clientID)) {
      std::string path = platform::PathOf(PictureCacheName({.type = "Resident", .id = r.clientID, .siteCode = true}),
                                          platform::Folder::Temporary);
      DisplayObject picture = platform::NewImageFile(path, kPictureWidth, kPictureHeight);
      if (picture.Width() > 0) {
        picture.SetPosition(x, middle);
        g.Insert(picture);
      } else {
        picture.Remove();
      }
    }
    if (r.ticked) g.Insert(StandardImage({.name = "checked.png", .x = x + 30, .y = middle - 40}));
    DisplayObject name = platform::NewText({.text = r.name,
                                            .width = kTileWidth - 8,
                                            .font = "Arial-Bold",
                                            .size = 13,
                                            .align = platform::Align::Center,
                                            .color = theme::kInk});
    name.SetAnchor(0.5, 0).SetPosition(x, 12 + kPictureHeight + 8);
    g.Insert(name);
  }

  // A touch that turns into a scroll within 200 ms ticks nothing.
  bool TileTouched(size_t at, const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Began) {
      scrolled_ = false;
      platform::Cancel(tickTimer_);
      tickTimer_ = platform::After(guard(), kTapDelayMs, [this, at] {
        if (!scrolled_) Tick(at);
      });
    } else if (e.phase == platform::TouchPhase::Moved && std::abs(e.y - e.yStart) >= platform::kScrollDragThreshold) {
      scrolled_ = true;
      board_.Scroller().TakeFocus(e);
    }
    return true;
  }

  void Tick(size_t at) {
    if (at >= residents_.size() || State().OverlayShow.Truthy()) return;
    if (State().Multiselect.Number() != 1)
      for (size_t i = 0; i < residents_.size(); ++i)
        if (i != at) residents_[i].ticked = false;
    residents_[at].ticked = !residents_[at].ticked;
    board_.ReloadData();
  }

  void DrawSelectAll() {
    selectAll_.RemoveChildren();
    selectAll_.Insert(SmallButton({.text = allTicked_ ? "De-select All" : "Select All",
                                   .listener = OnRelease([this] { SelectAll(); }),
                                   .x = 948,
                                   .y = kBandY,
                                   .fitCaption = true}));
  }

  void SelectAll() {
    if (State().NetworkCallOn.Truthy()) return;
    if (!allTicked_ && residents_.empty()) return;
    allTicked_ = !allTicked_;
    for (MealResidentRow& r : residents_) r.ticked = allTicked_;
    board_.ReloadData();
    platform::Soon(guard(), [this] { DrawSelectAll(); });
  }

  std::vector<const MealResidentRow*> Ticked() const {
    std::vector<const MealResidentRow*> ticked;
    for (const MealResidentRow& r : residents_)
      if (r.ticked) ticked.push_back(&r);
    return ticked;
  }

  void SelectMeal() {
    if (State().NetworkCallOn.Truthy() || State().OverlayShow.Truthy()) return;
    auto ticked = Ticked();
    if (ticked.empty())
      return ShowSimpleAlert("No Selection", "Please select the Client/s you wish to select the meals for.");
    std::string ids;
    for (const MealResidentRow* r : ticked) ids += r->clientID + "~";
    Open("menuChoiceOverlay",
         platform::MakeParams({{"clientIDs", ids}, {"mealType", ValueOf(kTypes)}, {"date", ValueOf(kDates)}}));
  }

  void ViewChoice() {
    if (State().OverlayShow.Truthy()) return;
    auto ticked = Ticked();
    if (ticked.empty()) return ShowSimpleAlert("No Selection", "Please select the Client you wish to view.");
    if (ticked.size() > 1)
      return ShowSimpleAlert("Too Many Selected", "Please only select the one Client you wish to view.");
    Open("viewMenuChoice", platform::MakeParams({{"clientIDs", ticked.front()->clientID},
                                                 {"clientName", ticked.front()->name},
                                                 {"mealType", ValueOf(kTypes)},
                                                 {"mealTypeText", GetListText(kTypes).Text()},
                                                 {"date", ValueOf(kDates)}}));
  }

  void Open(const std::string& overlay, platform::Params params) {
    State().RecordsChanged = 0;
    cover_.Remove();
    cover_ = FadeScreen();
    View().Insert(cover_);
    OverlayShow(overlay, "fromLeft", std::move(params));
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  std::vector<MealResidentRow> residents_;
  bool scrolled_ = false, allTicked_ = false;
  platform::TimerHandle tickTimer_;
  platform::TableView board_;
  DisplayObject selectAll_, foot_, progress_, cover_;
};

platform::SceneRegistrar<MealChoice2> registrar("mealChoice2");

}  // namespace
}  // namespace kitchen
