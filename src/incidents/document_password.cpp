// The prompt for a document that has a password of its own: the document
// opens only when the typed password is the document's, letter case and
// all. The password is compared in memory and never shown or written.
#include <string>

#include "caremanagers/opened_document.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace incidents {
namespace {

namespace theme = core::theme;
using core::OnRelease;
using core::State;
using platform::DisplayObject;

constexpr const char* kPasswordField = "txtPassword";
constexpr core::OverlayWindow kWindow{.left = 252, .top = 150, .width = 520, .height = 360};
// The password field's top edge.
constexpr double kFieldTop = 305;

class DocumentPassword final : public core::OverlayScreen {
 public:
  DocumentPassword() : OverlayScreen({.title = "Password Protected", .window = kWindow, .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override {
    document_ = caremanagers::DocumentRow::FromParams(platform::Field(params, "data").AsTable());
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    double x = kWindow.CentreX();
    for (auto [text, y] : {std::pair{"This document is password protected.", kFieldTop - 43},
                           std::pair{"Please enter password to view:", kFieldTop - 15}}) {
      DisplayObject t = platform::NewText(
          {.text = text, .font = "Arial-Bold", .size = 18, .align = platform::Align::Center, .color = theme::kInk});
      t.SetPosition(x, y);
      Body().Insert(t);
    }
    field_ = platform::NewGroup();
    Body().Insert(field_);
    if (core::CoolEdit_GetHandle(kPasswordField)) core::CoolEdit_Destroy(kPasswordField);
    // A password that another person chose may hold any printable character.
    core::CoolEdit({.x = x - 160,
                    .y = kFieldTop + 15,
                    .width = 320,
                    .id = kPasswordField,
                    .group = field_,
                    .type = "anyPassword"});
    Body().Insert(core::WideButton4({.text = "View Document",
                                     .listener = OnRelease([this] { ViewDocument(); }),
                                     .id = "view",
                                     .x = x,
                                     .y = kWindow.Bottom() - 50}));
    Ready();
  }

  // The prompt closes after its answer even while the opening is logged.
  bool MayClose() const override { return true; }

  void Left() override {
    if (core::CoolEdit_GetHandle(kPasswordField)) core::CoolEdit_Destroy(kPasswordField);
  }

  void ViewDocument() {
    bool right = core::CoolEdit_GetText(kPasswordField) == document_.PasswordToOpen;
    if (right)
      caremanagers::OpenUnlockedDocument(document_);
    else
      core::ShowSimpleAlert("Password Incorrect", "The password you have entered is incorrect.");
    Close();
  }

  caremanagers::DocumentRow document_;
  DisplayObject field_;
};

platform::SceneRegistrar<DocumentPassword> registrar("documentPassword");

}  // namespace
}  // namespace incidents
