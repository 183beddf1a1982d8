/*
 * Draws risk assessments, both as finished read-only pages and as the pieces an editor is built
 * from. DrawRiskLayout picks a layout by the summary's type id; the layout places its rows
 * downwards and returns the height used, so the caller knows where the page ends. The falls, bed
 * rail and home-defined sheets serve both uses: a live flag or a callback in their options makes
 * them take input, and without it they show the stored answers. ChoiceButtons and the sheets keep
 * handles to what they drew so that later changes can recolour or retext it.
 */
#include "assessments/risk_look.h"

#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "platform/value.h"

namespace assessments {
namespace {

using platform::Color;
using platform::DisplayObject;

constexpr double kLeft = 20;

// Only the end of a touch counts, so one tap gives one pick, not one for each phase.
bool Pressed(const platform::TouchEvent& e) { return e.phase == platform::TouchPhase::Ended; }

std::string CompletedBy(const RiskAssessmentSummaryRow& s, const char* what = "Risk Assessment") {
  return std::string(what) + " Completed By: " + s.completedBy + " (" + s.completedDate + ")";
}

// The rule is placed from the drawn text's own width and height, so the text has to be made first.
// Empty text gets no rule, which lets callers pass blank headings.
DisplayObject Underlined(DisplayObject parent, const std::string& text, double x, double y, double size) {
  DisplayObject t = SheetText(parent, text, x, y, size, true);
  if (!text.empty())
    parent.Insert(platform::NewLine({{x, y + t.Height()}, {x + t.Width(), y + t.Height()}}, platform::colors::kBlack));
  return t;
}

// A boxed label: a short answer in a white framed box.
void BoxedAnswer(DisplayObject parent, const std::string& text, double x, double y, double width) {
  // Rectangles are placed by their centre, hence the added halves: x = 100 and width = 250 give a
  // centre of 225 and edges at 100 and 350.
  DisplayObject box = platform::NewRect(x + width / 2, y + 18, width, 36);
  box.SetFill(platform::colors::kWhite);
  box.SetStroke(core::theme::kRiskSheetFrame, 1);
  parent.Insert(box);
  DisplayObject t = SheetText(parent, text, x + 8, y + 8, 15, false, 0, kAnswerInk);
  core::ResizeLabelForMaxWidth(t, width - 16);
}

// The picture of a level or choice button, lit or not.
void LevelPicture(DisplayObject parent, int level, bool lit, double x, double y) {
  // Level 3 lit gives "btn_3_1.png", unlit "btn_3_0.png".
  parent.Insert(core::StandardImage({.name = "btn_" + std::to_string(level) + (lit ? "_1.png" : "_0.png"),
                                     .x = x,
                                     .y = y,
                                     .width = 100,
                                     .height = 40}));
}

// The layouts, one a kind; each gives the height drawn.

double ManualHandling(const DisplayObject& p, const RiskAssessmentSummaryRow& s,
                      const std::vector<RiskAssessmentDetailRow>& rows) {
  // Rows 0 and 1 hold height and weight; rows 2 to 17 hold the sixteen texts, with the category in
  // field 1, the question in field 2 and the answer in field 3.
  CentredLine(p, CompletedBy(s), 0);
  SheetText(p, "Height: ", kLeft, 40, 15, true);
  BoxedAnswer(p, rows.size() > 0 ? rows[0][3] : "", 100, 32, 250);
  SheetText(p, "Weight: ", 420, 40, 15, true);
  BoxedAnswer(p, rows.size() > 1 ? rows[1][3] : "", 500, 32, 250);
  constexpr double kBoxW = 250, kBoxH = 90, kCell = kBoxH + 30;
  double y = 90;
  std::string category;
  bool first = true;
  int column = 0, perLine = 3;
  for (size_t i = 2; i < rows.size() && i < 18; ++i) {
    // Rows 2 to 13 stand three to a line, rows 14 to 17 two to a line.
    int lineWidth = i < 14 ? 3 : 2;
    if (lineWidth != perLine) {
      // A part-filled line is closed before the grid changes. A full line has already moved y and
      // reset column to 0, so the test keeps the step from being added twice.
      if (column > 0) y += kCell;
      column = 0;
      perLine = lineWidth;
    }
    // The first flag makes the opening heading appear even when its category is empty and so
    // equals the initial value of category.
    if (first || rows[i][1] != category) {
      if (column > 0) y += kCell;
      column = 0;
      if (!first) y += 50;
      category = rows[i][1];
      SheetText(p, category, kLeft, y, 16, true);
      y += 30;
      first = false;
    }
    // Columns start at 20, 310 and 600.
    double x = kLeft + column * (kBoxW + 40);
    SheetText(p, rows[i][2], x, y, 14, true, kBoxW);
    FreeTextBox(p, rows[i][3], x, y + 22, kBoxW, kBoxH);
    if (++column == perLine) {
      column = 0;
      y += kCell;
    }
  }
  // A last line that is not full has not yet been added to y.
  return y + (column > 0 ? kCell : 0);
}

double General(const DisplayObject& p, const RiskAssessmentSummaryRow& s,
               const std::vector<RiskAssessmentDetailRow>& rows) {
  CentredLine(p, CompletedBy(s), 0);
  CentredLine(p, "Overall General Risk Assessment Result : " + (rows.empty() ? "" : rows[0][4]), 28);
  double y = 70;
  for (const auto& row : rows) {
    DisplayObject name = SheetText(p, row[1], kLeft, y, 14, true, 200);
    long long chosen = row.Number(2);
    // The pictures start at 300, 410, 520, 630 and 740. A stored value outside 1 to 5 leaves them
    // all unlit.
    for (int n = 1; n <= 5; ++n) LevelPicture(p, n, n == chosen, 300 + (n - 1) * 110, y + 12);
    double step = std::max(50.0, name.Height() + 12);
    if (!row[3].empty()) {
      FreeTextBox(p, row[3], 300, y + 38, 400, 60);
      step = std::max(step, 38.0 + 60 + 12);
      // This floor of 130 exceeds the 110 above it, so a row with a comment takes at least 130,
      // and more only when its name is taller than 118.
      step = std::max(step, 90.0 + 50 - 10);
    }
    y += step;
  }
  return y;
}

double Medication(DisplayObject p, const RiskAssessmentSummaryRow& s,
                  const std::vector<RiskAssessmentDetailRow>& rows) {
  CentredLine(p, CompletedBy(s, "Medication Risk Assessment"), 0);
  Underlined(p, "Area of Assessment", kLeft, 36, 15);
  Underlined(p, "Competent?", 560, 36, 15);
  double y = 72;
  // The last row is the concluding comment, not an area. Comparing i + 1 avoids size() - 1, which
  // would wrap round to a huge number for an empty list.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    DisplayObject area = SheetText(p, rows[i][1], kLeft, y, 14, true, 450);
    // Yes needs both the value 1 and a field that reads as a number; anything else shows No.
    bool competent = rows[i].Number(2) == 1 && core::ReadNumber<double>(rows[i][2]).has_value();
    p.Insert(core::StandardImage(
        {.name = competent ? "btnYes.png" : "btnNo.png", .x = competent ? 590.0 : 700.0, .y = y + 10}));
    y += std::max(50.0, area.Height() + 14);
  }
  SheetText(p, "Concluding Comments", kLeft, y + 10, 16, true);
  y += 40;
  if (!rows.empty() && !rows.back()[2].empty()) {
    FreeTextBox(p, rows.back()[2], kLeft, y, 600, 80);
    y += 90;
  }
  return y;
}

double Burns(const DisplayObject& p, const RiskAssessmentSummaryRow& s,
             const std::vector<RiskAssessmentDetailRow>& rows) {
  CentredLine(p, CompletedBy(s), 0);
  CentredLine(p, "Overall Risk Assessment Result : " + (rows.empty() ? "" : rows[0][5]), 28);
  Underlined(p, "Severity", 290, 64, 15);
  Underlined(p, "Probability", 430, 64, 15);
  Underlined(p, "Control", 590, 64, 15);
  double y = 100;
  for (const auto& row : rows) {
    DisplayObject name = SheetText(p, row[1], kLeft, y, 14, true, 200);
    long long severity = row.Number(2), probability = row.Number(3);
    // Zero or less draws no picture, and levels above 3 are shown as 3, so a stored 5 gives
    // "btn_3_1.png".
    if (severity > 0) LevelPicture(p, static_cast<int>(std::min(severity, 3LL)), true, 320, y + 12);
    if (probability > 0) LevelPicture(p, static_cast<int>(std::min(probability, 3LL)), true, 470, y + 12);
    if (!row[4].empty()) FreeTextBox(p, row[4], 590, y - 8, 300, 40);
    y += std::max(56.0, name.Height() + 14);
  }
  return y;
}

double Peeps(const DisplayObject& p, const RiskAssessmentSummaryRow& s,
             const std::vector<RiskAssessmentDetailRow>& rows) {
  // A missing row reads as empty text, so a short reply still draws every box.
  auto field = [&](size_t row, size_t n) -> std::string { return row < rows.size() ? rows[row][n] : ""; };
  CentredLine(p, CompletedBy(s), 0);
  SheetText(p, "Fire Zone:", kLeft, 44, 15, true);
  BoxedAnswer(p, field(0, 3), 270, 36, 500);
  SheetText(p, "Awareness of Fire Evacuation:", kLeft, 92, 15, true);
  BoxedAnswer(p, field(1, 3), 270, 84, 500);
  for (size_t i = 0; i < 3; ++i) {
    double x = kLeft + static_cast<double>(i) * 295;
    SheetText(p, field(i + 2, 2), x, 140, 14, true, 250);
    FreeTextBox(p, field(i + 2, 3), x, 180, 250, 200);
  }
  // The height is fixed: the three large boxes end at 180 + 200 = 380, plus a margin of 10.
  return 390;
}

double Falls(const DisplayObject& p, const RiskAssessmentSummaryRow& s,
             const std::vector<RiskAssessmentDetailRow>& rows, bool totalOfEvery) {
  CentredLine(p, CompletedBy(s), 0);
  // The first row's field 6 carries the result as it was stored, and the sheet shows that in place
  // of one worked out from the ticks.
  FallsSheet sheet(
      p, 28, {.items = FallsItems(rows), .storedBand = rows.empty() ? "" : rows[0][6], .totalOfEvery = totalOfEvery});
  return sheet.Bottom();
}

double BedRail(const DisplayObject& p, const RiskAssessmentSummaryRow& s,
               const std::vector<RiskAssessmentDetailRow>& rows) {
  CentredLine(p, CompletedBy(s), 0);
  // The braces zero the array, so questions without a row keep 0 as their answer.
  BedRailAnswers answers{};
  for (size_t i = 0; i < kBedRailQuestions && i < rows.size(); ++i) answers[i] = rows[i].Choice(2);
  BedRailSheet sheet(p, 36, {.questions = BedRailViewerQuestions(), .answers = answers});
  double y = sheet.Bottom();
  GreyBar(p, kBedRailDecisionTitle, y);
  // Row 12, the thirteenth, holds the decision text. The box is centred by halving the width left
  // over beside its 730.
  FreeTextBox(p, rows.size() > 12 ? rows[12][3] : "", (kSheetWidth - 730) / 2, y + 44, 730, 100);
  return y + 150;
}

// A home's own kind: its name, who completed it, then its lines.
double HomeDefinedLayout(const DisplayObject& p, const RiskAssessmentSummaryRow& s,
                         const std::vector<RiskAssessmentDetailRow>& rows) {
  CentredLine(p, "Risk Assessment Name: " + s.riskDetail, 0);
  CentredLine(p, CompletedBy(s), 28);
  // No callbacks are passed, which is what makes the sheet read-only.
  return HomeDefinedSheet(p, 80, {.lines = rows}).Bottom();
}

}  // namespace

