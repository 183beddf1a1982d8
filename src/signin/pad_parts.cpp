/*
 * Builds the shapes, pictures and texts that sign-in screens are put together from, and chooses
 * scenes, heading sizes and demonstration hints. Cards and buttons are groups whose parts are
 * inserted back to front, and their touch actions are wrapped by OnEnded, so that they run when
 * the touch ends. Heading takes its box height from WrappedHeight, and both hints list their PINs
 * through DemonstrationPins. The site checks and SitePinLength read the shared session state.
 */
#include "signin/pad_parts.h"

#include <vector>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace signin {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The darker blue lip under a text button's face.
constexpr Color kButtonLip = Color::Rgb(2, 82, 132);
constexpr const char* kDemonstrationSite = "SITQRVMPLK47";
constexpr const char* kAdminDemonstrationSite = "SITGLNRBQZ38";

// The handler returns true in each phase, not just the last, and also when act is empty; only
// Ended runs the action.
std::function<bool(const TouchEvent&)> OnEnded(std::function<void()> act) {
  return [act = std::move(act)](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended && act) act();
    return true;
  };
}

// "6073" as "6 0 7 3".
std::string Spaced(const std::string& pin) {
  std::string out;
  for (char c : pin) {
    // The space goes in before each character but the first, so none trails and an empty PIN stays
    // empty.
    if (!out.empty()) out += ' ';
    out += c;
  }
  return out;
}

// The demonstration PINs joined: `firstJoin` after the first, " or " after the others.
std::string DemonstrationPins(const std::string& firstJoin) {
  std::vector<std::string> pins = core::split(core::GetConfig().demoPins, ";");
  std::string text;
  // With the PINs "6073;1425;3816" and firstJoin " or   " the text becomes "6 0 7 3 or   1 4 2 5
  // or 3 8 1 6"; a single PIN gets no join.
  for (size_t i = 0; i < pins.size(); ++i) {
    if (i == 1) text += firstJoin;
    if (i > 1) text += " or ";
    text += Spaced(pins[i]);
  }
  return text;
}

}  // namespace

double WrappedHeight(const platform::TextOptions& options) {
  if (options.width <= 0) return 0;
  // Drawn text can wrap a little sooner than it measures: the box is made
  // high enough for the lines of a slightly narrower column.
  platform::TextOptions narrower = options;
  // A column 300 wide is measured at 282, so a line that only just fits 300 already counts as two.
  narrower.width = options.width * 0.94;
  return platform::MeasureText(narrower).y;
}

DisplayObject Card(double x, double y, double width, double height) {
  DisplayObject card = platform::NewGroup();
  DisplayObject shadow = platform::NewRoundedRect(x, y + 4, width + 2, height + 2, 22);
  shadow.SetFill(theme::kScrim.WithAlpha(0.08f));
  // The shadow goes in before the face so that it lies behind it; being 4 lower and 2 larger, it
  // shows mainly along the bottom edge.
  card.Insert(shadow);
  DisplayObject face = platform::NewRoundedRect(x, y, width, height, 20);
  face.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  card.Insert(face);
  return card;
}

DisplayObject Heading(const std::string& text, double x, double y, double size, Color color, double width,
                      const std::string& font) {
  platform::TextOptions options{.text = text,
                                .x = x,
                                .y = y,
                                .width = width,
                                .font = font,
                                .size = size,
                                .align = platform::Align::Center,
                                .color = color};
  // Measured last, because the height depends on the text, font, size and width set above.
  options.height = WrappedHeight(options);
  return platform::NewText(options);
}

DisplayObject Logo(double x, double y, std::function<void()> onTouch) {
  DisplayObject logo = platform::NewImage("Images/signin/logo.png");
  logo.SetPosition(x, y);
  logo.SetName("logo");
  logo.OnTouch(OnEnded(std::move(onTouch)));
  return logo;
}

DisplayObject FobButton(double x, double y, std::function<void()> onTouch) {
  DisplayObject fob = platform::NewImage("Images/signin/fobButton.png");
  fob.SetPosition(x, y);
  fob.OnTouch(OnEnded(std::move(onTouch)));
  return fob;
}

