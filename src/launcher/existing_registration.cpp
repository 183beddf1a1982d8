// Connecting a device to an existing registration from the set-up menu:
// the code (typed, scanned, or with a typed server address), then the
// device's name. A hidden mode prepares devices for copying: ten touches on
// the name's label leave a marker file beside the settings.
#include <memory>
#include <optional>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "launcher/code_field.h"
#include "launcher/look.h"
#include "launcher/registration.h"
#include "platform/device.h"
#include "platform/files.h"

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kLeft = 60;

DisplayObject RegistrationHeader() {
  return CreateStandardHeader({.buttonSet = 3, .heading = "Existing Registration ..."});
}

DisplayObject GoBackButton() {
  return look::ActionButton({.text = "<< Go Back", .x = 100, .y = look::kBarY, .onTap = [] { GoBack(); }});
}

// Create() sets up the frame and the flow, Show() adds the code field, and Continue() hands the
// field's text to flow_. The flow's handlers choose the next screen: validSite leads to
// existingReg2 for the device's name, business to existingReg3.
class ExistingRegistration final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(RegistrationHeader());
    Ready();
    flow_ = std::make_unique<RegistrationFlow>(
        guard(), kExistingRegistrationRules,
        RegistrationFlow::Handlers{
            .validSite = [] { LoadScreen("existingReg2", {.effect = "slideLeft", .time = 250}); },
            .business = [] { LoadScreen("existingReg3", {.effect = "slideLeft", .time = 250}); }});
    View().Insert(look::BottomBar());
    View().Insert(GoBackButton());
    View().Insert(look::ActionButton(
        {.text = "Local Setup", .x = 512, .y = look::kBarY, .onTap = [this] { ToggleLocalSetup(); }}));
    View().Insert(look::ActionButton({.text = "Continue ...",
                                      .x = 924,
                                      .y = look::kBarY,
                                      .onTap = [this] { Continue(); },
                                      .acts = look::Acts::OnPress}));
    View().Insert(
        StandardImage({.name = "scanCode.png", .x = 880, .y = 330, .listener = core::OnRelease([this] { Scan(); })}));
  }

  // Will comes before Did: the first call builds the texts and the field, the second gives the
  // field the keyboard. The Exists() test keeps a repeated Will from drawing everything twice.
  void Show(platform::Phase phase) override {
    // The keyboard comes once the screen has slid in.
    if (phase == platform::Phase::Did) code_.Focus();
    if (phase != platform::Phase::Will || code_.Exists()) return;
    View().Insert(look::Title("Have you got a code?", kLeft, 90));
    DisplayObject text = look::Body(
        "You have chosen to set-up this tablet against an existing registration of Tendwick.   To do this you first "
        "need to enter your code below. This code begins with SIT, BUS or ONE, and was sent to you when you first "
        "registered with Tendwick.",
        kLeft, 145, 900);
    View().Insert(text);
    View().Insert(look::Text("Enter your Business, Site or One Time Code below: -",
                             {.x = kLeft, .y = look::Below(text, 20), .font = "Poppins-Medium"}));
    View().Insert(look::Text("Site, Business or One Time Code:", {.x = kLeft, .y = 318}));
    code_ = CodeField(View(), guard(), {.left = 380, .top = 308, .width = 400});
  }

  void Destroy() override {
    code_.Remove();
    ClearLocalSetup();
  }

  void Scan() {
    // CameraLoaded is 1 while the scan runs; the callback empties it first, whether or not a code
    // was read. A failed scan leaves the field's text alone.
    State().CameraLoaded = 1;
    platform::ShowToast("Please show your Site Code QR to the camera...");
    platform::ScanQrCode(guard(), [this](bool ok, const std::string& text) {
      State().CameraLoaded = platform::Value();
      // The scanned text stands in the field as it came; the code checks
      // judge it when "Continue ..." is pressed.
      if (ok) code_.SetText(text);
    });
  }

  // local_ doubles as the open flag. Each opening draws new fields, so the address starts blank
  // and the port at "80" again.
  void ToggleLocalSetup() {
    if (local_) return ClearLocalSetup();
    local_ = platform::NewGroup();
    View().Insert(local_);
    local_.Insert(look::Text("Local Set-up", {.x = kLeft, .y = 392, .size = 22, .font = "Poppins-SemiBold"}));
    local_.Insert(look::Body(
        "Only choose this option if you have been directed to do so by Tendwick.  If you clicked this option by "
        "mistake simply click the button Local Setup to hide these options.",
        kLeft, 432, 900));
    local_.Insert(look::Text("IP Address:", {.x = kLeft, .y = 528}));
    address_ = CodeField(local_, guard(), {.left = 380, .top = 518, .width = 400, .kind = "IPnumber"});
    local_.Insert(look::Text("Port Number:", {.x = kLeft, .y = 590}));
    port_ = CodeField(local_, guard(), {.left = 380, .top = 580, .width = 160, .kind = "number", .text = "80"});
  }

  void ClearLocalSetup() {
    address_.Remove();
    port_.Remove();
    local_.Remove();
    // Emptied so that ToggleLocalSetup() and Continue() see the panel as closed.
    local_ = DisplayObject();
  }

  // Nothing is checked here: a blank code or address goes to the flow as it stands. With the panel
  // closed typed stays empty; with it open and the port untouched, typed carries port "80".
  void Continue() {
    std::optional<TypedAddress> typed;
    if (local_) typed = TypedAddress{.host = address_.Text(), .port = port_.Text()};
    flow_->SubmitCode(code_.Text(), typed);
  }

  std::unique_ptr<RegistrationFlow> flow_;
  CodeField code_, address_, port_;
  DisplayObject local_;
};

