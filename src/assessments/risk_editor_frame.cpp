/*
 * Takes one risk assessment from opening to the post that saves it. Opening stores the ids and
 * clears old results, then three loads build on each other: the first sets name_, the second
 * kindRow_ and title_, and the third uses kindRow_ to ask for rows_. DrawForm and SaveRequest
 * combine that state with what the subclass supplies through BuildForm and Fields. Home-defined
 * kinds take their own branch for the detail command, its parameters, the title and the body.
 */
#include "assessments/risk_editor_frame.h"

#include "assessments/risk_look.h"
#include "careplan/section_frame.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/resident_header.h"
#include "platform/http.h"

namespace assessments {
namespace {

using core::State;
using platform::DisplayObject;

constexpr double kBadgeWidth = 250, kBadgeHeight = 44;
// The resident line runs from the band's left to short of the badge.
constexpr double kTitleWidth = 974 - kBadgeWidth - 30 - 64;
// These give the form a height of 728 - 40 - 142 - 6 = 540, so it ends at 682, 46 short of kFootY.
constexpr double kFormLeft = 50, kFormTop = 142, kFootY = 728;

}  // namespace

RiskEditor::RiskEditor(RiskEditorShape shape)
    : EditorScreen({.band = {.titleWidth = kTitleWidth,
                             .badge = "CPButtonBlank.png",
                             .badgeCaption = "Risk Assessments",
                             .badgeWidth = kBadgeWidth,
                             .badgeHeight = kBadgeHeight},
                    .form = core::EditorForm{.left = kFormLeft,
                                             .top = kFormTop,
                                             .width = kFormWidth,
                                             .height = kFootY - 40 - kFormTop - 6,
                                             .ground = platform::colors::kWhite,
                                             .topPadding = 10,
                                             .bottomPadding = 30},
                    .foot = {{"Cancel Changes", core::EditorStep::Cancel}, {"Save Changes", core::EditorStep::Save}},
                    .multiLineTexts = true}),
      shape_(std::move(shape)) {
  // The resident, the kinds on file, then the kind's rows.
  Options().loads = {
      {.command = "GetCarePlan_Client",
       .parameters = [this] { return std::vector<std::string>{clientId_}; },
       .read = [this](const std::string& reply) { return ReadResident(reply); }},
      {.command = "GetCarePlan_RiskAssessments",
       .parameters = [this] { return std::vector<std::string>{clientId_}; },
       .read = [this](const std::string& reply) { return ReadKinds(reply); }},
      {.command = HomeDefined(shape_.kind) ? "GetRiskAssessment2" : "GetRiskAssessment",
       .parameters =
           [this] {
             // kindRow_ is read without a test, so this load may only run once ReadKinds has
             // returned true. The lambda delays the read until then; the command above it is
             // chosen at construction from shape_.kind.
             std::vector<std::string> parameters = {kindRow_->riskType, kindRow_->riskId};
             if (HomeDefined(shape_.kind)) parameters.push_back(clientId_);
             return parameters;
           },
       .read =
           [this](const std::string& reply) {
             // An empty result still counts as loaded, so BuildForm must cope with Rows() being
             // empty.
             rows_ = DetailRows(CutRiskReply(reply));
             return true;
           }},
  };
}

// kindRow_ must be emptied here: ReadKinds leaves it untouched when the kind has no RiskKind, and
// a row left from an earlier opening would then pass its test.
void RiskEditor::Opening(const platform::Params& params) {
  clientId_ = platform::Field(params, "ClientID").Text();
  type_ = platform::Field(params, "Type").Text();
  rows_.clear();
  kindRow_.reset();
}

bool RiskEditor::ReadResident(const std::string& reply) {
  core::Rows rows = CutRiskReply(reply);
  // Without the resident there is no form: the frame can only be left.
  if (rows.empty()) return false;
  // Kept for DrawForm, which puts title_ straight after it.
  name_ = rows[1][1];
  // The band names the resident, as on the risk assessments' page.
  SetTitle(careplan::TitleLineText(core::ClientHeaderRow::From(rows[1])));
  return true;
}

bool RiskEditor::ReadKinds(const std::string& reply) {
  std::optional<RiskKind> kind = RiskKindOf(shape_.kind);
  if (kind) kindRow_ = FirstOfKind(SummaryRows(CutRiskReply(reply)), *kind, type_);
  if (!kindRow_) {
    // Nothing names the kind: no form can be drawn or posted.
    core::ShowSimpleAlert("No Risk Assessment",
                          "This risk assessment is not offered for this " + State().ResidentNounL.Text() + ".");
    return false;
  }
  // The leading " - " joins this to the name: a riskDetail of "Skin" gives " - Skin Risk
  // Assessment".
  title_ = HomeDefined(shape_.kind) ? " - " + kindRow_->riskDetail + " Risk Assessment" : shape_.title;
  return true;
}

void RiskEditor::DrawForm() {
  DisplayObject form = Form();
  DisplayObject title = SheetText(form, name_ + title_, 20, 0, 19, true);
  // With the title starting at 20, a limit of 884 keeps a 20 margin at both sides of the 924 wide
  // form.
  core::ResizeLabelForMaxWidth(title, kFormWidth - 40);
  BuildForm(form, 40);
}

// A request is returned in every case, so a form that must not be saved has to be stopped before
// this by the editor's checks. Fields() can run twice in one call and must give the same text both
// times.
std::optional<core::SaveOptions> RiskEditor::SaveRequest() {
  std::string staff = "&" + shape_.staffField + "=" + State().StaffIndex.Text();
  std::string body = "ClientID=" + clientId_ + Fields() + staff;
  if (HomeDefined(shape_.kind)) {
    std::string fields = Fields();
    // Here the fields open the body, so the first separator goes: "&A=1" becomes
    // "A=1&AssessmentType=...".
    if (!fields.empty() && fields[0] == '&') fields.erase(0, 1);
    body = fields + "&AssessmentType=" + platform::EscapeForServer(type_) + "&ClientID=" + clientId_ + staff;
  }
  return core::SaveOptions{.command = shape_.command,
                           .postData = body,
                           .successWords = {shape_.successWord},
                           .savedText = "Your risk assessment has been created.",
                           .failedTitle = "unknown Error",
                           .failedText = "There was an unknown error saving your record.  Please contact support."};
}

}  // namespace assessments
