// A new personal emergency evacuation plan: the resident's fire zone, how
// they learn of a fire, who helps them out, how, and the way out.
#include <string>

#include "assessments/risk_editor_frame.h"
#include "assessments/risk_look.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/native_text_fields.h"
#include "platform/http.h"

namespace assessments {
namespace {

using platform::DisplayObject;

constexpr const char* kZone = "peepsZone";
constexpr const char* kAwareness = "peepsAwareness";

// The shortest text each part takes, in bytes, and what is said when it is
// shorter; the noun of the site's residents stands for "%".
struct PeepsPart {
  size_t minimum;
  const char* title;
  const char* text;
};
constexpr PeepsPart kZonePart{1, "Zone Details", "Please enter information about the fire zone."};
constexpr PeepsPart kAwarenessPart{1, "Awareness Details", "Please enter how the % will be made aware of a fire."};
constexpr PeepsPart kColumns[] = {
    {1, "Persons who will Assist", "Please enter who will be assisting the %."},
    {5, "Method of Assistance", "Please enter the method of assistance."},
    {5, "Evacuation Procedure", "Please enter the evacuation procedure."},
};

class PeepsEdit final : public RiskEditor {
 public:
  PeepsEdit()
      : RiskEditor({.kind = kPeeps, .title = " - New PEEPs Risk Assessment", .command = "PEEPS_Risk_Assessment"}) {}

 private:
  double BuildForm(DisplayObject form, double top) override {
    const auto& rows = Rows();
    auto field = [&](size_t row, size_t n) -> std::string { return row <= rows.size() ? rows[row - 1][n] : ""; };
    // A field left by an editor that never got to leave would refuse its id.
    LeaveForm();
    SingleLine(form, "Fire Zone:", kZone, field(1, 3), top + 30, 380);
    SingleLine(form, "Awareness of Fire Evacuation:", kAwareness, field(2, 3), top + 90, 560);
    constexpr double kColumnWidth = 240, kColumnStep = 300, kAreaHeight = 190;
    for (size_t i = 0; i < 3; ++i) {
      double x = 26 + static_cast<double>(i) * kColumnStep;
      SheetText(form, field(i + 3, 2), x, top + 140, 15, true, kColumnWidth);
      EditableTextBox(form, field(i + 3, 3), x, top + 180, kColumnWidth, kAreaHeight, field(i + 3, 2));
    }
    return top + 180 + kAreaHeight + 20;
  }

  // A caption and its one-line field; a touch-sized area round the field
  // takes a tap too and opens it.
  void SingleLine(DisplayObject form, const std::string& caption, const char* id, const std::string& text,
                  double middle, double width) {
    constexpr double kFieldX = 300, kFont = 18;
    DisplayObject label = SheetText(form, caption, 20, middle - 10, 16, true, kFieldX - 30);
    label.SetAnchor(0, 0.5).SetPosition(20, middle);
    DisplayObject frame = platform::NewRect(kFieldX + 6 + width / 2, middle, width + 12, 48);
    frame.SetFill(platform::Color::Clear()).SetHitTestable(true);
    std::string name = id;
    frame.OnTouch([name, caption](const platform::TouchEvent& e) {
      if (e.phase != platform::TouchPhase::Ended || core::State().HaltNav.Truthy()) return true;
      if (!core::CoolEdit_GetHandle(name)) return true;
      core::ShowCoolEditInputBox({.caption = caption,
                                  .startText = core::CoolEdit_GetText(name),
                                  .allowedChars = core::GetAllowedCharactersString(""),
                                  .onConfirm = [name](const std::string& typed) {
                                    if (core::CoolEdit_GetHandle(name)) core::CoolEdit_SetText(name, typed);
                                  }});
      return true;
    });
    form.Insert(frame);
    core::CoolEdit({.startText = text,
                    .x = kFieldX + 6,
                    .y = middle - (kFont + 14) / 2 + 15,
                    .width = width,
                    .fontSize = kFont,
                    .id = id,
                    .group = form});
  }

  bool Check() override {
    std::string noun = core::State().ResidentNounL.Text();
    auto refuse = [&](const PeepsPart& part) {
      std::string text = part.text;
      if (size_t at = text.find('%'); at != std::string::npos) text.replace(at, 1, noun);
      core::ShowSimpleAlert(part.title, text);
      return false;
    };
    if (Text(kZone).size() < kZonePart.minimum) return refuse(kZonePart);
    if (Text(kAwareness).size() < kAwarenessPart.minimum) return refuse(kAwarenessPart);
    for (int i = 0; i < 3; ++i)
      if (core::GetMultiLineText(i + 1).size() < kColumns[i].minimum) return refuse(kColumns[i]);
    return true;
  }

  std::string Fields() const override {
    auto escaped = [](const std::string& text) { return platform::EscapeForServer(text); };
    return "&Zone=" + escaped(Text(kZone)) + "&Awareness=" + escaped(Text(kAwareness)) +
           "&Assist=" + escaped(core::GetMultiLineText(1)) + "&Method=" + escaped(core::GetMultiLineText(2)) +
           "&Evac=" + escaped(core::GetMultiLineText(3));
  }

  static std::string Text(const char* id) {
    core::CoolEditHandle field = core::CoolEdit_GetHandle(id);
    return field ? field.getText() : "";
  }

  // The registry of single-line fields outlives the screen: its two fields
  // go with it, so that the next visit can make them again.
  void LeaveForm() override {
    for (const char* id : {kZone, kAwareness})
      if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
  }
};

platform::SceneRegistrar<PeepsEdit> registrar("carePlan_riskAssessments_PEEPSEdit");

}  // namespace
}  // namespace assessments
