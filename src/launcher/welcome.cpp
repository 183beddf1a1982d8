// The welcome page of an earlier generation for a device that has not been
// set up: the getting-started videos, the demonstration system, or set-up.
#include <array>

#include "core/config.h"
#include "core/link/directory.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "launcher/registration.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// Group i starts after i times this delay. Create makes seven groups, so the last starts at 3000
// ms and is fully shown at 3500 ms; only then do the panels react.
constexpr double kFade = 500;  // ms, each group

struct Step {
  const char* picture;
  const char* title;
  const char* text;
};

// The position in this array is the number that Choose receives: 0 opens the help, 1 the
// demonstration, 2 the set-up. Reordering the entries means changing Choose as well.
constexpr std::array<Step, 3> kSteps = {{
    {"videoIcon.png", "Step 1 - Watch our Getting Started Guides",
     "Watch a series of videos to help you get a complete understanding of the Tendwick System."},
    {"demoIcon.png", "Step 2 - Try the Demonstration System",
     "Try Tendwick first, by using our fully populated demonstration system."},
    {"startIcon.png", "Step 3 - Ready to start? Touch here!",
     "If you are ready to start using Tendwick or need to set this system up to connect to an existing "
     "registration, select this option."},
}};

class Welcome final : public Screen {
  void Create(const Params&) override {
    State().LoadStarting = 0;
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 0}));
    // Makes an invisible group and records it. Show fades the groups in the order they were made,
    // so the order of these calls in Create is the order in which the page appears.
    auto group = [this] {
      DisplayObject g = platform::NewGroup();
      g.SetAlpha(0);
      View().Insert(g);
      groups_.push_back(g);
      return g;
    };
    group().Insert(look::Text("Welcome, ", {.x = 60, .y = 90, .size = 40, .font = "Poppins-Bold"}));
    group().Insert(
        look::Text("to Tendwick.", {.x = 60, .y = 145, .size = 40, .font = "Poppins-Bold", .color = theme::kAccent}));
    group().Insert(look::Body(
        "From this screen, you can start your journey using the Tendwick System.  We recommend that you watch our "
        "Getting Started videos first.  These videos will give you a complete understanding of how the system works.",
        60, 215, 904));
    // Left empty on purpose: it takes the slot from 1500 to 2000 ms, so nothing new appears
    // between the introduction and the first step.
    group();  // a pause in the sequence
    for (size_t i = 0; i < kSteps.size(); ++i) {
      DisplayObject g = group();
      // The tops are 320, 460 and 600. Each panel is 120 high and centred 60 below its top, which
      // leaves a gap of 20 between neighbours.
      double top = 320 + 140 * static_cast<double>(i);
      DisplayObject panel = look::Panel(512, top + 60, 904, 120);
      g.Insert(panel);
      g.Insert(StandardImage({.name = kSteps[i].picture, .x = 130, .y = top + 60}));
      g.Insert(look::Text(kSteps[i].title, {.x = 210, .y = top + 22, .size = 22, .font = "Poppins-SemiBold"}));
      g.Insert(look::Body(kSteps[i].text, 210, top + 62, 720));
      // Touches are taken from the start, but a choice needs the release of the touch and
      // reacting_, so a tap during the fades is swallowed without effect.
      panel.OnTouch([this, i](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended && reacting_) Choose(i);
        return true;
      });
    }
  }

  void Show(platform::Phase phase) override {
    // started_ keeps a second Show from running the fades and Ready again.
    if (phase != platform::Phase::Did || started_) return;
    started_ = true;
    Ready();
    for (size_t i = 0; i < groups_.size(); ++i) {
      // Only the last group carries a completion handler; as it starts last and all fades are
      // equally long, its end is the end of the whole sequence.
      bool last = i + 1 == groups_.size();
      platform::TransitionTo(groups_[i], {.alpha = 1,
                                          .time = kFade,
                                          .delay = kFade * static_cast<double>(i),
                                          .onComplete = last ? std::function<void()>([this] { reacting_ = true; })
                                                             : std::function<void()>()});
    }
  }

  void Choose(size_t step) {
    State().PageLoaded = "";
    if (step == 0) {
      LoadScreen("help", {.effect = "slideLeft",
                          .params = platform::MakeParams({{"SearchText", "What is Tendwick"}, {"Autoplay", 1}}),
                          .time = 800});
    } else if (step == 1) {
      TryDemonstration();
    } else {
      LoadScreen("setup", {.effect = "slideLeft"});
    }
  }

  // Two requests in a row: the directory turns the demonstration's site code into a host and port,
  // then GetSystemSetting fetches the settings that the login screen opens with. The site code is
  // stored first because ConfigIPAddress is not handed one.
  void TryDemonstration() {
    auto& s = State();
    s.SiteCode = GetConfig().demoSiteCode;
    s.SiteGUID = "";
    s.UsePicturesMobile = 1;
    ConfigIPAddress(guard(), [this](const NetworkResponseEvent& e) {
      auto& s = State();
      // A failed request is read as the text "FAILED", so a failure and an unknown code are both
      // judged by the one check of known below.
      DirectoryAnswer answer = ReadDirectoryAnswer(e.isError ? "FAILED" : e.response);
      if (!answer.known)
        return ShowSimpleAlert("Invalid Code", "We cannot find the code you have entered in our systems.");
      // Host, port and the other connection values are stored before the next call, which is given
      // no address of its own.
      s.IPAddress = answer.host;
      s.PortNumber = answer.port;
      s.UserLocalIPAddress = 0;
      s.TabletName = "DEMODEVICE1";
      s.UseSSL = "s";
      MakeNetworkCall(guard(),
                      [](const NetworkResponseEvent& e) {
                        auto& s = State();
                        auto values = split(e.response, kRowSeparator);
                        // Gives an empty value for a field that is absent or not a number. A reply
                        // holding just 1 and 4 sets UsePicturesMobile to 1 and PinLength to 4 and
                        // leaves Multiselect empty. The indexes follow the order of the names in
                        // the request.
                        auto number = [&](size_t i) {
                          auto n = i < values.size() ? platform::ParseNumber(values[i]) : std::nullopt;
                          return n ? platform::Value(*n) : platform::Value();
                        };
                        s.UsePicturesMobile = number(0);
                        s.PinLength = number(1);
                        s.Multiselect = number(2);
                        LoadScreen("login",
                                   {.effect = "slideLeft",
                                    .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}})});
                      },
                      "GetSystemSetting", {"UsePicturesMobile;PinLength;Multiselect"});
    });
  }

  std::vector<DisplayObject> groups_;
  // started_ is set at the first full Show, reacting_ once the last fade has ended; between the
  // two the page is visible but takes no choice.
  bool started_ = false, reacting_ = false;
};

platform::SceneRegistrar<Welcome> firstPage("firstPage");

}  // namespace
}  // namespace launcher
