// The end of setting up an organisation's device (a business code): the
// device is named and given its console mode, either a device that the
// staff share, each choosing a site of the organisation, or one
// administrator's own console. The settings and the console mode are
// written on the device and the client starts again at the splash screen,
// which leads to the business's verification. Nothing is registered with
// the server here: a shared device registers with the site it is given.
#include <string>

#include "console/console_rules.h"
#include "core/files/local_files.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "launcher/code_field.h"
#include "launcher/look.h"
#include "launcher/registration.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace console {
namespace {

using namespace core;
using platform::DisplayObject;
namespace look = launcher::look;

constexpr double kLeft = 60, kRadioX = 70, kCaptionX = 130;
constexpr size_t kShortestName = 8;

class BusinessRegistration final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 3, .heading = "Business Registration ..."}));
    View().Insert(look::BottomBar());
    View().Insert(look::ActionButton({.text = "<< Go Back", .x = 100, .y = look::kBarY, .onTap = [] { GoBack(); }}));
    View().Insert(
        look::ActionButton({.text = "Continue ...", .x = 924, .y = look::kBarY, .onTap = [this] { Continue(); }}));
    mode_ = ConsoleMode::SharedStaff;
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    FetchText("GetSystemSetting", {launcher::kAutoRegisterSetting},
              [this](const std::string& value) {
                launcher::AfterAutoRegisterSetting(guard(), value, [this] { BuildForm(); });
              },
              {.ready = false});
  }

  void Destroy() override { name_.Remove(); }

  void BuildForm() {
    form_ = platform::NewGroup();
    View().Insert(form_);
    form_.Insert(look::Title("Register at a Business Level", kLeft, 90));
    form_.Insert(look::Body(
        "You are registering this device under a Business Code.  Enter a unique device code and select an option "
        "below: -",
        kLeft, 145, 900));
    form_.Insert(look::Text("This Device Name:", {.x = kLeft, .y = 232}));
    name_ = launcher::CodeField(form_, guard(), {.left = 300, .top = 222, .width = 400});

    DisplayObject radios = platform::NewGroup();
    form_.Insert(radios);
    Option(radios, 310, ConsoleMode::SharedStaff, "Shared Staff Access",
           "Staff will see a list of sites within your organisation when the app loads.  They can choose one site and "
           "then enter their pin.");
    Option(radios, 450, ConsoleMode::Individual, "Individual Console Access",
           "Only for individual staff with the highest security privileges should use this option.  Once set the App "
           "will load with site information and automatic login can be set.  Do not select this option if this "
           "device could be shared.");
    Ready();
  }

  // One console mode: its radio, its caption and its description, which all
  // choose it as soon as they are touched.
  void Option(DisplayObject radios, double top, ConsoleMode mode, const std::string& caption,
              const std::string& description) {
    platform::Switch radio = CreateRadioButton({.left = kRadioX,
                                                .top = top,
                                                .id = caption,
                                                .initState = mode == mode_ ? 1 : 0,
                                                .onSwitch = [this, mode](const SwitchEvent&) { mode_ = mode; }});
    radios.Insert(radio.View());
    DisplayObject title = look::Text(caption, {.x = kCaptionX, .y = top + 2, .size = 22, .font = "Poppins-SemiBold"});
    DisplayObject text = look::Body(description, kCaptionX, top + 40, 820);
    for (DisplayObject part : {title, text}) {
      form_.Insert(part);
      part.SetTouchSize(theme::kTouchTarget);
      part.OnTouch(OnPhase(platform::TouchPhase::Began, [this, mode, radio]() mutable {
        radio.SetState(true);
        mode_ = mode;
      }));
    }
  }

  void Continue() {
    if (!form_) return;
    std::string name = name_.Text();
    if (name.size() < kShortestName) {
      ShowSimpleAlert("Invalid Device Name", "The device name should be at least 8 characters long.");
      return;
    }
    // Cached pictures and downloads of any earlier set-up go.
    for (const platform::FileEntry& file : platform::ListFolder(platform::Folder::Temporary))
      if (!file.isFolder && file.name != "settings.txt") platform::RemoveFile(file.name, platform::Folder::Temporary);
    State().TabletName = launcher::UpperCase(name);
    CreateSettingsFile();
    CreateConsoleFile(ConsoleModeId(mode_));
    LoadScreen("splash", {.effect = "fade", .time = 1500});
  }

  bool asked_ = false;
  ConsoleMode mode_ = ConsoleMode::SharedStaff;
  DisplayObject form_;
  launcher::CodeField name_;
};

platform::SceneRegistrar<BusinessRegistration> registrar("existingReg3");

}  // namespace
}  // namespace console
