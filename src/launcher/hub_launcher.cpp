// The hand-over to the web hub after a sign-in: a one-time link into the
// hub opens in the browser, and the device stays on a control page that
// keeps the hub session alive, fetches a fresh link, restarts the device or
// signs the person out of work; with no browser to open, the page says so. The link is a credential: it is
// held in memory only, never logged or written down.
#include <chrono>
#include <ctime>

#include "core/link/magic_link.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "launcher/sign_out.h"
#include "platform/clock/calendar_clock.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace launcher {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// Five minutes, the same span as the 300 seconds given to ClockText for the "Next Boost" label.
// Change them together, or the label will name the wrong time.
constexpr double kKeepAliveMs = 300000;
// Longer than the 500 ms fade in Launch, so the control page is fully visible before the browser
// comes up.
constexpr double kOpenLinkAfterMs = 1500;

// How the hub should draw its pages on this platform.
std::string DisplayMode() {
  std::string p = platform::PlatformName();
  // The simulator is tested first, so a simulated iPhone gets "full" and not the embedded iOS
  // mode. A platform not named here falls through to "embeddedmobile".
  if (platform::IsSimulator() || p == "Win" || p == "Mac OS X" || p == "Android") return "full";
  if (p == "iPhone OS") return "embeddedmobile_ios";
  return "embeddedmobile";
}

