// Walks the tour: every registered scene opens on the demo home from its
// row, and then again with bad replies to every command it sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/theme.h"
#include "demo/home.h"
#include "platform/inspect.h"
#include "platform/picture_file.h"
#include "platform/pictures.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/driver.h"
#include "tests/support/gallery.h"
#include "tests/support/touch_checks.h"
#include "tests/support/tour.h"
#include "tests/support/ways_off.h"

namespace driver {
namespace {

// Whether a kit dialog (a list, a wheel, an input box) lies over the screen:
// its close picture is on the stage above the scene's own layers.
bool KitDialogShown() {
  for (const auto& item : platform::VisibleItems())
    if (item.kind == platform::VisibleItem::Kind::Picture && item.text == "Images/newImages/modalClose.png") {
      for (auto p = item.object; p; p = p.Parent())
        if ((platform::CurrentScene() && p == platform::CurrentScene()->View()) ||
            (platform::CurrentOverlay() && p == platform::CurrentOverlay()->View()))
          return false;
      return true;
    }
  return false;
}

// Where the client starts, signs in or passes through: nothing lies behind
// these, and the way on is the screen itself (the older relatives' care
// plan was a relative's start: its cog leads to the set-up, its tab on).
const std::set<std::string>& NothingBehind() {
  static const std::set<std::string> scenes = {"autoLogin",
                                               "configuration",
                                               "emptyScene",
                                               "ffCarePlan",
                                               "ffLogin",
                                               "firstPage",
                                               "launcher.screen1_begin",
                                               "launcher.screen2_cloud",
                                               "launcher.screen2_device",
                                               "launcher.screen_error",
                                               "loader",
                                               "login",
                                               "login6",
                                               "loginFace",
                                               "loginFace6",
                                               "loginFace6New",
                                               "navigator",
                                               "splash",
                                               "twAdvert"};
  return scenes;
}

// Screens that the walk finds with no way off after some bad reply, still
// to be mended. The list only shrinks: a screen on it that can be left
// after every bad reply fails the walk until it is taken off.
const std::set<std::string>& NoWayOffYet() {
  static const std::set<std::string> scenes = {};
  return scenes;
}

// Screens with a target under 44 by 44 units, a box of text that hides
// what lies below its foot, or a list or page whose last rows lie out of
// sight with no sign of them, still to be mended. The lists only shrink: a
// screen on one that keeps to the rule fails the walk until it is taken off.
// Walked alone (TW_TOUR_ONLY), a listed screen says what it still lacks.
const std::set<std::string>& SmallTargetsYet() {
  static const std::set<std::string> scenes = {};
  return scenes;
}
const std::set<std::string>& HiddenTextYet() {
  static const std::set<std::string> scenes = {};
  return scenes;
}
const std::set<std::string>& HiddenRowsYet() {
  static const std::set<std::string> scenes = {};
  return scenes;
}
const std::set<std::string>& HiddenRightYet() {
  static const std::set<std::string> scenes = {};
  return scenes;
}
// Texts cut short or run under a control (tests/support/touch_checks.h).
const std::set<std::string>& CutTextsYet() {
  // Every scene keeps to the rule; a scene that cannot yet is named here.
  static const std::set<std::string> scenes = {};
  return scenes;
}

// Targets that are small on purpose, by what the check names them: their
// drawn places are fixed and packed closer than 44 units, so a larger
// target would take its neighbour's touches.
bool SmallOnPurpose(const std::string& found) {
  // The beaker's levels, one band of 28 to 30 units a level.
  return found.starts_with("Images/whiteDefault.png ");
}

// TW_SUITE_PART=k/n (ctest runs the tour in n processes): the k-th of n
// shares of the scenes, every n-th from the k-th; all of them without it.
bool InThisPart(size_t index) {
  const char* part = std::getenv("TW_SUITE_PART");
  unsigned k = 0, n = 0;
  if (!part || std::sscanf(part, "%u/%u", &k, &n) != 2 || n < 2 || k < 1 || k > n) return true;
  return index % n == k - 1;
}

// Whether a text holds some of the tour's error page.
bool IsPage(const std::string& text) {
  return text.find("Server Error") != std::string::npos || text.find("html>") != std::string::npos;
}

class Tour : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new Driver(); }
  static void TearDownTestSuite() {
    delete drive_;
    drive_ = nullptr;
  }
  static Driver* drive_;
};
Driver* Tour::drive_ = nullptr;

