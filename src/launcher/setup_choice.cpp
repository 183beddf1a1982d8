// The set-up menu of a device that has to be connected again: an existing
// registration of a home or organisation, or a relative's device.
#include <array>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "launcher/look.h"
#include "platform/device.h"
#include "platform/widget_button.h"

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;

// A scene name in opens goes to LoadScreen as it stands, so it must match the name that scene is
// registered under. The description is not drawn beside the label but in the panel that Describe
// builds for the chosen option.
struct SetupOption {
  const char* label;
  const char* description;
  const char* opens;
};

constexpr std::array<SetupOption, 2> kOptions = {{
    {"Existing Registration",
     "Use this option if you already have a Business or Site Code.  This option allows you to connect this tablet "
     "device to your existing site to immediately start to record information.",
     "existingReg"},
    {"Set-up for Family & Friends",
     "Use this option if you have been given a Friends and Family code from a Care or Nursing Home.  Simple click "
     "Continue and you will be prompted to enter your code.",
     "friendsFamilyReg"},
}};

// Top of the first radio button. Row i stands 70 lower, which puts the two at 380 and 450. The
// value is fixed while the link and prompt above are placed by the height of the body text, so a
// longer introduction moves those closer to the rows without pushing the rows down.
constexpr double kOptionsTop = 380;

class SetupChoice final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 3, .heading = "Setting up your system ..."}));
    View().Insert(look::BottomBar());
    // The handler reads chosen_ at the tap, not when the button is built, so it follows whichever
    // radio was switched on last.
    View().Insert(look::ActionButton({.text = "Continue ...", .x = 924, .y = look::kBarY, .onTap = [this] {
                                        LoadScreen(kOptions[chosen_].opens, {.effect = "slideLeft"});
                                      }}));
    if (State().FFLoggedIn.Truthy()) {
      View().Insert(look::ActionButton(
          {.text = "Change FF PIN",
           .x = 560,
           .y = 30,
           .onTap =
               [] {
                 LoadScreen("ffChangePin",
                            {.effect = "slideLeft", .params = platform::MakeParams({{"FFCode", State().FFCode}})});
               },
           .waitsForRequests = false}));
    }
  }

  void Show(platform::Phase phase) override {
    // options_ doubles as the mark that the page is drawn: a later Show leaves the content and the
    // choice alone.
    if (phase != platform::Phase::Will || options_) return;
    chosen_ = 0;
    View().Insert(look::Title("Welcome to Tendwick!", 60, 90));
    DisplayObject text = look::Body(
        "If this is your first time using Tendwick you may need help setting up your system.  We have lots of "
        "documentation and videos at our website.  Click on the following link if you would like to review them.",
        60, 145, 900);
    View().Insert(text);
    double y = look::Below(text, 16);
    View().Insert(look::Link("Read Documentation", 60, y, [] {
      // During a network call the tap does nothing. Otherwise CameraLoaded is set before the
      // browser opens, and this screen empties it again only in Destroy.
      if (State().NetworkCallOn.Truthy()) return;
      State().CameraLoaded = 1;
      platform::OpenInBrowser(GetConfig().websiteUrl + "support/");
    }));
    View().Insert(look::Text("To continue choose one of the following options: -",
                             {.x = 60, .y = y + 70, .font = "Poppins-Medium"}));
    // The radio switches of one group are exclusive.
    options_ = platform::NewGroup();
    View().Insert(options_);
    for (size_t i = 0; i < kOptions.size(); ++i) {
      double top = kOptionsTop + 70 * static_cast<double>(i);
      platform::Switch radio({.left = 60,
                              .top = top,
                              .width = 36,
                              .height = 36,
                              .style = platform::SwitchStyle::Radio,
                              .initialState = i == 0,
                              .onChange = [this, i](bool on) {
                                // Switching one radio on turns the other off; acting on "on" alone
                                // keeps the one going off from becoming the choice.
                                if (on) Choose(i);
                              }});
      options_.Insert(radio.View());
      View().Insert(look::Text(kOptions[i].label, {.x = 110, .y = top + 4, .size = 20, .font = "Poppins-Medium"}));
    }
    // Draws the text of option 0 directly, so it does not depend on the initial state raising
    // onChange.
    Describe();
    Ready();
  }

  void Destroy() override {
    description_.Remove();
    State().CameraLoaded = platform::Value();
  }

  void Choose(size_t option) {
    chosen_ = option;
    Describe();
  }

  // The old group goes before the new one is made, so one description shows at a time however
  // often the choice changes.
  void Describe() {
    description_.Remove();
    description_ = platform::NewGroup();
    View().Insert(description_);
    description_.Insert(look::Panel(740, kOptionsTop + 70, 480, 200));
    description_.Insert(look::Body(kOptions[chosen_].description, 520, kOptionsTop - 10, 440));
  }

  DisplayObject options_, description_;
  size_t chosen_ = 0;
};

platform::SceneRegistrar<SetupChoice> setup("setup");

}  // namespace
}  // namespace launcher
