// The notes linked to one health issue, read-only, over the health issues
// of the care plan: the care plan's note list without its detail panel,
// with each note's picture from the shared note picture cache.
#include "careplan/note_list.h"
#include "careplan/notes_rules.h"
#include "careplan/replies.h"
#include "core/overlay_screen.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/picture_buttons.h"

namespace careplan {
namespace {

using core::State;

// Inside the standard window, which runs from x 92 to 932 and y 59 to 709.
constexpr double kListLeft = 104, kListTop = 142, kListWidth = 816, kListHeight = 552;

class HealthIssueNotes final : public core::OverlayScreen {
 public:
  HealthIssueNotes() : OverlayScreen({.title = "Associated Notes"}) {}

 private:
  void DrawStill() override {
    issueId_ = platform::Field(Parameters(), "HealthIssueID").Text();
    list_.Make(Body(), {.left = kListLeft,
                        .top = kListTop,
                        .width = kListWidth,
                        .height = kListHeight,
                        .readOnly = true,
                        .pinCaption = true});
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // A refused reply ("User Not Active") gives the account alert and lists
    // nothing; the close icon still works.
    FetchText("HealthIssueNote", {issueId_}, [this](const std::string& reply) {
      list_.Show(CarePlanNotes(CutReply(reply)));
      // An issue without notes still shows the caption row.
      if (list_.Notes().empty()) list_.ShowCaptionAlone();
    });
  }

  void Left() override { list_.Clear(); }

  std::string issueId_;
  NoteList list_;
};

platform::SceneRegistrar<HealthIssueNotes> registrar("carePlan_reviewHealthIssue_notes");

}  // namespace
}  // namespace careplan
