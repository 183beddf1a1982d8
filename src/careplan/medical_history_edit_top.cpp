// The editor of a resident's current medical diagnoses: the whole text in
// one field, saved as it stands when the user confirms.
#include <string>

#include "careplan/medical_history_rules.h"
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/keep.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/theme.h"

namespace careplan {
namespace {

using namespace core;
using platform::DisplayObject;

// Inside the standard window, which runs from x 92 to 932 and y 59 to 709.
constexpr double kFieldLeft = 130, kFieldWidth = 764, kFieldTop = 150, kFieldHeight = 440, kButtonY = 650;

// Show fetches the stored text, Build draws it in a field, and Save posts whatever the field then
// holds. The button that leads to Save is made in Build, so nothing can be saved before the reply
// has come.
class DiagnosesEditor final : public OverlayScreen {
 public:
  DiagnosesEditor() : OverlayScreen({.title = "Current Medical Diagnosis"}) {}

 private:
  void Show(platform::Phase phase) override {
    // Acting on Did alone keeps the fetch, and the field that its reply builds, to one for each
    // showing.
    if (phase != platform::Phase::Did) return;
    // Field 1 is the position that MedicalDiagnosesRow::From also reads as the diagnoses.
    Fetch("GetMedicalDiagnoses", {State().ClientID.Text()}, [this](const Rows& rows) { Build(rows[1][1]); });
  }

  void Build(const std::string& diagnoses) {
    // x is the field's left edge but y is its centre: 150 + 440 / 2 = 370, so the field runs from
    // 150 to 590, clear of the button at 650.
    MultilineEdit field = MultilineLabelEdit({.text = diagnoses,
                                              .x = kFieldLeft,
                                              .y = kFieldTop + kFieldHeight / 2,
                                              .width = kFieldWidth,
                                              .height = kFieldHeight,
                                              .fontSize = 17,
                                              .title = "Current Medical Diagnosis"});
    field_ = field.number;
    // The field draws no frame of its own.
    DisplayObject frame = platform::NewRoundedRect(kFieldLeft + kFieldWidth / 2, kFieldTop + kFieldHeight / 2,
                                                   kFieldWidth + 10, kFieldHeight + 10, theme::kRadius);
    // The frame is inserted after the field and lies over it, so its fill must stay clear or it
    // would cover the text. It is 10 larger each way, which leaves 5 on every side.
    frame.SetFill(platform::Color::Clear()).SetStroke(theme::kFrame, 1);
    Body().Insert(field.group);
    Body().Insert(frame);
    auto save = NewStandardButton({.x = 512,
                                   .y = kButtonY,
                                   .width = 200,
                                   .height = 44,
                                   .onClickListener = [this](const platform::TouchEvent&) { Save(); },
                                   .label = "Save Changes"});
    Body().Insert(save->View());
    // The local pointer ends with Build; this ties the button's life to that of its view.
    KeepAliveWith(save->View(), save);
  }

  void Save() {
    // A press while a network call is running is dropped, not queued.
    if (State().NetworkCallOn.Truthy()) return;
    auto& s = State();
    // The body is put together before the question is asked, so what is posted is the text as it
    // stood at the press.
    ConfirmAndSave(
        EditorSave("SaveMedicalDiagnoses",
                   SaveMedicalDiagnosesBody(s.StaffIndex.Text(), s.ClientID.Text(), GetMultiLineText(field_)),
                   "Continue?", "Are you sure the information entered is correct?"));
  }

  void Left() override { DestroyMultiLineEdits(); }

  // The number by which Save finds the field's text; 0 until Build has run.
  int field_ = 0;
};

platform::SceneRegistrar<DiagnosesEditor> registrar("carePlan_medicalHistoryEditTop");

}  // namespace
}  // namespace careplan