// Shared pieces.

DisplayObject SheetText(DisplayObject parent, const std::string& text, double x, double y, double size, bool bold,
                        double width, Color color) {
  DisplayObject t = platform::NewText(
      {.text = text, .width = width, .font = bold ? "Arial-Bold" : "Arial", .size = size, .color = color});
  // Anchoring at the corner makes x and y the text's top left, so callers can stack lines by
  // adding Height().
  t.SetAnchor(0, 0).SetPosition(x, y);
  parent.Insert(t);
  return t;
}

DisplayObject CentredLine(DisplayObject parent, const std::string& text, double y, double size) {
  DisplayObject t =
      platform::NewText({.text = text, .font = "Arial-Bold", .size = size, .color = platform::colors::kBlack});
  core::ResizeLabelForMaxWidth(t, kSheetWidth - 40);
  t.SetAnchor(0.5, 0).SetPosition(kSheetWidth / 2, y);
  parent.Insert(t);
  return t;
}

void FreeTextBox(DisplayObject parent, const std::string& text, double x, double y, double width, double height,
                 double frame, Color color) {
  DisplayObject box = platform::NewRect(x + width / 2, y + height / 2, width, height);
  box.SetFill(platform::colors::kWhite);
  box.SetStroke(core::theme::kRiskSheetFrame, frame);
  parent.Insert(box);
  parent.Insert(core::MultilineLabel({.text = text,
                                      .x = x + 4,
                                      .y = y + height / 2,
                                      .width = width - 8,
                                      .height = height - 6,
                                      .size = 14,
                                      .color = color,
                                      .withScroll = true}));
}

