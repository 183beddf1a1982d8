// Stages 1 and 3 of the allocation builder (manageAllocation1 "Select
// Staff", manageAllocation3 "Tasks"): ten placeholder staff tiles dragged
// into the ten "Working Staff" slots. "Continue.." hands on the tiles in the
// slots, in slot order, as `selected`. Neither stage sends anything.
//
// What tells them apart:
//
//   | | manageAllocation1 | manageAllocation3 |
//   |---|---|---|
//   | title | "... Stage 1: Select Staff for " date " (" shift ")" | "... Stage 3: Tasks" |
//   | left panel | "All Staff", the tiles five to a row | "Tasks", a list of five blank rows |
//   | tiles start | in their All Staff cells | on the slots, yet every slot free |
//   | Continue.. opens | manageAllocation2 | manageMonitoringSetup, RecordsChanged 0 |
//
// Stage 3 has nowhere else for a tile, so one dragged there always goes
// back to where it started.
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "platform/widget_scroll.h"
#include "rota/allocation_look.h"
#include "rota/allocation_rules.h"

namespace rota {
using namespace core;
namespace {

using platform::DisplayObject;

struct StageKind {
  bool allStaff;  // stage 1: the All Staff panel holds the tiles
  std::string nextScene;
};
const StageKind kSelectStaff{.allStaff = true, .nextScene = "manageAllocation2"};
const StageKind kTasks{.allStaff = false, .nextScene = "manageMonitoringSetup"};

constexpr int kTiles = 10;
constexpr double kCell = 100;
// The panels on the canvas.
constexpr double kAllLeft = 70, kAllTop = 200, kAllWidth = 500, kAllHeight = 400;
constexpr double kWorkLeft = 670, kWorkTop = 200, kWorkWidth = 300, kWorkHeight = 400;
constexpr double kTasksLeft = 70, kTasksTop = 210, kTasksWidth = 400, kTasksHeight = 400;
constexpr platform::Color kPanelGround = core::theme::kAllocationPanel;

// A tile's place: the panel's content and the centre there.
struct Place {
  bool working = false;
  double x = 0, y = 0;
};

class StaffStage : public Screen {
 public:
  explicit StaffStage(const StageKind& kind) : kind_(kind) {}

 private:
  void Create(const Params& params) override {
    RemovePrevious();
    std::string title = kind_.allStaff ? "Manage Allocations - Stage 1: Select Staff for " +
                                             platform::Field(params, "date").Text() + " (" +
                                             platform::Field(params, "shift").Text() + ")"
                                       : "Manage Allocations - Stage 3: Tasks";
    View().Insert(AllocationHeading(title));
    Caption("Working Staff", kWorkLeft, kWorkTop);
    work_ = Panel(kWorkLeft, kWorkTop, kWorkWidth, kWorkHeight);
    if (kind_.allStaff) {
      Caption("All Staff", kAllLeft, kAllTop);
      all_ = Panel(kAllLeft, kAllTop, kAllWidth, kAllHeight);
      DisplayObject arrow = platform::NewImage("Images/arrow.png", 60, 60);
      arrow.SetPosition(620, 400);
      View().Insert(arrow);
    } else {
      Caption("Tasks", kTasksLeft, kTasksTop);
      DrawTasks();
    }
    View().Insert(AllocationFoot("Continue..", [this] { Continue(); }));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || shown_) return;
    shown_ = true;
    for (int n = 1; n <= kTiles; ++n) {
      DisplayObject tile = StaffTile(n);
      tile.SetName("staffTile" + std::to_string(n));
      tile.OnTouch([this, n](const platform::TouchEvent& e) { return Dragged(n, e); });
      tiles_.push_back(tile);
      Put(n, Home(n));
    }
    Ready();
  }

  void Destroy() override {
    SuperDDRemoveListBox();
    DestroyMultiLineEdits();
  }

  void Caption(const std::string& text, double left, double top) {
    View().Insert(PlacedText(text, {.x = left, .y = top - 12, .size = 18, .font = "Arial-Bold", .anchorY = 1}));
  }

  platform::ScrollView Panel(double left, double top, double width, double height) {
    platform::ScrollView panel({.left = left,
                                .top = top,
                                .width = width,
                                .height = height,
                                .horizontalScrollDisabled = true,
                                .backgroundColor = kPanelGround,
                                .isBounceEnabled = false});
    View().Insert(panel.View());
    return panel;
  }

