// The care manager's menus: "careManagerMenu2", the current menu, and
// "careManagerMenu", its older form of picture tiles. Both lead to admitting
// a resident, to recording a death or a leaver and to reactivating a former
// resident (through the list picker), to the monitoring manager, the
// pre-admission assessments and the visitor book; the current menu also to
// the staff and kitchen menus and to the maker's feedback page.
#include <functional>
#include <string>
#include <vector>

#include "caremanagers/staff_menu_access.h"
#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/scene.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace caremanagers {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

void Open(const std::string& screen, Params params = nullptr) {
  LoadScreen(screen, {.effect = "slideLeft", .params = std::move(params)});
}

void OpenPicker(const std::string& code, const std::string& description) {
  Open("residentSelect", platform::MakeParams({{"MonType", code}, {"MonDescription", description}}));
}

// The options that both menus offer, in their order.
struct CareOption {
  const char* caption;  // the current menu's, with the fixed word "Resident"
  const char* icon;     // the current menu's, under Images/newImages/
  const char* tile;     // the older menu's picture
  std::function<void()> open;
};

const std::vector<CareOption>& Options() {
  static const std::vector<CareOption> options = {
      {"Add New Resident", "newResidentImage.png", "addNewResident.png", [] { Open("newResident"); }},
      {"Record a Death", "residentDeathImage.png", "recordDeathButton.png",
       [] { OpenPicker("RLD", State().ResidentNoun.Text() + " Death"); }},
      // The lower-case noun here, where the death has the capitalised one.
      {"Resident Leaving", "residentLeavingImage.png", "residentLeavingButton.png",
       [] { OpenPicker("RLE", State().ResidentNounL.Text() + " Leaving"); }},
      {"Resident Returning", "residentReturningImage.png", "residentReturnButton.png",
       [] { OpenPicker("REA", "Reactivate " + State().ResidentNoun.Text()); }},
      {"Manage Monitoring", "manageMonitoringImage.png", "manageMonitoringButton.png",
       [] {
         Open("manageMonitoring", platform::MakeParams({{"ClientID", 0}, {"ClientName", ""}}));
       }},
      {"Pre Assessments", "preAssessmentImage.png", "preAssessmentButton.png", [] { Open("PreAssessment_Home"); }},
      {"Visitor Book Details", "visitorBookImage.png", "vBookDetails.png", [] { Open("vBookManagerView"); }},
  };
  return options;
}

// Acts on the release of a touch.
DisplayObject OnRelease(DisplayObject object, std::function<void()> action) {
  object.OnTouch([action = std::move(action)](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) action();
    return true;
  });
  return object;
}

DisplayObject Text(const std::string& text, double x, double y, const char* font, double size, Color color) {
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

class CareManagerMenu final : public Screen {
  struct Large {
    const char* caption;
    const char* picture;
    std::function<void()> open;
  };

  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    auto& s = State();
    s.HaltNav = 1;
    BuildHeading();
    BuildLargeButtons();
    BuildOptions();
    // The options answer while they still fade in.
    Ready();
  }

  void Destroy() override {
    for (DisplayObject part : {heading_, large_, options_}) {
      platform::CancelTransitions(part);
      part.Remove();
    }
  }

  void BuildHeading() {
    heading_ = platform::NewGroup();
    heading_.SetAlpha(0);
    View().Insert(heading_);
    DisplayObject picture = platform::NewImage("Images/careManagement.png");
    picture.SetPosition(-60, 112);
    heading_.Insert(picture);
    DisplayObject title = Text("Care Managers Menu", 1200, 112, "Poppins-SemiBold", 30, theme::kNavy);
    title.SetAnchor(0, 0.5);
    heading_.Insert(title);
    platform::TransitionTo(heading_, {.alpha = 1, .time = 800});
    platform::TransitionTo(picture, {.x = 70, .time = 800, .delay = 500, .easing = platform::Easing::InCubic});
    platform::TransitionTo(title, {.x = 124, .time = 800, .delay = 500, .easing = platform::Easing::InCubic});
  }

  void BuildLargeButtons() {
    auto& s = State();
    std::vector<Large> buttons = {{"Staff Menu", "staffMenu.png", [] { OpenStaffMenu(); }}};
    if (Is(s.KitchenFlag, 1) || Is(s.AdminFlag, 1))
      buttons.push_back({"Kitchen Management", "kitchenManagement.png", [] { Open("kitchenMenu2"); }});
    buttons.push_back({"Your Feedback", "feedback.png", [] { OpenFeedback(); }});
    large_ = platform::NewGroup();
    large_.SetAlpha(0);
    View().Insert(large_);
    for (size_t i = 0; i < buttons.size(); ++i) {
      double y = 256 + 170.0 * static_cast<double>(i);
      DisplayObject button = platform::NewGroup();
      button.Insert(Panel(190, y, 300, 150));
      DisplayObject picture = platform::NewImage(std::string("Images/") + buttons[i].picture);
      picture.SetPosition(190, y - 26);
      button.Insert(picture);
      DisplayObject plate = platform::NewImage("Images/wideButton.png");
      plate.SetPosition(190, y + 44);
      button.Insert(plate);
      button.Insert(Text(buttons[i].caption, 190, y + 44, "Poppins-SemiBold", 17, platform::colors::kWhite));
      large_.Insert(OnRelease(button, buttons[i].open));
    }
    platform::TransitionTo(large_, {.alpha = 1, .time = 500});
  }

  void BuildOptions() {
    options_ = platform::NewGroup();
    options_.SetAlpha(0);
    View().Insert(options_);
    DisplayObject caption = Text("Your Options", 400, 176, "Poppins-SemiBold", 22, theme::kInk);
    caption.SetAnchor(0, 0.5);
    options_.Insert(caption);
    options_.Insert(platform::NewLine({{400, 200}, {1000, 200}}, theme::kLine, 2));
    const auto& options = Options();
    for (size_t i = 0; i < options.size(); ++i) {
      size_t row = i / 3, column = i % 3;
      double x = 496 + 204.0 * static_cast<double>(column);
      double y = 296 + 166.0 * static_cast<double>(row);
      DisplayObject button = platform::NewGroup();
      button.Insert(Panel(x, y, 188, 150));
      DisplayObject icon = platform::NewImage(std::string("Images/newImages/") + options[i].icon);
      icon.SetPosition(x, y - 22);
      button.Insert(icon);
      button.Insert(Text(options[i].caption, x, y + 46, "Poppins-Medium", 16, theme::kInk));
      options_.Insert(OnRelease(button, options[i].open));
    }
    platform::TransitionTo(options_, {.alpha = 1, .time = 800, .delay = 300});
  }

  DisplayObject heading_, large_, options_;
};

class OlderCareManagerMenu final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    DisplayObject caption = platform::NewImage("Images/YourOptions.png");
    caption.SetAnchor(0, 0.5).SetPosition(24, 110);
    View().Insert(caption);
    const auto& options = Options();
    for (size_t i = 0; i < options.size(); ++i) {
      DisplayObject tile = platform::NewImage(std::string("Images/") + options[i].tile);
      tile.SetPosition(512, 184 + 80.0 * static_cast<double>(i));
      View().Insert(OnRelease(tile, options[i].open));
    }
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }
};

platform::SceneRegistrar<CareManagerMenu> current("careManagerMenu2");
platform::SceneRegistrar<OlderCareManagerMenu> older("careManagerMenu");

}  // namespace
}  // namespace caremanagers