void EditableTextBox(DisplayObject parent, const std::string& text, double x, double y, double width, double height,
                     const std::string& title, const std::function<void(int number)>& onEdited) {
  // The frame reaches beyond the edit area: 6 to the left, above and below, and 10 to the right.
  // Callers who want a given outer frame must shrink what they pass, as HomeDefinedSheet does.
  DisplayObject box = platform::NewRect(x + width / 2 + 2, y + height / 2, width + 16, height + 12);
  box.SetFill(platform::colors::kWhite);
  box.SetStroke(core::theme::kRiskSheetFrame, 1);
  parent.Insert(box);
  core::SaveListener listener;
  // The new text is dropped and only the number is passed on, so onEdited has to get the text by
  // that number. With no onEdited the listener stays empty.
  if (onEdited) listener = [onEdited](int number, const std::string&) { onEdited(number); };
  parent.Insert(core::MultilineLabelEdit({.text = text,
                                          .x = x,
                                          .y = y + height / 2,
                                          .width = width,
                                          .height = height,
                                          .saveListener = listener,
                                          .title = title})
                    .group);
}

// Unlike the text boxes, this takes the vertical middle, not the top.
void FieldFrame(DisplayObject parent, double left, double middle, double width, double height) {
  DisplayObject box = platform::NewRect(left + width / 2, middle, width, height);
  box.SetFill(platform::colors::kWhite);
  box.SetStroke(core::theme::kRiskSheetFrame, 1);
  parent.Insert(box);
}

