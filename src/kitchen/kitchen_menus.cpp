// The kitchen's two menus: both lead to the orders and the meal library and
// refuse menu editing on the device with one alert. What tells them apart:
//
//   |                  | kitchenMenu                   | kitchenMenu2 ("Kitchen Management")      |
//   |------------------|-------------------------------|------------------------------------------|
//   | the options      | three picture buttons in a    | three framed boxes beside "Your Options" |
//   |                  | column under "YourOptions.png"|                                          |
//   | beside them      | nothing                       | "Staff Menu", "Care Management" (senior  |
//   |                  |                               | or administrator), "Your Feedback"       |
//   | coming in        | at once                       | fades and slides, answering meanwhile    |
//
// The feedback page is the configuration's feedbackUrl.
#include <functional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/large_button_menu_screen.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/large_button_menu.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

void Open(const std::string& screen) { LoadScreen(screen, {.effect = "slideLeft"}); }

// The options both menus offer, in their order: orders, the menu, meals.
struct KitchenOption {
  const char* caption;  // kitchenMenu2's
  const char* box;      // kitchenMenu2's picture, under Images/newImages/
  const char* button;   // kitchenMenu's picture button, under Images/
  std::function<void()> act;
};

const std::vector<KitchenOption>& Options() {
  static const std::vector<KitchenOption> options = {
      {"View Kitchen Orders", "kitchenOrdersImage.png", "kitchenOrdersButton.png", [] { Open("orders"); }},
      {"View & Amend Menu", "kitchenMenuImage.png", "amendMenuButon.png",
       [] {
         ShowSimpleAlert("Menus Cannot be Edited",
                         "At present the menus can only be created or edited on Tendwick Windows");
       }},
      {"Manage Meals", "manageMealsImage.png", "manageMealsButton.png", [] { Open("manageMeals"); }},
  };
  return options;
}

// Acts at the end of a touch; some only while no overlay is open.
DisplayObject OnEnd(DisplayObject object, std::function<void()> act, bool onlyWithoutOverlay) {
  object.OnTouch([act = std::move(act), onlyWithoutOverlay](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended && !(onlyWithoutOverlay && State().OverlayShow.Truthy())) act();
    return true;
  });
  return object;
}

void OpenFeedback() {
  State().CameraLoaded = 1;
  if (!platform::OpenInBrowser(GetConfig().feedbackUrl)) State().CameraLoaded = platform::Value();
}

class KitchenOptions final : public Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    DisplayObject heading = platform::NewImage("Images/YourOptions.png");
    heading.SetAnchor(0, 0.5).SetPosition(24, 110);
    View().Insert(heading);
    const auto& options = Options();
    for (size_t i = 0; i < options.size(); ++i) {
      DisplayObject button = platform::NewImage(std::string("Images/") + options[i].button);
      button.SetPosition(512, 250 + 170.0 * static_cast<double>(i));
      View().Insert(OnEnd(button, options[i].act, true));
    }
    Ready();
  }
};

// On the kit's large-button menu (core/toolkit/large_button_menu.h, whose
// header holds the table of what tells it from the other two).
class KitchenManagement final : public LargeButtonMenuScreen {
  LargeButtonMenu Menu() override {
    auto& s = State();
    LargeButtonMenu menu{.titlePicture = "Images/newImages/kitchenManagement.png",
                         .title = "Kitchen Management",
                         .titlePictureX = 80,
                         .titleX = 144,
                         .largeTop = 236,
                         .largeStep = 220,
                         .optionsWaitForOverlay = true};
    menu.large.push_back({"Staff Menu", "Images/newImages/staffMenu.png", [] { Open("staff2"); }});
    if (s.SeniorFlag.Number() == 1 || s.AdminFlag.Number() == 1)
      menu.large.push_back(
          {"Care Management", "Images/newImages/careManagement.png", [] { Open("careManagerMenu2"); }});
    menu.large.push_back({"Your Feedback", "Images/newImages/feedback.png", [] { OpenFeedback(); }});
    MenuSection options{.heading = "Your Options"};
    for (const KitchenOption& option : Options())
      options.options.push_back({option.caption, std::string("Images/newImages/") + option.box, option.act});
    menu.sections.push_back(std::move(options));
    return menu;
  }
};

platform::SceneRegistrar<KitchenOptions> registrar("kitchenMenu");
platform::SceneRegistrar<KitchenManagement> registrar2("kitchenMenu2");

}  // namespace
}  // namespace kitchen
