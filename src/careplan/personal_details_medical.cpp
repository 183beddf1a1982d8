// The older editor of a resident's allergies, dietary needs and treatment
// escalation plan (or a pre-admission assessment's): the resuscitation
// guide and its further details. The diagnosis is neither shown nor sent.
#include <string>

#include "careplan/personal_details_editor_frame.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace careplan {
namespace {

// Two columns divided by a line.
constexpr double kHeadingY = 22, kColumnWidth = 440, kRightX = 484;
constexpr double kBoxHeight = 170;

// This editor's words for the treatment guide's codes.
ValueTextList TreatmentGuides() {
  return {
      {"0", "NOT APPLICABLE"}, {"1", "ALWAYS RESUSCITATE"}, {"2", "DO NOT RESUSCITATE"}, {"3", "SEE TREATMENT NOTES"}};
}

class MedicalEditor final : public DetailsEditor {
 public:
  MedicalEditor() : DetailsEditor({.scrolls = false}) {}

 private:
  void BuildForm() override {
    const PersonalDetailsRow& r = Record();
    BoxedHeading("Medical Details", 0, kHeadingY, kColumnWidth);
    allergies_ = MultiLineRow("Allergies:", r.allergies, 0, kHeadingY + 30, kColumnWidth, kBoxHeight);
    dietary_ =
        MultiLineRow("Dietary Needs:", r.specialDietaryNeeds, 0, kHeadingY + 80 + kBoxHeight, kColumnWidth, kBoxHeight);

    platform::DisplayObject divider =
        platform::NewRect((kColumnWidth + kRightX) / 2, kFormHeight / 2, 2, kFormHeight - 20);
    divider.SetFill(core::theme::kLine);
    Form().Insert(divider);

    BoxedHeading("Treatment Escalation Plan", kRightX, kHeadingY, kColumnWidth);
    // A code other than the four starts with no guide chosen.
    const ValueTextList guides = TreatmentGuides();
    bool known = false;
    for (const ValueTextPair& g : guides) known = known || g.value.Text() == r.DNR;
    guide_ = DropDownRow("Treatment Guide:", guides, known ? r.DNR : "", "",
                         {.x = kRightX, .y = kHeadingY + 60, .captionWidth = 150, .fieldWidth = 280});
    detail_ =
        MultiLineRow("Further Details:", r.DNRDetail, kRightX, kHeadingY + 100, kColumnWidth, kBoxHeight * 2 + 50 - 80);
  }

  bool Check() override {
    if (guide_.HasValue()) return true;
    core::ShowSimpleAlert("Data Missing", "Please select an option from the Treatment Guide dropdown.");
    return false;
  }

  std::optional<PersonalSave> MakeSave() override {
    return MedicalUpdate(Loaded(), {.allergies = allergies_.Text(),
                                    .dietary = dietary_.Text(),
                                    .dnr = guide_.Value().Text(),
                                    .dnrDetail = detail_.Text()});
  }

  LongTextRow allergies_, dietary_, detail_;
  FieldRow guide_;
};

platform::SceneRegistrar<MedicalEditor> registrar("carePlan_personalDetails_medical");

}  // namespace
}  // namespace careplan
