/*
 * Builds the shared overlay frame in one pass, from the options to the body and close button, and
 * takes it down again. Opening may still change the options, so it runs before the drawing reads
 * them; DrawStill runs last, once Body() has somewhere to draw. Closing goes from the button
 * through CloseTapped to CloseWith, which either hides the overlay or steps back when it was
 * loaded as a screen. Destroy then gives the opener back the covers that Create hid.
 */
#include "core/overlay_screen.h"

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"

namespace core {

bool OverlayScreen::MayClose() const { return !State().NetworkCallOn.Truthy(); }

// The title row is taken off the top and out of the height: a window at top 100, 400 high, with a
// row of 50 gives top 150 and height 350.
OverlayWindow OverlayScreen::Inside() const {
  const OverlayWindow& w = options_.window;
  double row = options_.titleLine ? options_.titleRow : 0;
  return {.left = w.left, .top = w.top + row, .width = w.width, .height = w.height - row};
}

double OverlayScreen::TitleMiddle() const { return OverlayTitleMiddle(Look()); }

OverlayWindowLook OverlayScreen::Look() const {
  return {.window = options_.window,
          .title = options_.title,
          .titleSize = options_.titleSize,
          .titleRow = options_.titleRow,
          .titleLine = options_.titleLine,
          .picture = options_.picture,
          .pictureOnly = options_.pictureOnly};
}

OverlayWindow OverlayScreen::ScrollBounds() const {
  OverlayWindow in = Inside();
  // Inside the window's outline, and clear of its rounded foot.
  return {.left = in.left + 2, .top = in.top, .width = in.width - 4, .height = in.height - theme::kPanelRadius};
}

void OverlayScreen::SetTitle(const std::string& title) {
  options_.title = title;
  // Before Create there is no title object; the text then waits in the options for Look() to pass
  // on.
  if (title_.Exists()) {
    title_.SetText(title);
    FitOverlayTitle(title_, Look());
  }
}

void OverlayScreen::Create(const platform::Params& params) {
  Opening(params);
  // The page beneath is dimmed once: by this cover, which also lies over
  // the header, and not by the opener's as well.
  if (platform::Scene* opener = platform::CurrentScene()) {
    for (platform::DisplayObject cover : FadeScreensWithin(opener->View())) {
      // Only covers showing now are hidden and kept, so that Destroy does not bring up one that
      // was already hidden.
      if (cover.IsVisible()) {
        cover.SetVisible(false);
        openersCovers_.push_back(cover);
      }
    }
  }
  cover_ = FadeScreen();
  View().Insert(cover_);
  window_ = platform::NewGroup();
  View().Insert(window_);

  title_ = DrawOverlayWindow(window_, Look());

  scrolls_ = options_.scrolls;
  if (scrolls_) {
    OverlayWindow in = ScrollBounds();
    scroll_ = platform::ScrollView({.left = in.left,
                                    .top = in.top,
                                    .width = in.width,
                                    .height = in.height,
                                    .horizontalScrollDisabled = true,
                                    .backgroundColor = std::nullopt,
                                    .bottomPadding = 20,
                                    .keepScrollBar = true});
    window_.Insert(scroll_.View());
  } else {
    body_ = platform::NewGroup();
    window_.Insert(body_);
  }

  // Drawn after the body, so that nothing the screen draws covers it.
  close_ = OverlayCloseButton(Look(), [this](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended) CloseTapped();
    return true;
  });
  window_.Insert(close_);
  DrawStill();
}

void OverlayScreen::CloseTapped() {
  if (!options_.askBeforeClose) return Close();
  // Asked here so that no question appears while closing is barred; CloseWith asks again, since
  // that may have changed by the time of the answer.
  if (!MayClose()) return;
  ShowSimpleQuestion(guard(), options_.askBeforeClose->title, options_.askBeforeClose->text,
                     [this](const DialogAnswer& a) {
                       if (a.button == 1) Close();
                     });
}

void OverlayScreen::StandAsideForDialog() {
  cover_.SetVisible(false);
  window_.SetVisible(false);
}

void OverlayScreen::Close() { CloseWith(options_.closeEffect, options_.closeMs); }

void OverlayScreen::CloseWith(platform::Effect effect, double ms) {
  if (!MayClose()) return;
  Closing();
  if (platform::CurrentOverlay() != this) {
    // Opened as a screen: back, once it has finished coming in.
    platform::After(guard(), 100, [] { GoBack(); });
    return;
  }
  platform::HideOverlay(effect, ms);
  State().OverlayShow = false;
}

void OverlayScreen::Destroy() {
  Left();
  // The opener may have removed a cover meanwhile; one that is gone is passed over.
  for (platform::DisplayObject cover : openersCovers_)
    if (cover.Exists()) cover.SetVisible(true);
  openersCovers_.clear();
}

}  // namespace core