// The name form depends on a fetched setting, so it comes in steps: Create() draws only the frame,
// Show() fetches the setting, and BuildForm() runs once AfterAutoRegisterSetting() calls back.
// Until then form_ is empty, which Continue() tests.
class ExistingRegistrationName final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(RegistrationHeader());
    // A flow of its own, separate from the code screen's; it has no handlers because only
    // Register() is called on it, which takes its own callback.
    flow_ = std::make_unique<RegistrationFlow>(guard(), kExistingRegistrationRules, RegistrationFlow::Handlers{});
    View().Insert(look::BottomBar());
    View().Insert(GoBackButton());
    View().Insert(
        look::ActionButton({.text = "Continue ...", .x = 924, .y = look::kBarY, .onTap = [this] { Continue(); }}));
  }

  void Show(platform::Phase phase) override {
    // form_ is set only once the form is being built, so a later Did does not fetch again or draw
    // a second form over the first.
    if (phase != platform::Phase::Did || form_) return;
    FetchText("GetSystemSetting", {kAutoRegisterSetting}, [this](const std::string& value) {
      autoRegister_ = value;
      AfterAutoRegisterSetting(guard(), value, [this] { BuildForm(); });
    });
  }

  void Destroy() override { name_.Remove(); }

  // The form is laid out downwards, each piece placed by look::Below() the one before, so y must
  // be moved on when a piece is added.
  void BuildForm() {
    form_ = platform::NewGroup();
    View().Insert(form_);
    form_.Insert(look::Title("Register Your Device", kLeft, 90));
    DisplayObject text = look::Body(
        "To complete registration you must register this device.  Every device must have a unique name for a "
        "particular Tendwick System.  Tip - you can label your device with a sequential number.  Make sure your "
        "device also has this label.",
        kLeft, 145, 900);
    form_.Insert(text);
    autoConfig_ = false;
    double y = look::Below(text, 24);
    std::string prompt = "Enter unique name for this device: -";
    // A value that parses to zero, such as "0", means auto registration is off: a note is put in,
    // y moves below it, and the prompt asks for a known name instead of a new one.
    if (platform::ParseNumber(autoRegister_) == 0.0) {
      DisplayObject heading =
          look::Text("Auto Registration is Off", {.x = kLeft, .y = y, .size = 22, .font = "Poppins-SemiBold"});
      form_.Insert(heading);
      DisplayObject off = look::Body(
          "On your system Auto Device Registration is switched off.  This means that you cannot register a new "
          "device without a manager first informing you of your device name.  If you have been informed of this "
          "device name please enter it below.",
          kLeft, look::Below(heading, 8), 900);
      form_.Insert(off);
      y = look::Below(off, 24);
      prompt = "Enter known device name: -";
    }
    DisplayObject line = look::Text(prompt, {.x = kLeft, .y = y, .font = "Poppins-Medium"});
    form_.Insert(line);
    double fieldY = look::Below(line, 28);
    // The label sits 10 below the field's top to line up with its text, and also serves as the
    // hidden switch for the copying mode.
    DisplayObject label = look::Text("This Device Name:", {.x = kLeft, .y = fieldY + 10});
    form_.Insert(label);
    label.SetTouchSize(core::theme::kTouchTarget).OnTouch(core::OnRelease([this] { CountSpecialTouch(); }));
    name_ = CodeField(form_, guard(), {.left = 380, .top = fieldY, .width = 400});
    name_.Focus();
    Ready();
  }

  void CountSpecialTouch() {
    // The count goes up before the test: touches one to nine return, the tenth makes it 10 and
    // sets the mode. Further touches show the message again.
    if (++specialCount_ <= 9) return;
    autoConfig_ = true;
    ShowSimpleAlert("Auto Config Mode", "Auto config is set.  Register your device now.");
  }

  void Continue() {
    // The button is drawn in Create() and can be touched before the form, and with it name_,
    // exists.
    if (!form_) return;
    std::string name = name_.Text();
    if (!CheckDeviceName(name)) return;
    // "tablet1" is stored as "TABLET1", before Register() is called.
    State().TabletName = UpperCase(name);
    flow_->Register([this](RegisterOutcome outcome, const std::string& reply) {
      // On a refusal this screen loads no other, so the typed name stays and can be changed and
      // sent again.
      if (outcome != RegisterOutcome::Registered) return ShowRegisterRefusal(outcome, reply);
      if (!autoConfig_) return LoadScreen("splash", {.effect = "slideUp", .time = 800});
      // A device prepared for copying stays here until the app is shut down.
      platform::WriteFile("AutoConfig.txt", platform::Folder::Documents, "AutoConfig = 1\n");
      ShowSimpleAlert("Close Down", "Shut down app now before backing up device.");
    });
  }

  std::unique_ptr<RegistrationFlow> flow_;
  DisplayObject form_;
  CodeField name_;
  std::string autoRegister_;
  bool autoConfig_ = false;
  int specialCount_ = 0;
};

// These names are what LoadScreen() is given; the code screen's validSite handler relies on
// "existingReg2".
platform::SceneRegistrar<ExistingRegistration> existingReg("existingReg");
platform::SceneRegistrar<ExistingRegistrationName> existingReg2("existingReg2");

}  // namespace
}  // namespace launcher
