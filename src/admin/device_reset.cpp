/*
 * Deletes two files and clears the CSG location file before the splash scene is asked for, so it
 * starts without them.
 */
#include "admin/device_reset.h"

#include "core/files/local_files.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace admin {

void ResetThisDevice() {
  platform::RemoveFile("settings.txt", platform::Folder::Documents);
  platform::RemoveFile("consoleMode.txt", platform::Folder::Documents);
  core::ClearCSGLocationFile();
  platform::GotoScene("splash", {.effect = platform::Effect::Fade, .time = 2000});
}

}  // namespace admin
