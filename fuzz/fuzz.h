#pragma once
// What the fuzz targets share: the input as text, and a check that stops
// the run with a message when a property of a parser does not hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Splits the input at its first NUL byte: two texts for the readers that
// take two (a reply and its separators, a file and a second file).
inline std::pair<std::string, std::string> TwoTexts(const std::string& input) {
  size_t at = input.find('\0');
  if (at == std::string::npos) return {input, ""};
  return {input.substr(0, at), input.substr(at + 1)};
}

// A data folder of the target's own, in memory where the system has a
// memory file system: every input writes files, and flushes them.
inline std::string ScratchRoot(const std::string& name) {
  struct stat st {};
  std::string base = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
  return base + "/tw-fuzz-" + name + "-" + std::to_string(getpid());
}

inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