  void DrawTasks() {
    platform::TableView tasks({.left = kTasksLeft,
                               .top = kTasksTop,
                               .width = kTasksWidth,
                               .height = kTasksHeight,
                               .onRowRender = [](const platform::TableRow& row) {
                                 if (row.index != 1) return;
                                 DisplayObject g = row.group;
                                 g.Insert(PlacedText("Task", {.x = 16,
                                                              .y = row.height / 2,
                                                              .font = "Arial-Bold",
                                                              .color = platform::colors::kWhite,
                                                              .anchorY = 0.5}));
                               }});
    View().Insert(tasks.View());
    tasks.InsertRow({.height = 44, .isCategory = true, .rowColor = theme::kNavy});
    for (int n = 0; n < 5; ++n) tasks.InsertRow({.height = 56});
  }

  // Where tile n starts: its All Staff cell, or on stage 3 the place of slot n.
  Place Home(int n) const {
    if (!kind_.allStaff) return SlotPlace(n);
    int row = (n - 1) / 5, column = (n - 1) % 5;
    return {.working = false, .x = kCell / 2 + kCell * column, .y = kCell / 2 + kCell * row};
  }
  static Place SlotPlace(int slot) {
    int row = (slot - 1) / 3, column = (slot - 1) % 3;
    return {.working = true, .x = kCell / 2 + kCell * column, .y = kCell / 2 + kCell * row};
  }

  void Put(int n, const Place& place) {
    DisplayObject tile = tiles_[static_cast<size_t>(n - 1)];
    (place.working ? work_ : all_).Content().Insert(tile);
    tile.SetPosition(place.x, place.y);
    places_[n - 1] = place;
  }

  bool Dragged(int n, const platform::TouchEvent& e) {
    DisplayObject tile = tiles_[static_cast<size_t>(n - 1)];
    switch (e.phase) {
      case platform::TouchPhase::Began: {
        dragging_ = n;
        grab_ = {e.x - tile.LocalToContent(0, 0).x, e.y - tile.LocalToContent(0, 0).y};
        View().Insert(tile);
        tile.SetPosition(e.x - grab_.x, e.y - grab_.y);
        tile.ToFront();
        platform::SetFocus(tile, e.id);
        return true;
      }
      case platform::TouchPhase::Moved:
        if (dragging_ != n) return true;
        tile.SetPosition(e.x - grab_.x, e.y - grab_.y);
        return true;
      case platform::TouchPhase::Ended:
      case platform::TouchPhase::Cancelled:
        // Releasing the focus sends a last Cancelled, which finds no drag.
        if (dragging_ != n) return true;
        dragging_ = 0;
        Dropped(n, e.x, e.y);
        platform::SetFocus(DisplayObject(), e.id);
        return true;
    }
    return true;
  }

  void Dropped(int n, double x, double y) {
    const Place from = places_[n - 1];
    if (!from.working) {
      bool overSlots = x >= 710 && x <= 930 && y <= 560;
      if (overSlots && slots_.Take(n)) return Put(n, SlotPlace(slots_.SlotOf(n)));
      return Put(n, Home(n));
    }
    bool outside = x <= 520 || y <= 240 || x > 930 || y > 560;
    if (outside) {
      slots_.Free(n);
      return Put(n, Home(n));
    }
    Put(n, from);
  }

  void Continue() {
    if (State().HaltNav.Truthy()) return;
    std::string selected = slots_.SelectedText();
    if (selected.empty()) {
      ShowSimpleAlert("No Staff Selected", "Please select staff in order to continue.");
      return;
    }
    if (!kind_.allStaff) State().RecordsChanged = 0;
    LoadScreen(kind_.nextScene, {.effect = "slideLeft", .params = platform::MakeParams({{"selected", selected}})});
  }

  const StageKind& kind_;
  bool shown_ = false;
  platform::ScrollView all_, work_;
  std::vector<DisplayObject> tiles_;
  Place places_[kTiles];
  platform::Point grab_;
  int dragging_ = 0;  // the tile under the finger
  WorkingSlots slots_;
};

struct SelectStaff final : StaffStage {
  SelectStaff() : StaffStage(kSelectStaff) {}
};
struct Tasks final : StaffStage {
  Tasks() : StaffStage(kTasks) {}
};

platform::SceneRegistrar<SelectStaff> stage1("manageAllocation1");
platform::SceneRegistrar<Tasks> stage3("manageAllocation3");

}  // namespace
}  // namespace rota
