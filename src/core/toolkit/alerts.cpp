#include "core/toolkit/alerts.h"

#include <algorithm>
#include <deque>

#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/loop.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kCentreX = 512, kCentreY = 384, kBoxWidth = 570;

// A dialog that came while another was shown: it waits its turn, so that
// two messages that arrive together ("Records Saved", then an alert of the
// screen beneath as it reloads) are both read.
struct Waiting {
  std::string title, caption;
  bool question = false;
  bool heard = false;     // someone listens for its answer
  platform::Guard owner;  // a question whose owner has gone is not asked
  std::function<void()> show;
};

struct Slot {
  DisplayObject dialog;
  std::string rememberedCaption;
  // The title and caption of the dialog shown.
  std::string shownTitle, shownCaption;
  bool shownIsQuestion = false;
  std::deque<Waiting> waiting;
};
Slot& S() {
  static Slot s;
  return s;
}

bool TakeSlot() {
  bool wasShown = S().dialog.Exists();
  S().dialog.Remove();
  S().dialog = DisplayObject();
  return wasShown;
}

// Keeps a dialog for when the one shown has been answered; false when none
// is shown, and the dialog is shown at once. One that says what the shown
// or a waiting dialog says already, with nobody to hear its answer, is not
// said twice.
bool Wait(Waiting w) {
  Slot& s = S();
  if (!s.dialog.Exists()) return false;
  bool repeat = w.title == s.shownTitle && w.caption == s.shownCaption;
  for (const Waiting& other : s.waiting) repeat = repeat || (other.title == w.title && other.caption == w.caption);
  if (repeat && !w.heard && !w.question) return true;
  s.waiting.push_back(std::move(w));
  return true;
}

// After an answer and its listener: the next waiting dialog, unless the
// listener has opened one of its own, which comes first.
void ShowNextWaiting() {
  Slot& s = S();
  while (!s.dialog.Exists() && !s.waiting.empty()) {
    Waiting next = std::move(s.waiting.front());
    s.waiting.pop_front();
    if (next.question && !platform::Alive(next.owner)) continue;
    next.show();
  }
}

// Closes `dialog` as its button is released, then tells the listener.
void Answered(const DisplayObject& dialog, const std::function<void()>& tell) {
  DisplayObject shown = dialog;
  shown.Remove();
  if (S().dialog == dialog) S().dialog = DisplayObject();
  if (tell) tell();
  ShowNextWaiting();
}

// The listener as its owner holds it: dropped once the owner has gone.
DialogListener Owned(const platform::Guard& owner, DialogListener listener) {
  if (!listener) return nullptr;
  return [owner, listener = std::move(listener)](const DialogAnswer& answer) {
    if (platform::Alive(owner)) listener(answer);
  };
}

// A shown dialog is modal: it hears hardware keys before any screen and
// keeps them, for as long as it is on the stage.
DisplayObject NewDialog() {
  DisplayObject dialog = platform::NewGroup();
  platform::AddKeyListener(dialog.guard(), [](const std::string&, bool) { return true; });
  S().dialog = dialog;
  return dialog;
}

DisplayObject Label(const std::string& text, double width, double size, Color color) {
  return platform::NewText({.text = text,
                            .width = width,
                            .font = "Poppins-Medium",
                            .size = size,
                            .align = platform::Align::Center,
                            .color = color});
}

DisplayObject DialogButton(const std::string& caption, double x, double y, std::function<void()> onRelease) {
  DisplayObject button = platform::NewGroup();
  button.SetPosition(x, y);
  DisplayObject box = platform::NewRoundedRect(0, 0, 200, 50, 15);
  box.SetFill(theme::kAccent).SetStroke(theme::kAccent, 5);
  button.Insert(box);
  DisplayObject text = Label(caption, 0, 16, platform::colors::kWhite);
  text.SetPosition(0, 0);
  button.Insert(text);
  box.SetTouchSize(theme::kTouchTarget);
  box.OnTouch([onRelease = std::move(onRelease)](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) onRelease();
    return true;
  });
  return button;
}

DisplayObject Background(double height) {
  DisplayObject box = platform::NewRoundedRect(kCentreX, kCentreY, kBoxWidth, height, 20);
  box.SetFill(platform::colors::kWhite).SetStroke(platform::colors::kWhite, 5);
  return box;
}

// The success card's run, in ms from the call: it rises, the tick grows,
// the rings appear one after the other, then a pause before it fades.
constexpr double kRise = 350, kGrow = 350, kFirstRing = 350, kSecondRing = 450, kPause = 500, kFade = 350;
constexpr double kCardStartY = platform::kCanvasHeight + 124 + 32;

