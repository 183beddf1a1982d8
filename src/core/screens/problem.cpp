// The error screen: where the client lands when something went wrong that
// no screen handled. It says what kind of trouble occurred, shows the
// details, sends an error report, offers to close the app and hides a
// device reset behind repeated taps on its picture. There is no way back.

#include "core/config.h"
#include "core/files/local_files.h"
#include "core/link/server_link.h"
#include "core/state/hold.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_helpers.h"
#include "core/toolkit/theme.h"
#include "platform/app.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// A parameter table as the report shows it, on one line, with secrets left
// out.
std::string ReportedParams(const Params& params) {
  // Null parameters print as an empty value, so the dereference in the copy below never meets a
  // null pointer.
  if (!params) return printTable(platform::Value());
  // The caller's table is shared with the rest of the program. The values are blanked in this
  // copy, so the live parameters keep their real contents.
  auto copy = std::make_shared<platform::Table>(*params);
  for (auto& [key, value] : *copy) {
    // The match is on any part of the lower-cased key: "LoginPIN" becomes "loginpin" and is
    // withheld because it holds "pin". So is a harmless key such as "mapping". Only the keys are
    // examined, so a secret stored under an unlisted name is printed.
    std::string k = LowerCase(key);
    for (const char* secret : {"pin", "password", "pass", "link", "token", "secret"})
      if (k.find(secret) != std::string::npos) value = "(withheld)";
  }
  return printTable(copy);
}

// A tap acts once, when the finger lifts. The listeners below get the earlier phases too and
// return true for them without doing anything else.
bool TouchEnded(const TouchEvent& e) { return e.phase == TouchPhase::Ended; }

