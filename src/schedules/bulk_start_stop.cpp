// Stops all of a resident's monitoring at once (a short stay in hospital),
// or restarts the set that was last stopped, with a reason. RecordsChanged
// is 1 after the home has done it, 0 otherwise.
#include <string>

#include "core/link/builders.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace schedules {
namespace {

using namespace core;

// The words and the command of one action. The two constants below are all that sets stopping
// apart from restarting; the drawing and the saving are shared.
struct BulkAction {
  const char* title;
  const char* textBefore;
  const char* textAfter;
  const char* reasonLabel;
  const char* command;
};
// The site's resident noun is put between textBefore and textAfter, so the first ends and the
// second begins with a space: with "resident" it reads "for a resident who may have to leave".
constexpr BulkAction kStop{"Stop Monitoring for ", "Use this form to stop monitoring for a ",
                           " who may have to leave the home for a short time (e.g. to go to hospital). You need to "
                           "enter a reason why the monitoring is being stopped below.",
                           "Reason for stopping ALL monitoring: ", "BulkStopMonitoring"};
constexpr BulkAction kRestart{"Restart Monitoring for ", "Use this form to restart recently stopped monitoring for a ",
                              " who may have left the home for a short time (e.g. to go to hospital), but has now "
                              "returned.  The system will restart the last set of monitoring stopped.",
                              "Reason for restarting monitoring: ", "BulkStartMonitoring"};

constexpr OverlayWindow kWindow{.left = 162, .top = 104, .width = 700, .height = 560};

// Placed by its top left corner, unlike the rectangles and the text box, which are placed by their
// centres.
platform::DisplayObject Text(const std::string& text, double x, double y, double size, bool bold, double width = 0) {
  platform::DisplayObject label = platform::NewText(
      {.text = text, .width = width, .font = bold ? "Arial-Bold" : "Arial", .size = size, .color = theme::kInk});
  label.SetAnchor(0, 0).SetPosition(x, y);
  return label;
}

class BulkStartStop final : public OverlayScreen {
 public:
  BulkStartStop() : OverlayScreen({.title = "Bulk Start / Stop Monitoring...", .window = kWindow, .closeMs = 600}) {}

 private:
  void Opening(const platform::Params& params) override {
    clientId_ = platform::Field(params, "ClientID").Text();
    // Only 2 chooses restarting; a missing ActionID reads as 1, and that or any other number means
    // stopping.
    action_ = platform::Field(params, "ActionID").NumberOr(1) == 2 ? &kRestart : &kStop;
    name_ = platform::Field(params, "ClientName").Text();
    // Zeroed at each opening, or a 1 left by an earlier action would still stand if this form were
    // closed without saving.
    State().RecordsChanged = 0;
  }

  void DrawStill() override {
    OverlayWindow in = Inside();
    platform::DisplayObject body = Body();
    double x = in.left + 24, w = in.width - 48;
    body.Insert(Text(action_->title + name_, x, in.top + 4, 20, true, w));
    // Centred 112 below the top and 120 high, the box spans 52 to 172; the explanation starts at
    // 62 and is 24 narrower than the box, which keeps it off the edges.
    platform::DisplayObject box = platform::NewRect(x + w / 2, in.top + 112, w, 120);
    box.SetFill(theme::kPage).SetStroke(theme::kLine, 1);
    body.Insert(box);
    std::string noun = State().ResidentNounL.Text();
    body.Insert(Text(action_->textBefore + noun + action_->textAfter, x + 12, in.top + 62, 15, false, w - 24));
    body.Insert(Text(action_->reasonLabel, x, in.top + 190, 16, true));
    // Kept in a member because Process reads the text from it later. The label above the box
    // serves again as the title of its modal.
    reason_ = NewMultilineTextBox({.width = w, .height = 110, .modal = {.title = action_->reasonLabel}});
    reason_->View().SetPosition(x + w / 2, in.top + 280);
    body.Insert(reason_->View());
    body.Insert(WideButton({.text = "Process...",
                            .listener = OnRelease([this] { Process(); }),
                            .x = in.CentreX(),
                            .y = in.Bottom() - 50}));
    Ready();
  }

  void Process() {
    // A press while a request is out does nothing, so the action is not sent twice.
    if (State().NetworkCallOn.Truthy()) return;
    std::string reason = reason_->GetText();
    // At least six characters' worth of text is needed: "Other" has five and is refused,
    // "Hospital" passes. The form stays open with what was typed.
    if (reason.size() <= 5) {
      ShowSimpleAlert("No Reason Entered", "Please enter a valid reason for this action.");
      return;
    }
    NetworkParamsBuilder b;
    // Both commands take the same three fields, so only the command name tells the home which
    // action is meant.
    b.Append("ClientID", clientId_).Append("Reason", reason).Append("StaffIndex", State().StaffIndex.Text());
    // Nothing is sent until the question is answered. The reply is then judged by the word
    // "Completed"; one taken as a failure is shown to the user as it came, after a fixed opening.
    ConfirmAndSave({.questionTitle = "Continue?",
                    .questionText = "Are you sure you wish to continue?",
                    .command = action_->command,
                    .postData = b.postString(),
                    .successWords = {"Completed"},
                    // An alert that stays over the summary until it is answered.
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          ShowSimpleAlert("Bulk Monitoring Completed",
                                          "Your bulk monitoring action has been completed.");
                          // Set before Close, so that whoever opened the form finds the 1 when it
                          // is back in front. The failure path does not touch it, and it stays 0.
                          State().RecordsChanged = 1;
                          Close();
                        },
                    .failedTitle = "Bulk Monitoring Failed",
                    .failedTextFor =
                        [](const std::string& reply) {
                          return "The Bulk Monitoring Failed with the following reason: " + reply;
                        }});
  }

  std::string clientId_, name_;
  // Points at one of the two constants, which live as long as the program, so it is never null and
  // nothing has to free it.
  const BulkAction* action_ = &kStop;
  std::shared_ptr<TextBoxObject> reason_;
};

// Registers the form at start-up under the name by which other screens open it; a change of the
// name must be made at those callers too.
platform::SceneRegistrar<BulkStartStop> registrar("monitoringBulkStartStop");

}  // namespace
}  // namespace schedules
