#include "assessments/risk_editor_frame.h"

#include "assessments/risk_look.h"
#include "assessments/risk_requests.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"

namespace assessments {
namespace {

using core::State;
using platform::DisplayObject;

constexpr platform::Color kBandBlue = platform::Color::Rgb(0xDC, 0xE6, 0xF2);
constexpr double kBandY = 110, kBadgeX = 845, kBadgeWidth = 250, kBadgeHeight = 44;
constexpr double kFormLeft = 50, kFormTop = 142, kFootY = 728, kButtonWidth = 180, kButtonHeight = 44;

}  // namespace

void RiskEditor::Create(const platform::Params& params) {
  RemovePrevious();
  clientId_ = platform::Field(params, "ClientID").Text();
  type_ = platform::Field(params, "Type").Text();
  View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  View().Insert(core::StandardDisplayBox({.color = kBandBlue}));
  View().Insert(core::StandardImage(
      {.name = "CPButtonBlank.png", .x = kBadgeX, .y = kBandY, .width = kBadgeWidth, .height = kBadgeHeight}));
  DisplayObject badge = platform::NewText({.text = "Risk Assessments",
                                           .font = "Arial-Bold",
                                           .size = 18,
                                           .align = platform::Align::Center,
                                           .color = core::theme::kInkOnDark});
  badge.SetPosition(kBadgeX, kBandY);
  View().Insert(badge);

  scroll_ = platform::ScrollView({.left = kFormLeft,
                                  .top = kFormTop,
                                  .width = kFormWidth,
                                  .height = kFootY - 40 - kFormTop - 6,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = platform::colors::kWhite,
                                  .topPadding = 10,
                                  .bottomPadding = 30});
  View().Insert(scroll_.View());

  DisplayObject foot = platform::NewRect(512, kFootY, 1024, 80);
  foot.SetFill(core::theme::kBand);
  View().Insert(foot);
  auto button = [](const std::string& caption, double x, std::function<void()> act) {
    return core::WideButton2({.text = caption,
                              .listener = core::OnRelease(std::move(act)),
                              .id = caption,
                              .x = x,
                              .y = kFootY,
                              .width = kButtonWidth,
                              .height = kButtonHeight,
                              .fitCaption = true});
  };
  View().Insert(button("Cancel Changes", 1024 - 60 - kButtonWidth * 1.5 - 16, [this] { Cancel(); }));
  View().Insert(button("Save Changes", 1024 - 60 - kButtonWidth / 2, [this] { Save(); }));
}

// Loading: the resident, the kinds on file, then the kind's rows.

void RiskEditor::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  State().HaltNav = 1;
  rows_.clear();
  built_ = false;
  AskRisk(guard(), {.command = "GetCarePlan_Client",
                    .parameters = {clientId_},
                    .onRows =
                        [this](const core::Rows& rows) {
                          // Without the resident there is no form: the frame can only be left.
                          if (rows.empty()) return Stop();
                          name_ = rows[1][1];
                          ReadKinds();
                        },
                    .onRefused = [this] { Stop(); }});
}

void RiskEditor::ReadKinds() {
  AskRisk(guard(),
          {.command = "GetCarePlan_RiskAssessments",
           .parameters = {clientId_},
           .onRows =
               [this](const core::Rows& rows) {
                 std::optional<RiskKind> kind = RiskKindOf(shape_.kind);
                 std::optional<RiskAssessmentSummaryRow> row;
                 if (kind) row = FirstOfKind(SummaryRows(rows), *kind, type_);
                 if (!row) {
                   // Nothing names the kind: no form can be drawn or posted.
                   core::ShowSimpleAlert("No Risk Assessment", "This risk assessment is not offered for this " +
                                                                   State().ResidentNounL.Text() + ".");
                   return Stop();
                 }
                 title_ = HomeDefined(shape_.kind) ? " - " + row->riskDetail + " Risk Assessment" : shape_.title;
                 ReadTemplate(*row);
               },
           .onRefused = [this] { Stop(); }});
}

void RiskEditor::ReadTemplate(const RiskAssessmentSummaryRow& row) {
  bool own = HomeDefined(shape_.kind);
  std::vector<std::string> parameters = {row.riskType, row.riskId};
  if (own) parameters.push_back(clientId_);
  AskRisk(guard(), {.command = own ? "GetRiskAssessment2" : "GetRiskAssessment",
                    .parameters = std::move(parameters),
                    .onRows =
                        [this](const core::Rows& rows) {
                          rows_ = DetailRows(rows);
                          DisplayObject form = scroll_.Content();
                          DisplayObject title = SheetText(form, name_ + title_, 20, 0, 19, true);
                          core::ResizeLabelForMaxWidth(title, kFormWidth - 40);
                          BuildForm(form, 40);
                          built_ = true;
                          Stop();
                        },
                    .onRefused = [this] { Stop(); }});
}

void RiskEditor::Stop() {
  State().NetworkCallOn = false;
  Ready();
}

// The buttons.

void RiskEditor::Cancel() {
  if (State().NetworkCallOn.Truthy()) return;
  core::GoBack();
}

void RiskEditor::Save() {
  auto& s = State();
  if (s.NetworkCallOn.Truthy() || s.HaltNav.Truthy()) return;
  // Nothing is posted for a form that never stood.
  if (!built_ || !Check()) return;
  std::string staff = "&" + shape_.staffField + "=" + State().StaffIndex.Text();
  std::string body = "ClientID=" + clientId_ + Fields() + staff;
  if (HomeDefined(shape_.kind)) {
    std::string fields = Fields();
    if (!fields.empty() && fields[0] == '&') fields.erase(0, 1);
    body = fields + "&AssessmentType=" + platform::EscapeForServer(type_) + "&ClientID=" + clientId_ + staff;
  }
  ConfirmAndSave({.questionTitle = "Continue?",
                  .questionText = "Are you sure the information entered is correct?",
                  .command = shape_.command,
                  .postData = body,
                  .successWords = {shape_.successWord},
                  .savedText = "Your risk assessment has been created.",
                  .failedTitle = "unknown Error",
                  .failedText = "There was an unknown error saving your record.  Please contact support."});
}

void RiskEditor::Destroy() {
  LeaveForm();
  core::DestroyMultiLineEdits();
  core::SuperDDRemoveListBox();
  scroll_.View().Remove();
}

}  // namespace assessments
