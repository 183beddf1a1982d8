// The page shown when a signed-in person cannot be handed over to the web
// hub: a pointer to the troubleshooting guide and a restart.
#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/images.h"
#include "launcher/look.h"
#include "platform/device.h"
#include "platform/transition.h"

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;

// Create adds an empty, transparent group, and Show fills it and fades it in. Both buttons work
// without a signed-in session: one opens the guide in the browser, the other starts again from the
// splash screen.
class LauncherError final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    page_ = platform::NewGroup();
    page_.SetAlpha(0);
    View().Insert(page_);
  }

  void Show(platform::Phase phase) override {
    // The number of children tells whether the page is built, so a repeated Did phase does not
    // draw everything twice.
    if (phase != platform::Phase::Did || page_.NumChildren() > 0) return;
    page_.Insert(StandardImage({.name = "launcherProblem.png", .x = 270, .y = 390}));
    page_.Insert(look::Text("Huston!", {.x = 540, .y = 170, .size = 56, .font = "Poppins-Bold"}));
    page_.Insert(look::Text("we have a problem!", {.x = 540, .y = 250, .size = 30, .font = "Poppins-Medium"}));
    page_.Insert(look::Body(
        "Something went wrong, and we\u2019re unable to launch Tendwick Cloud for you. This is usually related to "
        "your user account status. Please see our troubleshooting guide below for more information.",
        540, 320, 420));
    // waitsForRequests is off for both buttons because ActionButton otherwise ignores touches
    // while a network call is marked as running, which could leave the person stuck here. The
    // guide's path is appended directly, so helpUrl has to end with a slash.
    page_.Insert(look::ActionButton(
        {.text = "View Troubleshooting",
         .x = 690,
         .y = 560,
         .onTap = [] { platform::OpenInBrowser(GetConfig().helpUrl + "docs/launcher-troubleshooting/"); },
         .waitsForRequests = false,
         .style = ButtonStyle::Large}));
    page_.Insert(look::ActionButton({.text = "Reset!",
                                     .x = 690,
                                     .y = 650,
                                     .onTap = [] { LoadScreen("splash", {.effect = "slideLeft", .time = 250}); },
                                     .waitsForRequests = false,
                                     .style = ButtonStyle::Large}));
    // Started after the last insert, so text, picture and buttons fade in together as one group.
    platform::TransitionTo(page_, {.alpha = 1, .time = 500});
    Ready();
  }

  DisplayObject page_;
};

platform::SceneRegistrar<LauncherError> launcherError("launcher.screen_error");

}  // namespace
}  // namespace launcher
