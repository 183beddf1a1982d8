#pragma once
// The toolkit's own dialogs: the alert with one "OK", the question with a
// column of answers, and short notices. A dialog belongs to no screen: it
// lies over everything behind a dimming cover and stays through a change of
// screen until it is answered or replaced. At most one alert or question is
// shown at a time.
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace core {

// What a dialog's listener receives: the button pressed (from 1), also as
// `index` with `action` "clicked" for listeners written for a native alert.
struct DialogAnswer {
  int button = 1;
  int index = 1;
  std::string action = "clicked";
};
using DialogListener = std::function<void(const DialogAnswer&)>;

struct AlertOptions {
  // Joins the caption to that of an alert still shown, under the title
  // "Multiple Messages".
  bool canAppend = false;
};

void ShowSimpleAlert(const std::string& title, const std::string& caption, DialogListener onClose = nullptr,
                     AlertOptions options = {});
// Answers from top to bottom; none given means "Yes" then "No".
void ShowSimpleQuestion(const std::string& title, const std::string& caption, DialogListener listener,
                        std::vector<std::string> options = {});
// A question that always shows "Yes" (index 1) and "No" (index 2).
void NativeReplaceQuestion(const std::string& title, const std::string& caption, DialogListener callback);
// A short notice: the heading, a line break and the detail.
void ShowToast2(const std::string& heading, const std::string& detail);

// The dimming cover: the whole canvas darkened, swallowing every touch.
platform::DisplayObject FadeScreen(double opacity = 0.7);

// Removes a dialog still shown and forgets it (the start-up does this).
void ClearDialogs();
// The dialog now shown, for tests; an empty handle when none is.
platform::DisplayObject ShownDialog();

}  // namespace core
