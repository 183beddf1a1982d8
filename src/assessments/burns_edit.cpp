// A new burns and scalds risk assessment: for each area of risk, how
// severe and how likely harm would be, and how the risk is controlled.
#include <string>
#include <vector>

#include "assessments/risk_editor_frame.h"
#include "assessments/risk_look.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "platform/http.h"

namespace assessments {
namespace {

using platform::DisplayObject;

// The levels of both drop-downs.
const core::ChoiceList& Levels() {
  static const core::ChoiceList levels = {{"1", "Low"}, {"2", "Medium"}, {"3", "High"}};
  return levels;
}
// Anything under 1 also reads as "Low", so a level not yet chosen must be kept out before the
// call, as BuildForm does by testing for at least 1.
std::string LevelText(long long level) { return level <= 1 ? "Low" : level == 2 ? "Medium" : "High"; }

// Area 0 is kept under burnsSeverity0 and burnsProbability0. Building, checking, posting and
// clearing all find the values through these two names.
std::string Severity(size_t area) { return "burnsSeverity" + std::to_string(area); }
std::string Probability(size_t area) { return "burnsProbability" + std::to_string(area); }

// The choices and control texts are kept in the toolkit, under list names and box numbers, not in
// this class. Check and Fields read them back by row index, so the rows must keep their order
// while the form is up.
class BurnsEdit final : public RiskEditor {
 public:
  BurnsEdit()
      : RiskEditor(
            {.kind = kBurns, .title = " - New Burns & Scalds Risk Assessment", .command = "Burns_Risk_Assessment"}) {}

 private:
  double BuildForm(DisplayObject form, double top) override {
    constexpr double kSeverityX = 250, kProbabilityX = 410, kControlX = 574, kBoxWidth = 140;
    SheetText(form, "Severity", kSeverityX, top, 15, true);
    SheetText(form, "Probability", kProbabilityX, top, 15, true);
    SheetText(form, "Control", kControlX, top, 15, true);
    double y = top + 40;
    const auto& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
      DisplayObject label = SheetText(form, rows[i][1], 20, y + 12, 14, true, 210);
      double middle = y + 30;
      auto dropDown = [&](const std::string& name, double left, long long level) {
        // The list value is kept by name outside this form, so one left from before would count as
        // a choice here.
        core::ClearListValue(name);
        FieldFrame(form, left - 2, middle, kBoxWidth + 4, 48);
        form.Insert(core::SuperDropDown({.width = kBoxWidth,
                                         .left = left,
                                         .y = middle,
                                         .list = Levels(),
                                         .name = name,
                                         .fontSize = 16,
                                         .boxHeight = 44,
                                         .modalTitle = rows[i][1]}));
        // A level under 1 leaves the box unset, so that Check asks for it.
        if (level >= 1)
          form.Insert(core::SetListValue({.name = name,
                                          .value = std::to_string(level),
                                          .text = LevelText(level),
                                          .x = left,
                                          .y = middle,
                                          .fontSize = 16}));
      };
      dropDown(Severity(i), kSeverityX, rows[i].Number(2));
      dropDown(Probability(i), kProbabilityX, rows[i].Number(3));
      EditableTextBox(form, rows[i][4], kControlX, y + 4, 300, 52, "Control: " + rows[i][1]);
      // A row takes at least 80. A label 70 high makes it 100, so a long area name pushes the next
      // row down instead of running into it.
      y += std::max(80.0, label.Height() + 30);
    }
    return y;
  }

  // The shortest caption, "Low", has three characters, so a shorter text means nothing was chosen.
  // All severities are checked before the probabilities, and the first gap ends the check with an
  // alert naming its area.
  bool Check() override {
    const auto& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (core::GetListText(Severity(i), "").Text().size() < 3) {
        core::ShowSimpleAlert("Information Missing",
                              "Please select level of severity risk for the following area: " + rows[i][1]);
        return false;
      }
    for (size_t i = 0; i < rows.size(); ++i)
      if (core::GetListText(Probability(i), "").Text().size() < 3) {
        core::ShowSimpleAlert("Information Missing",
                              "Please select level of probability of risk for the following area: " + rows[i][1]);
        return false;
      }
    return true;
  }

  std::string Fields() const override {
    std::string fields;
    for (size_t i = 0; i < Rows().size(); ++i) {
      // Row 0 fills fld1 to fld3 and row 1 fld4 to fld6, as severity, probability, control. Text
      // boxes count from 1, so row i's control is box i + 1, which holds only while BuildForm adds
      // one box a row, in order.
      size_t n = 3 * i + 1;
      fields += "&fld" + std::to_string(n) + "=" +
                platform::EscapeForServer(core::GetListValue(Severity(i), "").Text()) + "&fld" + std::to_string(n + 1) +
                "=" + platform::EscapeForServer(core::GetListValue(Probability(i), "").Text()) + "&fld" +
                std::to_string(n + 2) + "=" +
                platform::EscapeForServer(core::GetMultiLineText(static_cast<int>(i + 1)));
    }
    return fields;
  }

  void LeaveForm() override {
    for (size_t i = 0; i < Rows().size(); ++i) {
      core::ClearListValue(Severity(i));
      core::ClearListValue(Probability(i));
    }
  }
};

platform::SceneRegistrar<BurnsEdit> registrar("carePlan_riskAssessments_BurnsEdit");

}  // namespace
}  // namespace assessments