void GreyBar(DisplayObject parent, const std::string& text, double y) {
  DisplayObject bar = platform::NewRect(kSheetWidth / 2, y + 16, kSheetWidth - 40, 32);
  bar.SetFill(core::theme::kRiskSheetBar);
  parent.Insert(bar);
  SheetText(parent, text, kLeft + 10, y + 7, 16, true);
}

ChoiceButtons::ChoiceButtons(DisplayObject parent, Options o) : chosen_(o.chosen) {
  for (size_t i = 0; i < o.choices.size(); ++i) {
    double x = o.x + static_cast<double>(i) * o.spacing;
    DisplayObject box = platform::NewRoundedRect(x, o.y, o.width, o.height, 8);
    box.SetStroke(core::theme::kRiskSheetFrame, 1);
    DisplayObject caption = platform::NewText({.text = o.choices[i].caption, .font = "Arial", .size = 12});
    core::ResizeLabelForMaxWidth(caption, o.width - 6);
    caption.SetPosition(x, o.y);
    int value = o.choices[i].value;
    if (o.onPick) {
      // A touch only reports the value; the buttons do not change until the owner calls Choose.
      // Value and callback are copied because the options are gone when a touch comes.
      auto pick = [value, onPick = o.onPick](const platform::TouchEvent& e) {
        if (Pressed(e)) onPick(value);
        return true;
      };
      // The caption takes no touch of its own: one on it reaches the box.
      box.OnTouch(pick);
    }
    parent.Insert(box);
    parent.Insert(caption);
    buttons_.push_back({box, caption, value});
  }
  Choose(chosen_);
}

