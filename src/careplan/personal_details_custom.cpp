// The older editor of a resident's custom fields, "Further Information":
// as many free-text fields as the home uses (NoCF), each under the caption
// the home gave it, up to ten for a resident and five for a pre-admission
// assessment. A field the count leaves out goes back as it was loaded, so
// that a home that uses fewer fields than before loses no text.
#include <algorithm>
#include <vector>

#include "careplan/personal_details_editor_frame.h"
#include "platform/scene.h"

namespace careplan {
namespace {

constexpr double kHeadingY = 22, kFirstY = 48, kBoxHeight = 74, kPitch = kBoxHeight + 46;
// How many fields this editor offers, and sends.
constexpr int kResidentFields = 10, kAssessmentFields = 5;

class CustomFieldsEditor final : public DetailsEditor {
 public:
  CustomFieldsEditor() : DetailsEditor({}) {}

 private:
  int Cap() const { return Assessment() ? kAssessmentFields : kResidentFields; }

  void BuildForm() override {
    const PersonalDetailsRow& r = Record();
    BoxedHeading("Further Information", 0, kHeadingY, kFormWidth);
    int shown = std::min(r.CustomFieldCount(), Cap());
    for (int i = 1; i <= shown; ++i)
      fields_.push_back(
          MultiLineRow(r.Caption(i), r.CustomField(i), 0, kFirstY + kPitch * (i - 1), kFormWidth, kBoxHeight));
  }

  std::optional<PersonalSave> MakeSave() override {
    CustomFields v = CustomFieldsOf(Record());
    v.keys = Cap();
    for (size_t i = 0; i < fields_.size(); ++i) v.values[i] = fields_[i].Text();
    return CustomUpdate(Loaded(), v);
  }

  void LeaveForm() override { fields_.clear(); }

  std::vector<LongTextRow> fields_;
};

platform::SceneRegistrar<CustomFieldsEditor> registrar("carePlan_personalDetails_custom");

}  // namespace
}  // namespace careplan
