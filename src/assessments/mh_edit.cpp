// A new manual handling risk assessment: the resident's build as a height
// and a weight description, and sixteen written areas under their
// categories. The post carries the descriptions as they read.
#include <string>
#include <utility>

#include "assessments/risk_editor_frame.h"
#include "assessments/risk_look.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "platform/http.h"

namespace assessments {
namespace {

using platform::DisplayObject;

// Builds the entry form from the rows the base class supplies, and checks and posts what was
// entered. Rows 1 and 2 hold the two descriptions and rows 3 to 18 the written areas, each with
// its category, label and present text in columns 1 to 3. BuildForm, Check and Fields share this
// numbering, so a change to the rows must be made in all three. The drop-down values are kept
// under their names outside this object, and are therefore cleared both when the form is built and
// when it is left.
constexpr const char* kHeight = "mhHeight";
constexpr const char* kWeight = "mhWeight";
constexpr size_t kFirstArea = 3, kLastArea = 18;

class MHEdit final : public RiskEditor {
 public:
  MHEdit()
      : RiskEditor({.kind = kManualHandling,
                    .title = " - New Manual Handling Risk Assessment",
                    .command = "MH_Risk_Assessment"}) {}

 private:
  double BuildForm(DisplayObject form, double top) override {
    const auto& rows = Rows();
    // Rows are counted from 1 here, so row must not be 0. A row past the end gives an empty text,
    // which lets the form be drawn in full from a short or empty reply.
    auto field = [&](size_t row, size_t n) -> std::string { return row <= rows.size() ? rows[row - 1][n] : ""; };
    auto dropDown = [&](const char* caption, const char* name, core::ChoiceList list, const std::string& shown,
                        double x) {
      SheetText(form, caption, x, top + 12, 16, true);
      // Must come before the value on file is set below, so that a choice left under this name
      // does not show when there is none on file.
      core::ClearListValue(name);
      FieldFrame(form, x + 78, top + 22, 204, 48);
      form.Insert(core::SuperDropDown({.width = 200,
                                       .left = x + 80,
                                       .y = top + 22,
                                       .list = std::move(list),
                                       .name = name,
                                       .fontSize = 16,
                                       .boxHeight = 44,
                                       .modalTitle = caption}));
      // Whatever the wording on file, it is shown and posted back as it is.
      if (!shown.empty())
        form.Insert(core::SetListValue(
            {.name = name, .value = shown, .text = shown, .x = x + 80, .y = top + 22, .fontSize = 16}));
    };
    dropDown("Height: ", kHeight, {{"1", "Tall"}, {"2", "Medium"}, {"3", "Short"}}, field(1, 3), 20);
    dropDown("Weight: ", kWeight, {{"1", "Obese"}, {"2", "Average"}, {"3", "Thin"}}, field(2, 3), 420);

    constexpr double kBoxWidth = 240, kBoxHeight = 80, kCell = kBoxHeight + 85;
    double y = top + 70;
    std::string category;
    int column = 0, perLine = 3;
    for (size_t row = kFirstArea; row <= kLastArea; ++row) {
      // Rows 3 to 14 stand three to a line and rows 15 to 18 two to a line.
      int lineWidth = row <= 14 ? 3 : 2;
      bool newCategory = row == kFirstArea || field(row, 1) != category;
      // Ends a part-filled line when the category or the line width changes. A line that was just
      // filled has already moved y and set column to 0, so the test on column keeps it from
      // leaving an empty line.
      if ((lineWidth != perLine || newCategory) && column > 0) {
        y += kCell;
        column = 0;
      }
      perLine = lineWidth;
      if (newCategory) {
        category = field(row, 1);
        SheetText(form, category, 20, y, 17, true);
        y += 30;
      }
      // Columns start at 26, 326 and 626.
      double x = 26 + column * (kBoxWidth + 60);
      SheetText(form, field(row, 2), x, y, 14, true, kBoxWidth);
      EditableTextBox(form, field(row, 3), x, y + 26, kBoxWidth, kBoxHeight, field(row, 2));
      if (++column == perLine) {
        column = 0;
        y += kCell;
      }
    }
    // A last line that is not full has not yet been added to y, so its 165 is added here.
    return y + (column > 0 ? kCell : 0);
  }

  bool Check() override {
    // Every choice offered has at least four letters, so this turns away an empty field without
    // refusing any of them.
    if (core::GetListText(kHeight, "").Text().size() < 3) {
      core::ShowSimpleAlert("Information Missing", "Please select a height description.");
      return false;
    }
    if (core::GetListText(kWeight, "").Text().size() < 3) {
      core::ShowSimpleAlert("Information Missing", "Please select a weight description.");
      return false;
    }
    // The written boxes are read by number from 1: row 3 is box 1 and row 18 is box 16. The check
    // stops at the first text under three bytes, so one alert is shown at a time.
    for (size_t row = kFirstArea; row <= kLastArea; ++row)
      if (core::GetMultiLineText(static_cast<int>(row - 2)).size() < 3) {
        const auto& rows = Rows();
        std::string category = row <= rows.size() ? rows[row - 1][1] : "";
        std::string label = row <= rows.size() ? rows[row - 1][2] : "";
        std::string area = category + "-";
        area += label;
        core::ShowSimpleAlert("Information Missing", "Please enter information for the following area: " + area);
        return false;
      }
    return true;
  }

  std::string Fields() const override {
    std::string fields = "&height=" + platform::EscapeForServer(core::GetListText(kHeight, "").Text()) +
                         "&weight=" + platform::EscapeForServer(core::GetListText(kWeight, "").Text());
    // Fields are named by row and not by box, so box 1 is posted as fld3 and box 16 as fld18.
    for (size_t row = kFirstArea; row <= kLastArea; ++row)
      fields += "&fld" + std::to_string(row) + "=" +
                platform::EscapeForServer(core::GetMultiLineText(static_cast<int>(row - 2)));
    return fields;
  }

  void LeaveForm() override {
    core::ClearListValue(kHeight);
    core::ClearListValue(kWeight);
  }
};

platform::SceneRegistrar<MHEdit> registrar("carePlan_riskAssessments_MHEdit");

}  // namespace
}  // namespace assessments