TEST_F(Tour, EveryRegisteredSceneOpensCleanly) {
  const char* shots = std::getenv("TW_TOUR_SHOTS");
  if (shots) std::filesystem::create_directories(shots);
  // TW_TOUR_ONLY: the scenes whose names hold this text, for a quick look.
  const char* only = std::getenv("TW_TOUR_ONLY");
  const std::vector<std::string> scenes = platform::RegisteredScenes();
  for (size_t i = 0; i < scenes.size(); ++i) {
    const std::string& scene = scenes[i];
    if (!InThisPart(i)) continue;
    if (scene.rfind("test.", 0) == 0) continue;  // the tests' own stand-ins
    if (only && scene.find(only) == std::string::npos) continue;
    SCOPED_TRACE(scene);
    const TourRow* row = FindTourRow(scene);
    ASSERT_NE(row, nullptr) << "the tour has no row for " << scene;
    drive_->Home()->ClearRequests();
    platform::TakeMissingPictureNames();
    OpenTourRow(*drive_, *row);
    EXPECT_EQ(platform::TakeMissingPictureNames(), std::vector<std::string>{}) << "pictures that are not drawn";
    EXPECT_NE(drive_->Scene(), scene == "problem" ? "" : "problem");
    if (!row->holdsGuard) {
      EXPECT_FALSE(core::State().HaltNav.Truthy()) << "a guard is left set";
    }
    EXPECT_FALSE(core::State().NetworkCallOn.Truthy()) << "a request is left running";
    EXPECT_EQ(drive_->Home()->UnknownCommands(), std::vector<std::string>{});
    EXPECT_EQ(drive_->Home()->Errors(), std::vector<std::string>{});
    std::string layout = LayoutProblem(TopLayer());
    EXPECT_EQ(layout, "");
    std::vector<std::string> small = SmallTargets(InTopLayer);
    std::erase_if(small, SmallOnPurpose);
    std::vector<std::string> hidden = UnmarkedHiddenTexts(InTopLayer);
    std::vector<std::string> hiddenRows = UnmarkedHiddenRows(InTopLayer);
    std::vector<std::string> cut = CutTexts(InTopLayer);
    std::vector<std::string> hiddenRight = UnmarkedHiddenRight(InTopLayer);
    const std::pair<const std::set<std::string>*, const std::vector<std::string>*> rules[] = {
        {&SmallTargetsYet(), &small},
        {&HiddenTextYet(), &hidden},
        {&HiddenRowsYet(), &hiddenRows},
        {&HiddenRightYet(), &hiddenRight},
        {&CutTextsYet(), &cut}};
    for (const auto& [yet, found] : rules) {
      bool listed = yet->count(scene) > 0;
      if (listed && found->empty() && !only) ADD_FAILURE() << scene << " keeps to the rule now: take it off the list";
      if (!listed || only)
        for (const std::string& problem : *found) ADD_FAILURE() << problem;
    }
    if (shots) drive_->Shot(std::string(shots) + "/" + scene + ".png");
  }
}

// The kitchen's meal screens and the picture screens stand on the record
// families' band, as the tour opens them.
TEST_F(Tour, TheMealAndPictureScreensShareTheFamilyBand) {
  for (const char* scene : {"mealType", "mealType2", "menuView", "menuView2", "staffPicture", "residentPicture"}) {
    SCOPED_TRACE(scene);
    const TourRow* row = FindTourRow(scene);
    ASSERT_NE(row, nullptr);
    OpenTourRow(*drive_, *row);
    std::string shot = drive_->DataRoot() + "/band.png";
    ASSERT_TRUE(drive_->Shot(shot));
    // Inside the band, left of any title.
    auto c = platform::PixelAt(shot, 58, 100);
    ASSERT_TRUE(c);
    EXPECT_EQ(platform::Color::Rgb(static_cast<int>(std::lround(c->r * 255)), static_cast<int>(std::lround(c->g * 255)),
                                   static_cast<int>(std::lround(c->b * 255))),
              core::theme::kFamilyBand);
  }
}

