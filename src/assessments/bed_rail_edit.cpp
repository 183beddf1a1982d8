// A new bed rail risk assessment: twelve questions answered Yes or No, and
// the decision that each answer writes afresh, which the assessor may
// change before saving.
#include <memory>
#include <string>

#include "assessments/risk_editor_frame.h"
#include "assessments/risk_look.h"
#include "assessments/risk_rules.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "platform/http.h"

namespace assessments {
namespace {

// Each answer is held twice, as the code that the sheet and the decision use and as the text that
// is posted. Answer keeps the two in step.
class BedRailEdit final : public RiskEditor {
 public:
  BedRailEdit()
      : RiskEditor({.kind = kBedRail,
                    .title = " - New Bed Rail Risk Assessment",
                    .command = "Bed_Rail_Risk_Assessment",
                    .successWord = "SAVE SUCCESSFUL",
                    .staffField = "StaffID"}) {}

 private:
  double BuildForm(platform::DisplayObject form, double top) override {
    const auto& rows = Rows();
    // Rows may come short or not at all: a question without a row gets code 0 and empty text, and
    // Check then asks for it.
    for (size_t i = 0; i < kBedRailQuestions; ++i) {
      loaded_[i] = i < rows.size() ? rows[i][2] : "";
      answers_[i] = i < rows.size() ? rows[i].Choice(2) : 0;
    }
    sheet_ = std::make_unique<BedRailSheet>(
        form, top,
        BedRailSheet::Options{.questions = BedRailEditorQuestions(core::State().ResidentNounL.Text()),
                              .answers = answers_,
                              .onAnswer = [this](size_t q, int answer) { Answer(q, answer); }});
    double y = sheet_->Bottom();
    GreyBar(form, kBedRailDecisionTitle, y);
    // Row 12, the one after the twelve questions, carries the decision in column 3; without it the
    // box opens empty.
    EditableTextBox(form, rows.size() > 12 ? rows[12][3] : "", 97, y + 50, 730, 110, kBedRailDecisionTitle);
    return y + 180;
  }

  // Every tap writes the decision afresh, over any edit made since.
  void Answer(size_t question, int answer) {
    // A tap during a network call changes neither the answers nor the decision.
    if (core::State().NetworkCallOn.Truthy()) return;
    // Code, posted text and sheet change together, before the decision below is worked out from
    // answers_.
    if (answers_[question] != answer) {
      answers_[question] = answer;
      loaded_[question] = std::to_string(answer);
      sheet_->Answer(question, answer);
    }
    core::SetMultiLineText(1, BedRailDecision(answers_, core::State().ResidentNounL.Text()));
  }

  bool Check() override {
    for (int answer : answers_)
      if (answer == 0) {
        core::ShowSimpleAlert("Warning!", "Please answer all questions");
        return false;
      }
    return true;
  }

  // Questions count from 0 here and from 1 in the post, so loaded_[0] goes as Fld1 and the twelfth
  // as Fld12. The decision is read from text box 1, the one Answer writes to.
  std::string Fields() const override {
    std::string fields;
    for (size_t i = 0; i < kBedRailQuestions; ++i)
      fields += "&Fld" + std::to_string(i + 1) + "=" + platform::EscapeForServer(loaded_[i]);
    return fields + "&Dec=" + platform::EscapeForServer(core::GetMultiLineText(1));
  }

  BedRailAnswers answers_{};
  // What each answer posts: as loaded until tapped.
  std::array<std::string, kBedRailQuestions> loaded_;
  std::unique_ptr<BedRailSheet> sheet_;
};

platform::SceneRegistrar<BedRailEdit> registrar("carePlan_riskAssessments_BedRailEdit");

}  // namespace
}  // namespace assessments