// Show asks for the settings, their reply starts RequestLink, and a usable link goes to Launch,
// which draws the page and starts the timers. Relaunch re-enters at RequestLink with an empty
// page. A reply without a usable link ends in Fail, which leaves for the error screen.
class HubLauncher final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    platform::SetBackgroundColor(theme::kNight);
    NewContent();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    // Set before the call goes out, so a further Did phase cannot start a second chain of requests
    // while the first is under way.
    asked_ = true;
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      auto values = split(e.response, kRowSeparator);
                      // Values are read by their position in the requested list, where
                      // SignInMethod is third, hence index 2. Inserting a name ahead of it would
                      // shift the index. A shorter reply leaves the method empty, and the link is
                      // still requested.
                      method_ = values.size() >= 3 ? values[2] : "";
                      RequestLink();
                    },
                    "GetSystemSetting",
                    {"AllocationOn;ForceMessageReadonSignOut;SignInMethod;BiometricTaskList;StaffMenu_Access"});
  }

  void Destroy() override {
    // The timers belong to this page: left running, they could open the browser or call the server
    // after the person has moved on.
    StopTimers();
    State().CameraLoaded = platform::Value();
  }

  // Everything on the page hangs in this one group, so a relaunch can drop the old page with a
  // single Remove. The new group starts fully transparent and stays so until Launch fades it in.
  // On the first call content_ is still a default handle.
  void NewContent() {
    content_.Remove();
    content_ = platform::NewGroup();
    content_.SetAlpha(0);
    View().Insert(content_);
  }

  void RequestLink() {
    MakeNetworkCall(
        guard(),
        [this](const NetworkResponseEvent& e) {
          const std::string& r = e.response;
          // The refusals with a known cause are checked before the reply is read as a link, so
          // each gets its own message. ReadMagicLink then decides about the rest, and anything it
          // cannot read gets the general toast.
          if (core::IsAccountRefused(r)) {
            core::ShowAccountNotActive();
            return Fail();
          }
          if (r.find("NO MAPPING TO ACTIVE USER") != std::string::npos) {
            ShowSimpleAlert("No Active Cloud User Account",
                            "In order to use the Launcher you must have an active Cloud User account.  This message "
                            "indicates that you either do not have an active Cloud User Account or your account is in "
                            "a locked state or needs a updated password.");
            return Fail();
          }
          if (r.find("PAGE URL DOES NOT EXIST") != std::string::npos) {
            ShowSimpleAlert("Area Not There", "This area cannot be found on Tendwick Cloud. Please contact Tendwick.");
            return Fail();
          }
          auto link = ReadMagicLink(r);
          if (!link) {
            ShowToast2("Error Generating Link",
                       "There was an error generating the link to display your form. Please report this to "
                       "Tendwick.");
            return Fail();
          }
          Launch(*link);
        },
        "BuildMagicLinkLauncher", {State().StaffIndex.Text(), "Cloud_MyHub", "[]", DisplayMode()});
  }

  void Fail() {
    Ready();
    LoadScreen("launcher.screen_error", {.effect = "slideLeft", .time = 250});
  }

  // The order matters. link_ must be set before KeepAlive sends its username, both clock readings
  // before Build asks ClockText for times, and Build before KeepAlive, which writes into the
  // nextBoost_ label that Build creates.
  void Launch(const MagicLink& link) {
    link_ = link;
    Ready();
    // These two readings form a pair taken at the same moment: the calendar gives the starting
    // time of day, the platform clock measures what has passed since.
    launchedWall_ = platform::CalendarMs();
    launchedMs_ = platform::NowMs();
    Build();
    KeepAlive();
    // The timer first fires after five minutes, which is why KeepAlive is also called directly
    // just above.
    keepAlive_ = platform::After(
        guard(), kKeepAliveMs, [this] { KeepAlive(); }, 0);
    platform::TransitionTo(content_, {.alpha = 1, .time = 500});
    // The link is read from link_ when the timer fires. Relaunch cancels this timer first, so
    // touching it within the first 1.5 seconds does not open the earlier link as well.
    openLink_ = platform::After(guard(), kOpenLinkAfterMs, [this] {
      if (!platform::OpenInBrowser(link_.magicLinkUrl)) SayNoBrowser();
    });
  }

  // Without a browser the hub cannot open; the page says so, with the hub's
  // address (never the link's one-time token), rather than stay silent.
  void SayNoBrowser() {
    // Cuts the address at the first "?" or "#", so "host/start?t=abc" is shown as "host/start".
    // With neither present, find_first_of returns npos and substr keeps the whole string.
    std::string address = link_.magicLinkUrl.substr(0, link_.magicLinkUrl.find_first_of("?#"));
    content_.Insert(
        look::Text("No web browser could be opened on this device, so the web hub has not opened. The hub "
                   "is at " +
                       address +
                       ". Once a browser is installed, touch \"Relaunch\" for a new link (a link opens "
                       "once).",
                   {.x = 80, .y = 655, .width = 500, .size = 16, .color = platform::colors::kWhite}));
  }

  // The wall-clock time now, counted on the platform clock from the launch.
  std::string ClockText(double plusSeconds) const {
    auto elapsed = static_cast<int64_t>(platform::NowMs() - launchedMs_);
    // All in milliseconds. For a launch at 10:00:00, ten minutes on the page (600000) and
    // plusSeconds of 300 (300000), the result is 10:15:00.
    auto when = launchedWall_ + elapsed + static_cast<int64_t>(plusSeconds * 1000);
    // time_t counts whole seconds here, so the integer division drops the milliseconds.
    std::tm local = platform::LocalTimeOf(static_cast<std::time_t>(when / 1000));
    // "HH:MM:SS" takes eight characters and the closing null, which fits.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
  }

  void KeepAlive() {
    MakeNetworkCall(guard(), [](const NetworkResponseEvent&) {}, "KeepTW2SessionGoing", {link_.username});
    // Set when the request is sent, without waiting for the reply, which is ignored. The label
    // therefore names the time of the next call and does not confirm the last one.
    nextBoost_.SetText(ClockText(300));
  }

  // Returns the time label so that the caller can change it later; Build keeps the one for the
  // next boost and drops the one for the launch. The box is placed by its centre: 230 with a width
  // of 300 puts its left edge at 80, in line with the caption.
  DisplayObject TimeBox(const std::string& caption, double y, const std::string& time) {
    content_.Insert(
        look::Text(caption, {.x = 80, .y = y, .size = 18, .font = "Poppins-Medium", .color = theme::kHubGlow}));
    DisplayObject box = platform::NewRoundedRect(230, y + 62, 300, 52, 12);
    box.SetFill(theme::kHubCodeBox).SetStroke(theme::kHubGlow, 2);
    content_.Insert(box);
    DisplayObject shown = look::Text(time, {.x = 230,
                                            .y = y + 44,
                                            .size = 26,
                                            .font = "Poppins-SemiBold",
                                            .color = platform::colors::kWhite,
                                            .align = platform::Align::Center});
    content_.Insert(shown);
    return shown;
  }

  void Build() {
    content_.Insert(StandardImage({.name = "planet1.png", .x = 880, .y = 130}));
    content_.Insert(StandardImage({.name = "satelite.png", .x = 650, .y = 110}));
    content_.Insert(StandardImage({.name = "launcher.png", .x = 820, .y = 480}));
    content_.Insert(StandardImage({.name = "manonrocket.png", .x = 600, .y = 330}));
    content_.Insert(StandardImage({.name = "planet2.png", .x = 965, .y = 690}));
    content_.Insert(StandardImage({.name = "rocketIcon.png", .x = 470, .y = 66, .scale = 0.35}));
    content_.Insert(
        look::Text(State().StaffName.Text(),
                   {.x = 80, .y = 80, .size = 42, .font = "Poppins-Bold", .color = platform::colors::kWhite}));
    content_.Insert(look::Text("we have lift off!",
                               {.x = 80, .y = 145, .size = 26, .font = "Poppins-Medium", .color = theme::kHubGlow}));
    content_.Insert(look::Text("Keep this window open and your Tendwick Cloud Session will never expire.",
                               {.x = 80, .y = 195, .width = 440, .size = 18, .color = theme::kSoftInkOnDark}));
    TimeBox("Launch Time (Start Time):", 280, ClockText(0));
    nextBoost_ = TimeBox("Next Boost (Refresh Time):", 400, ClockText(300));
    content_.Insert(look::Text("Mission Control:",
                               {.x = 80, .y = 530, .size = 18, .font = "Poppins-Medium", .color = theme::kHubGlow}));
    content_.Insert(look::ActionButton({.text = "Relaunch", .x = 155, .y = 600, .onTap = [this] { Relaunch(); }}));
    content_.Insert(look::ActionButton({.text = "Reset", .x = 325, .y = 600, .onTap = [] {
                                          LoadScreen("splash", {.effect = "slideLeft", .time = 250});
                                        }}));
    content_.Insert(look::ActionButton({.text = "Sign Out", .x = 495, .y = 600, .onTap = [this] { SignOut(); }}));
  }

  // Also runs when no link ever arrived, in which case both handles are still the default ones.
  void StopTimers() {
    platform::Cancel(keepAlive_);
    platform::Cancel(openLink_);
  }

  // The timers stop before the old page goes, because KeepAlive writes to a label on it. The
  // settings are not fetched again, so method_ keeps its value from the first request.
  void Relaunch() {
    StopTimers();
    State().CameraLoaded = platform::Value();
    NewContent();
    RequestLink();
  }

  void SignOut() {
    // The facts are gathered at each touch, using the sign-in method from the settings reply,
    // which is empty if that reply was short.
    SignOutFacts facts = SignOutFacts::Now(method_);
    SignOutStep step = DecideSignOut(
        facts, {SignOutRule::BiometricForStaff, SignOutRule::OutstandingTasks, SignOutRule::FacialRequired});
    // A rule that asks for something else first hands over to TakeSignOutStep, and no sign-out is
    // sent from here. Only SignOutHere goes on to the request below.
    if (step != SignOutStep::SignOutHere) return TakeSignOutStep(step, facts);
    SendSignOut(guard(), [] { ShowSignOutCompleted(); });
  }

  bool asked_ = false;
  std::string method_;
  // Replaced by each relaunch. Its username feeds the keep-alive calls and its address the
  // browser.
  MagicLink link_;
  int64_t launchedWall_ = 0;  // the calendar at the launch, in ms
  double launchedMs_ = 0;
  // nextBoost_ is a label inside content_, so it is replaced whenever the page is rebuilt.
  DisplayObject content_, nextBoost_;
  platform::TimerHandle keepAlive_, openLink_;
};

platform::SceneRegistrar<HubLauncher> hubLauncher("launcher.screen2_cloud");

}  // namespace
}  // namespace launcher
