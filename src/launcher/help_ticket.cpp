// The support ticket form of the help area: a category, a comment of at
// least 30 characters, and the ticket reference the home's server gives.
#include <memory>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/note_box.h"
#include "core/toolkit/replies.h"
#include "launcher/choice_box.h"
#include "launcher/look.h"
#include "platform/http.h"

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;

const std::vector<Choice> kIssueList = {{"Bug", "Report a possible error in the system"},
                                        {"New Idea", "I have a new idea"},
                                        {"Other", "It is a different issue"}};

// size() counts bytes, so a comment of 29 bytes is turned away and one of 30 passes; a letter
// outside ASCII counts more than once in UTF-8. The prompt put in the note box is 27 bytes long,
// so it could not pass as a comment by itself.
constexpr size_t kShortestComment = 30;  // bytes

// The home refuses a ticket with "Failed" and its reason.
bool Refused(const std::string& reply) { return reply.find("Failed") != std::string::npos; }

// Create keeps the name of the screen the person came from, Show builds the form once, and Log
// posts it. The two input widgets are owned here and live from the first finished Show until
// Destroy.
class HelpTicket final : public Screen {
  void Create(const Params& params) override {
    // Read here because the parameters are handed to Create alone; Log sends the value much later.
    previousScreen_ = platform::Field(params, "PreviousScreen").Text();
    RemovePrevious();
    std::string name = State().StaffName.Text();
    // With nobody signed in the name is empty and the header reads "Help Area"; otherwise the
    // heading is left blank and the name is passed instead.
    View().Insert(
        CreateStandardHeader({.buttonSet = 3, .staffName = name, .heading = name.empty() ? "Help Area" : ""}));
  }

  void Show(platform::Phase phase) override {
    // comment_ doubles as the mark that the form is built, so a second Did phase neither adds the
    // widgets twice nor wipes what was typed.
    if (phase != platform::Phase::Did || comment_) return;
    View().Insert(look::Title("Need More Help?", 60, 80));
    DisplayObject text = look::Body(
        "If you still need help you can complete a support ticket below.  This will be sent to our help desk who "
        "normaly respond within 24 hours.  If your issue is urgent, you can contact us on our telephone support line "
        "by ringing the number at the bottom of the page. Lines open Monday to Friday, 9am until 5pm.",
        60, 124, 904);
    View().Insert(text);
    View().Insert(look::Text("Select the area you need help with?: ", {.x = 60, .y = 236}));
    category_ = std::make_unique<ChoiceBox>(
        View(), ChoiceBoxOptions{.left = 400, .centreY = 248, .width = 420, .choices = kIssueList});
    comment_ = std::make_unique<core::NoteBox>(
        View(), guard(),
        core::NoteBoxOptions{
            .left = 60, .top = 290, .width = 720, .height = 180, .text = "Enter your comments here..."});
    View().Insert(look::Text("or", {.x = 60, .y = 492, .font = "Poppins-Medium"}));
    View().Insert(
        look::Text("Contact Our Support Line on: " + GetConfig().supportPhone + " - Monday to Friday, 9am until 5pm.",
                   {.x = 60, .y = 530}));
    View().Insert(look::BottomBar());
    View().Insert(look::ActionButton({.text = "Log Issue", .x = 924, .y = look::kBarY, .onTap = [this] { Log(); }}));
    Ready();
  }

  // Emptying comment_ also lets a later Show build the form afresh.
  void Destroy() override {
    category_.reset();
    comment_.reset();
  }

  void Log() {
    std::string comment = comment_->Text();
    if (comment.size() < kShortestComment)
      return ShowSimpleAlert("Not Enough Detail", "Please tell us more about your issue.");
    auto& s = State();
    // The body is a run of name=value pairs joined by "&". The comment is escaped because a raw
    // "&" typed by the person would end the field early.
    std::string body = "IssueTitle=" + category_->Chosen().value + "&Comments=" + platform::EscapeForServer(comment) +
                       "&StaffID=" + s.StaffIndex.Text() +
                       "&Version=" + platform::EscapeForServer(s.VersionNumber.Text()) +
                       "&PreviousScreen=" + platform::EscapeForServer(previousScreen_);
    // A ticket that did not reach the home is told as not saved, and the
    // comment stays for another try.
    ConfirmAndSave(
        {.command = "LogSupportIssue",
         .postData = body,
         .accepted = [](const std::string& r) { return !Refused(r) && SaysSuccess(r, "COMPLETED"); },
         .savedTitle = "",
         .onSaved =
             [](const std::string& r) {
               // The reference is whatever follows the first semicolon: "COMPLETED;123" gives
               // "123". A reply without a semicolon still counts as saved, and the message then
               // carries an empty reference.
               auto semi = r.find(';');
               std::string reference = semi == std::string::npos ? "" : r.substr(semi + 1);
               ShowSimpleAlert("Issue Logged", "You issue has been logged with the following reference: " + reference +
                                                   ". A message containing this reference has also been sent to you.");
             },
         .onRefused =
             [](const std::string& r) {
               // A reply lands here either because it contains "Failed" or because it does not
               // report COMPLETED. Testing again tells the two apart: the first has a reason to
               // quote, the second gets the general message.
               if (Refused(r))
                 return ShowSimpleAlert("Registration Failed",
                                        "The registration failed with the following reason: " + QuotedReply(r));
               ShowSimpleAlert("Unkown Error",
                               "There was an unkown error saving your record.  Please contact support.");
             }});
  }

  std::string previousScreen_;
  std::unique_ptr<ChoiceBox> category_;
  std::unique_ptr<core::NoteBox> comment_;
};

platform::SceneRegistrar<HelpTicket> helpMore("helpMore");

}  // namespace
}  // namespace launcher
