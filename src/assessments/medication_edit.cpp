// A new medication risk assessment: whether the resident is competent to
// manage each area of their own medication, and the concluding comments.
#include <string>
#include <vector>

#include "assessments/risk_editor_frame.h"
#include "assessments/risk_look.h"
#include "core/toolkit/multiline_edits.h"
#include "platform/http.h"

namespace assessments {
namespace {

using platform::DisplayObject;

// Competent is 1 and not competent 0 on this form.
constexpr int kCompetent = 1, kNotCompetent = 0;

// answers_ holds what will be posted and pairs_ the buttons on screen; both are filled one entry
// per question, so index i means the same question in each.
class MedicationEdit final : public RiskEditor {
 public:
  MedicationEdit()
      : RiskEditor({.kind = kMedication,
                    .title = " - New Medication Risk Assessment",
                    .command = "Medication_Risk_Assessment"}) {}

 private:
  double BuildForm(DisplayObject form, double top) override {
    // Emptied first, since a second build would append after the old entries and break the index
    // that onPick captures.
    answers_.clear();
    pairs_.clear();
    const auto& rows = Rows();
    SheetText(form, "Area of Assessment", 20, top, 15, true);
    SheetText(form, "Competent?", 600, top, 15, true);
    double y = top + 36;
    // The last row carries the concluding comments, so of three rows two become questions. Adding
    // to i, not subtracting from size(), keeps an empty list from wrapping round to a huge count.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
      answers_.push_back(rows[i][2]);
      DisplayObject area = SheetText(form, rows[i][1], 20, y, 14, true, 500);
      // Any value other than 1 is shown as No.
      int shown = rows[i].Number(2) == kCompetent ? kCompetent : kNotCompetent;
      pairs_.push_back(std::make_unique<ChoiceButtons>(
          form, ChoiceButtons::Options{.choices = {{"Yes", kCompetent}, {"No", kNotCompetent}},
                                       .x = 640,
                                       .y = y + 10,
                                       .chosen = shown,
                                       .onPick = [this, i](int value) {
                                         answers_[i] = std::to_string(value);
                                         pairs_[i]->Choose(value);
                                       }}));
      // A row takes at least 54, and a taller caption pushes the next one down: a height of 60
      // gives 76.
      y += std::max(54.0, area.Height() + 16);
    }
    SheetText(form, "Concluding Comments", 20, y + 6, 16, true);
    EditableTextBox(form, rows.empty() ? "" : rows.back()[2], 26, y + 46, 700, 120, "Concluding Comments");
    return y + 180;
  }

  std::string Fields() const override {
    std::string fields;
    // Fields count from 1, so answers_[0] is posted as fld1.
    for (size_t i = 0; i < answers_.size(); ++i)
      fields += "&fld" + std::to_string(i + 1) + "=" + platform::EscapeForServer(answers_[i]);
    return fields + "&Other=" + platform::EscapeForServer(core::GetMultiLineText(1));
  }

  std::vector<std::string> answers_;
  std::vector<std::unique_ptr<ChoiceButtons>> pairs_;
};

platform::SceneRegistrar<MedicationEdit> registrar("carePlan_riskAssessments_MedicationEdit");

}  // namespace
}  // namespace assessments
