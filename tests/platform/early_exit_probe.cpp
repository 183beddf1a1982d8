// Runs the application's loop headless and ends it a few milliseconds after
// its first frame, while the network library is still opening beside the
// loop. Exit status 0 when the loop ran and the process ends cleanly.
//
//   early_exit_probe [DELAY_MS]   ends DELAY_MS after the first frame (0)
#include <cstdlib>

#include "platform/app.h"
#include "platform/frames.h"
#include "platform/lifetime.h"
#include "platform/loop.h"

int main(int argc, char** argv) {
  int delayMs = argc > 1 ? std::atoi(argv[1]) : 0;
  platform::InitApp(argc, argv, {.headless = true});
  platform::Lifetime life;
  bool quitting = false;
  // Looks for the first frame every millisecond, for at most 30 seconds.
  platform::After(
      life.guard(), 1,
      [&] {
        if (quitting || platform::FramesPainted() == 0) return;
        quitting = true;
        platform::After(life.guard(), delayMs, [] { platform::QuitApp(0); });
      },
      30000);
  platform::After(life.guard(), 30000, [] { platform::QuitApp(3); });
  return platform::RunApp();
}
