/*
 * Builds a screen's top banner with its buttons, back arrow and optional clock, and carries out
 * what the buttons do. A button set's code selects ids, and a touch on a button passes through
 * CheckAndDoNavigation to HeaderButtonAction, except for the plain help button, which skips the
 * leave check. One static state holds the latest header's leave check, the checks put aside for
 * overlays, and the clock. Because creating a header replaces the current check, an overlay must
 * save that check before it builds its own header and restore it afterwards.
 */
#include "core/toolkit/header.h"

#include <vector>

#include "core/config.h"
#include "core/files/local_files.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The id decides the action, not the caption: codes 9 and 15 show the same four captions, but
// "Home" is btn9 in one and leads to the HomePage setting, and btn12 in the other and leads to
// "home2".
struct Button {
  const char* id;
  const char* caption;
  double x;
};

// The buttons of each code, left to right, all at y 30.
std::vector<Button> ButtonsFor(std::optional<int> code) {
  // No code at all still gives the help button, whereas a code without a case, such as 4, gives an
  // empty row.
  if (!code) return {{"btnhelp", "Get Help", 940}};
  switch (*code) {
    case 3:
      return {{"btnhelp", "Get Help", 940}};
    case 1:
    case 6:
    case 7:
      return {{"btnhelp", "Get Help", 700}, {"btn1", "Home", 820}, {"btn3", "Finish", 940}};
    case 20:
      return {{"btn1", "Home", 820}, {"btn3", "Finish", 940}};
    case 9:
      return {{"btnhelp", "Get Help", 630}, {"btn9", "Home", 740}, {"btn2", "Tasks", 850}, {"btn3", "Finish", 960}};
    case 15:
      return {{"btnhelp", "Get Help", 630}, {"btn12", "Home", 740}, {"btn2", "Tasks", 850}, {"btn3", "Finish", 960}};
    case 8:
      return {{"btn6", "Orders", 580}, {"btn7", "Menus", 700}, {"btn8", "Meals", 820}, {"btn12", "Home", 940}};
    case 2:
      return {{"btn4", "Login", 940}};
    case 10:
      return {{"btn4", "End Tutorial", 940}};
    case 11:
      return {{"btnhelp", "Get Help", 700}, {"btn99", "Admin Home", 820}, {"btn3", "Finish", 940}};
    case 12:
      return {{"btnhelp", "Get Help", 700}, {"btn12", "User Home", 820}, {"btn3", "Finish", 940}};
    case 13:
      return {{"btnhelp13", "Get Help", 700}, {"btn14", "Setup", 820}, {"btn3", "Finish", 940}};
    case 5:
      return {{"btn3", "Finish", 940}};
    case 55:
      return {{"btn55", "Finish", 940}};
    default:
      return {};
  }
}

// A screen's check before leaving, kept with the guard of the header that
// it came with: once that header has gone with its screen, the check (which
// may hold the screen) is never called.
struct OwnedLeaveCheck {
  LeaveCheck check;
  platform::Guard owner;
};

struct HeaderState {
  OwnedLeaveCheck leaveCheck;
  // A stack, so overlays opened on top of one another get their checks back in reverse order.
  std::vector<OwnedLeaveCheck> beneathOverlays;
  // Not a child of any header, so removing a header leaves the clock on the display until
  // ClearHeaderTime is called.
  DisplayObject clock;
  platform::TimerHandle clockTimer;
  // Guards the clock's timer. It lasts as long as the static state, so the timer does not end with
  // a screen.
  platform::Lifetime life;
};
HeaderState& H() {
  static HeaderState h;
  return h;
}

// Any one of the three flags is enough to block. A touch that ends meanwhile is dropped, not kept
// for later.
bool NavigationBlocked() {
  auto& s = State();
  return s.NetworkCallOn.Truthy() || s.OverlayShow.Truthy() || s.HaltNav.Truthy();
}

// The anchor puts x at the text's left edge and y at its middle, so names of any length start at
// the same place.
DisplayObject BoldLabel(const std::string& text, double left, double y, double size, Color color) {
  DisplayObject label = platform::NewText({.text = text, .font = "Arial-Bold", .size = size, .color = color});
  label.SetAnchor(0, 0.5).SetPosition(left, y);
  return label;
}

// Acts on the end of a touch, and only while the console file still exists. It takes the first
// field of the file's last line, or an empty text when there is none, hands it to
// CreateConsoleFile and then loads the splash screen.
void SiteSwitch(const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended || !ConsoleFileExists()) return;
  auto text = platform::ReadFile("consoleMode.txt", platform::Folder::Documents).value_or("");
  auto fields = NameValueFields(LastLine(text));
  CreateConsoleFile(fields.empty() ? "" : fields[0].Text());
  LoadScreen("splash", {.effect = "fade", .time = 1500});
}

}  // namespace