// A value that matches no button turns them all white, which is how an unanswered question looks.
void ChoiceButtons::Choose(int value) {
  chosen_ = value;
  for (Button& b : buttons_) {
    bool on = b.value == value;
    b.box.SetFill(on ? kChosenChoice : platform::colors::kWhite);
    b.caption.SetTextColor(on ? platform::colors::kWhite : platform::colors::kBlack);
  }
}

// The falls sheet.

FallsSheet::FallsSheet(DisplayObject p, double top, Options o)
    : items_(std::move(o.items)), categories_(FallsCategories(items_)), live_(o.live), totalOfEvery_(o.totalOfEvery) {
  constexpr double kPointsX = 600, kSwitchX = 640;
  // Both lines are inserted empty and kept as handles, since their texts depend on totals that
  // ShowTotals fills in at the end. Likewise categories_ is built from items_, so items_ must stay
  // declared ahead of it in the class.
  result_ = CentredLine(p, "", top);
  SheetText(p, "Care Plan Assessment Score", kLeft, top, 15, true);
  scoreLine_ = CentredLine(p, "", top + 30);
  double y = top + 76;
  for (size_t c = 0; c < categories_.size(); ++c) {
    const FallsCategory& cat = categories_[c];
    SheetText(p, cat.name, kLeft, y, 16, true);
    y += 30;
    for (size_t i = cat.first; i < cat.first + cat.count; ++i) {
      const FallsItem& item = items_[i];
      DisplayObject q = SheetText(p, item.question, kLeft + 20, y, 14, false, 460);
      SheetText(p, platform::FormatNumber(item.points), kPointsX, y, 14, true);
      if (live_) {
        // The callback holds this sheet's address and the item's index, so a live sheet must stay
        // alive and in place as long as its switches can be touched.
        size_t index = i;
        switches_.push_back(
            core::CreateYesNoButton({.left = kSwitchX,
                                     .top = y - 8,
                                     .initState = item.ticked ? 1 : 0,
                                     .onSwitch = [this, index](const core::SwitchEvent& e) { Tick(index, e.isOn); }}));
        p.Insert(switches_.back().View());
      } else if (item.ticked) {
        // Read-only: a touch leaves the switch on. The sheet itself is gone
        // by then, so the switch is reached through its own handle.
        auto held = std::make_shared<platform::Switch>();
        *held = core::CreateYesNoButton(
            {.left = kSwitchX, .top = y - 8, .initState = 1, .onSwitch = [held](const core::SwitchEvent&) {
               held->SetState(true);
             }});
        p.Insert(held->View());
      }
      // Questions over 150 bytes get at least 70, others 40; a measured height plus 12 wins when
      // it is larger.
      double step = item.question.size() > 150 ? 70 : 40;
      y += std::max(step, q.Height() + 12);
    }
    SheetText(p, "Total for " + cat.name, kLeft + 20, y, 14, true);
    // One label is added per category, in order, so ShowTotals can match label and category by
    // index.
    totalLabels_.push_back(SheetText(p, "", kPointsX, y, 14, true));
    y += 50;
  }
  bottom_ = y;
  ShowTotals();
  // This must follow ShowTotals, which writes the worked-out band to the same label; the other way
  // round, the stored result would be overwritten.
  if (!live_) result_.SetText("Falls Risk Assessment Result : " + o.storedBand);
}

std::vector<double> FallsSheet::Totals() const {
  std::vector<double> totals;
  for (const auto& c : categories_) totals.push_back(c.total);
  return totals;
}

