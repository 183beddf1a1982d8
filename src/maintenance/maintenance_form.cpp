#include "maintenance/maintenance_form.h"

#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"

namespace maintenance {
namespace {

namespace theme = core::theme;

constexpr const char* kLocation = "txtLocation";
constexpr const char* kPriority = "txtPriority";
constexpr const char* kStatus = "txtStatus";
constexpr const char* kDescription = "issueDescription";
constexpr const char* kResponse = "issueResponse";
constexpr double kCaptionLeft = 20;

}  // namespace

MaintenanceForm::MaintenanceForm(std::string title, std::vector<core::EditorButton> foot,
                                 std::vector<core::EditorLoad> loads)
    : EditorScreen({.band = {.title = std::move(title)},
                    .form = core::EditorForm{.left = 40, .width = 944, .bottomPadding = 40},
                    .foot = std::move(foot),
                    .loads = std::move(loads),
                    .questionTitle = "Save Issue?",
                    .fadeInMs = 350,
                    .dropDowns = {kPriority, kStatus},
                    .multiLineTexts = true}) {}

void MaintenanceForm::Caption(const std::string& text, double y) {
  Form().Insert(core::PlacedText(
      text, {.x = kCaptionLeft, .y = y, .size = 18, .font = "Arial-Bold", .color = theme::kInk, .anchorY = 0.5}));
}

void MaintenanceForm::LocationRow(const std::string& text, double y) {
  Caption("Issue Location:", y);
  if (core::CoolEdit_GetHandle(kLocation)) core::CoolEdit_Destroy(kLocation);
  core::CoolEdit({.startText = text, .x = kFieldLeft, .y = y, .width = kTextWidth, .id = kLocation, .group = Form()});
}

double MaintenanceForm::LongText(const std::string& caption, const std::string& id, const std::string& text, double y) {
  Caption(caption, y + 14);
  core::MultilineEdit box = core::MultilineLabelEdit({.text = text,
                                                      .x = kFieldLeft,
                                                      .y = y + kTextHeight / 2,
                                                      .width = kTextWidth,
                                                      .height = kTextHeight,
                                                      .id = id,
                                                      .title = caption});
  Form().Insert(box.group);
  return y + kTextHeight + 5;
}

void MaintenanceForm::ChoiceRow(const std::string& caption, const std::string& name,
                                const std::vector<std::string>& choices, const std::string& value, double y) {
  Caption(caption, y);
  core::ChoiceList list;
  for (const std::string& choice : choices) list.push_back({choice, choice});
  Form().Insert(core::SuperDropDown({.width = 260,
                                     .left = kFieldLeft,
                                     .y = y,
                                     .list = list,
                                     .name = name,
                                     .fontSize = 16,
                                     .boxHeight = 34,
                                     .modalTitle = caption}));
  Form().Insert(core::SetListValue({.name = name, .value = value, .text = value, .x = kFieldLeft, .y = y}));
}

double MaintenanceForm::DescriptionRow(const std::string& text, double y) {
  return LongText("Full Issue Description:", kDescription, text, y);
}

double MaintenanceForm::ResponseRow(const std::string& text, double y) {
  return LongText("Maintenance Team Response:", kResponse, text, y);
}

void MaintenanceForm::PriorityRow(const std::string& value, double y) {
  ChoiceRow("Priority Level:", kPriority, Priorities(), value, y);
}

void MaintenanceForm::StatusRow(const std::string& value, double y) {
  ChoiceRow("Current Status:", kStatus, States(), value, y);
}

void MaintenanceForm::ValueRow(const std::string& caption, const std::string& value, double y) {
  Caption(caption, y);
  Form().Insert(core::PlacedText(
      value, {.x = kFieldLeft, .y = y, .size = 18, .color = theme::kValueInk, .maxWidth = kTextWidth, .anchorY = 0.5}));
}

IssueEntries MaintenanceForm::Entries() const {
  IssueEntries e;
  if (core::CoolEdit_GetHandle(kLocation)) e.location = core::CoolEdit_GetText(kLocation);
  e.description = core::GetMultiLineTextById(kDescription);
  e.response = core::GetMultiLineTextById(kResponse);
  e.priority = core::GetListValue(kPriority).Text();
  e.status = core::GetListValue(kStatus).Text();
  return e;
}

bool MaintenanceForm::CheckEntries() const {
  IssueEntries e = Entries();
  // Only a text with nothing in it is empty: blanks pass.
  if (e.location.empty()) {
    core::ShowSimpleAlert("No Locaton Entered", "You need to enter a location of the issue.");
    return false;
  }
  if (e.description.empty()) {
    core::ShowSimpleAlert("No Further Details", "You need to enter some detail about the issue.");
    return false;
  }
  return true;
}

core::SaveOptions MaintenanceForm::Saving(const std::string& command, const std::string& body) {
  return {.command = command,
          .postData = body,
          .savedText = "Your maintenance issue has been saved.",
          .failedTitle = "unknown Error",
          .failedText = "There was an unknown error saving your record.  Please contact support."};
}

void MaintenanceForm::LeaveForm() {
  if (core::CoolEdit_GetHandle(kLocation)) core::CoolEdit_Destroy(kLocation);
}

}  // namespace maintenance
