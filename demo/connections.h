#pragma once
// The server's connections: the threads that serve them, and cutting one
// off without an answer.
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace demo::internal {

// Serves each connection on a thread of its own, making threads as needed
// up to a bound: an answer held back for lateness, or a connection kept
// alive, never makes another request wait for a free thread. The threads
// ignore SIGPIPE, so that writing to a connection cut off on purpose cannot
// end the process.
class ConnectionPool : public httplib::TaskQueue {
 public:
  ConnectionPool() = default;
  ~ConnectionPool() override;

  void enqueue(std::function<void()> job) override;
  void shutdown() override;

 private:
  static constexpr size_t kMaxThreads = 256;
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

// Closes, in both directions, the connection of this process between the
// two loopback ports, leaving the descriptor to its owner. The peer sees the
// connection end without a reply. False when no such connection is found.
bool CutConnection(int localPort, int remotePort);

// Closes, in both directions, every connection of this process that was
// accepted on the local port, so that a thread waiting on a kept connection
// for its next request ends at once. The number closed.
int CutConnectionsTo(int localPort);

// Blocks SIGPIPE for the calling thread.
void IgnoreBrokenPipes();

}  // namespace demo::internal
