// The care plan's medical history: the resident's current diagnoses, with
// who last updated them, over the dated history of procedures, medication
// and illness. Seniors edit an active resident's, administrators anyone's,
// each part in its own editor; after a save the whole screen loads again.
#include <string>
#include <vector>

#include "careplan/medical_history_look.h"
#include "careplan/medical_history_rules.h"
#include "careplan/section_frame.h"
#include "core/toolkit/framed_boxes.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

constexpr double kLeft = 60, kWidth = 904;
// The diagnosis box runs from 192 to 324, with the "Last Updated By" line centred at 350 below it.
// The history table takes 416 to 760, a height of 344.
constexpr double kDiagnosisHeadingY = 168, kDiagnosisTop = 192, kDiagnosisHeight = 132;
constexpr double kUpdatedY = 350, kHistoryHeadingY = 392, kHistoryTop = 416, kHistoryBottom = 760;

DisplayObject Heading(const std::string& text, double y) {
  DisplayObject group = platform::NewGroup();
  DisplayObject t = platform::NewText({.text = text, .font = "Arial-Bold", .size = 18, .color = theme::kInk});
  t.SetAnchor(0, 0.5).SetPosition(kLeft, y);
  group.Insert(t);
  // The underline takes its length from the text once made, so it fits any heading; y is the
  // middle of the text and the line lies 12 below it.
  group.Insert(platform::NewLine({{kLeft, y + 12}, {kLeft + t.Width(), y + 12}}, theme::kInk, 1.5));
  return group;
}

class MedicalHistorySection final : public SectionScreen {
 public:
  MedicalHistorySection() : SectionScreen({.caption = "Medical History", .keepsRecordsChanged = true}) {}

 private:
  // The second request waits for the first one's answer, since Build draws both parts in one go
  // and reads the diagnoses from the members set here.
  void LoadSection() override {
    FetchCut("GetMedicalDiagnoses", {ResidentId()}, [this](const core::Rows& diagnoses) {
      // Only the first row counts, and rows are numbered from 1. An empty reply puts a blank
      // record in place, so that a reload does not keep the earlier text.
      diagnoses_ = diagnoses.empty() ? MedicalDiagnosesRow{} : MedicalDiagnosesRow::From(diagnoses[1]);
      hasDiagnoses_ = !diagnoses.empty();
      FetchCut("GetMedicalHistory", {ResidentId()}, [this](const core::Rows& history) {
        Build(MedicalHistory(history));
        Loaded();
      });
    });
  }

  void Build(const std::vector<MedicalHistoryRow>& history) {
    DisplayObject c = Content();
    // The portal grants relatives no editing here.
    bool edit = !RelativesMode() && SeniorOrAdminMayEdit();
    c.Insert(Heading("Current Medical Diagnosis:", kDiagnosisHeadingY));
    // The same right governs both parts, but each button opens its own overlay.
    if (edit) c.Insert(EditButton(kDiagnosisHeadingY, "carePlan_medicalHistoryEditTop"));
    c.Insert(core::ScrollingLines(diagnoses_.diagnoses, {.left = kLeft,
                                                         .top = kDiagnosisTop,
                                                         .width = kWidth,
                                                         .height = kDiagnosisHeight,
                                                         .size = 16,
                                                         .fill = platform::colors::kWhite}));
    DisplayObject label =
        platform::NewText({.text = "Last Updated By:", .font = "Arial-Bold", .size = 16, .color = theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(kLeft, kUpdatedY);
    c.Insert(label);
    // Without a diagnoses row, or with nobody named in it, the caption stands alone and no empty
    // box is drawn.
    if (hasDiagnoses_ && !diagnoses_.lastUpdated.empty()) {
      // The box starts from a point 14 past the caption's measured end. Its width is the text
      // measured at size 15 plus 30, so the size measured and the size drawn must change together.
      DisplayObject updated = core::CreateBoxedLabelNew(
          {.text = diagnoses_.lastUpdated,
           .x = kLeft + label.Width() + 14,
           .y = kUpdatedY,
           .width = platform::MeasureText({.text = diagnoses_.lastUpdated, .size = 15}).x + 30,
           .fontSize = 15});
      c.Insert(updated);
    }
    c.Insert(Heading("Medical History:", kHistoryHeadingY));
    if (edit) c.Insert(EditButton(kHistoryHeadingY, "carePlan_medicalHistoryEditBottom"));
    table_.Make(c, history,
                {.left = kLeft, .top = kHistoryTop, .width = kWidth, .height = kHistoryBottom - kHistoryTop});
  }

  // Its x of 916 is 48 in from the right edge of the content at 964, and y is the middle of the
  // heading it belongs to.
  DisplayObject EditButton(double y, const std::string& overlay) {
    return core::StandardImage({.name = "EditButtonMedium.png",
                                .x = kLeft + kWidth - 48,
                                .y = y - 1,
                                .listener = [this, overlay](const platform::TouchEvent& e) {
                                  auto& s = core::State();
                                  // The listener hears every phase of a touch and acts only on its
                                  // end, so one tap opens one overlay. While the guard is up or
                                  // another overlay is showing, the tap does nothing.
                                  if (e.phase == platform::TouchPhase::Ended && !s.GuardUp() && !s.OverlayShow.Truthy())
                                    ShowOwnOverlay(overlay);
                                  // Every phase is reported as handled, including those that open
                                  // nothing.
                                  return true;
                                }});
  }

  // Held as members because the history's answer arrives after the callback that read the
  // diagnoses has returned.
  MedicalDiagnosesRow diagnoses_;
  bool hasDiagnoses_ = false;
  HistoryTable table_;
};

platform::SceneRegistrar<MedicalHistorySection> registrar("carePlan_medicalHistory");

}  // namespace
}  // namespace careplan