TEST_F(Tour, EverySceneSurvivesBadReplies) {
  struct Bad {
    std::string text;
    int status = 200;
  };
  // A server's failure, whatever its text says, is a failed request.
  const std::vector<Bad> bad = {
      {""},   {"User Not Active"},         {"<html><body><h1>Server Error</h1></body></html>"},
      {"1ç"}, {"oneçtwoçthreeÆfourçfive"}, {"SUCCESS", 500}};
  const char* only = std::getenv("TW_TOUR_ONLY");
  const std::vector<std::string> scenes = platform::RegisteredScenes();
  for (size_t i = 0; i < scenes.size(); ++i) {
    const std::string& scene = scenes[i];
    const TourRow* row = FindTourRow(scene);
    if (!InThisPart(i) || !row || (only && scene.find(only) == std::string::npos)) continue;
    bool leftEveryTime = true;
    for (const auto& [reply, status] : bad) {
      SCOPED_TRACE(scene + " answered \"" + reply + "\" with status " + std::to_string(status));
      drive_->Home()->ClearScripts();
      drive_->Home()->ClearRequests();
      // Every command the screen sends gets the bad reply.
      drive_->Home()->Script("*", {.text = reply, .status = status});
      OpenTourRow(*drive_, *row);
      // Whatever the screen says, its alerts can be closed and it can be left.
      // A kit dialog left open by a step that the bad reply cut short (a
      // list whose choice never came) is closed by its own close, as a
      // person would close it.
      for (int i = 0; i < 4; ++i) {
        if (drive_->Sees("OK")) {
          drive_->Tap("OK");
        } else if (!KitDialogShown() || !drive_->Tap("Images/newImages/modalClose.png")) {
          break;
        }
      }
      if (IsPage(reply)) {
        // A page is no reply: nothing of it is drawn, nor sent back to the home.
        for (const auto& t : drive_->Texts()) EXPECT_FALSE(IsPage(t.text)) << "the page is drawn: " << t.text;
        for (const auto& r : drive_->Home()->Requests())
          EXPECT_FALSE(IsPage(r.body) || IsPage(demo::Unescape(r.body)) || IsPage(demo::Unescape(r.page)) ||
                       std::any_of(r.query.begin(), r.query.end(), [](const auto& q) { return IsPage(q.second); }))
              << "the page is sent back in " << r.command;
      }
      if (scene != "problem") {
        EXPECT_NE(drive_->Scene(), "problem") << "a bad reply broke the screen";
      }
      EXPECT_FALSE(core::State().NetworkCallOn.Truthy());
      if (!row->holdsGuard) {
        EXPECT_FALSE(core::State().HaltNav.Truthy()) << "the screen cannot be left";
      }
      EXPECT_FALSE(core::ShownDialog()) << "an alert cannot be closed";
      // Tapped as a person taps it, the way off leaves the screen.
      if (scene != "problem" && !row->holdsGuard && !NothingBehind().count(scene)) {
        // A screen that went back by itself after the refusal to the start
        // (where the walk opens it from, or where a sign-out leads) has been
        // left; wherever else the user stands must offer its way off.
        bool atStart = NothingBehind().count(drive_->Scene()) && drive_->OverlayName().empty();
        std::string stuck = atStart && drive_->Scene() != scene ? "" : LeaveByTapping(*drive_);
        if (!stuck.empty()) leftEveryTime = false;
        // Walked alone, a listed screen says why it is listed.
        if (only || !NoWayOffYet().count(scene)) {
          EXPECT_EQ(stuck, "");
        }
      }
    }
    if (!only && NoWayOffYet().count(scene)) {
      EXPECT_FALSE(leftEveryTime) << scene << " can now be left after every bad reply: take it off the list";
    }
  }
  drive_->Home()->ClearScripts();
}

}  // namespace
}  // namespace driver
