// The care plan's risk assessments section: the kinds the home offers the
// resident in a drop-down, the chosen kind's assessment on file read-only,
// a custom form listed among them opened in its own screen, and for senior
// staff the way to record a new assessment of the chosen kind.
//
// The relatives' own copy (carePlan_riskAssessmentsFF) stands in the
// family's frame under the blank section picture captioned "Risk
// Assessments": the same drop-down and read-only layouts, but only of the
// six kinds the relatives' page lays out (a bed rail check or a home's own
// form draws nothing there), read with the older detail request; it opens
// no custom form and no editor, and offers no add button.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assessments/risk_look.h"
#include "assessments/risk_records.h"
#include "assessments/risk_requests.h"
#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace assessments {
namespace {

using core::State;
using platform::DisplayObject;
using platform::TouchEvent;

// Shows a resident's risk assessments, one kind at a time, in a staff and a family version made
// from one template. LoadSection asks for the list of kinds, and DrawField and ToggleList offer it
// as a drop-down. Choose is the centre: it records the kind and then shows the assessment on file,
// opens a custom form or says there is none. OpenEditor leaves a note of the chosen kind outside
// the screen, and the next staff load compares it with the new list to see whether something was
// saved.
constexpr double kFieldY = 166, kFieldX = 290, kFieldWidth = 420, kFieldHeight = 40;
// The add button (124 wide) stands clear of the field.
constexpr double kAddX = kFieldX + kFieldWidth + 20 + 62;
// The sheet is centred on a width of 1024 and starts just under the rule that DrawField puts at y
// = 194.
constexpr double kAreaTop = 196, kAreaLeft = (1024 - kSheetWidth) / 2;
constexpr double kListRow = 44, kListMaxHeight = 440;

bool Ended(const TouchEvent& e) { return e.phase == platform::TouchPhase::Ended; }

// The kind whose editor this screen opened last, as it stood on file then.
// The screen is built anew when the editor steps back: a kind that stands
// otherwise now was saved, and is shown at once rather than left to be
// chosen again; after a cancel nothing has changed and nothing is chosen.
struct OpenedEditor {
  std::string resident, riskType, riskId, completedBy, completedDate;
  // The kind is matched by resident and type, and counts as saved if its id, author or date
  // differs. With id 12 noted and 15 on file now the answer is yes; with all three the same it is
  // no. A kind with nothing on file now is never taken as saved.
  bool SavedIn(const std::string& residentNow, const RiskAssessmentSummaryRow& row) const {
    return residentNow == resident && row.riskType == riskType && row.OnFile() &&
           (row.riskId != riskId || row.completedBy != completedBy || row.completedDate != completedDate);
  }
};
// Held in a function static, not in the screen, because it has to outlive the screen that sets it
// and be there for the one built afterwards. It holds one editor at most.
std::optional<OpenedEditor>& LastOpenedEditor() {
  static std::optional<OpenedEditor> opened;
  return opened;
}

careplan::FrameShape RiskShape(bool family) {
  if (family)
    return {
        .look = careplan::FrameShape::Look::Family, .caption = "Risk Assessments", .bandPicture = "CPButtonBlank.png"};
  return {.caption = "Risk Assessments"};
}

// The kinds the relatives' page lays out.
bool FamilyLaysOut(int kind) {
  // A kind added to the relatives' page has to be listed here too, or ShowAssessment drops its
  // reply without drawing.
  switch (kind) {
    case kManualHandling:
    case kFalls:
    case kGeneral:
    case kMedication:
    case kBurns:
    case kPeeps:
      return true;
    default:
      return false;
  }
}

// Family is fixed at compile time, so each version is a class of its own and the choice cannot
// change while a screen is up.
template <bool Family>
class RiskAssessments final : public careplan::SectionScreen {
 public:
  RiskAssessments() : SectionScreen(RiskShape(Family)) {}

 private:
  void LoadSection() override {
    // Everything from an earlier load is dropped first. The handles are emptied as well, because
    // other methods test them: a stale add_ would stop Choose from drawing the button again, and a
    // stale list_ would make the first tap close a list instead of opening one.
    kinds_.clear();
    chosen_.reset();
    hint_.Remove();
    field_ = list_ = add_ = hint_ = DisplayObject();
    area_ = platform::ScrollView();
    AskRisk(guard(), {.command = "GetCarePlan_RiskAssessments",
                      .parameters = {ResidentId()},
                      .onRows =
                          [this](const core::Rows& rows) {
                            kinds_ = SummaryRows(rows);
                            // With no kinds there is no field and no hint, so Choose is reached
                            // only when field_ has been made.
                            if (!kinds_.empty()) DrawField();
                            Loaded();
                            // The family version stops here: it opens no editor, so it leaves the
                            // staff version's note untouched and gives no hint.
                            if (Family) return;
                            // Read and emptied in one step, so the note serves a single load.
                            // Otherwise a later visit could jump to the same kind again.
                            std::optional<OpenedEditor> opened = std::exchange(LastOpenedEditor(), std::nullopt);
                            // Choosing a saved kind returns at once, which also skips the hint
                            // below.
                            for (size_t i = 0; opened && i < kinds_.size(); ++i)
                              if (opened->SavedIn(ResidentId(), kinds_[i])) return Choose(i);
                            if (!kinds_.empty()) DrawHint();
                          },
                      .onRefused = [this] { Loaded(); }});
  }

