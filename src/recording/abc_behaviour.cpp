// One episode of a resident's behaviour on the ABC chart: what led up to
// it, what the behaviour was and what followed, with when and where it
// happened, a red flag and a health issue.
#include <string>

#include "core/state/session.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace recording {
namespace {

constexpr const char* kLocation = "txtLocation";
// A text shorter than this many bytes says too little.
constexpr size_t kEnoughDetail = 5;

// The four sections: two columns of two.
constexpr double kLeftX = 40, kRightX = 534, kColumnWidth = 450, kTopY = 160, kBottomY = 420;
constexpr double kBoxHeight = 190;

const RecordShape kABCBehaviour = {
    .title = "ABC Behaviour Record for ",
    .band = theme::kRecordBand,
    .titleColor = platform::colors::kWhite,
    .healthIssueKind = "XX",
    .healthIssuesByClient = true,
    .saveCaption = "Save",
    .saveCommand = "SaveABCChart",
    .savedText = "Your ABC Behaviour record has been saved.",
};

class ABCBehaviour final : public ResidentRecordScreen {
 public:
  ABCBehaviour() : ResidentRecordScreen(kABCBehaviour) {}

 private:
  std::vector<ListRequest> Lists() override {
    return {{.command = "GetIncidentLists_v2", .parameters = {"0", "-1"}, .onReply = [this](const std::string& reply) {
               locations_.clear();
               for (const core::Row& row : DataSetRows(reply))
                 if (row[1] == "LocationType") locations_.push_back({row[2], row[3]});
               return true;
             }}};
  }

  void BuildForm(RecordForm& form) override {
    // Made in this order, so that the antecedent is box 1, the consequence
    // box 2 and the behaviour box 3, whatever the sections are numbered.
    antecedent_ =
        Section(form, kLeftX, kTopY, "1. Antecedent Events", "What happened prior to, or as the behaviour occured?");
    consequence_ =
        Section(form, kLeftX, kBottomY, "3. Consequence Events", "What happened immediately after the behaviour");
    behaviour_ = Section(form, kRightX, kTopY, "2. Behaviour", "Described the behaviour that occured");

    platform::DisplayObject panel = platform::NewRect(kRightX + kColumnWidth / 2, kBottomY + 127, kColumnWidth, 270);
    panel.SetFill(theme::kAbcDetailsPanel).SetStroke(theme::kAbcDetailsLine, 1);
    form.View().Insert(panel);
    double x = kRightX + 16, field = kRightX + 210;
    form.Caption("4. Details", x, kBottomY + 14, {.size = 18});
    form.DateAt({.x = field, .y = kBottomY + 48, .width = 200, .caption = "Event Date:"});
    form.TimeAt({.x = field, .y = kBottomY + 86, .width = 110, .caption = "Event Time:"});
    form.RedFlagAt({.x = field, .y = kBottomY + 124, .width = 200, .caption = "Red Flag?"});
    form.HealthIssueAt(
        {.x = x, .y = kBottomY + 184, .width = 400, .caption = "Tag with a Health Issue:", .captionAbove = true});
    form.DropDownAt(kLocation, locations_,
                    {.x = x, .y = kBottomY + 238, .width = 400, .caption = "Location:", .captionAbove = true});
  }

  // A section's heading, its question and its text box; the box's number.
  static int Section(RecordForm& form, double x, double y, const std::string& heading, const std::string& question) {
    form.Caption(heading, x, y, {.size = 18});
    form.Caption(question, x, y + 24, {.size = 14, .bold = false, .maxWidth = kColumnWidth});
    return form.TextBoxAt({.x = x, .top = y + 40, .width = kColumnWidth, .height = kBoxHeight}, heading);
  }

  std::optional<Alert> Check() const override {
    const std::pair<int, const char*> texts[] = {
        {antecedent_, "Antecedent Events"}, {behaviour_, "Behaviour"}, {consequence_, "Consequence Events"}};
    for (const auto& [box, name] : texts)
      if (Form()->TextOf(box).size() < kEnoughDetail)
        return Alert{"Error", std::string("There is not enough detail in ") + name};
    return std::nullopt;
  }

  std::string SaveFields(const RecordForm& form) const override {
    return Fields({Number("StaffID", core::State().StaffIndex.Text()), Number("MCID", Resident().MCID),
                   Number("ClientID", Resident().RealClientID),
                   Plain("EventDate", (form.HasDate() ? form.Date() : "-1") + " " + form.Time()),
                   Field("Antecedent", form.TextOf(antecedent_)), Field("Behaviour", form.TextOf(behaviour_)),
                   Field("Consequence", form.TextOf(consequence_)), Number("RedFlag", form.RedFlagValue()),
                   Number("HealthIssueID", form.HealthIssue("0")), Field("Location", form.ChoiceText(kLocation))});
  }

  core::ChoiceList locations_;
  int antecedent_ = 0, consequence_ = 0, behaviour_ = 0;
};

platform::SceneRegistrar<ABCBehaviour> registrar("ABCBehaviour");

}  // namespace
}  // namespace recording
