#include "core/large_button_menu_screen.h"

#include "core/state/session.h"
#include "core/toolkit/header.h"

namespace core {

void LargeButtonMenuScreen::Create(const platform::Params&) {
  RemovePrevious();
  View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
}

void LargeButtonMenuScreen::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  std::vector<LoadStep> steps = Loads();
  if (!steps.empty()) return LoadInOrder({.steps = std::move(steps), .done = [this] { Build(); }});
  Build();
  // The buttons answer while they still come in.
  Ready();
}

void LargeButtonMenuScreen::Build() {
  menu_.Build(View(), Menu());
  Built(menu_);
}

void LargeButtonMenuScreen::Destroy() { menu_.Remove(); }

}  // namespace core
