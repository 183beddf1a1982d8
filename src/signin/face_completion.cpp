// How a face terminal ends a person's visit: the current terminals sign the
// person in to or out of work (after their messages when the site asks) and
// show the result until "Confirm"; the older one signs the person in to the
// client, or out of work and back to the start.
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "signin/face_terminal.h"
#include "signin/pad_rules.h"
#include "signin/sign_in_to_work.h"

namespace theme = core::theme;

namespace signin {

using platform::DisplayObject;
using namespace terminal;

void FaceTerminal::Matched() {
  if (kind_.older) {
    signOut_ ? OlderSignOut() : OlderSignIn();
    return;
  }
  Finish(!signOut_);
}

void FaceTerminal::Finish(bool signIn) {
  int attempt = attempt_;
  auto complete = [this, signIn, attempt] {
    RecordAtWork(signIn, [this, signIn, attempt] {
      if (attempt != attempt_) return;
      reader_.reset();
      readerLayer_.Remove();
      ShowPanel(signIn ? Panel::SignedIn : Panel::SignedOut);
    });
  };
  if (!(signIn ? readIn_ : readOut_)) {
    complete();
    return;
  }
  Dim();
  readerLayer_.Remove();
  readerLayer_ = platform::NewGroup();
  View().Insert(readerLayer_);
  reader_ = std::make_unique<MessageReader>(
      MessageReaderOptions{.host = readerLayer_,
                           .staffId = staffId_,
                           .heading = signIn ? "Please read your messages" : kind_.signOutReadingHeading,
                           .onAllRead = complete,
                           // The reader is not ended from inside its own reply.
                           .onFailed = [this, attempt] {
                             platform::Soon(guard(), [this, attempt] {
                               if (attempt == attempt_) ResetForm();
                             });
                           }});
  reader_->Start();
}

void FaceTerminal::ShowPanel(Panel panel) {
  Undim();
  std::string name = core::State().StaffName.Text(), time = ClockTime();
  struct Look {
    const char* picture;
    std::string title, text;
  };
  Look look;
  switch (panel) {
    case Panel::SignedIn:
      look = {"SignInModal.png", "Sign In Successful",
              "Thank you " + name + ", you have signed in to work at " + time + "."};
      break;
    case Panel::SignedOut:
      look = {"SignOutModal.png", "Sign Out Successful",
              "Thank you " + name + ", you have signed out of work at " + time + "."};
      break;
    case Panel::NoMatch:
      look = {"errorSignIn.png", "You Face Has Not Matched - Try Again",
              "Hi " + name +
                  ", the picture you took does not match your staff file picture.  Please contact your administrator "
                  "or try again."};
      break;
    case Panel::NoStaffPhoto:
      look = {"errorSignIn.png", "No Staff Image File",
              "Hi " + name +
                  ", you do not have a photo on your staff file. Please contact your administrator to have your "
                  "photo added."};
      break;
    case Panel::Error:
      look = {"errorSignIn.png", "Error With Face Match",
              "An error has occurred with the Facial Recognition Process.  Please try again or contact Tendwick."};
      break;
  }
  panel_.Remove();
  panel_ = platform::NewGroup();
  panel_.SetName("resultPanel");
  panel_.Insert(core::FadeScreen());
  panel_.Insert(core::Card(512, 395, 620, 440));
  DisplayObject picture = platform::NewImage(std::string("Images/") + look.picture);
  picture.SetPosition(512, 255);
  panel_.Insert(picture);
  panel_.Insert(core::Heading(look.title, 512, 350, 26, theme::kNavy, 560));
  panel_.Insert(core::Heading(look.text, 512, 430, 18, theme::kSoftInk, 540, "Poppins-Regular"));
  panel_.Insert(core::TextButton("Confirm", 512, 540, 220, [this] {
    ClearSignedInStaff();
    ResetForm();
  }));
  View().Insert(panel_);
  Ready();
}

void FaceTerminal::OlderSignIn() {
  auto& s = core::State();
  ReplyFields reply(heldReply_);
  if (reply[2] == "Not Signed In") {
    s.CurrentMessageID = 0;
    HoldStaffNamedBy(reply, "Signing In...");
    if (bypassMessageSignIn_ == "1") {
      SignInToWork(guard(), {.next = "taskList", .effect = "slideLeft"});
    } else {
      SwitchScene(
          "staffMessages", "slideLeft", 1,
          platform::MakeParams({{"paramData1", paramData1_}, {"paramData2", paramData2_}, {"paramData3", "0"}}));
    }
    return;
  }
  if (reply[2] == "Change Pin") {
    s.CurrentMessageID = 0;
    HoldStaffNamedBy(reply, "Please change pin...");
    core::ShowSimpleAlert("Pin Number Change", "Your pin number has to be changed.");
    core::LoadScreen(
        kind_.changePin,
        {.effect = "slideLeft", .params = platform::MakeParams({{"StaffIDParam", s.StaffIndex}, {"Source", "login"}})});
    return;
  }
  FillSignedInStaff(StaffSource::OlderTerminal, reply);
  if (paramData2_ != "None") {
    SwitchScene("navigator", "slideLeft", 1,
                platform::MakeParams({{"paramData1", paramData1_}, {"paramData2", paramData2_}, {"paramData3", "0"}}));
    return;
  }
  Fetch("GetAssignedLocations", {s.StaffIndex.Text()}, [](const core::Rows& rows) {
    auto& s = core::State();
    platform::List locations;
    for (const auto& row : rows) {
      platform::List fields;
      for (const auto& f : row.fields()) fields.emplace_back(f);
      locations.emplace_back(std::move(fields));
    }
    s.LocationList = std::move(locations);
    for (const auto& row : rows) {
      if (platform::ParseNumber(row[1]) == s.LocationID.Number()) {
        s.LocationName = row[2];
        break;
      }
    }
    core::LoadScreen("twAdvert");
  });
}

void FaceTerminal::OlderSignOut() {
  ReplyFields reply(heldReply_);
  std::string name = reply[2] == "Not Signed In" ? reply[3] : reply[2];
  RecordAtWork(false, [name] {
    ClearSignedInStaff();
    // The start screen clears the dialogs it finds: the alert comes after it.
    core::LoadScreen("splash", {.effect = "slideLeft", .time = 1200});
    core::ShowSimpleAlert("Sign Out Completed",
                          "Thank you " + name + ", you have signed out of work at " + ClockTime() + ".");
  });
}

void FaceTerminal::RecordAtWork(bool signIn, std::function<void()> recorded) {
  int attempt = attempt_;
  // The home keeps the person's time at work: unless it took the save, they
  // are told so and the terminal starts again for them.
  ConfirmAndSave({.command = signIn ? "SignIn" : "SignOut",
                  .parameters = std::vector<std::string>{staffId_, "0"},
                  .accepted = core::SaysNoFailure,
                  .savedTitle = "",
                  .goBack = false,
                  .onSaved = [recorded = std::move(recorded)](const std::string&) { recorded(); },
                  .failedTitle = signIn ? "Sign In Failed" : "Sign Out Failed",
                  .failedText = std::string("You have not been signed ") + (signIn ? "in to" : "out of") +
                                " work.  Please try again, or ask your administrator for help.",
                  .onFailed =
                      [this, attempt] {
                        if (attempt == attempt_) ResetForm();
                      }});
}

void FaceTerminal::ResetForm() {
  auto& s = core::State();
  ++attempt_;
  platform::Cancel(poll_);
  check_.reset();
  checking_ = false;
  pictureId_.clear();
  uploadEnded_ = false;
  reader_.reset();
  readerLayer_.Remove();
  panel_.Remove();
  padCover_.Remove();
  wait_.Remove();
  photo_.Remove();
  Undim();
  staffId_.clear();
  heldReply_.clear();
  if (!kind_.older) {
    signOut_ = false;
    s.StaffName = "";
  }
  SetHeading(signOut_ ? "Enter Your PIN to SIGN OUT" : "Enter Your PIN");
  if (keypad_) keypad_->Clear();
  ShowIdleFace();
  core::StartHeadingTime();
}

void FaceTerminal::Dim() {
  dim_.Remove();
  dim_ = core::FadeScreen();
  View().Insert(dim_);
}

void FaceTerminal::Undim() { dim_.Remove(); }

}  // namespace signin
