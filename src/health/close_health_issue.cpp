// Closing a health issue for good, with the reason, over its review. A
// closed issue is reported to the review beneath as RecordsChanged 2.
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "platform/scene.h"
#include "recording/resident_record_screen.h"

namespace health {
namespace {

using core::State;
using platform::TouchEvent;
using platform::TouchPhase;

// Counted in bytes of the text.
constexpr size_t kShortestReason = 10;

// DrawStill() builds the panel and keeps the issue id and the box number, CloseIssue() checks the
// text and posts it, and Left() takes the box away. The review learns of the closure through
// shared state, not through a call.
class CloseHealthIssue final : public core::OverlayScreen {
 public:
  CloseHealthIssue() : OverlayScreen({.title = "Close Health Issue..."}) {}

 private:
  void DrawStill() override {
    // The review's OpenClose() passes its own issue id under this name.
    issueId_ = platform::Field(Parameters(), "MCID").Text();
    platform::DisplayObject caption =
        platform::NewText({.text = "Health Issue Closure Comment:", .font = "Arial-Bold", .size = 17});
    caption.SetAnchor(0, 0.5).SetPosition(162, 200);
    Body().Insert(caption);
    // The panel is white whatever lies beneath it, so the box is framed
    // here as comment boxes are on a white screen.
    Body().Insert(core::CreateBox2({.x = 162, .y = 370, .width = 710, .height = 310, .strokeWidth = 1}));
    core::MultilineEdit box = core::MultilineLabelEdit(
        {.x = 162, .y = 370, .width = 700, .height = 300, .title = "Health Issue Closure Comment"});
    // The number is the handle on this box: CloseIssue() reads the text by it and Left() destroys
    // the box by it.
    comment_ = box.number;
    Body().Insert(box.group);
    Body().Insert(core::WideButton4({.text = "Close Health Issue",
                                     .listener =
                                         [this](const TouchEvent& e) {
                                           // While a request runs the release does nothing, so no
                                           // closure is started on top of it.
                                           if (e.phase == TouchPhase::Ended && !State().NetworkCallOn.Truthy())
                                             CloseIssue();
                                           return true;
                                         },
                                     .id = "closeIssue",
                                     .x = 760,
                                     .y = 570}));
  }
  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }

  void CloseIssue() {
    std::string reason = core::GetMultiLineText(comment_);
    // Nine bytes bring the alert, with nothing posted and the box left as it is; ten go on to the
    // save.
    if (reason.size() < kShortestReason)
      return core::ShowSimpleAlert("Comment Too Short",
                                   "Please make sure the closure comment is atleast 10 characters long.");
    // goBack is off because this is an overlay: onSaved hides it, and the review beneath does the
    // going back.
    ConfirmAndSave({.command = "CloseHealthIssue",
                    .postData = recording::Fields({recording::Number("HealthIssueID", issueId_),
                                                   recording::Number("ClosedBy", State().StaffIndex.Text()),
                                                   recording::Field("ClosedReason", reason)}),
                    .successWords = {"COMPLETED"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [](const std::string&) {
                          // Set before the overlay is hidden, since the review's OverlayEnded()
                          // tests for 2, sets it back to 0 and leaves the closed issue. Set later,
                          // it could miss that test.
                          State().RecordsChanged = 2;
                          platform::HideOverlay(platform::Effect::Fade, 250);
                          State().OverlayShow = false;
                        },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  // Only its own box goes: the review's boxes beneath keep their text.
  void Left() override {
    // Zero means DrawStill() has not made a box yet, so there is none to destroy.
    if (comment_ > 0) core::DestroyAMultiLineEdits(comment_);
  }

  std::string issueId_;
  int comment_ = 0;
};

// OpenClose() in the review opens the overlay by this very name, so the two must change together.
platform::SceneRegistrar<CloseHealthIssue> registrar("reviewHealthIssue_close");

}  // namespace
}  // namespace health
