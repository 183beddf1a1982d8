#include "carereview/edit_overlay.h"

#include "carereview/review_look.h"
#include "carereview/review_page.h"
#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_text.h"

namespace carereview {

using core::State;
using platform::DisplayObject;

std::string EditOverlay::Escaped(const std::string& text) { return platform::EscapeForServer(text); }

void EditOverlay::Create(const platform::Params& params) {
  window_ = platform::NewGroup();
  View().Insert(window_);
  window_.Insert(
      core::StandardImage({.name = shape_.window, .x = 512, .y = 384, .width = shape_.width, .height = shape_.height}));
  // Closing asks nothing and saves nothing; not while a save is on its way.
  window_.Insert(core::StandardImage({.name = "closeWindow.png",
                                      .x = 512 + shape_.width / 2 - 34,
                                      .y = Top() + 34,
                                      .listener = [this](const platform::TouchEvent& e) {
                                        if (e.phase == platform::TouchPhase::Began && !State().NetworkCallOn.Truthy())
                                          Close();
                                        return true;
                                      }}));
  BuildFields(params);
  window_.Insert(PageButton(
      "Save Changes", 512, SaveY(), [this] { Save(); }, 190));
  State().HaltNav = platform::Value();
}

void EditOverlay::Save() {
  if (State().NetworkCallOn.Truthy()) return;
  core::PostNetworkData(
      guard(),
      [this](const core::NetworkResponseEvent& e) {
        State().NetworkCallOn = false;
        if (!core::ReplyIsUsable(e)) return;
        if (!core::SaysSuccess(e.response, "SUCCESS"))
          return core::ShowSimpleAlert(shape_.failedTitle, shape_.failedText);
        State().RecordsChanged = 1;
        Close();
      },
      Body(), CommandFor(shape_.command));
}

void EditOverlay::Close() {
  platform::ClearKeyboardFocus();
  TakeDown();
  platform::HideOverlay(platform::Effect::Fade, 400);
  State().OverlayShow = false;
}

}  // namespace carereview
