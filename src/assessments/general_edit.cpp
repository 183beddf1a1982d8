// A new general risk assessment: a choice of Low to N / A for each area,
// and the comment that belongs under the first area that has one.
#include <string>
#include <vector>

#include "assessments/risk_editor_frame.h"
#include "assessments/risk_look.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/multiline_edits.h"
#include "platform/http.h"

namespace assessments {
namespace {

using platform::DisplayObject;

// Answers and button groups run in step with the rows: index i means the same area in all three.
// An answer starts from the assessment on file and is changed only by a tap.
class GeneralEdit final : public RiskEditor {
 public:
  GeneralEdit()
      : RiskEditor(
            {.kind = kGeneral, .title = " - New General Risk Assessment", .command = "General_Risk_Assessment"}) {}

 private:
  double BuildForm(DisplayObject form, double top) override {
    // Both lists are filled by appending, so they must start empty, or a form built again would
    // find its rows at the wrong indexes.
    answers_.clear();
    buttons_.clear();
    const auto& rows = Rows();
    // The result stored with the assessment on file; the choices do not move it.
    CentredLine(form, "Overall General Risk Assessment Result : " + (rows.empty() ? "" : rows[0][4]), top);
    double y = top + 40;
    bool commentShown = false;
    for (size_t i = 0; i < rows.size(); ++i) {
      answers_.push_back(rows[i][2]);
      DisplayObject name = SheetText(form, rows[i][1], 20, y, 14, true, 220);
      DisplayObject group = platform::NewGroup();
      form.Insert(group);
      // The answer and the group have to be in their lists before DrawChoices, which reads both by
      // index.
      buttons_.push_back(group);
      DrawChoices(i, y + 12);
      // At least 60 for a row: a name 30 high gives 60, one 58 high gives 72.
      double step = std::max(60.0, name.Height() + 14);
      if (!rows[i][3].empty()) {
        // Only the first comment is posted, so only the first can be changed.
        if (!commentShown) {
          // Set 6 further in than the read-only box on every side: 294 + 6 = 300, 40 + 6 = 46, 512
          // - 12 = 500 and 92 - 12 = 80.
          EditableTextBox(form, rows[i][3], 300, y + 46, 500, 80, rows[i][1]);
          commentShown = true;
        } else {
          FreeTextBox(form, rows[i][3], 294, y + 40, 512, 92);
        }
        // The box starts 40 below the row's top, is 92 high and leaves 24 free, so a row with a
        // comment takes at least 156.
        step = std::max(step, 40.0 + 92 + 24);
      }
      y += step;
    }
    return y;
  }

  void DrawChoices(size_t row, double y) {
    DisplayObject group = buttons_[row];
    group.RemoveChildren();
    // An empty answer, or a number outside 1 to 5, lights no button.
    auto chosen = core::ReadNumber<int>(answers_[row]);
    for (int n = 1; n <= 5; ++n) {
      bool lit = chosen && *chosen == n;
      group.Insert(core::StandardImage({.name = "btn_" + std::to_string(n) + (lit ? "_1.png" : "_0.png"),
                                        .x = 350.0 + (n - 1) * 112,
                                        .y = y,
                                        .listener =
                                            [this, row, n, y](const platform::TouchEvent& e) {
                                              // Taps are ignored while a network call runs, so the
                                              // answers cannot change during a save.
                                              if (e.phase == platform::TouchPhase::Ended &&
                                                  !core::State().NetworkCallOn.Truthy()) {
                                                answers_[row] = std::to_string(n);
                                                // This removes the very button whose listener is
                                                // running, so it has to stay the last step that uses
                                                // the captured values.
                                                DrawChoices(row, y);
                                              }
                                              return true;
                                            },
                                        .width = 100,
                                        .height = 44}));
    }
  }

  bool Check() override {
    for (size_t i = 0; i < answers_.size(); ++i)
      if (core::ReadNumber<double>(answers_[i]).value_or(0) < 1) {
        // Stops at the first area without an answer; empty text counts as 0 and is refused.
        core::ShowSimpleAlert("Missing Score", "Please complete an entry for the category: " + Rows()[i][1]);
        return false;
      }
    return true;
  }

  // Field names count from 1, so answers_[0] is sent as "fld1". The order must stay that of the
  // rows.
  std::string Fields() const override {
    std::string fields;
    for (size_t i = 0; i < answers_.size(); ++i)
      fields += "&fld" + std::to_string(i + 1) + "=" + platform::EscapeForServer(answers_[i]);
    return fields + "&Other=" + platform::EscapeForServer(core::GetMultiLineText(1));
  }

  std::vector<std::string> answers_;
  std::vector<DisplayObject> buttons_;
};

platform::SceneRegistrar<GeneralEdit> registrar("carePlan_riskAssessments_GeneralEdit");

}  // namespace
}  // namespace assessments
