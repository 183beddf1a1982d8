#pragma once
// Reading a person's unread messages one at a time: the server hands out
// the next unread message each time the one on show is acknowledged, and
// says so once none is left. The face terminals read with AcknowledgeMessage
// over a dimmed screen, which ends on "No Messages"; the forced reading at
// sign-in and sign-out reads with CheckMessagesSignIn, whose last reply
// completes the sign-in or lets the sign-out go ahead. The reader offers no
// way out but reading every message.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// The pictures of a message window.
struct MessagePictures {
  // By the message's type: "For Information", "Critical", anything else.
  std::string info = "Images/signin/messageInfo.png";
  std::string critical = "Images/signin/messageCritical.png";
  std::string reminder = "Images/signin/messageReminder.png";
  // Beside the heading, and at the left of the attachment strip; "" for none.
  std::string heading;
  std::string attachment;
};

struct MessageReaderOptions {
  // The group the message window goes into, above what it covers.
  platform::DisplayObject host;
  std::string staffId;
  std::string heading;
  // The command that takes the message just read as read and answers with
  // the next: its parameters are the staff id, that message's id, then these.
  std::string command = "AcknowledgeMessage";
  std::vector<std::string> moreParameters;
  // The message named by the first request: "0" for none.
  std::string firstMessageId = "0";
  // Looks at each reply before it is read as a message, and returns true
  // when the reply ends the reading (it has then acted on it; the reader may
  // be gone). Without one, "No Messages" ends it through onAllRead.
  std::function<bool(const std::string& reply)> ending;
  // The server has no unread message left.
  std::function<void()> onAllRead;
  // Each message as it is drawn.
  std::function<void(const SignInMessageRecord&)> onShown;
  // A reply that is neither a message nor the end; its alert is shown.
  std::function<void()> onFailed;
  MessagePictures pictures;
};

class MessageReader {
 public:
  explicit MessageReader(MessageReaderOptions options);
  ~MessageReader();
  MessageReader(const MessageReader&) = delete;
  MessageReader& operator=(const MessageReader&) = delete;

  // Asks for the first unread message, naming firstMessageId as read.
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
