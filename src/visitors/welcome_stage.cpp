/*
 * Draws the visitor book's welcome in steps, each started by the one before. DrawWelcome puts up
 * the header and asks for the company name; a usable reply adds the greeting and asks for the
 * logo, and the answer to that brings the two doors through ShowDoors. The shown handler therefore
 * runs last, once the doors stand. A refused reply ends the chain early, with or without doors as
 * the handlers say.
 */
#include "visitors/welcome_stage.h"

#include <memory>
#include <string>
#include <tuple>

#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "visitors/visitor_book_look.h"

namespace visitors {
namespace {

using platform::DisplayObject;
namespace theme = core::theme;

constexpr double kMiddle = platform::kCanvasWidth / 2;
constexpr double kLogoY = 370;

void ShowDoors(DisplayObject stage, bool withLogo, const std::shared_ptr<WelcomeHandlers>& handlers) {
  // The ring is only the logo's backing, 190 wide against 178, so both are left out together.
  if (withLogo) {
    DisplayObject ring = platform::NewImage("Images/white_circle.png", 190, 190);
    ring.SetPosition(kMiddle, kLogoY);
    stage.Insert(ring);
    DisplayObject logo = core::NewRoundProfilePicture("VBookLogo.jpg", 178, true);
    logo.SetPosition(kMiddle, kLogoY);
    stage.Insert(logo);
  }
  for (auto [picture, x, in] : {std::tuple{"Images/vbook_SignIn2.png", kMiddle - 190, true},
                                std::tuple{"Images/vbook_SignOut2.png", kMiddle + 190, false}}) {
    DisplayObject door = platform::NewImage(picture);
    door.SetScale(0.7).SetPosition(x, 630);
    // Without a choose handler the doors are still drawn but take no touches. The lambda copies
    // the flag, true for signing in, because the loop variable is gone by the time of a touch.
    if (handlers->choose)
      core::AddTouchTapHandler(door, [handlers, in = in](const platform::TouchEvent&) { handlers->choose(in); });
    stage.Insert(door);
  }
  if (handlers->shown) handlers->shown();
}

}  // namespace

DisplayObject DrawWelcome(const platform::Guard& owner, DisplayObject into, WelcomeHandlers given) {
  // Shared, because the reply, the logo's callback and both doors' touch handlers use the handlers
  // after this function has returned.
  auto handlers = std::make_shared<WelcomeHandlers>(std::move(given));
  DisplayObject stage = platform::NewGroup();
  into.Insert(stage);
  DisplayObject header = platform::NewImage("Images/vbookHeader.png", platform::kCanvasWidth, 110);
  header.SetPosition(kMiddle, 55);
  stage.Insert(header);
  core::MakeNetworkCall(
      owner,
      [owner, stage, handlers](const core::NetworkResponseEvent& e) mutable {
        if (!stage.Exists()) return;
        if (!core::ReplyIsUsable(e)) {
          // The welcome stops here: the screen is freed whatever holds it.
          core::ReleaseAllHolds();
          // When no doors are drawn here, the shown handler is not called either, and only the
          // header remains.
          if (handlers->doorsWhenRefused) ShowDoors(stage, false, handlers);
          return;
        }
        std::string name = core::trim(e.response);
        stage.Insert(core::PlacedText(
            "Welcome",
            {.x = kMiddle, .y = 150, .size = 52, .font = "Arial-Bold", .color = theme::kKioskGreen, .anchorX = 0.5}));
        stage.Insert(core::PlacedText(
            "To " + name, {.x = kMiddle, .y = 215, .size = 30, .color = theme::kInk, .maxWidth = 900, .anchorX = 0.5}));
        stage.Insert(core::PlacedText("Visitors please Sign In",
                                      {.x = kMiddle, .y = 495, .size = 26, .color = theme::kSoftInk, .anchorX = 0.5}));
        // The logo is fetched once after each start and kept; when it cannot
        // be had the welcome carries on without it.
        core::CachedPicture(owner, {.type = "VBookLogo", .id = "1", .fileName = "VBookLogo.jpg", .siteCode = true},
                            [stage, handlers](const std::string& path) mutable {
                              // The stage is checked again because it may have been removed while
                              // the logo was being fetched. An empty path means no logo, and the
                              // doors still appear.
                              if (stage.Exists()) ShowDoors(stage, !path.empty(), handlers);
                            });
      },
      "GetSystemSetting", {"Company Name"});
  return stage;
}

}  // namespace visitors
