// The scene "client": an early options page, kept for its one working
// button: "Notes" goes straight to the older notes list, without a way
// back through the back stack.
#include "core/developer.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "platform/scene.h"

namespace developer {
namespace {

class EarlyOptions final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = core::State().StaffName.Text()}));
    platform::DisplayObject heading = platform::NewImage("Images/optionsHeading.png");
    heading.SetPosition(512, 130);
    View().Insert(heading);
    platform::DisplayObject notes = platform::NewImage("Images/btnNotes.png");
    notes.SetPosition(512, 330);
    core::AddTouchTapHandler(notes, [](const platform::TouchEvent&) {
      if (!platform::GotoScene("notes", {.effect = platform::Effect::SlideLeft, .time = 800}))
        core::ShowSimpleAlert("Screen Not Available", "This screen (notes) is not available on this device.");
    });
    View().Insert(notes);
    Ready();
  }
};

core::DeveloperSceneRegistrar<EarlyOptions> registrar("client");

}  // namespace
}  // namespace developer
