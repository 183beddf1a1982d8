#include "core/link/builders.h"

#include "platform/http.h"

namespace core {

NetworkParamsBuilder& NetworkParamsBuilder::Append(const std::string& key, const platform::Value& value) {
  if (key.empty()) return *this;
  if (value.IsEmpty() && !nilToEmpty_) return *this;
  return AppendRaw(key, platform::EscapeForServer(value.Text()));
}

NetworkParamsBuilder& NetworkParamsBuilder::AppendRaw(const std::string& key, const std::string& escapedValue) {
  if (key.empty()) return *this;
  if (!postString_.empty()) postString_ += "&";
  postString_ += key + "=" + escapedValue;
  return *this;
}

std::shared_ptr<NetworkCallQueue> NetworkCallQueue::Create(platform::Guard owner) {
  return std::make_shared<NetworkCallQueue>(std::move(owner));
}

NetworkCallQueue& NetworkCallQueue::AddNetworkCall(NetworkCallback callback, const std::string& command,
                                                   std::vector<std::string> parameters) {
  calls_.push_back({std::move(callback), command, std::move(parameters)});
  return *this;
}

void NetworkCallQueue::Start(std::function<void()> complete) {
  complete_ = std::move(complete);
  Next();
}

void NetworkCallQueue::Next() {
  if (calls_.empty()) {
    if (complete_ && platform::Alive(owner_)) complete_();
    return;
  }
  Call call = std::move(calls_.front());
  calls_.pop_front();
  // The queue lives while a reply is awaited.
  auto self = shared_from_this();
  MakeNetworkCall(
      owner_,
      [self, callback = std::move(call.callback)](const NetworkResponseEvent& e) {
        if (callback) callback(e);
        self->Next();
      },
      call.command, std::move(call.parameters));
}

}  // namespace core