  void DrawField() {
    DisplayObject caption = platform::NewText(
        {.text = "Select Risk Assessment:", .font = "Arial-Bold", .size = 17, .color = core::theme::kInk});
    caption.SetAnchor(1, 0.5).SetPosition(kFieldX - 12, kFieldY);
    Content().Insert(caption);
    DisplayObject box = platform::NewRect(kFieldX + kFieldWidth / 2, kFieldY, kFieldWidth, kFieldHeight);
    box.SetFill(platform::colors::kWhite);
    box.SetStroke(core::theme::kLine, 1);
    // Taps are ignored while an overlay is up or a call is running, so the list does not open over
    // either.
    box.SetTouchSize(core::theme::kTouchTarget).OnTouch([this](const TouchEvent& e) {
      if (Ended(e) && !State().OverlayShow.Truthy() && !State().NetworkCallOn.Truthy()) ToggleList();
      return true;
    });
    Content().Insert(box);
    // Starts empty; Choose writes the name of the kind into it.
    field_ = platform::NewText({.text = "", .font = "Arial", .size = 16, .color = core::theme::kInk});
    field_.SetAnchor(0, 0.5).SetPosition(kFieldX + 10, kFieldY);
    Content().Insert(field_);
    DisplayObject arrow = platform::NewText({.text = "\u25BE", .size = 18, .color = core::theme::kAccent});
    arrow.SetPosition(kFieldX + kFieldWidth - 16, kFieldY);
    Content().Insert(arrow);
    DisplayObject rule = platform::NewRect(512, kFieldY + kFieldHeight / 2 + 8, 924, 1);
    rule.SetFill(core::theme::kLine);
    Content().Insert(rule);
  }

  // Until a kind is chosen the page below the field says what to do.
  void DrawHint() {
    // The add button is promised only to senior staff, by the same flag that Choose tests before
    // drawing it.
    std::string text = "Choose a risk assessment above to read the one on file";
    text += core::Is(State().SeniorFlag, 1) ? ", or to record a new one with the add button beside it." : ".";
    hint_ = platform::NewText({.text = text,
                               .width = kSheetWidth - 40,
                               .font = "Arial",
                               .size = 17,
                               .align = platform::Align::Center,
                               .color = core::theme::kSoftInk});
    hint_.SetAnchor(0.5, 0).SetPosition(512, kAreaTop + 40);
    Content().Insert(hint_);
  }

  void ToggleList() {
    // list_ tells whether the list is open, so it is emptied as well as removed.
    if (list_) {
      list_.Remove();
      list_ = DisplayObject();
      return;
    }
    // Ten kinds need 440 and fit exactly, with scrolling off; eleven need 484, so the list stays
    // at 440 and scrolls.
    double height = std::min(kListMaxHeight, kListRow * kinds_.size());
    platform::ScrollView scroll({.left = kFieldX,
                                 .top = kFieldY + kFieldHeight / 2,
                                 .width = kFieldWidth,
                                 .height = height,
                                 .horizontalScrollDisabled = true,
                                 .verticalScrollDisabled = height >= kListRow * kinds_.size(),
                                 .backgroundColor = platform::colors::kWhite});
    for (size_t i = 0; i < kinds_.size(); ++i) {
      // Rectangles are placed by their centre, hence the half row: the third row, i = 2, is
      // centred on 110 and covers 88 to 132.
      DisplayObject row =
          platform::NewRect(kFieldWidth / 2, kListRow * static_cast<double>(i) + kListRow / 2, kFieldWidth, kListRow);
      row.SetFill(i % 2 ? core::theme::kPage : platform::colors::kWhite);
      row.SetStroke(core::theme::kLine, 1);
      row.OnTouch([this, i](const TouchEvent& e) {
        if (Ended(e)) Choose(i);
        return true;
      });
      scroll.Content().Insert(row);
      DisplayObject text =
          platform::NewText({.text = kinds_[i].riskDetail, .font = "Arial", .size = 16, .color = core::theme::kInk});
      core::ResizeLabelForMaxWidth(text, kFieldWidth - 20);
      text.SetAnchor(0, 0.5).SetPosition(10, kListRow * static_cast<double>(i) + kListRow / 2);
      scroll.Content().Insert(text);
    }
    list_ = scroll.View();
    Content().Insert(list_);
  }

