#pragma once
// A folder of its own for each test, removed afterwards, so that no test
// reads another's files or writes into the user's real folders.
#include <cstdlib>
#include <filesystem>
#include <string>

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

// Runs the event loop until `done` holds, at most `rounds` times 10 ms.
template <typename Done>
bool PumpUntil(Done done, int rounds = 1000) {
  for (int i = 0; i < rounds && !done(); ++i) ProcessEvents(10);
  return done();
}

}  // namespace platform
