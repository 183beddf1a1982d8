#include "core/toolkit/alerts.h"

#include "platform/device.h"
#include "platform/stage.h"

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr Color kBlue = Color::Rgb(3, 101, 162);
constexpr Color kCaptionGrey = Color::Rgb(89, 89, 91);
constexpr double kCentreX = 512, kCentreY = 384, kBoxWidth = 570;

struct Slot {
  DisplayObject dialog;
  std::string rememberedCaption;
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
  box.SetFill(kBlue).SetStroke(kBlue, 5);
  button.Insert(box);
  DisplayObject text = Label(caption, 0, 16, platform::colors::kWhite);
  text.SetPosition(0, 0);
  button.Insert(text);
  box.OnTouch([onRelease](const TouchEvent& e) {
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

}  // namespace

DisplayObject FadeScreen(double opacity) {
  DisplayObject cover = platform::NewRect(kCentreX, kCentreY, platform::kCanvasWidth, platform::kCanvasHeight);
  cover.SetFill(Color::Rgb(0, 0, 0).WithAlpha(static_cast<float>(opacity)));
  cover.OnTouch([](const TouchEvent&) { return true; });
  cover.OnTap([](const TouchEvent&) { return true; });
  return cover;
}

void ShowSimpleAlert(const std::string& title, const std::string& caption, DialogListener onClose,
                     AlertOptions options) {
  std::string shownTitle = title.empty() ? "Alert!" : title;
  std::string shownCaption = caption.empty() ? "No caption has been defined!" : caption;
  if (TakeSlot() && options.canAppend) {
    shownCaption = S().rememberedCaption + "\r\n\r\n" + shownCaption;
    shownTitle = "Multiple Messages";
  }
  DisplayObject dialog = platform::NewGroup();
  S().dialog = dialog;
  dialog.Insert(FadeScreen());
  DisplayObject text = Label(shownCaption, 510, 16, kCaptionGrey);
  double height = text.Height() + 180;
  dialog.Insert(Background(height));
  double top = kCentreY - height / 2, bottom = kCentreY + height / 2;
  text.SetPosition(kCentreX, kCentreY - 20);
  dialog.Insert(text);
  DisplayObject heading = Label(shownTitle, 530, 28, kBlue);
  heading.SetPosition(kCentreX, top + 42);
  dialog.Insert(heading);
  dialog.Insert(DialogButton("OK", kCentreX, bottom - 26 - 25, [dialog, onClose]() mutable {
    dialog.Remove();
    if (S().dialog == dialog) S().dialog = DisplayObject();
    if (onClose) onClose(DialogAnswer{});
  }));
  S().rememberedCaption = shownCaption;
}

void ShowSimpleQuestion(const std::string& title, const std::string& caption, DialogListener listener,
                        std::vector<std::string> options) {
  if (options.empty()) options = {"Yes", "No"};
  TakeSlot();
  DisplayObject dialog = platform::NewGroup();
  S().dialog = dialog;
  dialog.Insert(FadeScreen());
  DisplayObject text = Label(caption.empty() ? "No caption has been defined!" : caption, 510, 16, kCaptionGrey);
  double height = text.Height() + 120 + 70 * static_cast<double>(options.size()) + 10;
  dialog.Insert(Background(height));
  double top = kCentreY - height / 2, bottom = kCentreY + height / 2;
  double lastY = bottom - 60, firstY = lastY - 70 * static_cast<double>(options.size() - 1);
  DisplayObject heading = Label(title.empty() ? "Alert!" : title, 530, 28, kBlue);
  heading.SetPosition(kCentreX, top + 42);
  dialog.Insert(heading);
  text.SetPosition(kCentreX, (top + 42 + firstY) / 2 - 20);
  dialog.Insert(text);
  for (size_t i = 0; i < options.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    dialog.Insert(
        DialogButton(options[i], kCentreX, firstY + 70 * static_cast<double>(i), [dialog, listener, number]() mutable {
          dialog.Remove();
          if (S().dialog == dialog) S().dialog = DisplayObject();
          if (listener) listener(DialogAnswer{.button = number, .index = number});
        }));
  }
}

void NativeReplaceQuestion(const std::string& title, const std::string& caption, DialogListener callback) {
  ShowSimpleQuestion(title, caption, std::move(callback));
}

void ShowToast2(const std::string& heading, const std::string& detail) { platform::ShowToast(heading + "\n" + detail); }

void ClearDialogs() { TakeSlot(); }

DisplayObject ShownDialog() { return S().dialog.Exists() ? S().dialog : DisplayObject(); }

}  // namespace core
