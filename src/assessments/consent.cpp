// The consent's signature: the wording of the consent being recorded, and a
// pad on which the resident signs. "Save Signature" leaves the signature in
// "sig.jpg" in the temporary folder for the consent screen to show and
// upload; a pad with nothing drawn on it leaves no signature at all.
#include "assessments/capacity_look.h"
#include "assessments/consent_rules.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/signature_pad.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace assessments {
namespace {

using core::State;
using platform::DisplayObject;
namespace theme = core::theme;

// The consent screen looks for a file of this very name in the temporary folder, so the two
// constants must stay equal.
constexpr const char* kSignature = "sig.jpg";
constexpr double kPadX = 512, kPadY = 470, kPadWidth = 640, kPadHeight = 260;

// The opener gets no value back from this overlay: it learns the outcome from whether the
// signature file exists once the overlay has ended. The wording arrives by its own request and may
// come after the resident has begun to sign, so the pad never waits for it.
class SignatureOverlay final : public core::Screen {
  void Create(const platform::Params& params) override {
    clientId_ = platform::Field(params, "clientID").Text();
    consentId_ = platform::Field(params, "consentID").Text();
    View().Insert(core::StandardImage({.name = "background1.png", .x = 512, .y = 384, .width = 1024, .height = 768}));
    DisplayObject band = platform::NewRect(512, 40, 1024, 64);
    band.SetFill(theme::kNavy);
    View().Insert(band);
    DisplayObject title =
        platform::NewText({.text = "Please read the statement below and sign in the box if you agree:",
                           .font = "Arial-Bold",
                           .size = 19,
                           .color = theme::kInkOnDark});
    title.SetAnchor(0, 0.5).SetPosition(30, 40);
    View().Insert(title);
    View().Insert(core::StandardImage(
        {.name = "closeWindow.png", .x = 985, .y = 40, .listener = [this](const platform::TouchEvent& e) {
           if (e.phase == platform::TouchPhase::Began) Close();
           return true;
         }}));
    // The group goes in empty, so that the late reply has a place to put its captions.
    details_ = platform::NewGroup();
    View().Insert(details_);
    NewPad();
    View().Insert(look::Button(
        "Restart Signature", 380, 660, [this] { Restart(); }, 220));
    View().Insert(look::Button(
        "Save Signature", 644, 660, [this] { Save(); }, 220));
  }

  void Show(platform::Phase phase) override {
    // The wording is asked for once, at the first Did phase. The flag is set before the request
    // goes out, so a further Show cannot put a second copy of the captions into the group.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    FetchText("ConsentDetail", {clientId_, consentId_}, [this](const std::string& reply) {
      core::Rows rows = CutConsentReply(reply);
      // Without the consent's row the pad can still be signed and saved.
      if (rows.empty()) return;
      ConsentDetailsRow consent = ConsentDetailsRow::From(rows[1]);
      details_.Insert(look::Caption("Consent Type:", 190, 110, 16, true));
      details_.Insert(look::Caption(consent.ConsentType, 350, 110, 16));
      details_.Insert(look::Caption("Consent Details:", 190, 150, 16, true));
      DisplayObject wording = platform::NewText({.text = consent.ConsentDetail,
                                                 .width = 650,
                                                 .height = 100,
                                                 .font = "Arial",
                                                 .size = 15,
                                                 .color = theme::kInk});
      wording.SetAnchor(0, 0).SetPosition(190, 170);
      details_.Insert(wording);
    });
  }

  // The old pad's view is removed first, because pad_ is the only handle on it: after the
  // assignment it could no longer be reached and would stay on the screen under the new pad.
  void NewPad() {
    pad_.View().Remove();
    pad_ = core::SignaturePad({.x = kPadX, .y = kPadY, .width = kPadWidth, .height = kPadHeight});
    View().Insert(pad_.View());
  }

  void Restart() {
    if (State().NetworkCallOn.Truthy()) return;
    NewPad();
  }

  void Save() {
    if (State().NetworkCallOn.Truthy() || closing_) return;
    // An empty pad is no signature: nothing is kept, and no earlier one.
    if (!pad_.Save(kSignature))
      return core::ShowSimpleAlert("No Signature", "Please sign in the box before saving the signature.");
    // Set only after a successful save, so an empty pad can be signed and tried again, while a
    // second tap during the 250 ms before closing does nothing.
    closing_ = true;
    platform::After(guard(), 250, [this] { Close(); });
  }

  // Used by the cross and by a finished save. The opener ignores its Yes/No answers and refuses to
  // save while OverlayShow is true, so the flag has to be cleared whenever the overlay goes.
  void Close() {
    if (State().NetworkCallOn.Truthy()) return;
    platform::HideOverlay(platform::Effect::Fade, 400);
    State().OverlayShow = false;
  }

  std::string clientId_, consentId_;
  DisplayObject details_;
  core::SignaturePad pad_;
  bool asked_ = false, closing_ = false;
};

platform::SceneRegistrar<SignatureOverlay> registrar("consent");

}  // namespace
}  // namespace assessments
