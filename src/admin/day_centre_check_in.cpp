// The start of recording arrivals at and departures from a day centre: a
// check-in or a check-out, and which day centre. The day centres are the
// care service groups that the home marks as such. The screen records
// nothing yet: for a check-in its action panel prompts to find the
// resident, for a check-out it stays empty.
//
// Changing the action fades the old panel out and the new one in; from the
// choice until the old panel has gone navigation is held, and a second
// choice in that time is ignored.
#include <string>
#include <utility>

#include "core/screen.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/transition.h"

namespace admin {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr const char* kDayCentres = "DayCentre";
constexpr double kCaptionX = 60, kRadioX = 330, kFirstY = 210, kLineGap = 60;
constexpr double kFadeMs = 350, kTickMs = 500;

enum class Action { CheckIn, CheckOut };

class DayCentreCheckIn final : public Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    // The navy band of the administration's other screens.
    View().Insert(StandardDisplayBox({.color = theme::kNavy}));
    View().Insert(PlacedText(
        "Manage a Day Centre",
        {.x = 70, .y = 110, .size = 20, .font = "Arial-Bold", .color = platform::colors::kWhite, .anchorY = 0.5}));
    controls_ = platform::NewGroup();
    View().Insert(controls_);
    panel_ = platform::NewGroup();
    View().Insert(panel_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    Fetch("GetCareServicesGroups", {State().StaffIndex.Text()}, [this](const Rows& rows) {
      ChoiceList centres;
      for (const Row& r : rows)
        if (ReadNumber<double>(r[10]) == 1.0) centres.push_back({r[1], r[2]});
      DrawControls(centres);
      Choose(Action::CheckIn, true);
    });
  }

  void Destroy() override { platform::Cancel(ticks_); }

  void DrawControls(const ChoiceList& centres) {
    auto caption = [&](const std::string& text, double y, std::function<void()> onTap = nullptr) {
      DisplayObject t = PlacedText(text, {.x = kCaptionX, .y = y, .size = 18, .font = "Arial-Bold", .anchorY = 0.5});
      controls_.Insert(t);
      if (!onTap) return;
      t.SetTouchSize(44);
      t.OnTouch([onTap = std::move(onTap)](const platform::TouchEvent& e) {
        if (e.phase == platform::TouchPhase::Ended) onTap();
        return true;
      });
    };
    caption("Select Action: ", kFirstY);
    double y = kFirstY + kLineGap;
    DisplayObject radios = platform::NewGroup();
    controls_.Insert(radios);
    for (auto [text, action] :
         {std::pair{"Record a Check In:", Action::CheckIn}, std::pair{"Record a Check Out:", Action::CheckOut}}) {
      // A touch on the caption chooses as its radio does, but leaves the
      // radios as they stand.
      caption(text, y, [this, action = action] { Choose(action); });
      platform::Switch radio = CreateRadioButton({.left = kRadioX,
                                                  .top = y - 21,
                                                  .id = text,
                                                  .initState = action == Action::CheckIn ? 1 : 0,
                                                  .onSwitch = [this, action = action](const SwitchEvent&) {
                                                    platform::Soon(guard(), [this, action] { Choose(action); });
                                                  }});
      radios.Insert(radio.View());
      y += kLineGap;
    }
    caption("Select Day Centre: ", y);
    ClearListValue(kDayCentres);
    controls_.Insert(SuperDropDown({.width = 360,
                                    .left = kRadioX,
                                    .y = y,
                                    .list = centres,
                                    .name = kDayCentres,
                                    .fontSize = 16,
                                    .boxHeight = 34,
                                    .modalTitle = "Select Day Centre"}));
    panelTop_ = y + kLineGap;
  }

  // A choice made while a change is under way (navigation held) is
  // ignored; the first panel comes whatever the load left.
  void Choose(Action action, bool onLoad = false) {
    if (!onLoad && State().HaltNav.Truthy()) return;
    action_ = action;
    WaitForOldPanel();
    DisplayObject old = panel_;
    platform::TransitionTo(
        old, {.alpha = 0, .time = kFadeMs, .onComplete = core::Holding([old]() mutable { old.Remove(); })});
  }

  // Looks every half second until the old panel has gone.
  void WaitForOldPanel() {
    platform::Cancel(ticks_);
    ticks_ = platform::After(guard(), kTickMs, [this] {
      if (State().HaltNav.Truthy()) return WaitForOldPanel();
      ShowPanel();
    });
  }

  void ShowPanel() {
    panel_ = platform::NewGroup();
    panel_.SetAlpha(0);
    View().Insert(panel_);
    if (action_ == Action::CheckIn)
      panel_.Insert(PlacedText("Find a " + State().ResidentNoun.Text() + ": ",
                               {.x = kCaptionX, .y = panelTop_, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    platform::TransitionTo(panel_, {.alpha = 1, .time = kFadeMs, .onComplete = core::Holding([] {})});
  }

  Action action_ = Action::CheckIn;
  double panelTop_ = 0;
  platform::TimerHandle ticks_;
  DisplayObject controls_, panel_;
};

platform::SceneRegistrar<DayCentreCheckIn> registrar("dayCentreCheckIn");

}  // namespace
}  // namespace admin
