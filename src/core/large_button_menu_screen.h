#pragma once
// A screen that is one menu of large picture buttons
// (core/toolkit/large_button_menu.h, whose header holds the table of what
// tells the menus apart): the standard header, then the menu, built on
// entry, its buttons answering while they still come in, and removed with
// the screen. A screen gives its Menu().
#include "core/screen.h"
#include "core/toolkit/large_button_menu.h"

namespace core {

class LargeButtonMenuScreen : public Screen {
 protected:
  virtual LargeButtonMenu Menu() = 0;

  void Create(const platform::Params& params) override;
  void Show(platform::Phase phase) override;
  void Destroy() override;

 private:
  LargeButtonMenuView menu_;
};

}  // namespace core
