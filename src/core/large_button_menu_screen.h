#pragma once
// A screen that is one menu of large picture buttons
// (core/toolkit/large_button_menu.h, whose header holds the table of what
// tells the menus apart): the standard header, then the menu, its buttons
// answering while they still come in, and removed with the screen. A
// screen gives its Menu(). One that must read something first (the staff
// menu's settings and documents) gives its Loads(): the menu is built once
// they have all come, in order, with navigation held meanwhile; a refused
// reply leaves the header alone, whose buttons still lead off. Without
// loads the menu is built on entry.
#include <vector>

#include "core/ordered_load.h"
#include "core/screen.h"
#include "core/toolkit/large_button_menu.h"

namespace core {

class LargeButtonMenuScreen : public Screen {
 protected:
  virtual LargeButtonMenu Menu() = 0;
  // What the menu is built from, read before it.
  virtual std::vector<LoadStep> Loads() { return {}; }
  // The menu stands: what the screen adds to its parts.
  virtual void Built(const LargeButtonMenuView&) {}

  void Create(const platform::Params& params) override;
  void Show(platform::Phase phase) override;
  void Destroy() override;

 private:
  void Build();

  LargeButtonMenuView menu_;
};

}  // namespace core
