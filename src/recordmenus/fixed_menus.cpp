// The two older record menus whose buttons are fixed in the client: the
// common menu "recordCarePlanCommon" (fourteen frequent records and four
// shortcuts) and the full menu "recordCarePlan" (buttons 1 to 29 in a strip
// that scrolls sideways). Both read one table of button ids; a button opens
// a screen, or the list picker for a kind of record.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recordmenus/menu_action.h"
#include "recordmenus/screen_layout.h"
#include "recordmenus/side_strip.h"

namespace theme = core::theme;

namespace recordmenus {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

enum class Menu { Common, Full };

// A button's target: a screen, or a kind of record with the caption that
// the picker shows.
struct RecordCareButton {
  int id;
  const char* screen;  // "" for a kind of record
  const char* code;
  const char* description;
};

// The table of button ids. Id 14's caption differs between the menus, id
// 23's is the site's own word for a resident, and id 16 has no screen.
constexpr RecordCareButton kButtons[] = {
    {1, "activities", "", ""},
    {2, "", "AM", "Air Mattress"},
    {3, "bath", "", ""},
    {4, "bed", "", ""},
    {5, "", "BE", "Behaviour"},
    {6, "", "BC", "Bowel"},
    {7, "", "CR", "Care Review"},
    {8, "cream", "", ""},
    {9, "", "CON", "Consent"},
    {10, "", "FL", "Fluid Intake"},
    {11, "", "FI", "Food Intake"},
    {12, "", "Health", "Health Issue"},
    {13, "", "IC", "Intensive Care"},
    {14, "", "Medical", "Professional Visit"},
    {15, "", "ME", "Meal Choice"},
    {16, "", "", ""},
    {17, "movement", "", ""},
    {18, "", "MA", "MUST Assessment"},
    {19, "", "OB", "Observations"},
    {20, "personal", "", ""},
    {21, "generalNote", "", ""},
    {22, "", "PA", "Pain Assessment"},
    {23, "", "RPIC", ""},
    {24, "riskSelect", "", ""},
    {25, "sleep", "", ""},
    {26, "bulkPictureLoad", "", ""},
    {27, "", "CO", "Urine Output"},
    {28, "", "WL", "Waterlow"},
    {29, "", "WE", "Weight"},
    {30, "wellbeing", "", ""},
};

constexpr int kCommonIds[] = {1, 3, 6, 8, 10, 11, 14, 17, 20, 23, 25, 29, 26, 30};
constexpr int kFullCount = 29;
constexpr int kMentalCapacity = 16;

struct Target {
  std::string screen;
  Params params;
};

// Where a button leads from a menu; nothing for the id without a screen.
std::optional<Target> TargetOf(int id, Menu menu) {
  if (id == kMentalCapacity || id < 1 || id > 30) return std::nullopt;
  const RecordCareButton& b = kButtons[id - 1];
  if (*b.screen) return Target{b.screen, nullptr};
  std::string description = b.description;
  if (id == 14 && menu == Menu::Common) description = "Professional Visits";
  if (id == 23) description = State().ResidentNoun.Text() + " Picture";
  // The fixed menus know only the list picker.
  return Target{"residentSelect", MonitoringPickerParams(b.code, description)};
}

std::string ButtonPicture(int id) { return "Images/button" + std::to_string(id) + ".png"; }

void Open(const std::string& screen, Params params = nullptr) {
  LoadScreen(screen, {.effect = "slideLeft", .params = std::move(params)});
}

// Touches, for both menus: the id alert at once, the screen after the wait
// unless the strip (when there is one) is dragged meanwhile.
void Press(int id, Menu menu, SideStrip* strip, const platform::Guard& owner) {
  if (id == kMentalCapacity) {
    ShowSimpleAlert("Not Support", "We do not support Mental Capacity Assessments on Tendwick Mobile... yet!");
    return;
  }
  std::optional<Target> target = TargetOf(id, menu);
  if (!target) return;
  auto open = [target = *target] { Open(target.screen, target.params); };
  if (strip) {
    strip->AfterQuiet(open);
  } else {
    platform::After(owner, 200, open);
  }
}

DisplayObject PictureAt(const std::string& name, double x, double y) {
  DisplayObject picture = platform::NewImage(name);
  picture.SetPosition(x, y);
  return picture;
}

class CommonMenu final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    s.ClientID = 0;
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(PictureAt("Images/CommonOptions.png", kHeadingCentre.x, kHeadingCentre.y));
    Shortcut("generalNote.png", *SlotCentre(1), "generalNote");
    Shortcut("recordIncident.png", *SlotCentre(2), "recordIncident");
    Shortcut("switchResidents.png", *SlotCentre(3), "residentSelectImages");
    DisplayObject caption =
        platform::NewText({.text = "Switch", .font = "Poppins-SemiBold", .size = 14, .color = theme::kNavy});
    caption.SetPosition(SlotCentre(3)->x, SlotCentre(3)->y + 46);
    // The caption answers as its picture does, across a finger's width.
    caption.SetTouchSize(theme::kTouchTarget).OnTouch([](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) Open("residentSelectImages");
      return true;
    });
    View().Insert(caption);
    Shortcut("moreOptions.png", *SlotCentre(18), "recordCarePlan");
    for (size_t i = 0; i < std::size(kCommonIds); ++i) {
      int id = kCommonIds[i];
      platform::Point at = *SlotCentre(static_cast<int>(i) + 4);
      DisplayObject button = PictureAt(ButtonPicture(id), at.x, at.y);
      button.OnTouch([this, id](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) Press(id, Menu::Common, nullptr, guard());
        return true;
      });
      View().Insert(button);
    }
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }

  void Shortcut(const std::string& picture, platform::Point at, std::string screen) {
    DisplayObject button = PictureAt("Images/" + picture, at.x, at.y);
    button.OnTouch([screen = std::move(screen)](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) Open(screen);
      return true;
    });
    View().Insert(button);
  }
};

// The full menu's strip: columns of seven, top to bottom, then left to right.
platform::Point FullMenuPlace(int n) {
  int column = (n + 6) / 7, row = (n - 1) % 7;
  return {200.0 + 300 * (column - 1), 30.0 + 80 * row};
}

class FullMenu final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    DisplayObject heading = platform::NewImage("Images/YourOptions.png");
    heading.SetAnchor(0, 0.5).SetPosition(24, 110);
    View().Insert(heading);
    strip_ = std::make_unique<SideStrip>(guard(), SideStripOptions{.contentWidth = FullMenuPlace(29).x + 140});
    View().Insert(strip_->View());
    for (int id = 1; id <= kFullCount; ++id) {
      platform::Point at = FullMenuPlace(id);
      DisplayObject button = PictureAt(ButtonPicture(id), at.x, at.y);
      // The strip hears every touch too, so that a drag can begin on a
      // button; a button acts only for a touch that ends with the strip at rest.
      button.OnTouch([this, id](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended && !strip_->Scrolling()) Press(id, Menu::Full, strip_.get(), guard());
        return false;
      });
      strip_->Content().Insert(button);
    }
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }

  void Destroy() override { strip_->View().Remove(); }

  std::unique_ptr<SideStrip> strip_;
};

platform::SceneRegistrar<CommonMenu> common("recordCarePlanCommon");
platform::SceneRegistrar<FullMenu> full("recordCarePlan");

}  // namespace
}  // namespace recordmenus
