// The administrator PIN and password with which the console dashboard
// signs in to each site it loads, so that the administrator lands in the
// site's administration area. Both are kept in the keyring (auto_login.h);
// "Reset" forgets them. Both fields start with what is kept, masked.
#include <memory>
#include <string>

#include "console/auto_login.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace console {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kCaptionX = 40, kBoxX = 300, kBoxWidth = 360;

// Show reads the kept values, and Draw builds the form once they have come. Save and the Reset
// button each change what is kept and then close the overlay; the dashboard draws its mark again
// when an overlay ends.
class AutoLoginSetting final : public OverlayScreen {
 public:
  AutoLoginSetting()
      : OverlayScreen({.title = "Set Auto Login for Organisation Sites...",
                       .window = kStandardOverlayWindow,
                       .closeEffect = platform::Effect::SlideLeft,
                       .closeMs = 400}) {}

 private:
  void Show(platform::Phase phase) override {
    // drawn_ is set before the read starts, not when it ends, so that a second Did phase while the
    // keyring is still answering cannot build the form twice.
    if (phase != platform::Phase::Did || drawn_) return;
    drawn_ = true;
    // A value that is not found arrives as "", so Draw runs on a first set-up too and simply
    // leaves that box unfilled.
    ReadAutoLogin(guard(),
                  Holding([this](const std::string& pin, const std::string& password) { Draw(pin, password); }));
  }

  void Left() override {
    // Save takes null boxes as "no form", so a tap that still comes after the screen is left
    // stores nothing.
    pin_.reset();
    password_.reset();
  }

  void Draw(const std::string& pin, const std::string& password) {
    OverlayWindow in = Inside();
    DisplayObject body = Body();
    DisplayObject text = PlacedText(
        "From this screen, you can define which pin number and password you want to use when you load your "
        "organisation sites from the business console.  By setting these values here, you will be able to load "
        "directly into the Admin Area for each site (as long as you have the appropriate access and the password "
        "you use is correct).",
        {.x = in.left + kCaptionX, .y = in.top + 20, .size = 17, .width = in.width - 2 * kCaptionX});
    body.Insert(text);
    // The text's height is measured rather than assumed, so a longer explanation pushes the line
    // and both rows down.
    double y = in.top + 40 + text.Height();
    DisplayObject rule = platform::NewRect(in.left + kCaptionX, y, in.width - 2 * kCaptionX, 1);
    rule.SetAnchor(0, 0).SetPosition(in.left + kCaptionX, y);
    rule.SetFill(theme::kFrame);
    body.Insert(rule);
    y += 40;
    // y is captured by reference: each call places its row and moves y on by 70, so the second
    // 44-high box starts 26 below the end of the first.
    auto row = [&](const std::string& caption, bool secure, const std::string& characters, const std::string& value) {
      body.Insert(PlacedText(
          caption, {.x = in.left + kCaptionX, .y = y + 22, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
      auto box = NewTextBox({.field = {.width = kBoxWidth, .height = 44},
                             .isSecure = secure,
                             .restrictChars = characters,
                             .modal = {.title = caption}});
      if (!value.empty()) box->SetText(value);
      // The position is the box's middle: 300 + 360 / 2 = 480 puts its left edge at 300.
      box->View().SetPosition(in.left + kBoxX + kBoxWidth / 2, y + 22);
      body.Insert(box->View());
      y += 70;
      return box;
    };
    // The kept PIN is a secret as the password is: shown masked, never in the clear.
    pin_ = row("Admin Pin Number:", true, "number", pin);
    password_ = row("Admin Password:", true, "", password);
    double buttons = in.Bottom() - 50;
    body.Insert(WideButton({.text = "Reset",
                            .listener = OnRelease([this] {
                              ForgetAutoLogin();
                              CloseWith(platform::Effect::SlideLeft, 400);
                            }),
                            .x = in.left + in.width / 2 - 130,
                            .y = buttons}));
    body.Insert(WideButton({.text = "Save Changes",
                            .listener = OnRelease([this] { Save(); }),
                            .x = in.left + in.width / 2 + 130,
                            .y = buttons}));
    Ready();
  }

  void Save() {
    if (!pin_ || !password_) return;
    std::string pin = pin_->GetText();
    // The box takes digits only, so size() is the number of digits: "123" is refused, "1234" and
    // "123456" pass.
    if (pin.size() < 4 || pin.size() > 6) {
      ShowSimpleAlert("Pin Number",
                      "PIN Numbers can be between 4 digits and 6 digits long depending on your site setting, please "
                      "enter your PIN.");
      return;
    }
    if (password_->GetText().empty()) {
      ShowSimpleAlert("No Password Entered", "You must enter a valid password.");
      return;
    }
    // The PIN and password are not tried against a site here; that happens when the dashboard
    // signs in. The screen closes without waiting for the keyring, as StoreAutoLogin holds the
    // writes under its own lifetime.
    StoreAutoLogin(pin, password_->GetText());
    CloseWith(platform::Effect::SlideLeft, 400);
  }

  bool drawn_ = false;
  std::shared_ptr<TextBoxObject> pin_, password_;
};

// The dashboard's "Change" button opens the overlay by this name, so the two strings must stay
// equal.
platform::SceneRegistrar<AutoLoginSetting> registrar("autoLoginSet");

}  // namespace
}  // namespace console