std::string FallsSheet::Band() const { return FallsBand(FallsGrandTotal(Totals())); }

void FallsSheet::Tick(size_t item, bool on) {
  // The tick goes into items_ and categories_ before the redraw, because ShowTotals reads the
  // category totals afresh.
  TickFallsItem(items_, categories_, item, on);
  ShowTotals();
}

void FallsSheet::ShowTotals() {
  for (size_t c = 0; c < categories_.size() && c < totalLabels_.size(); ++c)
    totalLabels_[c].SetText(platform::FormatNumber(categories_[c].total));
  scoreLine_.SetText(FallsScoreLine(Totals(), totalOfEvery_));
  result_.SetText("Falls Risk Assessment Result : " + Band());
}

// The bed rail questions.

BedRailSheet::BedRailSheet(const DisplayObject& p, double top, Options o) {
  double y = top;
  for (size_t i = 0; i < o.questions.size(); ++i) {
    const BedRailQuestion& q = o.questions[i];
    // The group must point to a string, never null; an empty one means the question stays under
    // the bar already drawn.
    if (*q.group) {
      GreyBar(p, q.group, y);
      y += 42;
    }
    SheetText(p, std::string(1, q.letter) + ")", kLeft + 6, y, 15, true, 0, core::theme::kAccent);
    DisplayObject text = SheetText(p, q.text, kLeft + 36, y, 14, true, 640);
    ChoiceButtons::Options choices{
        .choices = {{"Yes", kBedRailYes}, {"No", kBedRailNo}}, .x = 760, .y = y + 10, .chosen = o.answers[i]};
    // The callback gets the question's index, not its letter. Without onAnswer the buttons get no
    // touch handler and only show the stored answer.
    if (o.onAnswer) choices.onPick = [i, onAnswer = o.onAnswer](int value) { onAnswer(i, value); };
    pairs_.emplace_back(p, choices);
    y += std::max(52.0, text.Height() + 20);
  }
  bottom_ = y + 6;
}

void BedRailSheet::Answer(size_t question, int answer) {
  // An index past the last question is ignored. This only recolours the buttons and does not call
  // onAnswer.
  if (question < pairs_.size()) pairs_[question].Choose(answer);
}

// A home's own kind, line by line.

