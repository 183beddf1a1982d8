// The first generation of the fluid screen: one drink marked on the beaker
// alone, with its own short lists for the date and the health issue and a
// plain comment box. A record menu may name it with nobody chosen: then the
// frame says so and nothing can be saved. After a save the record menu
// opens in its place.
#include <string>

#include "core/state/session.h"
#include "core/toolkit/native_text_fields.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "platform/widget_text.h"
#include "recording/beaker.h"
#include "recording/drop_list.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;

constexpr double kBeakerX = 200, kBeakerBottom = 640;
// The captions stand at the left, the boxes to their right, with room for
// the longest caption at its own size.
constexpr double kCaptionX = 480, kBoxX = 720, kBoxWidth = 260, kDateY = 180, kIssueY = 236, kTimeY = 292;
constexpr double kCommentY = 360, kCommentTop = 380, kCommentHeight = 290;

const RecordShape kFluid = {
    .title = "Record Fluid Intake for ",
    .band = theme::kRecordBand,
    .titleColor = platform::colors::kWhite,
    .question = {"Save Fluid Intake?", "Are you sure the fluid intake is correct?"},
    .saveCommand = "SaveFluid",
    .savedText = "Your fluid intake record has been saved.",
    .afterSave = "recordCarePlan",
};

bool NoRequest() { return !core::State().NetworkCallOn.Truthy(); }

class Fluid final : public ResidentRecordScreen {
 public:
  Fluid() : ResidentRecordScreen(kFluid) {}

 private:
  void BuildForm(RecordForm& form) override {
    lists_.Forget();
    beaker_.Make(form.View(), {.centreX = kBeakerX, .bottom = kBeakerBottom, .bandHeight = 30, .aboveHeight = 0});

    form.Caption("Date:", kCaptionX, kDateY);
    core::ChoiceList dates = Choices(form.Dates());
    date_ =
        lists_.Add(form.View(), {.left = kBoxX, .y = kDateY, .width = kBoxWidth, .rows = dates, .mayOpen = NoRequest});
    if (!dates.empty()) lists_.Choose(date_, 0);
    form.Caption("Associate with Health Issue:", kCaptionX, kIssueY, {.maxWidth = kBoxX - kCaptionX - 10});
    issue_ = lists_.Add(
        form.View(),
        {.left = kBoxX, .y = kIssueY, .width = kBoxWidth, .rows = Choices(form.Issues()), .mayOpen = NoRequest});
    form.TimeAt({.x = kBoxX, .y = kTimeY, .width = 110}, {.check = true, .toggles = true});

    form.Caption("Comment (Optional):", kCaptionX, kCommentY);
    comment_ = core::StandardTextBox({.x = kCaptionX + (1000 - kCaptionX) / 2 - 10,
                                      .y = kCommentTop + kCommentHeight / 2,
                                      .width = 1000 - kCaptionX - 20,
                                      .height = kCommentHeight});
    form.View().Insert(comment_.View());
    // The comment box floats above everything, so it goes while a list is
    // open, keeping what was typed.
    lists_.onOpen = [this](bool open) { comment_.SetVisible(!open); };
  }

  void SaveTapped() override { lists_.Close(); }
  void Asking(bool asking) override { comment_.SetVisible(!asking); }

  std::string SaveFields(const RecordForm& form) const override {
    std::string issue = lists_.Value(issue_);
    return Fields({Number("StaffIndex", core::State().StaffIndex.Text()), Field("DateValue", lists_.Value(date_)),
                   Field("Time", form.Time()), Field("Comment", comment_.Text()), Number("MCID", Resident().MCID),
                   Number("Fluid", std::to_string(beaker_.Level() * kMillilitresPerLevel)),
                   Number("HealthIssueID", issue.empty() ? "0" : issue)});
  }

  Beaker beaker_;
  DropLists lists_;
  int date_ = -1, issue_ = -1;
  platform::TextBox comment_;
};

platform::SceneRegistrar<Fluid> registrar("fluid");

}  // namespace
}  // namespace recording
