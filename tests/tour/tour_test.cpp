// Walks the tour: every registered scene opens on the demo home from its
// row, and then again with bad replies to every command it sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/inspect.h"
#include "platform/pictures.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/driver.h"
#include "tests/support/gallery.h"
#include "tests/support/tour.h"

namespace driver {
namespace {

// Texts that lie under a dimming cover or a dialog do not count: only the
// topmost layer is read. The dialog, when one is shown, is that layer.
std::vector<platform::VisibleItem> TopLayer() {
  auto items = platform::VisibleItems();
  platform::DisplayObject dialog = core::ShownDialog();
  // A modal overlay, when no dialog lies above it, is the top layer.
  if (!dialog && platform::CurrentOverlay()) dialog = platform::CurrentOverlay()->View();
  if (!dialog) return items;
  std::vector<platform::VisibleItem> top;
  for (auto& item : items) {
    for (auto p = item.object; p; p = p.Parent())
      if (p == dialog) {
        top.push_back(item);
        break;
      }
  }
  return top;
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
  for (const auto& scene : platform::RegisteredScenes()) {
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
    if (shots) drive_->Shot(std::string(shots) + "/" + scene + ".png");
  }
}

TEST_F(Tour, EverySceneSurvivesBadReplies) {
  const std::vector<std::string> bad = {"", "User Not Active", "<html><body><h1>Server Error</h1></body></html>", "1ç",
                                        "oneçtwoçthreeÆfourçfive"};
  const char* only = std::getenv("TW_TOUR_ONLY");
  for (const auto& scene : platform::RegisteredScenes()) {
    const TourRow* row = FindTourRow(scene);
    if (!row || (only && scene.find(only) == std::string::npos)) continue;
    for (const auto& reply : bad) {
      SCOPED_TRACE(scene + " answered \"" + reply + "\"");
      drive_->Home()->ClearScripts();
      drive_->Home()->ClearRequests();
      // Every command the screen sends gets the bad reply.
      drive_->Home()->Script("*", {.text = reply});
      OpenTourRow(*drive_, *row);
      // Whatever the screen says, its alerts can be closed and it can be left.
      for (int i = 0; i < 4 && drive_->Sees("OK"); ++i) drive_->Tap("OK");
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
    }
  }
  drive_->Home()->ClearScripts();
}

}  // namespace
}  // namespace driver
