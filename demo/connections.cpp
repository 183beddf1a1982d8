/*
 * Runs jobs on worker threads that share one mutex-guarded queue, and ends sockets of this process
 * found by their port numbers. Adding a job either starts a thread or wakes one, and each thread
 * takes jobs in order until the stop flag is set and the queue is empty. The cutting functions
 * walk the process's open descriptors and shut matching sockets down without closing them.
 */
#include "demo/connections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace demo::internal {

namespace {

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

// A remote port of -1 matches any peer; a listening socket has none.
bool Connects(int fd, int localPort, int remotePort) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) return false;
  sockaddr_storage local{};
  sockaddr_storage remote{};
  socklen_t localSize = sizeof local;
  socklen_t remoteSize = sizeof remote;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) return false;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0) return false;
  return PortOf(local) == localPort && (remotePort == -1 || PortOf(remote) == remotePort);
}

}  // namespace

ConnectionPool::~ConnectionPool() { shutdown(); }

void ConnectionPool::enqueue(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  // A thread that has just been made counts as idle only once it waits, so
  // this may make a thread more than needed, never one less.
  if (jobs_.size() > idle_ && threads_.size() < kMaxThreads) {
    // With one idle thread, a first job gives 1 > 1, which is false, so that thread is woken; a
    // second job queued before it wakes gives 2 > 1 and makes a thread.
    threads_.emplace_back([this] { Work(); });
  } else {
    wake_.notify_one();
  }
}

// The flag is set under the lock, so that no worker misses it between testing its condition and
// going to sleep. The joins come after the lock is released, because a worker needs it to finish.
// A second call, as from the destructor, finds no threads left.
void ConnectionPool::shutdown() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void ConnectionPool::Work() {
  IgnoreBrokenPipes();
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    if (jobs_.empty()) return;  // stopping, and nothing left to serve
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

bool CutConnection(int localPort, int remotePort) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    int fd = std::atoi(entry.path().filename().c_str());
    if (Connects(fd, localPort, remotePort)) {
      ::shutdown(fd, SHUT_RDWR);
      return true;
    }
  }
  return false;
}

int CutConnectionsTo(int localPort) {
  int cut = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    int fd = std::atoi(entry.path().filename().c_str());
    // A client's end held by this same process has the port as its remote one, so it does not
    // match.
    if (Connects(fd, localPort, -1) && ::shutdown(fd, SHUT_RDWR) == 0) ++cut;
  }
  return cut;
}

void IgnoreBrokenPipes() {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

}  // namespace demo::internal
