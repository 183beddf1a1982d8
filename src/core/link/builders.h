#pragma once
// Two small tools over the server link: the parameter builder that makes a
// save's post data from pairs, escaping each value, and the call queue that
// sends a screen's commands one after another.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "platform/value.h"

namespace core {

class NetworkParamsBuilder {
 public:
  // `nilToEmpty`: a missing value is written as an empty one.
  explicit NetworkParamsBuilder(bool nilToEmpty = false) : nilToEmpty_(nilToEmpty) {}
  // Adds key=escaped(value); an empty key adds nothing, an empty Value adds
  // nothing unless nil-to-empty.
  NetworkParamsBuilder& Append(const std::string& key, const platform::Value& value);
  // Adds a pair whose value the caller has already escaped in its own way.
  NetworkParamsBuilder& AppendRaw(const std::string& key, const std::string& escapedValue);
  const std::string& postString() const { return postString_; }

 private:
  bool nilToEmpty_;
  std::string postString_;
};

class NetworkCallQueue : public std::enable_shared_from_this<NetworkCallQueue> {
 public:
  static std::shared_ptr<NetworkCallQueue> Create(platform::Guard owner);
  NetworkCallQueue& AddNetworkCall(NetworkCallback callback, const std::string& command,
                                   std::vector<std::string> parameters = {});
  // Sends the calls in order, each after the reply of the one before; then
  // calls `complete`.
  void Start(std::function<void()> complete = nullptr);

  explicit NetworkCallQueue(platform::Guard owner) : owner_(std::move(owner)) {}

 private:
  struct Call {
    NetworkCallback callback;
    std::string command;
    std::vector<std::string> parameters;
  };
  void Next();
  platform::Guard owner_;
  std::deque<Call> calls_;
  std::function<void()> complete_;
};

}  // namespace core