// Does no checking of its own: callers must have gone through NavigationBlocked or
// CheckAndDoNavigation. An unknown id does nothing.
void HeaderButtonAction(const std::string& id) {
  auto& s = State();
  if (id == "btnhelp" || id == "btnhelp13") {
    s.CameraLoaded = 1;
    platform::OpenInBrowser(GetConfig().helpUrl);
  } else if (id == "btn1" || id == "btn9") {
    // Whatever the home page is, going home ends work on an assessment.
    LeaveAssessmentMode();
    LoadScreen(s.HomePage.Text(), {.effect = "slideLeft"});
  } else if (id == "btn12") {
    LeaveAssessmentMode();
    LoadScreen("home2", {.effect = "slideLeft"});
  } else if (id == "btn2") {
    LoadScreen("taskList", {.effect = "slideLeft"});
  } else if (id == "btn6") {
    LoadScreen("orders", {.effect = "slideLeft"});
  } else if (id == "btn8") {
    LoadScreen("manageMeals", {.effect = "slideLeft"});
  } else if (id == "btn7") {
    ShowSimpleAlert("Menus Cannot be Edited", "At present the menus can only be created or edited on Tendwick Windows");
  } else if (id == "btn99") {
    LoadScreen("adminMenu", {.effect = "slideLeft"});
  } else if (id == "btn14") {
    LoadScreen("existingReg", {.effect = "slideLeft"});
  } else if (id == "btn3") {
    // The staff fields are reset before the scene change, so the splash scene already starts
    // without the last person's details.
    s.StaffIndex = 0;
    s.StaffName = "";
    s.StaffStatus = 1;
    platform::GotoScene("splash", {.effect = platform::Effect::SlideUp, .time = 800});
  } else if (id == "btn55") {
    LeaveAssessmentMode();
    // This is the difference from btn1: the back history is emptied before the home page loads, so
    // the back arrow cannot lead into the screens just finished.
    ClearBackHistory();
    LoadScreen(s.HomePage.Text(), {.effect = "slideLeft"});
  } else if (id == "btn4") {
    platform::GotoScene("login", {.effect = platform::Effect::SlideLeft,
                                  .time = 800,
                                  .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}})});
  }
}

bool CheckAndDoNavigation(const TouchEvent& event, std::function<void()> action) {
  // Phases other than the end are swallowed too, so the button reports them as handled without
  // acting on them.
  if (event.phase != TouchPhase::Ended || NavigationBlocked()) return true;
  if (H().leaveCheck.check && platform::Alive(H().leaveCheck.owner)) {
    // Called through a copy, because the check may lead to a new header, whose creation overwrites
    // the stored function while it is still running.
    auto check = H().leaveCheck.check;
    // From here the check owns the decision: the action runs when the check calls it, perhaps
    // after a question, or not at all.
    check(std::move(action));
  } else {
    action();
  }
  return true;
}

