// The kit's overlay frame through a small overlay of its own over a screen
// with the standard header: the cover takes every touch outside the window,
// the header's too, and dims the page once; the close button closes it; a
// refused load leaves an alert and a close that works.
#include "core/overlay_screen.h"

#include <gtest/gtest.h>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"

namespace core {
namespace {

constexpr OverlayWindow kWindow{.left = 262, .top = 184, .width = 500, .height = 400};

// Lists the home's incidents by number once shown.
class Incidents final : public OverlayScreen {
 public:
  Incidents() : OverlayScreen({.title = "Test Window", .window = kWindow}) {}

 private:
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    Fetch("GetMasterLog", {}, [this](const Rows& rows) {
      platform::DisplayObject t = platform::NewText({.text = "Incidents: " + std::to_string(rows.size())});
      t.SetPosition(kWindow.CentreX(), Inside().top + 40);
      Body().Insert(t);
    });
  }
};

// A screen with the standard header that lays its own cover under the
// overlay it opens, as the sections do, and takes it away when it ends.
struct OverlayOpener : Screen {
  void Create(const platform::Params&) override {
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = "Sam Carer"}));
    State().HaltNav = platform::Value();
  }
  void Open() {
    cover = FadeScreen();
    View().Insert(cover);
    OverlayShow("test.overlay");
  }
  void OverlayEnded(const std::string&) override { cover.Remove(); }
  platform::DisplayObject cover;
};

class OverlayFrame : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    platform::RegisterScene("test.opener", [] { return std::make_unique<OverlayOpener>(); });
    platform::RegisterScene("test.overlay", [] { return std::make_unique<Incidents>(); });
  }
  void TearDown() override {
    for (const char* s : {"test.opener", "test.overlay"}) platform::UnregisterScene(s);
  }
  driver::Driver& d() { return *drive_; }
  OverlayOpener& Open() {
    d().Open("test.opener");
    auto* opener = dynamic_cast<OverlayOpener*>(platform::CurrentScene());
    opener->Open();
    d().Settle();
    return *opener;
  }
  bool SeesIncidents() const {
    for (const auto& t : drive_->Texts())
      if (t.text.rfind("Incidents: ", 0) == 0 && t.text != "Incidents: 0") return true;
    return false;
  }
  // Whether the topmost object at (x, y) is the overlay's.
  static bool OverlayTakes(double x, double y) {
    std::vector<platform::DisplayObject> hit = platform::HitTest(x, y);
    if (hit.empty() || !platform::CurrentOverlay()) return false;
    platform::DisplayObject view = platform::CurrentOverlay()->View();
    for (platform::DisplayObject up = hit.front(); up.Exists(); up = up.Parent())
      if (up == view) return true;
    return false;
  }
};

TEST_F(OverlayFrame, TheCoverTakesEveryTouchOutsideTheWindowAndDimsThePageOnce) {
  OverlayOpener& opener = Open();
  ASSERT_EQ(d().OverlayName(), "test.overlay");
  EXPECT_TRUE(d().Sees("Test Window"));
  EXPECT_TRUE(SeesIncidents()) << "the overlay's own rows";
  // The header's back arrow, its buttons, the page's corners and the strip
  // beside the window.
  for (auto [x, y] : {std::pair{45.0, 30.0},
                      {700.0, 30.0},
                      {940.0, 30.0},
                      {5.0, 763.0},
                      {1019.0, 400.0},
                      {kWindow.left - 5, 400.0},
                      {512.0, kWindow.Bottom() + 5}}) {
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    EXPECT_TRUE(OverlayTakes(x, y));
    d().TapAt(x, y);
    EXPECT_EQ(d().OverlayName(), "test.overlay");
    EXPECT_EQ(d().Scene(), "test.opener");
  }
  EXPECT_FALSE(opener.cover.IsVisible()) << "the opener's cover would dim the page a second time";

  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_FALSE(State().OverlayShow.Truthy());
  EXPECT_FALSE(opener.cover.Exists());
}

TEST_F(OverlayFrame, TheFullPageViewersDimThePageAndCloseFromTheFramesPlace) {
  const OverlayWindow w = kFullPageOverlayWindow;
  struct Case {
    const char* scene;
    const char* param;
    platform::Value value;
    const char* title;
  };
  for (const Case& c : {Case{"imageViewOverlay", "NoteIDs", platform::List{5001, 5002}, "Note Picture..."},
                        Case{"MemoryShow", "MemoryBoxID", "6", "View your memory box item..."},
                        Case{"advancedImage", "ClientID", 7, "Advanced Image / Video Options..."}}) {
    SCOPED_TRACE(c.scene);
    d().Open("test.opener");
    OverlayShow(c.scene, "", platform::MakeParams({{c.param, c.value}}));
    d().Settle();
    ASSERT_EQ(d().OverlayName(), c.scene);
    EXPECT_TRUE(d().Sees(c.title));
    // The header's back arrow lies under the window; the margin round it
    // is the cover's.
    for (auto [x, y] : {std::pair{45.0, 30.0}, {w.left / 2, 400.0}, {512.0, w.Bottom() + 3}})
      EXPECT_TRUE(OverlayTakes(x, y)) << x << ", " << y;
    int closes = 0;
    for (const auto& p : d().Pictures()) {
      if (!p.text.ends_with("/closeWindow.png") && p.text != "closeWindow.png") continue;
      ++closes;
      EXPECT_NEAR(p.x + p.w / 2, w.Right() - kOverlayCloseInset, 1);
      EXPECT_NEAR(p.w, kOverlayCloseSize, 1);
      EXPECT_LT(p.y + p.h, w.top + kFullPageTitleRow) << "within the title row";
    }
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(d().Tap("closeWindow.png"));
    EXPECT_EQ(d().OverlayName(), "");
    EXPECT_FALSE(State().OverlayShow.Truthy());
    EXPECT_EQ(d().Scene(), "test.opener");
  }
}

TEST_F(OverlayFrame, ARefusedLoadLeavesAnAlertAndACloseThatWorks) {
  struct Case {
    const char* reply;
    const char* alert;
  } cases[] = {
      {"User Not Active", "Account Not Active"},
      {"<!DOCTYPE html><html><body>Server Error</body></html>", "Network Connection Error"},
      {"3309ç29/12", nullptr},  // a row cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    d().Home()->ClearScripts();
    d().Home()->Script("GetMasterLog", {.text = c.reply});
    Open();
    if (c.alert) {
      ASSERT_TRUE(d().Sees(c.alert));
      ASSERT_TRUE(d().Tap("OK"));
      EXPECT_FALSE(SeesIncidents()) << "no rows made of the reply";
    }
    for (int i = 0; i < 2 && d().Sees("OK"); ++i) d().Tap("OK");
    EXPECT_FALSE(State().HaltNav.Truthy());
    ASSERT_TRUE(d().Tap("closeWindow.png"));
    EXPECT_EQ(d().OverlayName(), "");
    EXPECT_EQ(d().Scene(), "test.opener");
  }
}

}  // namespace
}  // namespace core
