#pragma once
// The frame of an overlay: a window over the screen beneath, for a list to
// choose from, a short form or a page to read. Every overlay of the client
// looks alike on it: the whole canvas dimmed (the header too), a framed
// window with its title along the top, and one close button in the window's
// top right corner. What tells overlays apart is data (OverlayOptions): the
// window's size and place (a full page, for the picture viewers), the
// title, whether the body scrolls, how it leaves. The staff records, the rota, the kitchen and the portal open their
// overlays on it, and the administration menu is a panel down the left edge
// on it (kSideOverlayWindow, drawn by its panel picture alone).
//
// The contract:
//   - Create calls Opening(), then draws the cover, the window, the title,
//     the body and the close button, then calls DrawStill(). So the close
//     button is there before any reply is judged: a refused, HTML or cut
//     reply leaves the overlay with its alert and a close that works.
//   - The cover is the toolkit's FadeScreen: it takes every touch outside
//     the window, the header's included, and hides the native inputs of the
//     page beneath while it shows. A cover that the opener laid down is
//     hidden meanwhile, so that the page is dimmed once, not twice; it shows
//     again if the opener keeps it after the overlay has gone.
//   - The window takes the touches that miss what is drawn on it, so that
//     none reaches the cover.
//   - Close() (the close button, or the screen's own act) does nothing while
//     MayClose() says no (by default, while a request is out); then
//     Closing() runs and the overlay leaves with the options' effect. An
//     overlay whose entries a close would lose names the question to ask
//     (askBeforeClose): the close button then asks it, and closes on "Yes"
//     only; the screen's own Close() never asks.
//     HideOverlay clears OverlayShow as the openers expect. Opened as a
//     screen (LoadScreen), it steps back instead.
//   - Destroy() calls Left() and shows the opener's cover again if it stays.
//   - Body() takes what the screen draws, in canvas units (the window's
//     inside is Inside()); a scrolling body is a scroll view over Inside(),
//     its content in units from the inside's top left.
//   - WindowGroup() holds the window with all that stands on it, and not the
//     cover: an overlay that slides its window aside to open a panel beside
//     it (the medication chart's) moves this group, and the page stays
//     dimmed whole.
//
// A screen is its options and a few overrides:
//
//   class StaffPicker final : public core::OverlayScreen {
//    public:
//     StaffPicker() : OverlayScreen({.title = "Choose a Member of Staff", .window = core::kSmallOverlayWindow}) {}
//    private:
//     void Show(platform::Phase phase) override {
//       if (phase == platform::Phase::Did) Fetch("GetActiveStaffList", {}, [this](const core::Rows& rows) { ... });
//     }
//   };
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/toolkit/overlay_window.h"
#include "platform/display.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace core {

// The question the close button asks before the overlay closes.
struct CloseQuestion {
  std::string title, text;
};

struct OverlayOptions {
  std::string title;
  OverlayWindow window;
  double titleSize = 20;
  double titleRow = kOverlayTitleRow;
  // False: no title line; the inside is the whole window, the close button
  // standing in its top right corner over it.
  bool titleLine = true;
  // A window drawn as a picture of its own (OverlayWindowLook::picture),
  // and whether that picture is the whole window, outline and all
  // (OverlayWindowLook::pictureOnly: the administration menu's panel).
  std::string picture;
  bool pictureOnly = false;
  // The body is a scroll view over the window's inside.
  bool scrolls = false;
  platform::Effect closeEffect = platform::Effect::Fade;
  double closeMs = 250;
  std::optional<CloseQuestion> askBeforeClose;
};

class OverlayScreen : public Screen {
 public:
  explicit OverlayScreen(OverlayOptions options) : options_(std::move(options)) {}

 protected:
  // The first thing Create does, before the frame is drawn: read the
  // parameters, and change the options if they follow from them.
  virtual void Opening(const platform::Params&) {}
  // The last thing Create does: what stands before any reply, into Body().
  virtual void DrawStill() {}
  // Whether the overlay may close now; by default, while no request is out.
  virtual bool MayClose() const;
  // What the screen must take away as it closes (fields, lists).
  virtual void Closing() {}
  // What the screen must take away when it ends, closed or not.
  virtual void Left() {}

  // Where the screen draws: canvas units, or, when the body scrolls, units
  // from the inside's top left.
  platform::DisplayObject Body() const { return scrolls_ ? scroll_.Content() : body_; }
  platform::ScrollView& BodyArea() { return scroll_; }
  // The window's area under the title row, and the part of it that a
  // scrolling body shows (in canvas units both).
  OverlayWindow Inside() const;
  OverlayWindow ScrollBounds() const;
  const OverlayOptions& Options() const { return options_; }
  void SetTitle(const std::string& title);
  // Places the window where the parameters say (a list box beside the field
  // that opened it); called from Opening, before the frame is drawn.
  void SetWindow(const OverlayWindow& window) { options_.window = window; }
  platform::DisplayObject CloseButton() const { return close_; }
  platform::DisplayObject WindowGroup() const { return window_; }
  // The middle of the title row, where the title and the close button stand.
  double TitleMiddle() const;

  // For an overlay whose work is one kit dialog of its own (a list picker
  // with its own window and cover): the frame's window and cover step
  // aside while it shows, so that the page is dimmed once and one window
  // stands over it.
  void StandAsideForDialog();

  void Close();
  // The same, leaving with another effect than the options' (an overlay
  // whose close button fades it out, but whose done work slides it away).
  void CloseWith(platform::Effect effect, double ms);

  void Create(const platform::Params& params) final;
  void Destroy() final;

 private:
  OverlayWindowLook Look() const;
  // The close button: asks first when the options say so.
  void CloseTapped();

  OverlayOptions options_;
  bool scrolls_ = false;
  platform::DisplayObject cover_, window_, body_, title_, close_;
  std::vector<platform::DisplayObject> openersCovers_;
  platform::ScrollView scroll_;
};

}  // namespace core
