// The older home screen: a page of picture tiles, some drawn only for staff
// whose rights match, and the task status tile. The tiles are one table:
// the picture, when it is drawn and what a tap does.
#include <functional>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "launcher/sign_out.h"

namespace theme = core::theme;

namespace oldhome {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;

// Five tiles and four gaps take 964 units, which on the 1024 width used below leaves 30 at each
// side. kFirstRowY is the centre of the first row, not its top.
constexpr double kTileWidth = 180, kTileHeight = 160, kGap = 16, kFirstRowY = 320;
constexpr int kColumns = 5;

// A status that is not a number counts as 0, which the task tile treats as no allocation.
double StaffStatus() { return State().StaffStatus.NumberOr(0); }
bool Flag(const Value& v) { return Is(v, 1); }

// Opens a screen straight through the scene manager, without a back entry.
void DirectChange(const std::string& name) {
  // A scene that cannot be opened is reported to the user by name, and the home page stays as it
  // is.
  if (!platform::GotoScene(name, {.effect = platform::Effect::SlideLeft, .time = 800}))
    ShowSimpleAlert("Screen Not Available", "This screen (" + name + ") is not available on this device.");
}

void Open(const std::string& name) { LoadScreen(name, {.effect = "slideLeft"}); }

// Anything above 2 shows as overdue, but the tile itself is drawn only up to 3.
const char* TaskStatusPicture() {
  double status = StaffStatus();
  if (status <= 0) return "Images/noAllocation.png";
  if (status == 1) return "Images/taskOK.png";
  if (status == 2) return "Images/taskOngoing.png";
  return "Images/taskOverdue.png";
}

// The members are functions because the table is built once and kept: rights, status and the
// configured nouns are read when the page is created, not when the table is.
struct Tile {
  int id;
  std::function<std::string()> picture;
  std::function<bool()> drawn;
  std::function<void(const platform::Guard& screen)> tap;
  // For a picture without words of its own: written in its light foot band.
  std::function<std::string()> caption = nullptr;
};

void SignOutTile(const platform::Guard& screen) {
  // With a status above 1 the tap leads to the task list and no sign-out is sent.
  if (StaffStatus() > 1) return DirectChange("taskList");
  launcher::SendSignOut(screen, [] {
    auto& s = State();
    // The signed-in person is cleared only in this callback, so a tap alone does not change the
    // state.
    s.StaffIndex = 0;
    s.StaffName = "";
    s.StaffStatus = 1;
    // The start screen clears the dialogs it finds: the alert comes after it.
    platform::GotoScene("splash", {.effect = platform::Effect::SlideLeft, .time = 800});
    ShowSimpleAlert("Sign Out Completed", "Thank you for signing out of work.");
  });
}

void TaskStatusTile(const platform::Guard&) {
  double status = StaffStatus();
  // The three answers split on the same status as the picture: exactly 1 has nothing to show,
  // above 1 opens the list, and the rest, 0 included, is explained as a missing allocation.
  if (status == 1) return ShowSimpleAlert("No Outstanding Tasks", "You do not have any outstanding tasks to view.");
  if (status > 1) return Open("taskList");
  ShowSimpleAlert("No Allocation",
                  "Your system is configured for Allocations, but no allocation exists for this shift.  Either turn "
                  "off Allocations or create an Allocation for the shift.");
}

auto Always() {
  return [] { return true; };
}
auto Picture(const char* name) {
  // Only the pointer is captured, here and in Opens, and the table lives as long as the process:
  // pass string literals, not the text of a temporary string.
  return [name] { return std::string(name); };
}
auto Opens(const char* name) {
  return [name](const platform::Guard&) { Open(name); };
}

// In the order drawn, left to right and row by row.
const std::vector<Tile>& Tiles() {
  static const std::vector<Tile> tiles = {
      {10, Picture("Images/signOutButton.png"), Always(), SignOutTile},
      {9, Picture("Images/HandoverButton.png"), Always(), Opens("handover")},
      {2, Picture("Images/imgStuffForStaff.png"), Always(), Opens("staff"),
       [] { return std::string("Your Staff Menu"); }},
      {3, Picture("Images/imgRecordCarePlan.png"), Always(), Opens("recordCarePlanCommon"),
       [] { return "Record " + State().CareNoun.Text() + " Plan Information"; }},
      {4, Picture("Images/imgResNotes.png"), Always(),
       [](const platform::Guard&) {
         // The resident is reset before the screen opens, so that carePlan does not start with one
         // chosen earlier.
         State().ClientID = 0;
         Open("carePlan");
       },
       [] { return "View " + State().ResidentPlural.Text() + " " + State().CareNoun.Text() + " Plans"; }},
      {5, Picture("Images/imgHomeStatus.png"), Always(), Opens("HomeScreen"),
       [] { return std::string("View Service Status"); }},
      {6, Picture("Images/careManagementOptions.png"),
       [] { return Flag(State().SeniorFlag) || Flag(State().AdminFlag); }, Opens("careManagerMenu")},
      {8, Picture("Images/kitchenOptions.png"), [] { return Flag(State().KitchenFlag) || Flag(State().AdminFlag); },
       Opens("kitchenMenu")},
      {7, Picture("Images/adminOptions.png"), [] { return Flag(State().AdminFlag); },
       [](const platform::Guard&) { LoadScreenPassword("adminMenu", "slideLeft", nullptr, 800); }},
      {1, TaskStatusPicture, [] { return StaffStatus() <= 3; }, TaskStatusTile},
  };
  return tiles;
}

class OlderHome final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    DisplayObject heading = platform::NewImage("Images/YourOptions.png");
    heading.SetPosition(512, 160);
    View().Insert(heading);
    int n = 0;
    // Centres the full five columns; a last row with fewer tiles still starts at the left.
    double left = (1024 - kColumns * kTileWidth - (kColumns - 1) * kGap) / 2;
    for (const Tile& tile : Tiles()) {
      // Skipped before n is raised, so a hidden tile leaves no hole and the later ones move up.
      // The sixth tile drawn has n = 5, which gives column 0 of row 1, centred at 120, 496.
      if (!tile.drawn()) continue;
      int column = n % kColumns, row = n / kColumns;
      ++n;
      DisplayObject picture = platform::NewImage(tile.picture(), kTileWidth, kTileHeight);
      picture.SetName("tile" + std::to_string(tile.id));
      double centreX = left + column * (kTileWidth + kGap) + kTileWidth / 2;
      double centreY = kFirstRowY + row * (kTileHeight + kGap);
      picture.SetPosition(centreX, centreY);
      // Each touch handler keeps its own copy of the guard and of the tap function, and hands the
      // guard on to the tile's action.
      platform::Guard screen = guard();
      auto tap = tile.tap;
      picture.OnTouch([tap, screen](const TouchEvent& e) {
        // Acts when the finger is lifted, and not while a network call is under way; the touch is
        // reported as handled in either case.
        if (e.phase == platform::TouchPhase::Ended && !State().NetworkCallOn.Truthy()) tap(screen);
        return true;
      });
      View().Insert(picture);
      if (tile.caption) {
        DisplayObject caption = platform::NewText({.text = tile.caption(),
                                                   .width = kTileWidth - 16,
                                                   .height = 44,
                                                   .font = "Poppins-SemiBold",
                                                   .size = 13,
                                                   .align = platform::Align::Center,
                                                   .color = theme::kNavy});
        // The caption is centred 26 units above the picture's foot, at 374 in the first row. It is
        // inserted after the picture so that it lies on top.
        caption.SetAnchor(0.5, 0.5).SetPosition(centreX, centreY + kTileHeight / 2 - 26);
        View().Insert(caption);
      }
    }
  }

  // The tiles that open screens wait for the load guard: it is released as
  // soon as the page is built.
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }
};

platform::SceneRegistrar<OlderHome> registrar("home");

}  // namespace
}  // namespace oldhome