// The card's members, by position.
enum CardMember { kCardFrame, kCardTitle, kCardDescription, kOuterRing, kInnerRing, kTick };

}  // namespace

DisplayObject SuccessCard(const std::string& title, const std::string& description, double atMs) {
  DisplayObject card = platform::NewGroup();
  DisplayObject frame = platform::NewRoundedRect(0, 0, 290, 124, 16);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  card.Insert(frame);
  card.Insert(StandardLabelBoldWNew(
      {.text = title, .x = 0, .y = 10, .size = 17, .align = "center", .color = theme::kKitDarkText, .weight = "bold"}));
  DisplayObject text = StandardLabelBoldWNew({.text = description,
                                              .width = 250,
                                              .size = 13,
                                              .align = "center",
                                              .color = theme::kKitDarkText,
                                              .weight = "medium"});
  text.SetAnchor(0.5, 0).SetPosition(0, 24);
  card.Insert(text);
  for (const char* ring : {"Images/newImages/successCircleOuter2.png", "Images/newImages/successCircleOuter1.png"}) {
    DisplayObject picture = platform::NewImage(ring);
    picture.SetPosition(0, -32).SetAlpha(0);
    card.Insert(picture);
  }
  DisplayObject tick = platform::NewImage("Images/newImages/successCircle.png");
  tick.SetPosition(0, -32).SetScale(0.01);
  card.Insert(tick);

  double risen = std::min(1.0, std::max(0.0, atMs / kRise));
  card.SetPosition(kCentreX,
                   kCardStartY + (kCentreY - kCardStartY) * platform::Ease(platform::Easing::OutCubic, risen));
  if (atMs > kRise) {
    double grown = std::min(1.0, (atMs - kRise) / kGrow);
    tick.SetScale(0.01 + 0.99 * platform::Ease(platform::Easing::OutBack, grown));
    if (atMs >= kRise + kFirstRing) card.Child(kInnerRing).SetAlpha(1);
    if (atMs >= kRise + kSecondRing) card.Child(kOuterRing).SetAlpha(1);
  }
  return card;
}

void ShowAnimatedSuccessPopup(const SuccessPopupOptions& o) {
  DisplayObject cover = FadeScreen();
  platform::AddKeyListener(cover.guard(), [](const std::string&, bool) { return true; });
  DisplayObject card = SuccessCard(o.title, o.description);
  if (DisplayObject parent = o.parentGroup) parent.Insert(cover).Insert(card);
  platform::Guard owner = o.owner;
  auto onComplete = o.onComplete;
  if (onComplete)
    onComplete = [owner, onComplete](DisplayObject c) {
      if (platform::Alive(owner)) onComplete(std::move(c));
    };
  bool defaultEnd = o.useDefaultEndAnimation;
  auto end = [cover, card, onComplete, defaultEnd, owner]() mutable {
    platform::TransitionTo(
        cover, {.alpha = 0.01, .time = kFade, .delay = kPause, .onComplete = [cover]() mutable { cover.Remove(); }});
    // The caller who would have taken the card has gone: it ends as usual.
    if (!defaultEnd && onComplete && !platform::Alive(owner)) defaultEnd = true;
    if (!defaultEnd) {
      platform::After(card.guard(), kPause, [card, onComplete] {
        if (onComplete) onComplete(card);
      });
      return;
    }
    platform::TransitionTo(card,
                           {.alpha = 0, .time = kFade, .delay = kPause, .onComplete = [card, onComplete]() mutable {
                              card.Remove();
                              if (onComplete) onComplete(DisplayObject());
                            }});
  };
  platform::TransitionTo(
      card, {.y = kCentreY, .time = kRise, .easing = platform::Easing::OutCubic, .onComplete = [card, end] {
               DisplayObject tick = card.Child(kTick);
               platform::TransitionTo(tick,
                                      {.xScale = 1, .yScale = 1, .time = kGrow, .easing = platform::Easing::OutBack});
               platform::TransitionTo(card.Child(kInnerRing), {.alpha = 1, .time = 1, .delay = kFirstRing});
               platform::TransitionTo(card.Child(kOuterRing),
                                      {.alpha = 1, .time = 1, .delay = kSecondRing, .onComplete = end});
             }});
}

void ShowSimpleAlert(const std::string& title, const std::string& caption, AlertOptions options) {
  ShowSimpleAlert(platform::Guard(), title, caption, nullptr, options);
}

