// The scene "staffMessages": a member of staff reads every unread message,
// one at a time, before the sign-in to work completes or before the
// sign-out from work goes ahead. The server leads the reading through
// CheckMessagesSignIn: each request names the message just read, and the
// reply is the next unread message, or, once none is left, the completed
// sign-in ("SignedIn" and the person's record) or the go-ahead for the
// sign-out ("Success"). The messages are shown by the sign-in's message
// reader.
//
// Two variants share it: "staffMessages_NoSign", with the older look, whose
// completed sign-in leads to the task list; and "staffMessages2", which only
// reads a person's unread messages, signing nobody in or out.
#include <memory>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/theme.h"
#include "launcher/sign_out.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "signin/message_reader.h"
#include "signin/staff_record.h"

namespace theme = core::theme;

namespace messages {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::Value;
using signin::ReplyFields;

const signin::MessagePictures kPictures = {.info = "Images/messageInfo.png",
                                           .critical = "Images/messageAlert2.png",
                                           .reminder = "Images/messageReminder.png",
                                           .heading = "Images/messageIcon.png",
                                           .attachment = "Images/attachmentIcon.png"};

// What tells the two readings that go through CheckMessagesSignIn apart.
struct ReadingKind {
  bool older;
  const char* signedInScreen;  // opened through LoadScreen once signed in
};
constexpr ReadingKind kCurrent{false, "launcher.screen2_cloud"}, kOlder{true, "taskList"};

signin::MessagePictures OlderPictures(bool beforeSignOut) {
  return {.info = "Images/info.jpg",
          .critical = "Images/critical.jpg",
          .reminder = "Images/reminder.jpg",
          .heading = beforeSignOut ? "Images/ViewMessagesOut.png" : "Images/ViewMessages.png",
          .attachment = "Images/Attachments.png",
          .backdrop = "Images/messageBack.png",
          .scrollBar = "Images/vScroll.png"};
}

template <const ReadingKind& kind>
class StaffMessages final : public Screen {
  void Create(const Params& params) override {
    platform::SetBackgroundColor(ScreenBackground("staffMessages"));
    // Hidden until the first message is drawn: a reading with nothing to
    // read passes straight on.
    View().SetAlpha(0);
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 3, .staffName = State().StaffName.Text()}));
    mode_ = platform::Field(params, "paramData3").Text();
    host_ = platform::NewGroup();
    View().Insert(host_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    auto& s = State();
    bool beforeSignOut = mode_ == "1";
    reader_ = std::make_unique<signin::MessageReader>(signin::MessageReaderOptions{
        .host = host_,
        .staffId = s.StaffIndex.Text(),
        .heading = beforeSignOut ? "Before you leave... please read your messages" : "Please read your messages",
        .command = "CheckMessagesSignIn",
        .moreParameters = {mode_},
        .firstMessageId = s.CurrentMessageID.Text(),
        .ending = [this](const std::string& reply) { return Ending(reply); },
        .onShown = [this](const signin::SignInMessageRecord& m) { Shown(m); },
        .onFailed = [this] { Stopped(); },
        .pictures = kind.older ? OlderPictures(beforeSignOut) : kPictures,
        .look = kind.older ? signin::MessageLook::Older : signin::MessageLook::Current,
        .attachment = kind.older ? signin::AttachmentOffer::Button : signin::AttachmentOffer::Strip,
        .plainDecoding = kind.older,
        .readyOnDraw = kind.older});
    reader_->Start();
  }

  void Destroy() override {
    reader_.reset();
    State().CameraLoaded = Value();
  }

  // The two replies that end the reading. Only a reply whose first field is
  // exactly "SignedIn" completes a sign-in: a message that merely mentions
  // the word is read as a message.
  bool Ending(const std::string& reply) {
    ReplyFields fields(reply);
    if (fields[1] == "SignedIn") {
      SignedIn(fields);
      return true;
    }
    if (reply == "Success") {
      launcher::SendSignOut(guard(), [] { SignedOut(); });
      return true;
    }
    return false;
  }

  void Shown(const signin::SignInMessageRecord& message) {
    State().CurrentMessageID = message.messageID;
    if (View().Alpha() < 1) platform::TransitionTo(View(), {.alpha = 1, .time = 500});
  }

  // A reply that cannot be read: its alert is up, and the header stays
  // usable.
  void Stopped() {
    platform::CancelTransitions(View());
    View().SetAlpha(1);
    Ready();
  }

  void SignedIn(const ReplyFields& reply) {
    if (signin::Verdict verdict = signin::Judge(reply, 2); verdict != signin::Verdict::Accepted) {
      signin::ShowRefusal(verdict);
      Stopped();
      return;
    }
    signin::FillSignedInStaff(signin::StaffSource::SignIn, reply);
    auto& s = State();
    if (Is(s.AdminSignIn, 0))
      ShowSimpleAlert("Sign In Completed", "Thank you " + s.StaffName.Text() + ", you have signed into work at " +
                                               signin::ClockTime() + ".");
    Ready();
    LoadScreen(kind.signedInScreen, {.effect = "slideLeft"});
  }

  static void SignedOut() {
    auto& s = State();
    std::string text = launcher::SignOutCompletedText(s.StaffName.Text(), signin::ClockTime());
    signin::ClearSignedInStaff();
    Ready();
    // The start screen closes the dialogs it finds: the alert comes after it.
    platform::GotoScene("splash", {.effect = platform::Effect::SlideLeft, .time = 200});
    ShowSimpleAlert("Sign Out Completed", text);
  }

  std::string mode_;
  platform::DisplayObject host_;
  std::unique_ptr<signin::MessageReader> reader_;
};

// Reads the unread messages of the person its parameters name, without
// touching the sign-in or the sign-out; the message shown is not kept.
class MessageReview final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    DisplayObject dark = platform::NewRect(512, 384, 1024, 768);
    dark.SetFill(theme::kScrim.WithAlpha(180 / 255.f));
    View().Insert(dark);
    View().Insert(CreateStandardHeader({.buttonSet = 3, .staffName = platform::Field(params, "StaffName").Text()}));
    staffId_ = platform::Field(params, "StaffID").Text();
    host_ = platform::NewGroup();
    View().Insert(host_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    reader_ = std::make_unique<signin::MessageReader>(
        signin::MessageReaderOptions{.host = host_,
                                     .staffId = staffId_,
                                     .heading = "Read your messages",
                                     .onAllRead = [this] { AllRead(); },
                                     .onFailed = [] { Ready(); },
                                     .pictures = kPictures,
                                     .attachment = signin::AttachmentOffer::Notice,
                                     .plainDecoding = true});
    reader_->Start();
  }

  void Destroy() override { reader_.reset(); }

  void AllRead() {
    host_.Insert(core::Heading("You have read all of your messages.", 512, 384, 24, platform::colors::kWhite));
    Ready();
  }

  std::string staffId_;
  DisplayObject host_;
  std::unique_ptr<signin::MessageReader> reader_;
};

platform::SceneRegistrar<StaffMessages<kCurrent>> registrar("staffMessages");
platform::SceneRegistrar<StaffMessages<kOlder>> olderRegistrar("staffMessages_NoSign");
platform::SceneRegistrar<MessageReview> reviewRegistrar("staffMessages2");

}  // namespace
}  // namespace messages
