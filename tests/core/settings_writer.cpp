// A child process for the settings tests, which kill it while it writes.
//   tw_settings_writer ROOT BYTES        rewrites the settings file in a loop,
//                                        each time with the other of two
//                                        versions, until it is killed
//   tw_settings_writer ROOT BYTES STEP   writes the second version once and
//                                        kills itself at the STEP-th step of
//                                        the write (from 0)
// A version's device name is BYTES letters "A" or "B", its site code
// "SIT-A" or "SIT-B". The child prints "ready" once the first write starts.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/files/local_files.h"
#include "core/state/session.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  platform::SetDataRoot(argv[1]);
  size_t bytes = std::strtoul(argv[2], nullptr, 10);
  long stopAt = argc > 3 ? std::strtol(argv[3], nullptr, 10) : -1;
  long steps = 0;
  if (stopAt >= 0)
    platform::SetWriteObserver([&](platform::WriteStep) {
      if (steps++ == stopAt) std::raise(SIGKILL);
    });
  auto& s = core::State();
  s.InitVariables();
  std::puts("ready");
  std::fflush(stdout);
  for (long round = stopAt >= 0 ? 1 : 0;; ++round) {
    char mark = round % 2 ? 'B' : 'A';
    s.SiteCode = std::string("SIT-") + mark;
    s.TabletName = std::string(bytes, mark);
    core::CreateSettingsFile();
    if (stopAt >= 0) return 0;
  }
}