  void Choose(size_t index) {
    if (index >= kinds_.size()) return;
    list_.Remove();
    list_ = DisplayObject();
    const RiskAssessmentSummaryRow& kind = kinds_[index];
    hint_.Remove();
    // A copy, so that OpenEditor still has the kind as it was when chosen.
    chosen_ = kind;
    field_.SetText(kind.riskDetail);
    core::ResizeLabelForMaxWidth(field_, kFieldWidth - 40);
    // Drawn at the first choice, since OpenEditor does nothing until a kind is chosen, and kept
    // for later ones.
    if (!Family && !add_ && core::Is(State().SeniorFlag, 1)) DrawAdd();
    // The old sheet goes before anything is asked for. Otherwise a kind with nothing on file would
    // leave the previous kind's assessment standing under the new name.
    if (area_.Exists()) area_.View().Remove();
    area_ = platform::ScrollView();
    // The order matters: a custom form that is on file is shown as an assessment, and only one
    // that is not opens its own screen. In the family version such a form gets the alert.
    if (kind.OnFile()) return ShowAssessment(kind);
    if (!Family && kind.CustomForm()) return OpenCustomForm(kind);
    core::ShowSimpleAlert("No Risk Assessment", "There are no " + kind.riskDetail + " on file for this " +
                                                    State().ResidentNounL.Text() + ".");
  }

  void ShowAssessment(const RiskAssessmentSummaryRow& kind) {
    std::vector<std::string> parameters = {kind.riskType, kind.riskId};
    // The two requests differ in their parameters as well as their names: the resident's id goes
    // only with the staff one, in third place.
    if (!Family) parameters.push_back(ResidentId());
    // The reply comes later, when kinds_ may have been cleared by a new load, so kind is captured
    // by value and not by reference.
    AskRisk(guard(), {.command = Family ? "GetRiskAssessment" : "GetRiskAssessment2",
                      .parameters = parameters,
                      .onRows = [this, kind](const core::Rows& rows) {
                        // An empty reply, or a kind the page does not lay out, draws nothing.
                        if (Family && (rows.empty() || !FamilyLaysOut(kind.TypeId()))) return;
                        area_ = platform::ScrollView({.left = kAreaLeft,
                                                      .top = kAreaTop,
                                                      .width = kSheetWidth,
                                                      .height = 768 - kAreaTop - 4,
                                                      .horizontalScrollDisabled = true,
                                                      .backgroundColor = platform::colors::kWhite,
                                                      .topPadding = 20,
                                                      .bottomPadding = 90});
                        Content().Insert(area_.View());
                        // The list may have been opened again while the reply was on its way, and
                        // the sheet added just now would cover it.
                        if (list_) list_.ToFront();
                        DrawRiskLayout(area_.Content(), kind, DetailRows(rows), {.totalOfEvery = Family});
                      }});
  }

  // Leaves no note in LastOpenedEditor, so coming back from a custom form does not choose a kind.
  void OpenCustomForm(const RiskAssessmentSummaryRow& kind) {
    core::LoadScreen("cloud_SingleCustom_Template",
                     {.effect = "slideLeft",
                      .params = platform::MakeParams({{"MCID", kind.riskId},
                                                      {"ClientName", Resident().name},
                                                      {"ClientSex", ""},
                                                      {"Source", "Normal"},
                                                      {"ClientID", ResidentId()},
                                                      {"TryItFirst", 0},
                                                      {"CustMonitoringID", kind.custMonId},
                                                      {"FormInstanceGuid", kind.customFormGuid},
                                                      {"AssigneeType", "client"},
                                                      {"AssigneeID", ResidentId()},
                                                      {"FormName", kind.riskDetail}})});
  }

  void DrawAdd() {
    add_ = core::StandardImage(
        {.name = "addRecord.png", .x = kAddX, .y = kFieldY, .listener = [this](const TouchEvent& e) {
           if (Ended(e) && !State().OverlayShow.Truthy()) OpenEditor();
           return true;
         }});
    Content().Insert(add_);
  }

  void OpenEditor() {
    if (!chosen_) return;
    // A type without an editor of its own ends here, before a note is left or a screen is opened.
    std::optional<RiskKind> kind = RiskKindOf(chosen_->TypeId());
    if (!kind) return;
    // Taken before the screen changes, from the values the list was loaded with, so that SavedIn
    // has the state before editing to compare with.
    LastOpenedEditor() = OpenedEditor{.resident = ResidentId(),
                                      .riskType = chosen_->riskType,
                                      .riskId = chosen_->riskId,
                                      .completedBy = chosen_->completedBy,
                                      .completedDate = chosen_->completedDate};
    core::LoadScreen(kind->editor,
                     {.effect = "slideLeft",
                      .params = platform::MakeParams(
                          {{"ClientID", ResidentId()}, {"Source", "CarePlan"}, {"Type", chosen_->riskType}})});
  }

  std::vector<RiskAssessmentSummaryRow> kinds_;
  std::optional<RiskAssessmentSummaryRow> chosen_;
  DisplayObject field_, list_, add_, hint_;
  platform::ScrollView area_;
};

// Two names for the two versions; whichever name is opened decides the requests sent and whether
// editing is offered.
platform::SceneRegistrar<RiskAssessments<false>> registrar("carePlan_riskAssessments");
platform::SceneRegistrar<RiskAssessments<true>> family("carePlan_riskAssessmentsFF");

}  // namespace
}  // namespace assessments
