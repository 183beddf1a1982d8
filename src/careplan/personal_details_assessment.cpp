// The older editor of what belongs to a pre-admission assessment alone:
// whom to contact about it, how to reach them, and the assessor's notes.
// It reads and saves the assessment whatever the mode says; offline, the
// device's store takes the save and keeps its copy of the assessment.
#include "careplan/personal_details_editor_frame.h"
#include "platform/scene.h"

namespace careplan {
namespace {

constexpr double kHeadingY = 22, kFirstRowY = 86, kRowPitch = 56;
constexpr RowPlace kRow{.x = 120, .captionWidth = 190, .fieldWidth = 494};
constexpr double kNotesWidth = kRow.captionWidth + 10 + kRow.fieldWidth, kNotesHeight = 300;

// Telephone numbers as people write them (+44 (0)1632 960781, 01632-960781
// ext. 2) and e-mail addresses: letters, digits and their punctuation.
constexpr const char* kContactDetailsCharacters = "";

class AssessmentEditor final : public DetailsEditor {
 public:
  AssessmentEditor() : DetailsEditor({.scrolls = false, .assessmentOnly = true, .postDelayMs = 100}) {}

 private:
  void BuildForm() override {
    const PersonalDetailsRow& r = Record();
    BoxedHeading("Assessment Details", 0, kHeadingY, kFormWidth);
    RowPlace at = kRow;
    at.y = kFirstRowY;
    keyContact_ = TextRow("Key Contact:", r.keyContact, at);
    at.y += kRowPitch;
    contactDetails_ = TextRow("Contact Details:", r.contactDetails, at, kContactDetailsCharacters);
    notes_ =
        MultiLineRow("Assessment Notes:", r.assessmentNotes, kRow.x, at.y + kRowPitch - 30, kNotesWidth, kNotesHeight);
  }

  std::optional<PersonalSave> MakeSave() override {
    return AssessmentUpdate(
        Loaded(),
        {.keyContact = keyContact_.Text(), .contactDetails = contactDetails_.Text(), .assessmentNotes = notes_.Text()});
  }

  FieldRow keyContact_, contactDetails_;
  LongTextRow notes_;
};

platform::SceneRegistrar<AssessmentEditor> registrar("carePlan_personalDetails_assessment");

}  // namespace
}  // namespace careplan
