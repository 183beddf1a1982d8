/*
 * Lays out a resident's fluid form around the parts a derived screen supplies. Lists() stores the
 * summary reply in facts_, which BuildForm() prints in its captions. BuildForm() calls
 * BuildMeasure() and BuildOwnRows() at set points, and the rows below the total are placed from
 * what the latter returns. The amount itself lives only in the text field kIntakeField: a measure
 * writes it through SetIntake(), the user types into it, and Intake() reads it back for Check()
 * and the save.
 */
#include "recording/fluid_intake_screen.h"

#include "core/toolkit/cooledit.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "recording/record_lists.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;

// The panel is tinted, as on the urine output screen, so that its white
// fields show where they are.
constexpr double kSummaryX = 40, kSummaryTop = 140, kSummaryWidth = 500, kSummaryHeight = 100;
// The right edge is fixed, so a layout's panelX also sets the panel's width: 600 leaves 400, and
// 580 leaves 420.
constexpr double kPanelTop = 140, kPanelBottom = 756, kPanelRight = 1000;

// Cuts at a separator; every piece counts, the empty ones too.
std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t from = 0;
  // "a;;b" cut at semicolons gives "a", "" and "b". Empty text still gives one empty piece, so
  // front() on the result is valid.
  for (;;) {
    size_t at = text.find(separator, from);
    pieces.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return pieces;
    from = at + 1;
  }
}

std::string Unescaped(std::string_view reply) {
  std::string text(reply);
  // The search goes on one past the ampersand just written, so each is undone once: "&amp;amp;"
  // leaves this loop as "&amp;".
  for (size_t at = text.find("&amp;"); at != std::string::npos; at = text.find("&amp;", at + 1))
    text.replace(at, 5, "&");
  return platform::Unescape(text);
}

}  // namespace

FluidFacts ReadFluidFacts(std::string_view reply) {
  // Unescaping comes before cutting because "&amp;" ends in the same semicolon that separates the
  // fields.
  std::string text = Unescaped(reply);
  std::vector<std::string> fields = Pieces(Pieces(text, '|').front(), ';');
  // Only the part before the first bar is read. "Jo;250" becomes three fields with the last one
  // empty, and a fourth field would be dropped, so the indexes below are in range.
  fields.resize(3);
  return {.lastRecordedBy = fields[0], .sinceSevenAm = fields[1], .lastDay = fields[2]};
}

std::vector<ListRequest> FluidIntakeScreen::Lists() {
  std::vector<ListRequest> lists = {{.command = "FluidIntakeFacts",
                                     .parameters = {Resident().MCID},
                                     .onReply =
                                         [this](const std::string& reply) {
                                           facts_ = ReadFluidFacts(reply);
                                           return true;
                                         },
                                     .beforeDates = true}};
  for (auto& own : OwnLists()) lists.push_back(std::move(own));
  return lists;
}

void FluidIntakeScreen::BuildForm(RecordForm& form) {
  DisplayObject view = form.View();
  // The summary, top left.
  DisplayObject box = platform::NewRoundedRect(kSummaryX + kSummaryWidth / 2, kSummaryTop + kSummaryHeight / 2,
                                               kSummaryWidth, kSummaryHeight, 8);
  box.SetFill(layout_.framedSummary ? theme::kInfoPanel : Color::Clear());
  if (layout_.framedSummary) box.SetStroke(theme::kLine, 1);
  view.Insert(box);
  double x = kSummaryX + 16;
  form.Caption(layout_.summaryHeading, x, kSummaryTop + 18, {.size = 16, .underline = layout_.framedSummary});
  CaptionStyle line = {.size = 15, .bold = false, .color = theme::kInk, .maxWidth = kSummaryWidth - 32};
  form.Caption("Last Fluid Intake Recorded by: " + facts_.lastRecordedBy, x, kSummaryTop + 44, line);
  form.Caption("Total Fluid Intake since 7am today: " + facts_.sinceSevenAm + "ml", x, kSummaryTop + 66, line);
  form.Caption("Total Fluid Intake in last 24 hours: " + facts_.lastDay + "ml", x, kSummaryTop + 88, line);

  // The total's field is made further down and then set to 0, so an amount written while the
  // measure is being built does not last.
  BuildMeasure(form);

  // The panel on the right.
  double left = layout_.panelX, width = kPanelRight - left, field = left + 140;
  DisplayObject panel =
      platform::NewRoundedRect(left + width / 2, (kPanelTop + kPanelBottom) / 2, width, kPanelBottom - kPanelTop, 10);
  panel.SetFill(theme::kInfoPanel).SetStroke(theme::kLine, 1);
  view.Insert(panel);
  form.Caption("Intake Date / Time:", left + 16, kPanelTop + 22, {.size = 16, .underline = true});
  // Date and time are placed upwards from the total's row: with intakeY at 300 they stand at 210
  // and 255.
  double rowsTop = layout_.intakeY - 90;
  form.DateAt({.x = field, .y = rowsTop, .width = kPanelRight - 16 - field, .caption = "Date:"});
  form.TimeAt({.x = field, .y = rowsTop + 45, .width = 110}, {.padded = true, .opensOnRelease = true});
  form.TextFieldAt(kIntakeField, "number",
                   {.x = field, .y = layout_.intakeY, .width = 110, .caption = "Total Intake:"});
  // Has to follow TextFieldAt(), because SetIntake() does nothing until the field exists.
  SetIntake("0");
  form.Caption("ml", field + 118, layout_.intakeY, {.bold = false});
  // With no rows added the health issue stands 70 below the total. The glass screen starts its
  // rows at 395 and returns 519.
  double y = BuildOwnRows(form, layout_.intakeY + 70);
  form.HealthIssueAt({.x = left + 16,
                      .y = y,
                      .width = width - 32,
                      .caption = "Associate with a Health Issue (Optional):",
                      .captionAbove = true},
                     kFluidHealthIssue);
  form.Caption("Comment (Optional)", left + 16, y + 42);
  // The comment box takes the height that is left, ending at 682 above the buttons. A health issue
  // at 370 gives a box 254 high, one at 519 gives 105, so further rows shorten it.
  double commentTop = y + 58, commentHeight = kPanelBottom - 74 - commentTop;
  DisplayObject frame = platform::NewRect(left + width / 2, commentTop + commentHeight / 2, width - 32, commentHeight);
  frame.SetFill(theme::kPage).SetStroke(theme::kLine, 1);
  view.Insert(frame);
  form.TextBoxAt({.x = left + 16, .top = commentTop, .width = width - 32, .height = commentHeight},
                 "Comment (Optional)");
  form.ReviewButtonAt(Resident().RealClientID, kFluidReviewSection, left + 16 + 100, kPanelBottom - 36);
  form.SaveButton(kPanelRight - 16 - 90, kPanelBottom - 36, /*onPress=*/true);
}

// Without a form there is no field to read, and the empty result makes Check() ask for a value.
std::string FluidIntakeScreen::Intake() const { return Form() ? Form()->FieldText(kIntakeField) : ""; }

void FluidIntakeScreen::SetIntake(const std::string& millilitres) {
  if (core::CoolEdit_GetHandle(kIntakeField)) core::CoolEdit_SetText(kIntakeField, millilitres);
}

std::optional<Alert> FluidIntakeScreen::Check() const {
  // Only an empty field is refused; the 0 the form opens with counts as a value.
  if (Intake().empty()) return Alert{"Missing Information", "Please enter a fluid intake value."};
  return std::nullopt;
}

}  // namespace recording