HomeDefinedSheet::HomeDefinedSheet(DisplayObject p, double top, Options o) {
  using T = GenericRiskLineType;
  constexpr double kQuestionX = 30, kChoicesX = 290, kAnswerX = 690, kWideAnswerX = 490;
  constexpr double kBox = 204, kWideBox = 404, kFullBox = 834;
  // onChoice alone decides whether the sheet is live. The onText call below is not tested, so an
  // editor that sets onChoice must set onText as well.
  const bool live = static_cast<bool>(o.onChoice);
  std::string heading;  // the last heading drawn
  // A text of the line: framed read-only, or open for editing where the
  // editor lets the user change it, in the same outer frame.
  auto text = [&](size_t line, size_t field, double x, double y, double width, double height, bool editable,
                  double frame = 1, Color color = kAnswerInk) {
    const std::string& shown = o.lines[line][field];
    if (!live || !editable) return FreeTextBox(p, shown, x, y, width, height, frame, color);
    // An answer is named by its question; a text that is itself the line
    // by the heading it stands under.
    std::string title = field == 3 ? o.lines[line][1] : heading;
    // The shrinking undoes the frame that EditableTextBox adds: a 204 by 64 box at x passes 188 by
    // 52 at x + 6, and the frame again runs from x to x + 204.
    EditableTextBox(p, shown, x + 6, y + 6, width - 16, height - 12, title,
                    [line, field, onText = o.onText](int entry) { onText(line, field, entry); });
  };
  double y = top;
  T before = T::None;
  for (size_t i = 0; i < o.lines.size(); ++i) {
    const RiskAssessmentDetailRow& row = o.lines[i];
    T type = LineTypeOf(row[6]);
    switch (type) {
      case T::FiveChoices:
      case T::NoYes:
      case T::NoYesNA: {
        text(i, 1, kQuestionX, y, kBox, 64, false, 1, platform::colors::kBlack);
        ChoiceButtons::Options choices{
            .choices = ChoicesOf(type), .x = kChoicesX + 36, .y = y + 32, .chosen = row.Choice(2)};
        // Lines without choices have no entry in choices_, so this differs from i: after one
        // heading, the first choice line has i = 1 but index 0. An index also stays valid when the
        // vector grows and moves its elements.
        size_t index = choices_.size();
        if (live)
          choices.onPick = [this, index, i, onChoice = o.onChoice](int value) {
            // The sheet lights the pick itself, then reports it by line number, so the owner need
            // not call Choose.
            choices_[index].Choose(value);
            onChoice(i, value);
          };
        choices_.emplace_back(p, choices);
        text(i, 3, kAnswerX, y, kBox, 64, true);
        break;
      }
      case T::WideQuestion:
      case T::WideReadOnlyQuestion:
        // Both types let an editor change the answer; only WideQuestion opens the question too,
        // and its edit title is then the heading above it.
        text(i, 1, kQuestionX, y, kWideBox, 64, type == T::WideQuestion, 1, platform::colors::kBlack);
        text(i, 3, kWideAnswerX, y, kWideBox, 64, true);
        break;
      case T::FramedText:
        text(i, 1, kQuestionX, y, kFullBox, 54, false, 3, platform::colors::kBlack);
        break;
      case T::BoxedText:
        text(i, 1, kQuestionX, y, kFullBox, 54, true);
        break;
      case T::Heading:
      case T::SubHeading: {
        // A heading after a line with choices is drawn 30 higher. Only the drawing moves; y is
        // left alone and LineSpace works out the advance.
        double at = HasChoices(before) ? y - 30 : y;
        // Remembered as the title for editable texts further down, until the next heading replaces
        // it.
        heading = row[1];
        Underlined(p, row[1], type == T::Heading ? kQuestionX - 10 : kQuestionX + 20, at + 20,
                   type == T::Heading ? 17 : 15);
        break;
      }
      case T::ThreeHeadings:
      case T::TwoHeadings: {
        std::vector<std::string> parts = core::split(row[1], ";");
        // Forces the count to match the columns: "A;B" under three headings gains an empty third,
        // which Underlined draws without a rule, and extra parts are dropped.
        parts.resize(type == T::ThreeHeadings ? 3 : 2);
        std::vector<double> xs = type == T::ThreeHeadings ? std::vector<double>{kQuestionX, kChoicesX, kAnswerX}
                                                          : std::vector<double>{kQuestionX, kWideAnswerX};
        for (size_t n = 0; n < parts.size(); ++n) Underlined(p, parts[n], xs[n], y + 30, 15);
        break;
      }
      case T::None:
        break;
    }
    // The space depends on this line and the one before it, so before may only be updated
    // afterwards. A line of type None draws nothing but still takes part in both steps.
    y += LineSpace(type, before);
    before = type;
  }
  bottom_ = y;
}

double DrawRiskLayout(const DisplayObject& parent, const RiskAssessmentSummaryRow& summary,
                      const std::vector<RiskAssessmentDetailRow>& rows, RiskLayoutOptions options) {
  // A height of 0 tells the caller that nothing was drawn, here and for a type that is neither
  // listed nor home-defined. The layouts after this can count on at least one row.
  if (rows.empty()) return 0;
  switch (summary.TypeId()) {
    case kManualHandling:
      return ManualHandling(parent, summary, rows);
    case kFalls:
      return Falls(parent, summary, rows, options.totalOfEvery);
    case kGeneral:
      return General(parent, summary, rows);
    case kMedication:
      return Medication(parent, summary, rows);
    case kBurns:
      return Burns(parent, summary, rows);
    case kPeeps:
      return Peeps(parent, summary, rows);
    case kBedRail:
      return BedRail(parent, summary, rows);
    default:
      return HomeDefined(summary.TypeId()) ? HomeDefinedLayout(parent, summary, rows) : 0;
  }
}

}  // namespace assessments
