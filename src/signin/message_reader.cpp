/*
 * Runs a cycle of request, judgement and drawing that shows one message at a time. Acknowledge
 * sends a request and Judge sorts its reply: the end of the reading, a failure, or a message for
 * Show to draw. The window's button leads to Next, which acknowledges the message on show and
 * thereby fetches the following one. shown_ ties the steps together, as both Next and
 * OpenAttachment work on the message it holds, and loading_ keeps Next from running twice for one
 * message. Requests carry the guard of life_, so the owner has to keep the reader for as long as
 * the reading lasts.
 */
#include "signin/message_reader.h"

#include "core/link/server_link.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"
#include "signin/staff_record.h"

namespace theme = core::theme;

namespace signin {
namespace {

using platform::Color;
using platform::DisplayObject;

// The window spans 62 to 962 across and 84 to 724 down, with its centre at x 512. Both looks place
// their parts relative to these, so a new size also means checking the offsets in both.
constexpr double kLeft = 62, kTop = 84, kWidth = 900, kHeight = 640;

// Takes whatever StaffId accepts, and "0" besides, so a message numbered 0 still counts as a
// message.
bool IsWholeNumber(const std::string& text) { return StaffId(text).has_value() || text == "0"; }

// Returns a reference into the options, which must outlive its use. "Critical" is settled first
// because it is the same in both looks; they differ in the picture an unknown type falls back to.
const std::string& TypeIcon(const MessageReaderOptions& o, const std::string& type) {
  if (type == "Critical") return o.pictures.critical;
  if (o.look == MessageLook::Older) return type == "Reminder" ? o.pictures.reminder : o.pictures.info;
  return type == "For Information" ? o.pictures.info : o.pictures.reminder;
}

// The search goes on after the inserted text, so nothing is replaced twice: "&amp;amp;" becomes
// "&amp;", not "&". `from` must not be empty, since an empty one matches at every position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The message's text, wrapped to `width`, in a scrolling area.
platform::ScrollView TextArea(const std::string& text, double left, double top, double width, double height,
                              double wrap, Color background) {
  platform::ScrollView body({.left = left,
                             .top = top,
                             .width = width,
                             .height = height,
                             .horizontalScrollDisabled = true,
                             .backgroundColor = background});
  platform::TextOptions wording{
      .text = text, .width = wrap, .font = "Poppins-Regular", .size = 18, .color = theme::kInk};
  // The height is measured from the same options the text is drawn with, so it must come after the
  // text, width, font and size are set. A long message then grows past the area and can be
  // scrolled.
  wording.height = core::WrappedHeight(wording);
  DisplayObject words = platform::NewText(wording);
  words.SetAnchor(0, 0).SetPosition(5, 5);
  body.Content().Insert(words);
  return body;
}

}  // namespace

// The whole reply is decoded before it is cut, so a "¬" that appears only through decoding
// separates fields too.
std::optional<SignInMessageRecord> ReadMessageRecord(const std::string& reply, bool plain) {
  std::string decoded = reply;
  if (plain) {
    ReplaceAll(decoded, "&amp;", "&");
    decoded = platform::Unescape(decoded);
  } else {
    decoded = core::DecodeReply(reply);
  }
  ReplyFields f(decoded, "¬");
  // The id is the test of a message: an error page or a plain sentence has no whole number in its
  // first field and gives nothing.
  if (!IsWholeNumber(f[1])) return std::nullopt;
  // Filled by position, so the order of the struct's members is the order of the reply. All eight
  // are strings, and swapping two members would compile and show the wrong text.
  return SignInMessageRecord{f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
}

// Sends nothing yet; the reading begins with Start.
MessageReader::MessageReader(MessageReaderOptions options) : options_(std::move(options)) {}

// The window sits in the owner's host group, so it is taken down here and does not stay on show
// after the reader has gone.
MessageReader::~MessageReader() { window_.Remove(); }

void MessageReader::Start() { Acknowledge(options_.firstMessageId); }

// For staff 12 with no extra parameters the first request carries "12" and "0"; once message 57
// has been read the next carries "12" and "57". The order is fixed, with the extra parameters
// last.
void MessageReader::Acknowledge(const std::string& messageId) {
  std::vector<std::string> parameters = {options_.staffId, messageId};
  parameters.insert(parameters.end(), options_.moreParameters.begin(), options_.moreParameters.end());
  // The first request only reads; each later one takes a message as read,
  // a change that a dropped connection must not turn into the error screen.
  auto judge = [this](const core::NetworkResponseEvent& e) { Judge(e.isError ? std::string() : e.response); };
  // The first request is recognised by its id alone. A failed call of either kind reaches Judge as
  // an empty reply, which is no message and ends in the alert there, unless the ending takes it.
  if (messageId == options_.firstMessageId)
    core::MakeNetworkCall(life_.guard(), judge, options_.command, std::move(parameters));
  else
    core::MakeSaveCall(life_.guard(), judge, options_.command, std::move(parameters));
}

void MessageReader::Judge(const std::string& reply) {
  // An ending takes the place of the "No Messages" test. If it returns false for that reply, the
  // text is read as a message, fails on its id and is reported as a failure.
  if (options_.ending) {
    // A copy: the ending may close the screen, and the reader with it.
    auto ending = options_.ending;
    // After true the reader may no longer exist, so no member may be touched; false lets the reply
    // go on to be read as a message.
    if (ending(reply)) return;
  } else if (reply == "No Messages") {
    if (options_.onAllRead) options_.onAllRead();
    return;
  }
  auto message = ReadMessageRecord(reply, options_.plainDecoding);
  if (!message) {
    // Next has set this and removed the window before the reply came, so it is released here. With
    // nothing on show, onFailed is the owner's cue to carry on.
    loading_ = false;
    if (core::IsAccountRefused(reply)) {
      core::ShowAccountNotActive();
    } else {
      core::ShowSimpleAlert("Messages Not Available",
                            "Your messages could not be read, so you have not been signed in or out.  Please try "
                            "again.");
    }
    if (options_.onFailed) options_.onFailed();
    return;
  }
  Show(*message);
}

void MessageReader::Show(const SignInMessageRecord& m) {
  // Kept for the buttons, which are pressed long after the record passed in here has gone.
  shown_ = m;
  window_.Remove();
  window_ = platform::NewGroup();
  window_.SetName("messageWindow");
  options_.look == MessageLook::Older ? DrawOlder(m) : DrawCurrent(m);
  options_.host.Insert(window_);
  window_.SetAlpha(0);
  // Unless readyOnDraw is set, Next does nothing during the 500 ms fade, so a second tap on the
  // same spot cannot skip a message that is hardly visible yet.
  loading_ = !options_.readyOnDraw;
  if (options_.readyOnDraw) core::ReleaseAllHolds();
  platform::TransitionTo(window_, {.alpha = 1, .time = 500, .onComplete = [this] {
                                     loading_ = false;
                                     core::ReleaseAllHolds();
                                   }});
  if (options_.onShown) options_.onShown(m);
}

void MessageReader::DrawCurrent(const SignInMessageRecord& m) {
  double cx = kLeft + kWidth / 2;
  window_.Insert(core::Card(cx, kTop + kHeight / 2, kWidth, kHeight));
  DisplayObject title = core::Heading(options_.heading, cx, kTop + 42, 26);
  window_.Insert(title);
  if (!options_.pictures.heading.empty()) {
    DisplayObject mark = platform::NewImage(options_.pictures.heading, 44, 44);
    // The 44 wide picture is centred 34 to the left of the title, which leaves a gap of 12. The
    // title is made first because its left edge depends on the wording.
    mark.SetPosition(title.ContentBounds().xMin - 34, kTop + 42);
    window_.Insert(mark);
  }
  DisplayObject icon = platform::NewImage(TypeIcon(options_, m.messageType));
  icon.SetPosition(kLeft + 70, kTop + 130);
  window_.Insert(icon);
  window_.Insert(core::PlacedText("From: " + m.messageFrom, {.x = kLeft + 130,
                                                             .y = kTop + 102,
                                                             .size = 18,
                                                             .font = "Poppins-Medium",
                                                             .color = theme::kNavy,
                                                             .anchorY = 0.5}));
  window_.Insert(core::PlacedText("Date Sent: " + m.DateSent, {.x = kLeft + 130,
                                                               .y = kTop + 132,
                                                               .size = 18,
                                                               .font = "Poppins-Regular",
                                                               .color = theme::kSoftInk,
                                                               .anchorY = 0.5}));
  window_.Insert(core::PlacedText("Type: " + m.messageType, {.x = kLeft + 130,
                                                             .y = kTop + 162,
                                                             .size = 18,
                                                             .font = "Poppins-Regular",
                                                             .color = theme::kSoftInk,
                                                             .anchorY = 0.5}));
  // The area is 830 wide with 35 to spare on either side. The text starts 5 in and wraps at 820,
  // ending at 825, and the area stops at 460, clear of the strip that begins at 476.
  window_.Insert(TextArea(m.messageText, kLeft + 35, kTop + 200, 830, 260, 820, theme::kPage).View());

  // An empty url means no attachment, and nothing is drawn. With Notice the line has no touch
  // handler, so the message only tells of the attachment.
  if (!m.url.empty() && options_.attachment == AttachmentOffer::Notice) {
    window_.Insert(
        core::Heading("This message includes an attachment", cx, kTop + 500, 17, theme::kSoftInk, 0, "Poppins-Medium"));
  } else if (!m.url.empty()) {
    DisplayObject bar = platform::NewRoundedRect(cx, kTop + 500, 830, 48, 12);
    bar.SetFill(theme::kInfoPanel).SetStroke(theme::kAccent, 1);
    bar.OnTouch(core::OnRelease([this] { OpenAttachment(); }));
    window_.Insert(bar);
    DisplayObject words = core::Heading("This message includes an attachment.  Please touch here to view.", cx,
                                        kTop + 500, 17, theme::kAccent, 0, "Poppins-Medium");
    window_.Insert(words);
    if (!options_.pictures.attachment.empty()) {
      DisplayObject clip = platform::NewImage(options_.pictures.attachment, 32, 32);
      clip.SetPosition(words.ContentBounds().xMin - 28, kTop + 500);
      window_.Insert(clip);
    }
  }
  window_.Insert(core::TextButton("Next Message", cx, kTop + kHeight - 60, 260, [this] { Next(); }));
}

// The older look: the backdrop with its title picture, the sender and the
// date beside the type's picture, the text in a white box with its scroll
// bar, and a button for the attachment.
void MessageReader::DrawOlder(const SignInMessageRecord& m) {
  double cx = kLeft + kWidth / 2;
  // Unlike the current look, this one tests no picture for an empty name, so its options have to
  // supply the backdrop, the heading, the scroll bar and, for messages with a url, the attachment
  // picture.
  DisplayObject backdrop = platform::NewImage(options_.pictures.backdrop, kWidth, kHeight);
  backdrop.SetPosition(cx, kTop + kHeight / 2);
  window_.Insert(backdrop);
  DisplayObject title = platform::NewImage(options_.pictures.heading, 560, 64);
  title.SetPosition(cx, kTop + 52);
  window_.Insert(title);
  DisplayObject icon = platform::NewImage(TypeIcon(options_, m.messageType), 96, 72);
  icon.SetPosition(kLeft + 220, kTop + 150);
  window_.Insert(icon);
  window_.Insert(core::PlacedText("Message From:  " + m.messageFrom, {.x = kLeft + 290,
                                                                      .y = kTop + 135,
                                                                      .size = 18,
                                                                      .font = "Poppins-Medium",
                                                                      .color = theme::kNavy,
                                                                      .anchorY = 0.5}));
  window_.Insert(core::PlacedText("Message Sent:  " + m.DateSent, {.x = kLeft + 290,
                                                                   .y = kTop + 168,
                                                                   .size = 18,
                                                                   .font = "Poppins-Regular",
                                                                   .color = theme::kSoftInk,
                                                                   .anchorY = 0.5}));
  DisplayObject box = platform::NewRect(cx, kTop + 320, 600, 230);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  window_.Insert(box);
  // The area reaches from 295 left of the centre to 295 right of it. The text ends at 280 right,
  // which keeps it clear of the scroll bar picture that covers 287 to 295.
  window_.Insert(TextArea(m.messageText, cx - 295, kTop + 210, 590, 220, 570, platform::colors::kWhite).View());
  DisplayObject bar = platform::NewImage(options_.pictures.scrollBar, 8, 220);
  bar.SetPosition(cx + 291, kTop + 320);
  window_.Insert(bar);
  if (!m.url.empty()) {
    DisplayObject clip = platform::NewImage(options_.pictures.attachment, 40, 40);
    clip.SetPosition(kLeft + 175, kTop + 490);
    window_.Insert(clip);
    window_.Insert(
        core::Heading("This message includes an attachment.  You can view the attachment now by touching on this "
                      "button.",
                      kLeft + 385, kTop + 490, 15, theme::kSoftInk, 360, "Poppins-Regular"));
    window_.Insert(core::TextButton("View Attachment", kLeft + 700, kTop + 490, 210, [this] { OpenAttachment(); }));
  }
  window_.Insert(core::TextButton("Next >>", cx, kTop + kHeight - 62, 220, [this] { Next(); }));
}

void MessageReader::Next() {
  // Stops a second tap from acknowledging the same message again. loading_ stays set until the
  // next message has been shown or the reply has failed.
  if (loading_) return;
  loading_ = true;
  window_.Remove();
  // Naming the shown message as read is also what asks for the next one, so there is no separate
  // fetch.
  Acknowledge(shown_.messageID);
}

void MessageReader::OpenAttachment() {
  auto& s = core::State();
  // Only a web address is opened, and only an opened one is logged.
  platform::Value before = s.CameraLoaded;
  s.CameraLoaded = 1;
  if (!platform::OpenInBrowser(shown_.url)) {
    // Put back to its earlier value and not simply cleared, so a flag that was already up stays
    // up.
    s.CameraLoaded = before;
    return;
  }
  // Copied because the reader may have moved on to the next message before the reply comes, and
  // shown_ would then name the wrong one.
  SignInMessageRecord m = shown_;
  core::MakeNetworkCall(
      life_.guard(),
      [m, staff = options_.staffId, g = life_.guard()](const core::NetworkResponseEvent& e) {
        if (core::IsAccountRefused(e.response)) return;
        // Only a message whose ProcID reads as an id is logged as an opened document too, and only
        // after the first log has been answered. The inner call uses the copied guard, as this
        // callback does not hold the reader.
        if (StaffId(m.ProcID)) {
          core::MakeNetworkCall(g, [](const core::NetworkResponseEvent&) {}, "OpenedDocument", {m.ProcID, staff});
        }
      },
      "OpenedAttachment", {m.PKIndex, options_.staffId});
}

}  // namespace signin
