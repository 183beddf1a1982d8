/*
 * Runs other programs over pipes and reads their output line by line against a deadline. The
 * constructor forks and keeps the parent's pipe ends; ReadLine fills one buffer per stream, and
 * WaitFor is built on it. Stop, which the destructor also calls, ends and reaps the child, then
 * resets the handles so that a second call does nothing.
 */
#include "bench/processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

double NowNs() {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Child::Child(const ChildOptions& options) {
  int in[2] = {-1, -1}, out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0 || (options.writeInput && pipe(in) != 0))
    throw std::runtime_error("bench: no pipe for a child");
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const auto& e : options.env) env.push_back(e);
  std::vector<char*> argv, envp;
  for (const auto& a : options.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // These pointers borrow the strings' own storage, so env must be complete first: a later
  // push_back could move it. Both arrays are built before fork, which leaves the child little to
  // do before execve.
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  startNs_ = NowNs();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("bench: cannot start a child");
  if (pid_ == 0) {
    if (options.writeInput)
      dup2(in[0], 0);
    else {
      int null = open("/dev/null", O_RDONLY);
      dup2(null, 0);
    }
    dup2(out[1], 1);
    if (options.dropErrors) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
    } else {
      dup2(err[1], 2);
    }
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails; it does not search PATH, so argv[0] must be a path. _exit
    // leaves output buffers copied from the parent unflushed.
    _exit(127);
  }
  // If the parent kept a write end, reading would never meet the end of the output.
  close(out[1]);
  close(err[1]);
  out_ = out[0];
  err_ = err[0];
  if (options.writeInput) {
    close(in[0]);
    in_ = in[1];
  }
}

Child::~Child() { Stop(); }

double Child::Age() const { return (NowNs() - startNs_) / 1e6; }

std::optional<std::string> Child::ReadLine(double timeoutMs, bool fromErr) {
  int fd = fromErr ? err_ : out_;
  std::string& buffer = fromErr ? errBuffer_ : outBuffer_;
  double deadline = NowNs() + timeoutMs * 1e6;
  for (;;) {
    auto newline = buffer.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffer.substr(0, newline);
      buffer.erase(0, newline + 1);
      return line;
    }
    double left = (deadline - NowNs()) / 1e6;
    if (fd < 0 || left <= 0) return std::nullopt;
    pollfd p{fd, POLLIN, 0};
    // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning on a poll of 0. A timeout
    // goes back to the deadline check.
    if (poll(&p, 1, static_cast<int>(left) + 1) <= 0) continue;
    char chunk[65536];
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) return std::nullopt;
    buffer.append(chunk, static_cast<size_t>(n));
  }
}

std::optional<std::string> Child::WaitFor(const std::string& prefix, double timeoutMs, bool fromErr) {
  double deadline = NowNs() + timeoutMs * 1e6;
  for (;;) {
    double left = (deadline - NowNs()) / 1e6;
    if (left <= 0) return std::nullopt;
    // Only the time left is passed on, so lines skipped and dropped here do not lengthen the wait.
    auto line = ReadLine(left, fromErr);
    if (!line) return std::nullopt;
    if (line->rfind(prefix, 0) == 0) return line;
  }
}

bool Child::WriteLine(const std::string& line) {
  if (in_ < 0) return false;
  std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(in_, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

long Child::RssKb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    // The rest of the line is discarded into key, so that the next read starts at a label.
    std::getline(status, key);
  }
  return 0;
}

void Child::Stop() {
  if (pid_ <= 0) return;
  if (in_ >= 0) close(in_), in_ = -1;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  if (out_ >= 0) close(out_), out_ = -1;
  if (err_ >= 0) close(err_), err_ = -1;
}

TempFolder::TempFolder() {
  // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "tw-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("bench: no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bench
