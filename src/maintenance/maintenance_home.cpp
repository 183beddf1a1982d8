// The scene "maintenanceIssues": the maintenance home. How many issues of
// the building are new and how many are open at each priority, each count
// opening the list of those issues, and the way to log a new one.
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"
#include "maintenance/maintenance_issue.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace maintenance {
namespace {

using platform::DisplayObject;
namespace theme = core::theme;

constexpr double kBadgeX = 330, kButtonX = 560;

// The tiles, top to bottom: caption, the count's place in the reply, the
// list's filter.
struct Tile {
  const char* caption;
  int count;
  const char* filter;
  double y;
};
constexpr Tile kTiles[] = {
    {"New Issues!", 0, "New Issues", 190},    {"Urgent Priority", 1, "Urgent Issues", 350},
    {"High Priority", 2, "High Issues", 440}, {"Medium Priority", 3, "Medium Issues", 530},
    {"Low Priority", 4, "Low Issues", 620},
};

bool Free() { return !core::State().HaltNav.Truthy(); }

void OpenList(const std::string& filter) {
  if (Free())
    core::LoadScreen("maintenanceIssuesView",
                     {.effect = "slideLeft", .params = platform::MakeParams({{"FilterOption", filter}})});
}

class MaintenanceHome final : public core::Screen {
  void Create(const core::Params&) override {
    RemovePrevious();
    auto& s = core::State();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(core::PlacedText("Maintenance Issues",
                                   {.x = 40, .y = 96, .size = 28, .font = "Arial-Bold", .color = theme::kInk}));
    View().Insert(core::FootBar({.buttons = {{.caption = "New Issue", .act = [] {
                                                if (Free())
                                                  core::LoadScreen("maintenanceLogIssue", {.effect = "slideLeft"});
                                              }}}}));
    Ready();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("Maintenance_LoadHome", {core::State().StaffIndex.Text()},
              [this](const std::string& reply) { Tiles(ReadCounts(reply)); });
  }

  void Tiles(const std::vector<std::string>& counts) {
    if (tiles_) tiles_.Remove();
    tiles_ = platform::NewGroup();
    tiles_.SetAlpha(0);
    View().Insert(tiles_);
    tiles_.Insert(core::PlacedText("Priority Breakdown", {.x = platform::kCanvasWidth / 2,
                                                          .y = 268,
                                                          .size = 24,
                                                          .font = "Arial-Bold",
                                                          .color = theme::kSoftInk,
                                                          .anchorX = 0.5}));
    for (const Tile& tile : kTiles) {
      std::string filter = tile.filter;
      DisplayObject badge = platform::NewImage("Images/maintCountBadge.png", 72, 72);
      badge.SetPosition(kBadgeX, tile.y);
      core::AddTouchTapHandler(badge, [filter](const platform::TouchEvent&) { OpenList(filter); });
      tiles_.Insert(badge);
      tiles_.Insert(core::PlacedText(counts[tile.count], {.x = kBadgeX,
                                                          .y = tile.y,
                                                          .size = 26,
                                                          .font = "Arial-Bold",
                                                          .color = platform::colors::kWhite,
                                                          .maxWidth = 60,
                                                          .anchorX = 0.5,
                                                          .anchorY = 0.5}));
      tiles_.Insert(core::LargeButton({.text = tile.caption,
                                       .listener = core::OnRelease([filter] { OpenList(filter); }),
                                       .x = kButtonX,
                                       .y = tile.y}));
    }
    platform::TransitionTo(tiles_, {.alpha = 1, .time = 350});
  }

  DisplayObject tiles_;
};

platform::SceneRegistrar<MaintenanceHome> registrar("maintenanceIssues");

}  // namespace
}  // namespace maintenance
