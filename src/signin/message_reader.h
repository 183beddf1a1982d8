#pragma once
// Reading a person's unread messages one at a time, over a dimmed screen:
// the server hands out the next unread message each time the one on show is
// acknowledged, and says "No Messages" once none is left. The reader offers
// no way out but reading every message.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace signin {

// One message as AcknowledgeMessage gives it, fields cut at "¬".
struct SignInMessageRecord {
  std::string messageID, messageText, messageType, messageFrom, url, ProcID, PKIndex, DateSent;
};
// Decodes and cuts a reply; nothing when it is not a message (no whole
// message id).
std::optional<SignInMessageRecord> ReadMessageRecord(const std::string& reply);

struct MessageReaderOptions {
  // The group the message window goes into, above what it covers.
  platform::DisplayObject host;
  std::string staffId;
  std::string heading;
  // The server has no unread message left.
  std::function<void()> onAllRead;
  // A reply that is neither a message nor "No Messages"; its alert is shown.
  std::function<void()> onFailed;
};

class MessageReader {
 public:
  explicit MessageReader(MessageReaderOptions options);
  ~MessageReader();
  MessageReader(const MessageReader&) = delete;
  MessageReader& operator=(const MessageReader&) = delete;

  // Asks for the first unread message (message id 0).
  void Start();

 private:
  void Acknowledge(const std::string& messageId);
  void Judge(const std::string& reply);
  void Show(const SignInMessageRecord& message);
  void Next();
  void OpenAttachment();

  MessageReaderOptions options_;
  SignInMessageRecord shown_;
  bool loading_ = false;
  platform::DisplayObject window_;
  platform::Lifetime life_;
};

}  // namespace signin