DisplayObject CreateStandardHeader(const HeaderOptions& o) {
  DisplayObject header = platform::NewGroup();
  // Stored even when the options carry no check, so that the previous screen's check does not
  // linger. The header's guard ties it to this header's life.
  H().leaveCheck = {o.leaveCheck, header.guard()};
  // A name or a heading makes the header titled. That picks the other banner image, allows the
  // back arrow and keeps the site icon out.
  bool titled = !o.staffName.empty() || !o.heading.empty();
  DisplayObject banner = platform::NewImage(titled ? "Images/banner2.png" : "Images/banner2full.png");
  banner.SetAnchor(0, 0).SetPosition(0, 0);
  header.Insert(banner);
  if (!titled && CheckConsoleMode() == 1) {
    DisplayObject site = platform::NewImage("Images/siteIcon.png");
    site.SetPosition(170, 30).SetScale(0.5);
    site.SetTouchSize(theme::kTouchTarget);
    site.OnTouch([](const TouchEvent& e) {
      SiteSwitch(e);
      return true;
    });
    header.Insert(site);
  }
  // The clock is drawn separately and is not inserted into this header, so whoever asks for it
  // must also call ClearHeaderTime.
  if (o.showTime) StartHeadingTime();
  if (!o.staffName.empty()) header.Insert(BoldLabel(o.staffName, 135, 32, 28, theme::kHeaderStaffName));
  if (!o.heading.empty()) header.Insert(BoldLabel(o.heading, 140, 32, 28, theme::kNavy));
  for (const Button& b : ButtonsFor(o.buttonSet)) {
    std::string id = b.id;
    // The help buttons open the help site at once, except code 13's.
    bool direct = id == "btnhelp";
    // btn4 serves two sets: "Login" gets the wide picture, "End Tutorial" the standard one.
    ButtonStyle style = id == "btn4" && std::string(b.caption) == "Login" ? ButtonStyle::Wide2 : ButtonStyle::Standard;
    header.Insert(ImageButton(style, {.text = b.caption,
                                      .listener =
                                          [id, direct](const TouchEvent& e) {
                                            // Opening the help site leaves the screen where it is,
                                            // so the leave check is not asked, though the blocking
                                            // flags still count.
                                            if (direct) {
                                              if (e.phase == TouchPhase::Ended && !NavigationBlocked())
                                                HeaderButtonAction(id);
                                              return true;
                                            }
                                            // The listener keeps the real id, while the picture
                                            // for btnhelp13 is named "btnhelp". Code 13's help
                                            // button therefore looks the same by name but does go
                                            // through the leave check.
                                            return CheckAndDoNavigation(e, [id] { HeaderButtonAction(id); });
                                          },
                                      .id = id == "btnhelp13" ? "btnhelp" : id,
                                      .x = b.x,
                                      .y = 30,
                                      .fontSize = 13}));
  }
  if (titled && !o.hideBack) {
    DisplayObject back = platform::NewImage("Images/backIcon.png");
    back.SetAnchor(0, 0).SetPosition(0, 0);
    back.SetTouchSize(theme::kTouchTarget);
    back.OnTouch([](const TouchEvent& e) { return CheckAndDoNavigation(e, [] { GoBack(); }); });
    header.Insert(back);
    // Registers this arrow as the latest one; a header without an arrow makes no such call.
    SetLatestBackArrow(back);
  }
  if (o.saveButton) {
    // Shares the id btn3 with "Finish" but calls the caller's saveListener, so HeaderButtonAction
    // and its sign-out are not involved.
    header.Insert(StandardButton(
        {.text = "Save Changes", .listener = o.saveListener, .id = "btn3", .x = 940, .y = 30, .fontSize = 13}));
  }
  return header;
}

void StartHeadingTime() {
  // Any earlier clock and timer go first, so a second call does not leave two timers drawing.
  ClearHeaderTime();
  // The first drawing comes after 1000 ms, so the header shows no time until then.
  H().clockTimer = platform::After(
      H().life.guard(), 1000,
      [] {
        // The whole group is thrown away and built anew on each tick; the new one lands above
        // whatever was added since the last.
        H().clock.Remove();
        DisplayObject clock = platform::NewGroup();
        DisplayObject caption =
            platform::NewText({.text = "Current Time: ", .font = "Arial-Bold", .size = 28, .color = theme::kAccent});
        caption.SetPosition(442, 35);
        DisplayObject time =
            platform::NewText({.text = NowTimeText(), .font = "Arial-Bold", .size = 28, .color = theme::kHeaderClock});
        time.SetPosition(582, 35);
        // The caption keeps a blank's width clear of the time.
        double overlap = caption.ContentBounds().xMax - (time.ContentBounds().xMin - 8);
        // With the caption ending at 530 and the time starting at 520, the overlap is 530 - 512 =
        // 18, and the caption moves left to 424. A negative overlap leaves it at 442.
        if (overlap > 0) caption.SetX(442 - overlap);
        clock.Insert(caption).Insert(time);
        H().clock = clock;
      },
      0);
}

void ClearHeaderTime() {
  // The timer is cancelled before the clock is removed, so no later tick can draw it again.
  // StartHeadingTime also comes here when no clock is running.
  platform::Cancel(H().clockTimer);
  H().clock.Remove();
  H().clock = DisplayObject();
}

void SaveLeaveCheckForOverlay() { H().beneathOverlays.push_back(H().leaveCheck); }

void RestoreLeaveCheckAfterOverlay() {
  // A restore without a matching save changes nothing, so the current check stays in force.
  if (H().beneathOverlays.empty()) return;
  H().leaveCheck = H().beneathOverlays.back();
  H().beneathOverlays.pop_back();
}

// The file's existence alone decides; its content is not read here.
int CheckConsoleMode() { return ConsoleFileExists() ? 1 : 0; }

// CompanyName is read when the strap is made, so a later change of it does not alter a strap
// already shown. The caller inserts the group.
DisplayObject WriteStrapHeaderText(const std::string& heading) {
  DisplayObject group = platform::NewGroup();
  DisplayObject text = platform::NewText({.text = State().CompanyName.Text() + " - " + heading,
                                          .font = "Arial",
                                          .size = 20,
                                          .color = platform::colors::kWhite});
  text.SetAnchor(0, 0.5).SetPosition(25, 105);
  group.Insert(text);
  return group;
}

}  // namespace core