void ShowSimpleAlert(const platform::Guard& owner, const std::string& title, const std::string& caption,
                     DialogListener onClose, AlertOptions options) {
  onClose = Owned(owner, std::move(onClose));
  std::string shownTitle = title.empty() ? "Alert!" : title;
  std::string shownCaption = caption.empty() ? "No caption has been defined!" : caption;
  // An alert that may join the one shown does so; any other waits its turn.
  bool joins = options.canAppend && S().dialog.Exists() && !S().shownIsQuestion;
  if (!joins && Wait({.title = shownTitle,
                      .caption = shownCaption,
                      .heard = static_cast<bool>(onClose),
                      .show = [owner, title, caption, onClose] { ShowSimpleAlert(owner, title, caption, onClose); }}))
    return;
  if (TakeSlot() && options.canAppend) {
    shownCaption = S().rememberedCaption + "\r\n\r\n" + shownCaption;
    shownTitle = "Multiple Messages";
  }
  DisplayObject dialog = NewDialog();
  dialog.Insert(FadeScreen());
  DisplayObject text = Label(shownCaption, 510, 16, theme::kDialogCaption);
  double height = text.Height() + 180;
  dialog.Insert(Background(height));
  double top = kCentreY - height / 2, bottom = kCentreY + height / 2;
  text.SetPosition(kCentreX, kCentreY - 20);
  dialog.Insert(text);
  DisplayObject heading = Label(shownTitle, 530, 28, theme::kAccent);
  heading.SetPosition(kCentreX, top + 42);
  dialog.Insert(heading);
  dialog.Insert(DialogButton("OK", kCentreX, bottom - 26 - 25, [dialog, onClose = std::move(onClose)]() mutable {
    Answered(dialog, [&] {
      if (onClose) onClose(DialogAnswer{});
    });
  }));
  S().rememberedCaption = shownCaption;
  S().shownTitle = shownTitle;
  S().shownCaption = shownCaption;
  S().shownIsQuestion = false;
}

void ShowSimpleQuestion(const platform::Guard& owner, const std::string& title, const std::string& caption,
                        DialogListener listener, std::vector<std::string> options) {
  if (options.empty()) options = {"Yes", "No"};
  std::string shownTitle = title.empty() ? "Alert!" : title;
  std::string shownCaption = caption.empty() ? "No caption has been defined!" : caption;
  if (Wait({.title = shownTitle,
            .caption = shownCaption,
            .question = true,
            .owner = owner,
            .show = [owner, title, caption, listener, options] {
              ShowSimpleQuestion(owner, title, caption, listener, options);
            }}))
    return;
  listener = Owned(owner, std::move(listener));
  TakeSlot();
  DisplayObject dialog = NewDialog();
  dialog.Insert(FadeScreen());
  DisplayObject text =
      Label(caption.empty() ? "No caption has been defined!" : caption, 510, 16, theme::kDialogCaption);
  double height = text.Height() + 120 + 70 * static_cast<double>(options.size()) + 10;
  dialog.Insert(Background(height));
  double top = kCentreY - height / 2, bottom = kCentreY + height / 2;
  double lastY = bottom - 60, firstY = lastY - 70 * static_cast<double>(options.size() - 1);
  DisplayObject heading = Label(title.empty() ? "Alert!" : title, 530, 28, theme::kAccent);
  heading.SetPosition(kCentreX, top + 42);
  dialog.Insert(heading);
  text.SetPosition(kCentreX, (top + 42 + firstY) / 2 - 20);
  dialog.Insert(text);
  for (size_t i = 0; i < options.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    dialog.Insert(
        DialogButton(options[i], kCentreX, firstY + 70 * static_cast<double>(i), [dialog, listener, number]() mutable {
          Answered(dialog, [&] {
            if (listener) listener(DialogAnswer{.button = number, .index = number});
          });
        }));
  }
  S().shownTitle = shownTitle;
  S().shownCaption = shownCaption;
  S().shownIsQuestion = true;
}

void NativeReplaceQuestion(const platform::Guard& owner, const std::string& title, const std::string& caption,
                           DialogListener callback) {
  ShowSimpleQuestion(owner, title, caption, std::move(callback));
}

void ShowToast2(const std::string& heading, const std::string& detail) {
  // The simulator and the desktop build have no toast: they say it in an alert.
  if (platform::IsSimulator() || platform::PlatformName() == "Win") {
    ShowSimpleAlert(heading, detail);
    return;
  }
  platform::ShowToast(heading + "\n" + detail);
}

void ClearDialogs() {
  TakeSlot();
  S().waiting.clear();
}

DisplayObject ShownDialog() { return S().dialog.Exists() ? S().dialog : DisplayObject(); }

}  // namespace core
