#pragma once
// The toolkit's own dialogs: the alert with one "OK", the question with a
// column of answers, short notices and the animated success card. A dialog belongs to no screen: it
// lies over everything behind a dimming cover and stays through a change of
// screen until it is answered or replaced. At most one alert or question is
// shown at a time, and while it is shown it hears every hardware key first
// and keeps them: a digit typed under a question reaches no PIN pad.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/cover.h"
#include "platform/display.h"
#include "platform/lifetime.h"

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

// A dialog's listener belongs to an owner, as a timer or a request does: it
// is called only while `owner` (a screen's guard(), a service's Lifetime)
// lives. Answering a dialog whose owner has gone just closes it.
//
// The alert with one "OK"; with a listener, the listener hears the OK.
void ShowSimpleAlert(const std::string& title, const std::string& caption, AlertOptions options = {});
void ShowSimpleAlert(const platform::Guard& owner, const std::string& title, const std::string& caption,
                     DialogListener onClose, AlertOptions options = {});
// Answers from top to bottom; none given means "Yes" then "No".
void ShowSimpleQuestion(const platform::Guard& owner, const std::string& title, const std::string& caption,
                        DialogListener listener, std::vector<std::string> options = {});
// A question that always shows "Yes" (index 1) and "No" (index 2).
void NativeReplaceQuestion(const platform::Guard& owner, const std::string& title, const std::string& caption,
                           DialogListener callback);
// A short notice: the heading, a line break and the detail.
void ShowToast2(const std::string& heading, const std::string& detail);

struct SuccessPopupOptions {
  // Whose `onComplete` is (a screen's guard()): once it has gone, the card
  // is not handed over but fades and goes as with the default end.
  platform::Guard owner;
  // The cover and the card go into this group; without one they lie over
  // everything.
  platform::DisplayObject parentGroup;
  std::string title, description;
  // With the default end the card fades out and this is called with an
  // empty handle; without it, this is called with the card, which the
  // caller then animates and removes.
  std::function<void(platform::DisplayObject card)> onComplete;
  bool useDefaultEndAnimation = true;
};

// The animated success card: it rises from below the canvas to the centre,
// its tick grows and its rings appear, and after a pause it fades with its
// cover, about 1650 ms in all. It takes no touch; its cover blocks the
// screen beneath, and keeps the hardware keys from it, until it goes.
void ShowAnimatedSuccessPopup(const SuccessPopupOptions& options);
// The card alone, centred on its origin, posed as it stands `atMs` into the
// run (0: before it rises, at y 924). The popup animates this card.
platform::DisplayObject SuccessCard(const std::string& title, const std::string& description, double atMs = 0);

// Removes a dialog still shown and forgets it (the start-up does this).
void ClearDialogs();
// The dialog now shown, for tests; an empty handle when none is.
platform::DisplayObject ShownDialog();

}  // namespace core
