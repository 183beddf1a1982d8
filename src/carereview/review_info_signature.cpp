// The signature pad over the proposal form: the carer signs with a finger,
// and "Save Record" keeps the signature for the proposal to come. A pad
// with no stroke on it, untouched or restarted, stores nothing.
#include "carereview/review_info_overlay.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "platform/loop.h"

namespace carereview {
namespace {

using core::State;
using platform::DisplayObject;

// The pad is centred at 396 and reaches from 236 to 556; the pane is centred at 410 and reaches
// from 150 to 670. The buttons, centred at 624 and 48 high, start at 600, which leaves 44 under
// the pad.
constexpr double kPadWidth = 760, kPadHeight = 320, kPadY = 396;
constexpr double kPaneWidth = 840, kPaneHeight = 520, kPaneY = 410;
constexpr double kCloseMs = 250;

}  // namespace

void ReviewInfoOverlay::OpenSignaturePad() {
  // padPanel_ doubles as the sign that a pad is up, so a second tap cannot stack another over it.
  if (!formOpen_ || padPanel_.Exists() || State().NetworkCallOn.Truthy()) return;
  padPanel_ = platform::NewGroup();
  padPanel_.Insert(core::FadeScreen());
  padPanel_.Insert(core::DialogPanel(512, kPaneY, kPaneWidth, kPaneHeight));
  DisplayObject title = platform::NewText({.text = "Signature", .font = "Arial-Bold", .size = 20});
  title.SetAnchor(0, 0.5).SetPosition(512 - kPaneWidth / 2 + 40, kPaneY - kPaneHeight / 2 + 38);
  padPanel_.Insert(title);
  padPanel_.Insert(core::StandardImage({.name = "closeWindow.png",
                                        .x = 512 + kPaneWidth / 2 - 40,
                                        .y = kPaneY - kPaneHeight / 2 + 38,
                                        .listener = core::OnRelease([this] { CloseSignaturePad(); })}));
  // Each opening starts with a blank pad. saved_ is not touched, so closing without a new stroke
  // keeps a signature stored earlier.
  pad_ = core::SignaturePad({.x = 512, .y = kPadY, .width = kPadWidth, .height = kPadHeight});
  padPanel_.Insert(pad_.View());
  const double buttonY = kPaneY + kPaneHeight / 2 - 46;
  padPanel_.Insert(core::StandardButton({.text = "Restart",
                                         .listener = core::OnRelease([this] { pad_.Clear(); }),
                                         .id = "restartSignature",
                                         .x = 512 - 130,
                                         .y = buttonY,
                                         .fontSize = 17,
                                         .bold = true,
                                         .width = 200,
                                         .height = 48}));
  padPanel_.Insert(core::StandardButton({.text = "Save Record",
                                         .listener = core::OnRelease([this] { SaveSignature(); }),
                                         .id = "saveSignature",
                                         .x = 512 + 130,
                                         .y = buttonY,
                                         .fontSize = 17,
                                         .bold = true,
                                         .width = 200,
                                         .height = 48}));
  View().Insert(padPanel_);
}

void ReviewInfoOverlay::SaveSignature() {
  // During the short wait before closing, closingPad_ turns away further taps on "Save Record".
  if (!padPanel_.Exists() || closingPad_) return;
  if (pad_.HasStroke()) {
    drawn_ = true;
    // The picture must be written now, because closing replaces pad_ and its strokes are gone.
    // saved_ follows the latest attempt, and SaveAnswered uploads only when it is true.
    saved_ = pad_.Save(kSignatureFile);
    if (saved_) core::ShowToast2("Signature Saved", "Your signature will be saved when you submit your changes.");
  }
  // The pad closes after a tap with no stroke too; it then shows no toast and changes neither
  // drawn_ nor saved_.
  closingPad_ = true;
  platform::After(guard(), kCloseMs, [this] { CloseSignaturePad(); });
}

// Reached from the close picture, the timer and EndForm, which calls it whether or not a pad is
// up.
void ReviewInfoOverlay::CloseSignaturePad() {
  closingPad_ = false;
  pad_ = core::SignaturePad();
  padPanel_.Remove();
  // An empty object makes Exists() false again, which OpenSignaturePad needs before it will build
  // a new pad.
  padPanel_ = DisplayObject();
}

}  // namespace carereview
