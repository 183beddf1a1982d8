/*
 * Carries an edit overlay from drawing to saving, with the subclass supplying the fields and the
 * post's body. DrawStill has the fields built from the opening parameters, and Save posts what
 * they hold at that moment. Success marks the records as changed and then closes; a refusal leaves
 * the fields standing.
 */
#include "carereview/edit_overlay.h"

#include "carereview/review_look.h"
#include "carereview/review_page.h"
#include "core/link/server_link.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_text.h"

namespace carereview {

using core::State;
using platform::DisplayObject;

std::string EditOverlay::Escaped(const std::string& text) { return platform::EscapeForServer(text); }

// The base is built before shape_, so the title and sizes are read before shape is moved from. A
// width of 720 puts the left edge at 512 - 360 = 152.
EditOverlay::EditOverlay(EditOverlayShape shape)
    : OverlayScreen({.title = shape.title,
                     .window = {.left = 512 - shape.width / 2,
                                .top = 384 - (shape.height + core::kOverlayTitleRow - 10) / 2,
                                .width = shape.width,
                                .height = shape.height + core::kOverlayTitleRow - 10},
                     .closeMs = 400}),
      shape_(std::move(shape)) {}

void EditOverlay::DrawStill() {
  BuildFields(Parameters());
  Window().Insert(PageButton(
      "Save Changes", 512, SaveY(), [this] { Save(); }, 190));
  Ready();
}

void EditOverlay::Save() {
  if (State().NetworkCallOn.Truthy()) return;
  ConfirmAndSave({.command = CommandFor(shape_.command),
                  .postData = PostBody(),
                  .pageIsNoReply = true,
                  .savedTitle = "",
                  .goBack = false,
                  .onSaved =
                      [this](const std::string&) {
                        State().RecordsChanged = 1;
                        Close();
                      },
                  .failedTitle = shape_.failedTitle,
                  .failedText = shape_.failedText});
}

// Closing asks nothing and saves nothing; the frame refuses while a save is
// on its way.
void EditOverlay::Closing() {
  // The keyboard is released while the text boxes still exist; TakeDown then removes them.
  platform::ClearKeyboardFocus();
  TakeDown();
}

}  // namespace carereview
