// The prompt for a document that has a password of its own: the document
// opens only when the typed password is the document's, letter case and
// all. The password is compared in memory and never shown or written.
#include <string>

#include "caremanagers/opened_document.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/images.h"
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
constexpr double kBoxX = 512, kBoxY = 330, kBoxWidth = 520, kBoxHeight = 300;

class DocumentPassword final : public core::Screen {
  void Create(const platform::Params& params) override {
    document_ = caremanagers::DocumentRow::FromParams(platform::Field(params, "data").AsTable());
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    State().HaltNav = 1;
    DisplayObject box = platform::NewRoundedRect(kBoxX, kBoxY, kBoxWidth, kBoxHeight, 12);
    box.SetFill(theme::kBand).SetStroke(theme::kLine, 1);
    // The prompt takes the touches that land on it.
    box.OnTouch([](const platform::TouchEvent&) { return true; });
    View().Insert(box);
    double top = kBoxY - kBoxHeight / 2;
    for (auto [text, y] : {std::pair{"This document is password protected.", top + 60.0},
                           std::pair{"Please enter password to view:", top + 92.0}}) {
      DisplayObject t = platform::NewText(
          {.text = text, .font = "Arial-Bold", .size = 18, .align = platform::Align::Center, .color = theme::kInk});
      t.SetPosition(kBoxX, y);
      View().Insert(t);
    }
    field_ = platform::NewGroup();
    View().Insert(field_);
    if (core::CoolEdit_GetHandle(kPasswordField)) core::CoolEdit_Destroy(kPasswordField);
    // A password that another person chose may hold any printable character.
    core::CoolEdit(
        {.x = kBoxX - 160, .y = top + 140, .width = 320, .id = kPasswordField, .group = field_, .type = "anyPassword"});
    View().Insert(core::StandardImage(
        {.name = "closeWindow.png", .x = kBoxX + kBoxWidth / 2 - 28, .y = top + 28, .listener = OnRelease([this] {
                                                                                      Close();
                                                                                    })}));
    View().Insert(core::WideButton4({.text = "View Document",
                                     .listener = OnRelease([this] { ViewDocument(); }),
                                     .id = "view",
                                     .x = kBoxX,
                                     .y = top + kBoxHeight - 50}));
    Ready();
  }

  void Destroy() override {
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

  void Close() {
    platform::HideOverlay(platform::Effect::Fade, 400);
    State().OverlayShow = false;
  }

  caremanagers::DocumentRow document_;
  DisplayObject field_;
};

platform::SceneRegistrar<DocumentPassword> registrar("documentPassword");

}  // namespace
}  // namespace incidents
