#pragma once
// Child processes for the figures that need a program of their own: the
// client's start, the floor program, the driver against a separate demo home.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct ChildOptions {
  std::vector<std::string> argv;
  // "NAME=value" entries added to this process's environment.
  std::vector<std::string> env;
  bool writeInput = false;  // keep a pipe to the child's standard input
  // Standard error goes nowhere: a long run that nobody reads it from would
  // otherwise fill its pipe and stop.
  bool dropErrors = false;
};

class Child {
 public:
  explicit Child(const ChildOptions& options);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // Milliseconds since the child was started.
  double Age() const;
  // The next line of standard output (or of standard error, with fromErr),
  // or nothing when none comes within timeoutMs or the child has closed it.
  std::optional<std::string> ReadLine(double timeoutMs, bool fromErr = false);
  // Reads lines until one starts with the prefix.
  std::optional<std::string> WaitFor(const std::string& prefix, double timeoutMs, bool fromErr = false);
  bool WriteLine(const std::string& line);
  // Resident memory, from /proc, in kB (0 when unknown).
  long RssKb() const;
  // Ends the child (closing its input first) and waits for it.
  void Stop();

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string outBuffer_, errBuffer_;
  double startNs_ = 0;
};

// A fresh temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace bench