// Create copies the scene parameters into fields and builds the whole page from them. The text it
// puts together in fullText_ is what MoreInformation shows and what Report sends, so both carry
// the same details.
class Problem final : public platform::Scene {
  void Create(const Params& params) override {
    platform::SetBackgroundColor(platform::colors::kWhite);
    platform::HideOverlay(platform::Effect::None, 0);
    // The flag is cleared along with the overlay itself, so that the shared state does not go on
    // claiming that one is open.
    State().OverlayShow = false;
    // A null table and an empty one count the same. In both cases the three text fields read "No
    // Params" and httpWork_ stays false, which selects the general error page.
    bool given = params && !params->empty();
    auto field = [&](const char* key) {
      return given ? platform::Field(params, key).Text() : std::string("No Params");
    };
    eventError_ = field("eventError");
    // True means that the connection failed, whatever the name suggests: it prints as "Internet
    // Issue: Yes" and picks the connection wording and the test button.
    httpWork_ = given && Is(platform::Field(params, "httpWork"), 1);
    callType_ = field("callType");
    screen_ = field("screen");
    // Composed once, when the scene is created, so the time in it is that of the error page
    // appearing and not that of a later report.
    fullText_ = "The following error has occurred at " + TodayText() + " " + NowTimeText() + ":\r\n" + eventError_ +
                "\r\nInternet Issue: " + (httpWork_ ? "Yes" : "No") + "\r\nCall Type: " + callType_ +
                "\r\nCurrent Screen: " + screen_ + "\r\n";

    View().Insert(CreateStandardHeader({.heading = "Problem with Tendwick", .hideBack = true}));
    View().Insert(FootBar({.y = 718, .height = 100, .color = theme::kProblemBand, .line = theme::kProblemBandLine}));

    DisplayObject title =
        platform::NewText({.text = httpWork_ ? "Internet Connection Issue" : "Error Occurred with Tendwick",
                           .font = "Arial-Bold",
                           .size = 30,
                           .color = theme::kProblemText});
    title.SetAnchor(0, 0).SetPosition(330, 130);
    View().Insert(title);
    std::string text =
        httpWork_ ? "This device has struggled to get a connection to the internet to retrieve some information.  "
                    "Please check that it is connected to the Internet through either WiFi or a 3/4g connection."
                  : "An error has occurred with Tendwick.\r\rUnfortunately, the system needs to be restarted.  The "
                    "error could be related to your connection to the internet or it could be a problem with your "
                    "system.\r\rIf this error keeps happening please contact Tendwick, either through the button "
                    "below, or ring us on " +
                        GetConfig().supportPhone + ".";
    DisplayObject body =
        platform::NewText({.text = text, .width = 500, .font = "Arial", .size = 20, .color = theme::kProblemText});
    body.SetAnchor(0, 0).SetPosition(330, 185);
    View().Insert(body);

    View().Insert(StandardImage({.name = "sadCloud.png", .x = 170, .y = 300, .listener = [this](const TouchEvent& e) {
                                   if (TouchEnded(e)) SecretReset();
                                   return true;
                                 }}));
    DisplayObject more =
        platform::NewText({.text = "More Information", .font = "Arial", .size = 20, .color = theme::kAccent});
    // The body text differs in length between the two cases, so the link is placed from its
    // measured height. A body 200 high puts the link at 185 + 200 + 40 = 425 and its underline at
    // 437.
    double moreY = body.Y() + body.Height() + 40;
    more.SetAnchor(0, 0.5).SetPosition(330, moreY);
    View().Insert(more);
    DisplayObject underline =
        platform::NewLine({{330, moreY + 12}, {330 + more.Width(), moreY + 12}}, theme::kAccent, 1);
    View().Insert(underline);
    more.SetTouchSize(theme::kTouchTarget).OnTouch([this](const TouchEvent& e) {
      if (TouchEnded(e)) MoreInformation();
      return true;
    });

    View().Insert(StandardButton({.text = "Restart App",
                                  .listener =
                                      [this](const TouchEvent& e) {
                                        if (TouchEnded(e)) AskRestart();
                                        return true;
                                      },
                                  .id = "restart",
                                  .x = 120,
                                  .y = 718}));
    // The third position holds one of two buttons. With a connection problem the user gets a
    // browser test, since a report would need the same connection; otherwise the button sends the
    // report.
    if (httpWork_) {
      View().Insert(StandardButton({.text = "Test Your Internet",
                                    .listener =
                                        [](const TouchEvent& e) {
                                          if (TouchEnded(e)) platform::OpenInBrowser(GetConfig().testInternetUrl);
                                          return true;
                                        },
                                    .id = "test",
                                    .x = 900,
                                    .y = 718,
                                    .fontSize = 12}));
    } else {
      View().Insert(StandardButton({.text = "Report This Error",
                                    .listener =
                                        [this](const TouchEvent& e) {
                                          if (TouchEnded(e)) Report();
                                          return true;
                                        },
                                    .id = "report",
                                    .x = 512,
                                    .y = 718,
                                    .fontSize = 12}));
    }
    // Other scenes that are still kept are dropped, so that going to one later has to build it
    // afresh. This scene skips its own name because it is the one being created.
    for (const auto& name : platform::KeptScenes())
      if (name != Name()) platform::RemoveScene(name);
  }

