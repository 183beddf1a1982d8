#pragma once
// Starting this device again as if new: its settings and console mode
// forgotten, it opens the splash screen and goes to first-run set-up.
namespace admin {

void ResetThisDevice();

}  // namespace admin
