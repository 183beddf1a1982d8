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
#include "core/large_button_menu_screen.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "core/toolkit/large_button_menu.h"
#include "platform/device.h"
#include "platform/scene.h"

namespace caremanagers {
using namespace core;
namespace {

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

void OpenFeedback() {
  State().CameraLoaded = 1;
  if (!platform::OpenInBrowser(GetConfig().feedbackUrl)) State().CameraLoaded = platform::Value();
}

// On the kit's large-button menu (core/toolkit/large_button_menu.h, whose
// header holds the table of what tells it from the other two).
class CareManagerMenu final : public LargeButtonMenuScreen {
  LargeButtonMenu Menu() override {
    auto& s = State();
    LargeButtonMenu menu{.titlePicture = "Images/careManagement.png", .title = "Care Managers Menu"};
    menu.large.push_back({"Staff Menu", "Images/newImages/staffMenu.png", [] { OpenStaffMenu(); }});
    if (Is(s.KitchenFlag, 1) || Is(s.AdminFlag, 1))
      menu.large.push_back(
          {"Kitchen Management", "Images/newImages/kitchenManagement.png", [] { Open("kitchenMenu2"); }});
    menu.large.push_back({"Your Feedback", "Images/newImages/feedback.png", [] { OpenFeedback(); }});
    MenuSection options{.heading = "Your Options"};
    for (const CareOption& option : Options())
      options.options.push_back({option.caption, std::string("Images/newImages/") + option.icon, option.open});
    menu.sections.push_back(std::move(options));
    return menu;
  }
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
