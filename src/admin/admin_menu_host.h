#pragma once
// The screens that host the administration menu: the tab at their left
// edge that opens it, and what a host does with the choice once the menu
// has closed (RecordsChanged 2, AdminLoadScreen and AdminLoadParams).
#include <functional>

#include "platform/display.h"

namespace admin {

// How a host opens the jump page for a "JumpPage" choice.
enum class JumpVariant {
  Direct,  // a plain change of scene, no transition and no navigation guard
  Load,    // LoadScreen, slide left, 0 ms
};

struct AdminMenuHost {
  JumpVariant jump = JumpVariant::Direct;
  // Hosts that hold content release it before the chosen screen opens.
  std::function<void()> removeView;
};

// The tab picture at the left edge. A finished touch opens the menu while
// no overlay is open and `mayOpen` (when given) agrees.
platform::DisplayObject AdminMenuTab(std::function<bool()> mayOpen = nullptr);
void OpenAdminMenu();
// Run when the menu's overlay has ended: opens the chosen screen, or does
// nothing when the menu was closed without a choice.
void DispatchAdminMenuChoice(const AdminMenuHost& host);

}  // namespace admin