DisplayObject Cog(double x, double y, std::function<void()> onTouch) {
  DisplayObject cog = platform::NewImage("Images/signin/cog.png");
  cog.SetPosition(x, y);
  cog.OnTouch(OnEnded(std::move(onTouch)));
  return cog;
}

DisplayObject TextButton(const std::string& caption, double x, double y, double width, std::function<void()> onTouch) {
  DisplayObject button = platform::NewGroup();
  // The lip has the face's size but sits 2 lower and is inserted first, so only a thin strip of it
  // shows below the face.
  DisplayObject lip = platform::NewRoundedRect(x, y + 2, width, 52, 12);
  lip.SetFill(kButtonLip);
  button.Insert(lip);
  DisplayObject face = platform::NewRoundedRect(x, y, width, 52, 12);
  face.SetFill(theme::kAccent);
  face.OnTouch(OnEnded(std::move(onTouch)));
  button.Insert(face);
  // Width 0 keeps the caption on one line: a caption wider than the button is neither wrapped nor
  // set smaller.
  button.Insert(Heading(caption, x, y, 18, platform::colors::kWhite, 0, "Poppins-SemiBold"));
  return button;
}

void FitHeadingBeforeClock(const DisplayObject& header, const std::string& heading) {
  // A heading that starts at x 140 and is 165 wide ends at 305, which leaves about 35 before the
  // clock.
  constexpr double kRoom = 165;
  for (int i = 0; i < header.NumChildren(); ++i) {
    DisplayObject label = header.Child(i);
    // The label is found by its text, so the heading passed in must match the shown text exactly.
    if (label.Text() != heading) continue;
    // The size drops by 1 until the text fits or the size is no longer above 12: a text set at 22
    // that first fits at 17 takes five steps.
    double size = label.FontSize();
    while (size > 12 && platform::MeasureText({.text = heading, .font = "Arial-Bold", .size = size}).x > kRoom) --size;
    label.SetFontSize(size);
  }
}

std::string PinPadScene(int digits) { return digits == 6 ? "login6" : "login"; }
std::string ChangePinScene(int digits) { return digits == 6 ? "changePin6" : "changePin"; }

int SitePinLength() { return core::Is(core::State().PinLength, 6) ? 6 : 4; }

void SwitchScene(const std::string& name, const std::string& effect, double time, platform::Params params) {
  if (!platform::IsSceneRegistered(name)) {
    // Emptied before LoadScreen is called, so that LoadScreen runs with no value left in HaltNav.
    core::State().HaltNav = platform::Value();
    core::LoadScreen(name);
    return;
  }
  platform::GotoScene(name, {.effect = platform::EffectNamed(effect), .time = time, .params = std::move(params)});
}

bool OnDemonstrationSite() { return core::State().SiteCode.Text() == kDemonstrationSite; }
bool OnAdminDemonstrationSite() { return core::State().SiteCode.Text() == kAdminDemonstrationSite; }

void ShowDemonstrationAlert() {
  core::ShowSimpleAlert("Demonstration Site",
                        "You are using the demonstration site.  Please use pin numbers " + DemonstrationPins(" or   ") +
                            ". If you need help please contact Tendwick on " + core::GetConfig().supportPhone + ".");
}

void ShowAdminDemonstrationAlert() {
  core::ShowSimpleAlert("Demonstration Site",
                        "You are using the demonstration site.  Please use pin numbers " + DemonstrationPins(" or  ") +
                            ". The password is " + core::GetConfig().demoAdminPassword +
                            ". If you need help please contact Tendwick on " + core::GetConfig().supportPhone + ".");
}

bool EnsureReleaseNotesFile() {
  // When the file is missing, this call creates it and returns false; later calls return true
  // while it stays there.
  if (platform::FileExists("updatePopup.txt", platform::Folder::Documents)) return true;
  platform::WriteFile("updatePopup.txt", platform::Folder::Documents, "");
  return false;
}

}  // namespace signin
