// The overlay "overridePassword": the site's override password, typed into
// a masked field, unlocks a device that works offline for the person it is
// locked to. Its result is RecordsChanged: 1 once the right password was
// typed. A site without a stored password cannot be overridden.
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/picture_buttons.h"
#include "platform/scene.h"
#include "platform/widget_text.h"

namespace signin {
namespace {

using platform::DisplayObject;

class OverridePassword final : public core::OverlayScreen {
 public:
  OverridePassword()
      : OverlayScreen({.title = "Please enter password to override:",
                       .window = {.left = 202, .top = 230, .width = 620, .height = 290},
                       .titleSize = 22,
                       .closeMs = 400}) {}

 private:
  void DrawStill() override {
    field_ = platform::TextField({.left = 332,
                                  .top = 320,
                                  .width = 360,
                                  .height = 46,
                                  .font = "Poppins-Regular",
                                  .fontSize = 20,
                                  .isSecure = true,
                                  // The site's password may use any sign of a text or a password field.
                                  .allowedCharacters = core::GetAllowedCharactersString("") + "$^",
                                  .maxLength = 64,
                                  .onEvent =
                                      [this](const platform::TextEvent& e) {
                                        if (e.phase == platform::TextPhase::Submitted) Override();
                                      },
                                  .owner = guard()});
    Body().Insert(field_.View());
    Body().Insert(core::TextButton("Override", 512, 440, 220, [this] { Override(); }));
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) field_.SetKeyboardFocus();
  }

  // Once: the field's submit and the button may both ask.
  bool MayClose() const override { return !closing_ && OverlayScreen::MayClose(); }
  void Closing() override {
    closing_ = true;
    field_.Remove();
  }
  void Left() override { field_.Remove(); }

  void Override() {
    const std::string stored = core::State().OverridePassword.Text();
    // With no password stored, nothing typed may pass for it.
    if (stored.empty() || field_.Text() != stored) {
      core::ShowSimpleAlert("Password Incorrect", "The password you have entered is incorrect.");
      return;
    }
    core::State().RecordsChanged = 1;
    Close();
  }

  platform::TextField field_;
  bool closing_ = false;
};

platform::SceneRegistrar<OverridePassword> registrar("overridePassword");

}  // namespace
}  // namespace signin
