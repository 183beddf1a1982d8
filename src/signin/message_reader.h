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
// message id). `plain`: only "&amp;" and the escapes are decoded.
std::optional<SignInMessageRecord> ReadMessageRecord(const std::string& reply, bool plain = false);

enum class MessageLook {
  Current,  // a white card, the text in a scrolling area, "Next Message"
  Older,    // a drawn backdrop and title picture, a white text box, "Next >>"
};
// How a message's attachment is offered.
enum class AttachmentOffer {
  Strip,   // a strip that opens it when touched
  Button,  // a notice and a "View Attachment" button
  Notice,  // a notice alone: it cannot be opened here
};

// The pictures of a message window.
struct MessagePictures {
  // By the message's type. The current look shows `reminder` for any type
  // but "For Information" and "Critical"; the older one shows `info` for
  // any type but "Critical" and "Reminder".
  std::string info = "Images/signin/messageInfo.png";
  std::string critical = "Images/signin/messageCritical.png";
  std::string reminder = "Images/signin/messageReminder.png";
  // The current look: beside the heading, and at the left of the attachment
  // strip; "" for none. The older look: its title picture, in place of the
  // heading, and the attachment's picture.
  std::string heading;
  std::string attachment;
  // The older look only.
  std::string backdrop, scrollBar;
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
  MessageLook look = MessageLook::Current;
  AttachmentOffer attachment = AttachmentOffer::Strip;
  bool plainDecoding = false;
  // The next message may be asked for as soon as one is drawn, without
  // waiting for it to fade in.
  bool readyOnDraw = false;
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
  void DrawCurrent(const SignInMessageRecord& message);
  void DrawOlder(const SignInMessageRecord& message);
  void Next();
  void OpenAttachment();

  MessageReaderOptions options_;
  SignInMessageRecord shown_;
  bool loading_ = false;
  platform::DisplayObject window_;
  platform::Lifetime life_;
};

}  // namespace signin
