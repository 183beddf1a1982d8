// The tutorial's copy of the service status dashboard: four categories,
// the first card of the tutorial laid over them, and only "End Tutorial"
// and the back arrow to leave by.
#include <memory>

#include "core/screen.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "home/home_look.h"
#include "home/status_dashboard.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace home {
using namespace core;
namespace {

using platform::DisplayObject;
using namespace look;

constexpr const char* kCardNote =
    "This screen shows how the home stands right now. Each button on the left is one area of the service: who is "
    "signed in to work, whether today's shift has been allocated, the care tasks that are due for residents, and "
    "the other tasks given to staff.\n\nThe picture beside each button tells you how that area is doing: a green "
    "tick when all is well, an amber clock when something is under way, and a red mark when something is overdue. "
    "The picture at the top sums up the whole home.\n\nTouch a button to list the rows of that area on the right.";

// The first card of the tutorial: it darkens everything below the header
// band and takes every touch there.
DisplayObject TutorialScreen() {
  // The pieces go in from back to front: the dimming first, then the card picture, then the text
  // and the button on top of it.
  DisplayObject card = platform::NewGroup();
  // Positions are centres, so this covers y from 62 to 768 (415 less and plus 353) and leaves the
  // 62 points of the header band free.
  DisplayObject dim = platform::NewRect(512, 415, 1024, 706);
  dim.SetFill(theme::kScrim.WithAlpha(0.7f));
  // Returning true marks the touch as handled, which keeps it from the dashboard underneath.
  // Touches and taps are separate events, so each needs its own handler.
  dim.OnTouch([](const platform::TouchEvent&) { return true; });
  dim.OnTap([](const platform::TouchEvent&) { return true; });
  card.Insert(dim);
  // The card lies over the whole list.
  DisplayObject back = platform::NewImage("Images/tutorialBack.png");
  back.SetPosition(707, 452);
  card.Insert(back);
  card.Insert(Text("Service Status Screen", {.x = 707,
                                             .y = 176,
                                             .size = 26,
                                             .font = "Poppins-SemiBold",
                                             .color = theme::kNavy,
                                             .align = platform::Align::Center}));
  // The line, the title, the note and the button share the card's centre: 575 and 839 average 707,
  // as do the note's edges at 447 and 967.
  card.Insert(platform::NewLine({{575, 216}, {839, 216}}, theme::kTeal, 3));
  platform::ScrollView note({.left = 447,
                             .top = 236,
                             .width = 520,
                             .height = 400,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = std::nullopt});
  note.Content().Insert(Text(kCardNote, {.x = 0, .y = 0, .width = 500, .size = 16, .color = theme::kSoftInk}));
  card.Insert(note.View());
  // The tutorial goes no further than its first card.
  card.Insert(WideButton4({.text = "Next >>",
                           .listener = [](const platform::TouchEvent&) { return true; },
                           .id = "next",
                           .x = 707,
                           .y = 696}));
  card.SetAlpha(0);
  platform::TransitionTo(card, {.alpha = 1, .time = 1500});
  return card;
}

// Create builds the dashboard, Show asks for its rows, and Loaded fills it and lays the card on
// top. The dashboard exists from Create on, so the reply handler can use it without a test.
class TutorialStatus final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    RemovePrevious();
    // The session's own StaffName is overwritten, and this must happen before the header is made,
    // since the header takes its text from there.
    s.StaffName = "Tutorial - Service Status";
    DisplayObject back = platform::NewImage("Images/homeStatusBack.png");
    back.SetPosition(512, 415);
    View().Insert(back);
    DisplayObject strap = platform::NewImage("Images/homeStatusStrap.png");
    strap.SetPosition(512, 102);
    View().Insert(strap);
    View().Insert(CreateStandardHeader({.buttonSet = 10, .staffName = s.StaffName.Text()}));
    // The callback looks up dashboard_ when it runs. The pointer is still empty while the
    // constructor works, so a category can be shown only after this statement.
    dashboard_ = std::make_unique<StatusDashboard>(
        View(), DashboardOptions{.categories = TutorialCategories(),
                                 .onCategory = [this](const std::string& key) { dashboard_->ShowCategory(key); }});
  }

  void Show(platform::Phase phase) override {
    // Did comes once the transition is over; the other phase must not send the request a second
    // time.
    if (phase != platform::Phase::Did) return;
    MakeNetworkCall(guard(), [this](const NetworkResponseEvent& e) { Loaded(e); }, "HomeStatus2",
                    {State().StaffIndex.Text()});
  }

  void Loaded(const NetworkResponseEvent& e) {
    // Runs before the reply is tested, so an unusable reply gets it as well.
    Ready();
    if (!ReplyIsUsable(e)) return;
    // The rows must be set before a category is shown, and the category shown before its list is
    // hidden.
    dashboard_->SetRows(GetListDatasetFromResponse(e.response, true));
    dashboard_->ShowCategory("SignInStatus");
    // Takes away the card of an earlier load, so that coming back to the screen does not stack
    // two.
    card_.Remove();
    card_ = TutorialScreen();
    // Hidden behind the opaque card, which covers it whole.
    dashboard_->HideList();
    View().Insert(card_);
  }

  std::unique_ptr<StatusDashboard> dashboard_;
  DisplayObject card_;
};

platform::SceneRegistrar<TutorialStatus> registrar("tutorial_homeStatus");

}  // namespace
}  // namespace home
