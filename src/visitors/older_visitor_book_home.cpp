// The scenes "visitorBookHome" and "visitorBookHome2": two earlier front
// pages of the visitor book, each a white page that fades in once the
// home's logo is there (or could not be had) and opens the kiosk at a touch
// anywhere. No screen opens them now; the kiosk's welcome does their work.
//
//   page              shows                                           staff button
//   visitorBookHome   the leafing book, "touch" picture, framed logo  yes, top right
//   visitorBookHome2  the kiosk's welcome (name, round logo, doors)   no
#include <memory>
#include <string>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "visitors/visitor_book_look.h"
#include "visitors/welcome_stage.h"

namespace visitors {
namespace {

using platform::DisplayObject;

constexpr double kMiddleX = platform::kCanvasWidth / 2, kMiddleY = platform::kCanvasHeight / 2;
constexpr double kFadeInMs = 1000;
constexpr int kSpriteFrames = 19;
// One pass through the frames, forth or back.
constexpr double kSpritePassMs = 4000;

void OpenKiosk() { core::LoadScreen("vBookLogActivity", {.effect = "flip"}); }

class OlderVisitorBookHome : public core::Screen {
 protected:
  void Create(const core::Params&) override {
    RemovePrevious();
    layer_ = platform::NewGroup();
    DisplayObject page = platform::NewRect(kMiddleX, kMiddleY, platform::kCanvasWidth, platform::kCanvasHeight);
    page.SetFill(platform::colors::kWhite);
    layer_.Insert(page);
    layer_.SetAlpha(0);
    View().Insert(layer_);
    core::AddTouchTapHandler(page, [](const platform::TouchEvent&) { OpenKiosk(); });
    Draw();
    Ready();
  }

  // The page's own drawing, into Layer(); FadeIn once its logo is settled.
  virtual void Draw() = 0;
  DisplayObject Layer() const { return layer_; }

  void FadeIn() {
    Ready();
    platform::TransitionTo(layer_, {.alpha = 1, .time = kFadeInMs, .easing = platform::Easing::InOutQuint});
  }

 private:
  DisplayObject layer_;
};

class VisitorBookHome final : public OlderVisitorBookHome {
  void Draw() override {
    sprite_ = platform::NewSprite(platform::ImageSheet::Grid("Images/vBookSprite.png", 200, 150, kSpriteFrames));
    sprite_.SetPosition(kMiddleX, kMiddleY + 50);
    Layer().Insert(sprite_);
    Leaf();
    DisplayObject touch = platform::NewImage("Images/vBookTouch.png");
    touch.SetScale(1.2).SetPosition(kMiddleX, 680);
    Layer().Insert(touch);
    DisplayObject staff = platform::NewImage("Images/vStaffTouch.png");
    staff.SetScale(1.2).SetPosition(platform::kCanvasWidth - 110, 45);
    // The staff button takes its touch, so the kiosk does not open too.
    staff.OnTouch([](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended) OpenStaffSignIn();
      return true;
    });
    Layer().Insert(staff);
    core::CachedPicture(guard(), {.type = "VBookLogo", .id = "1", .fileName = "VBookLogo.jpg", .siteCode = true},
                        [this](const std::string& path) {
                          if (!path.empty()) ShowLogo();
                          FadeIn();
                        });
  }

  void Destroy() override {
    platform::Cancel(leafing_);
    sprite_.Remove();
  }

  void ShowLogo() {
    DisplayObject logo = core::LoadPictureFile("VBookLogo.jpg", platform::Folder::Temporary);
    if (!logo) return;
    core::fitImage(logo, 350, 250);
    DisplayObject frame =
        platform::NewRect(kMiddleX, 190, logo.Width() * logo.XScale() + 4, logo.Height() * logo.YScale() + 4);
    frame.SetFill(platform::colors::kWhite).SetStroke(core::theme::kFrame, 2);
    Layer().Insert(frame);
    logo.SetPosition(kMiddleX, 190);
    Layer().Insert(logo);
  }

  // Frames forth, then back, without end.
  void Leaf() {
    double step = kSpritePassMs / (kSpriteFrames - 1);
    leafing_ = platform::After(
        guard(), step,
        [this] {
          frame_ += forward_ ? 1 : -1;
          if (frame_ == kSpriteFrames || frame_ == 1) forward_ = !forward_;
          sprite_.SetFrame(frame_);
        },
        0);
  }

  DisplayObject sprite_;
  platform::TimerHandle leafing_;
  int frame_ = 1;
  bool forward_ = true;
};

class VisitorBookHome2 final : public OlderVisitorBookHome {
  void Draw() override {
    // Sign In, Sign Out and the page around them all open the kiosk at its
    // welcome.
    DrawWelcome(guard(), Layer(),
                {.shown = [this] { FadeIn(); }, .choose = [](bool) { OpenKiosk(); }, .doorsWhenRefused = true});
  }
};

platform::SceneRegistrar<VisitorBookHome> registrar("visitorBookHome");
platform::SceneRegistrar<VisitorBookHome2> registrar2("visitorBookHome2");

}  // namespace
}  // namespace visitors
