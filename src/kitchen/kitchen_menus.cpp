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
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "platform/device.h"
#include "platform/scene.h"
#include "platform/transition.h"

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

DisplayObject Text(const std::string& text, double x, double y, const char* font, double size, platform::Color color) {
  DisplayObject label = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  label.SetPosition(x, y);
  return label;
}

DisplayObject Panel(double x, double y, double w, double h) {
  DisplayObject panel = platform::NewRoundedRect(x, y, w, h, 12);
  panel.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  return panel;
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

class KitchenManagement final : public Screen {
  struct Large {
    const char* caption;
    const char* picture;
    std::function<void()> act;
  };

  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    State().HaltNav = 1;
    BuildTitle();
    BuildLarge();
    BuildOptions();
    // The buttons answer while they still come in.
    Ready();
  }

  void Destroy() override {
    for (DisplayObject part : {title_, large_, options_}) {
      platform::CancelTransitions(part);
      part.Remove();
    }
  }

  DisplayObject Group(double fadeMs, double delay = 0) {
    DisplayObject group = platform::NewGroup();
    group.SetAlpha(0);
    View().Insert(group);
    platform::TransitionTo(group, {.alpha = 1, .time = fadeMs, .delay = delay});
    return group;
  }

  void BuildTitle() {
    title_ = Group(800);
    DisplayObject picture = platform::NewImage("Images/newImages/kitchenManagement.png");
    picture.SetPosition(-60, 112);
    title_.Insert(picture);
    DisplayObject caption = Text("Kitchen Management", 1200, 112, "Poppins-SemiBold", 30, theme::kNavy);
    caption.SetAnchor(0, 0.5);
    title_.Insert(caption);
    platform::TransitionTo(picture, {.x = 80, .time = 800, .delay = 500, .easing = platform::Easing::InCircular});
    platform::TransitionTo(caption, {.x = 144, .time = 800, .delay = 500, .easing = platform::Easing::InCircular});
  }

  void BuildLarge() {
    auto& s = State();
    std::vector<Large> buttons = {{"Staff Menu", "staffMenu.png", [] { Open("staff2"); }}};
    if (s.SeniorFlag.Number() == 1 || s.AdminFlag.Number() == 1)
      buttons.push_back({"Care Management", "careManagement.png", [] { Open("careManagerMenu2"); }});
    buttons.push_back({"Your Feedback", "feedback.png", [] { OpenFeedback(); }});
    large_ = Group(500);
    for (size_t i = 0; i < buttons.size(); ++i) {
      double y = 256 + 220.0 * static_cast<double>(i);
      DisplayObject button = platform::NewGroup();
      button.Insert(Panel(190, y, 300, 190));
      DisplayObject picture = platform::NewImage(std::string("Images/newImages/") + buttons[i].picture);
      picture.SetPosition(190, y - 34);
      button.Insert(picture);
      DisplayObject plate = platform::NewImage("Images/wideButton.png");
      plate.SetPosition(190, y + 56);
      button.Insert(plate);
      button.Insert(Text(buttons[i].caption, 190, y + 56, "Poppins-SemiBold", 17, platform::colors::kWhite));
      large_.Insert(OnEnd(button, buttons[i].act, false));
    }
  }

  void BuildOptions() {
    options_ = Group(800, 300);
    DisplayObject caption = Text("Your Options", 400, 176, "Poppins-SemiBold", 22, theme::kInk);
    caption.SetAnchor(0, 0.5);
    options_.Insert(caption);
    options_.Insert(platform::NewLine({{400, 200}, {1000, 200}}, theme::kLine, 2));
    const auto& options = Options();
    for (size_t i = 0; i < options.size(); ++i) {
      double x = 496 + 204.0 * static_cast<double>(i), y = 296;
      DisplayObject button = platform::NewGroup();
      button.Insert(Panel(x, y, 188, 150));
      DisplayObject icon = platform::NewImage(std::string("Images/newImages/") + options[i].box);
      icon.SetPosition(x, y - 22);
      button.Insert(icon);
      button.Insert(Text(options[i].caption, x, y + 46, "Poppins-Medium", 16, theme::kInk));
      options_.Insert(OnEnd(button, options[i].act, true));
    }
  }

  DisplayObject title_, large_, options_;
};

platform::SceneRegistrar<KitchenOptions> registrar("kitchenMenu");
platform::SceneRegistrar<KitchenManagement> registrar2("kitchenMenu2");

}  // namespace
}  // namespace kitchen
