// A new risk assessment of a kind that the home defines itself: its lines
// drawn by their types, prefilled from the latest assessment of the kind,
// the ratings picked and the texts written, and every line posted back in
// form order as one record list.
#include <memory>
#include <string>
#include <vector>

#include "assessments/risk_editor_frame.h"
#include "assessments/risk_look.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "platform/http.h"

namespace assessments {
namespace {

class GenericEdit final : public RiskEditor {
 public:
  GenericEdit()
      : RiskEditor({.kind = kFirstHomeDefinedKind,
                    .command = "Generic_Risk_Assessment",
                    .successWord = "COMPLETED",
                    .staffField = "CurrentStaffID"}) {}

 private:
  double BuildForm(platform::DisplayObject form, double top) override {
    lines_ = Rows();
    sheet_ = std::make_unique<HomeDefinedSheet>(
        form, top + 20,
        HomeDefinedSheet::Options{
            .lines = lines_,
            .onChoice = [this](size_t line, int choice) { Choose(line, choice); },
            .onText = [this](size_t line, size_t field, int entry) { Edited(line, field, entry); }});
    return sheet_->Bottom();
  }

  void Choose(size_t line, int choice) {
    if (line < lines_.size()) lines_[line].field[2] = std::to_string(choice);
  }

  // What was typed goes into the line as the record list can carry it, and
  // the box shows what will be posted.
  void Edited(size_t line, size_t field, int entry) {
    std::string typed = core::GetMultiLineText(entry);
    std::string text = RecordListText(typed);
    if (text != typed) core::SetMultiLineText(entry, text);
    if (line < lines_.size()) lines_[line].field[field] = text;
  }

  bool Check() override {
    // A form the home sent no lines for has nothing to file.
    if (lines_.empty()) return false;
    for (const auto& line : lines_)
      if (line[3].size() > kLongestGenericAnswer) {
        core::ShowSimpleAlert("Error", "Entry for Question '" + line[1] + "' exceeded 8000 characters.");
        return false;
      }
    return true;
  }

  std::string Fields() const override {
    return "&RiskAssessmentDetail=" + platform::EscapeForServer(GenericRiskDetailRecord(lines_)) +
           "&GenericTextEntry=&OverallRisk=";
  }

  std::vector<RiskAssessmentDetailRow> lines_;
  std::unique_ptr<HomeDefinedSheet> sheet_;
};

platform::SceneRegistrar<GenericEdit> registrar("carePlan_riskAssessments_GenericEdit");

}  // namespace
}  // namespace assessments
