#pragma once
// A folder of its own for each test, removed afterwards, so that no test
// reads another's files or writes into the user's real folders.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/app.h"

namespace platform {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tw-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Runs the event loop until `done` holds, for at most `rounds` rounds. A
// round rests a millisecond, as handling the waiting events can return at
// once, so that the bound stays a few seconds on any machine.
template <typename Done>
bool PumpUntil(Done done, int rounds = 3000) {
  for (int i = 0; i < rounds && !done(); ++i) {
    ProcessEvents(10);
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace platform
