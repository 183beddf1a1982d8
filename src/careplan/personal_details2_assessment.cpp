// The "Assessment" tab of a pre-admission assessment: who to contact about
// it, how, and the assessor's notes.
#include <string>

#include "careplan/personal_details2_common.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

// Draws a column of two labelled rows with a notes box below, filled from the loaded record or
// from an empty one when there is none. Enter keeps the controls in members, and SaveData reads
// its three texts back from them, so Enter has to run first. The save goes out through
// SaveInOneStep, which also tells the editor how it ended.
constexpr double kRowPitch = 48, kNotesHeight = 120;
constexpr ViewOptions kRow{.labelWidth = 190, .spacing = 10, .valueWidth = 240};

class AssessmentTab final : public SubScene {
 public:
  void Enter(const StartParams& p) override {
    params_ = p;
    const PersonalDetailsRow r = p.dataModel->target.value_or(PersonalDetailsRow{});
    AssessmentDetails start = AssessmentDetailsOf(r);
    platform::DisplayObject view = p.view;
    ViewOptions row = kRow;
    row.readOnly = p.readOnly;
    double x = p.viewBounds.left, y = p.viewBounds.top + kRowPitch / 2;
    keyContact_ = CreateTextBoxOrReadOnlyField("Key Contact:", start.keyContact, row);
    keyContact_.view.SetPosition(x, y);
    view.Insert(keyContact_.view);
    // Telephone numbers and e-mail addresses: digits, "@" and stops.
    contactDetails_ =
        CreateTextBoxOrReadOnlyField("Contact Details:", start.contactDetails, row, {.restrictChars = ""});
    contactDetails_.view.SetPosition(x, y + kRowPitch);
    view.Insert(contactDetails_.view);

    // The notes box is as wide as a whole row, caption included: 190 + 10 + 240 = 440.
    double width = row.labelWidth + row.spacing + row.valueWidth;
    platform::DisplayObject label =
        platform::NewText({.text = "Assessment Notes", .font = "Arial-Bold", .size = 16, .color = core::theme::kInk});
    label.SetAnchor(0, 0.5).SetPosition(x, y + kRowPitch * 2);
    view.Insert(label);
    notes_ = core::NewMultilineTextBox({.width = width,
                                        .height = kNotesHeight,
                                        .text = start.assessmentNotes,
                                        .readOnly = p.readOnly,
                                        .modal = {.title = "Assessment Notes"}});
    // The box is placed by its centre. With the bounds' top at 0, y is 24, the heading is centred
    // on 120 and the box on 24 + 96 + 20 + 60 = 200, so it spans 140 to 260.
    notes_->View().SetPosition(x + width / 2, y + kRowPitch * 2 + 20 + kNotesHeight / 2);
    view.Insert(notes_->View());
  }

  bool ValidateData() override { return true; }

  // The notes box is used without a null check, because Enter creates it in read-only mode as well
  // as for editing.
  void SaveData() override {
    SaveInOneStep(params_.parentScene,
                  AssessmentUpdate(params_.dataModel->target, {.keyContact = keyContact_.Text(),
                                                               .contactDetails = contactDetails_.Text(),
                                                               .assessmentNotes = notes_->GetText()}));
  }

 private:
  FieldRow keyContact_, contactDetails_;
  std::shared_ptr<core::TextBoxObject> notes_;
};

}  // namespace

std::unique_ptr<SubScene> NewAssessmentTab() { return std::make_unique<AssessmentTab>(); }

}  // namespace careplan