  // Runs before the scene is on screen. The view is made transparent first, so that the fade has
  // something to rise from and the page does not flash up at full strength.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Will) return;
    ReleaseAllHolds();
    View().SetAlpha(0);
    platform::TransitionTo(View(), {.alpha = 1, .time = 500});
  }

  void MoreInformation() {
    // Each touch lays one more copy of the details over the lower left.
    DisplayObject box = platform::NewContainer(360, 360);
    // The position is that of the box's centre, so the box covers x 20 to 380 and y 320 to 680.
    box.SetPosition(200, 500);
    DisplayObject frame = platform::NewRect(0, 0, 360, 360);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 2);
    box.Insert(frame);
    DisplayObject details = platform::NewText(
        {.text = fullText_, .width = 340, .font = "Arial-Bold", .size = 18, .color = theme::kProblemText});
    // Positions inside the box count from its centre. With its edges at -180, a top left corner at
    // -170 leaves a margin of 10, and the width of 340 leaves the same on the right.
    details.SetAnchor(0, 0).SetPosition(-170, -170);
    box.Insert(details);
    View().Insert(box);
  }

  void AskRestart() {
    ShowSimpleQuestion(guard(), "Restart App",
                       "When you select Yes the Tendwick Mobile App will close.  You can then restart it from your "
                       "device home screen.  Do you want to restart the app?",
                       [](const DialogAnswer& a) {
                         // Button 1 is "Yes"; any other answer leaves the page as it was. The app
                         // only closes here, and the user has to open it again, as the question
                         // says.
                         if (a.button == 1) platform::QuitApp(0);
                       });
  }

  // Gathers the details, posts them and waits for the reply to say whether they were stored. Once
  // a report has been accepted, further taps only show a reminder.
  void Report() {
    if (reported_) {
      ShowSimpleAlert("Issue Logged", "You have already logged this issue.  Please now restart the App.");
      return;
    }
    std::string trace;
    // Each screen name is followed by a semicolon, so entries A and B give "A;B;". An empty back
    // structure gives an empty trace.
    for (const auto& entry : State().BackStructure) trace += entry.ScreenName + ";";
    // The page parameters come from the shared state and not from the table given to Create, whose
    // values are already part of fullText_.
    std::string comments =
        fullText_ + "\nPage Params: " + ReportedParams(State().Params) + "\n###BACK TRACE###:" + trace;
    // The fields are joined with "&" and "=", so free text is escaped first; an ampersand in an
    // error message would otherwise start a new field.
    std::string post = "IssueTitle=" + platform::EscapeForServer("Runtime Error - Tendwick Mobile") +
                       "&Comments=" + platform::EscapeForServer(comments) + "&StaffID=" + State().StaffIndex.Text() +
                       "&Version=" + platform::EscapeForServer(State().VersionNumber.Text()) +
                       "&PreviousScreen=" + platform::EscapeForServer(screen_);
    PostNetworkData(
        guard(),
        [this](const NetworkResponseEvent& e) {
          // When ReplyArrived says no, nothing more happens here and reported_ stays false, so the
          // button can be used again.
          if (!ReplyArrived(e)) return;
          const std::string& r = e.response;
          if (SaysSuccess(r, "COMPLETED")) {
            auto semi = r.find(';');
            // Takes the text between the first and second semicolons: "COMPLETED;A123;x" has them
            // at 9 and 14, so four characters from 10 give "A123". Without a second one, find
            // returns npos, the length becomes huge and substr runs to the end of the reply.
            // Without a first one the reference is empty.
            std::string reference =
                semi == std::string::npos ? "" : r.substr(semi + 1, r.find(';', semi + 1) - semi - 1);
            // Set only on a COMPLETED reply, so that a report the server did not accept can be
            // tried again.
            reported_ = true;
            ShowSimpleAlert("Issue Logged", "You issue has been logged with the following reference: " + reference +
                                                ". A message containing this reference has also been sent to you.");
          } else {
            ShowSimpleAlert("Unkown Error", "There was an unkown error saving your record.  Please contact support.");
          }
        },
        post, "LogSupportIssue");
  }

  void SecretReset() {
    // The count goes up before the test: touches 1 to 20 do nothing, and the 21st asks. Since
    // nothing sets the count back, each later touch asks again, even after a "No".
    if (++resetTouches_ <= 20) return;
    ShowSimpleQuestion(guard(), "Reset Device", "Are you sure you want to reset this device?",
                       [](const DialogAnswer& a) {
                         if (a.button != 1) return;
                         // The settings go before the change of scene, so that the start-up
                         // sequence behind the splash screen begins with the file already deleted.
                         DeleteSettingsFile();
                         platform::GotoScene("splash", {.effect = platform::Effect::Fade, .time = 500});
                       });
  }

  std::string eventError_, callType_, screen_, fullText_;
  bool httpWork_ = false, reported_ = false;
  int resetTouches_ = 0;
};

// Constructing this static object registers the scene under "problem" before the program's normal
// work begins.
platform::SceneRegistrar<Problem> problemRegistrar("problem");

}  // namespace
}  // namespace core
