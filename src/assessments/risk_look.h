#pragma once
// The drawing that the risk assessment viewer and the editors share: the
// choice buttons, the boxed texts, the falls sheet with its score line and
// the bed rail questions, each read-only in the viewer and live in an
// editor; and the read-only layout of every kind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assessments/risk_records.h"
#include "assessments/risk_rules.h"
#include "core/toolkit/theme.h"
#include "platform/display.h"
#include "platform/widget_button.h"

namespace assessments {

// Answers and free texts are drawn in the value ink; a chosen choice button
// is filled with the accent, under white.
inline constexpr platform::Color kAnswerInk = core::theme::kValueInk;
inline constexpr platform::Color kChosenChoice = core::theme::kAccent;
// The width the layouts are drawn to.
inline constexpr double kSheetWidth = 924;

// A row of rounded choice buttons, 80 apart; the one whose value is chosen
// is filled. Without `onPick` they take no touch.
class ChoiceButtons {
 public:
  struct Options {
    std::vector<Choice> choices;
    double x = 0, y = 0;  // the first button's centre
    double spacing = 80, width = 72, height = 44;
    int chosen = 0;
    std::function<void(int value)> onPick;
  };
  ChoiceButtons() = default;
  ChoiceButtons(platform::DisplayObject parent, Options options);
  void Choose(int value);
  int Chosen() const { return chosen_; }

 private:
  struct Button {
    platform::DisplayObject box, caption;
    int value;
  };
  std::vector<Button> buttons_;
  int chosen_ = 0;
};

// A text (`width` wrapped) at its left edge and top.
platform::DisplayObject SheetText(platform::DisplayObject parent, const std::string& text, double x, double y,
                                  double size = 15, bool bold = false, double width = 0,
                                  platform::Color color = platform::colors::kBlack);
// A centred bold line across the sheet.
platform::DisplayObject CentredLine(platform::DisplayObject parent, const std::string& text, double y,
                                    double size = 15);
// A free text in a white box with a grey frame, scrolling inside the box
// when it is longer; x and y the box's top left.
void FreeTextBox(platform::DisplayObject parent, const std::string& text, double x, double y, double width,
                 double height, double frame = 1, platform::Color color = kAnswerInk);
// A free text that its "Edit" button opens for editing: the next entry of
// the multi-line edit registry, framed like FreeTextBox; `onEdited` hears
// the entry's number after each "OK". `title` names the text in its editor,
// as the sheet's caption for it does.
void EditableTextBox(platform::DisplayObject parent, const std::string& text, double x, double y, double width,
                     double height, const std::string& title, const std::function<void(int number)>& onEdited = {});
// The frame a drop-down field stands in: left edge, centre height, size.
void FieldFrame(platform::DisplayObject parent, double left, double middle, double width, double height);
// A heading on a grey bar across the sheet.
void GreyBar(platform::DisplayObject parent, const std::string& text, double y);

// The falls sheet: the result line and score line at the top, then each
// category with its items, their points and tick switches, and its total.
// Live, a tick changes the totals, the score line and the band at once.
class FallsSheet {
 public:
  struct Options {
    std::vector<FallsItem> items;
    bool live = false;
    // The band shown before any tick (the viewer's is the one stored).
    std::string storedBand;
    // The score line's total sums every category, not the first five alone.
    bool totalOfEvery = false;
  };
  // Draws from `top`; Bottom() is where the sheet ends.
  FallsSheet(platform::DisplayObject parent, double top, Options options);
  double Bottom() const { return bottom_; }
  const std::vector<FallsItem>& Items() const { return items_; }
  std::vector<double> Totals() const;
  std::string Band() const;

 private:
  void Tick(size_t item, bool on);
  void ShowTotals();

  std::vector<FallsItem> items_;
  std::vector<FallsCategory> categories_;
  std::vector<platform::DisplayObject> totalLabels_;
  std::vector<platform::Switch> switches_;
  platform::DisplayObject result_, scoreLine_;
  bool live_ = false, totalOfEvery_ = false;
  double bottom_ = 0;
};

// The twelve bed rail questions in their groups, each with a Yes and a No
// button; live, a tap calls `onAnswer` with the question (from 0) and the
// answer (1 Yes, 2 No). Ends before the decision title.
class BedRailSheet {
 public:
  struct Options {
    std::vector<BedRailQuestion> questions;
    BedRailAnswers answers{};
    std::function<void(size_t question, int answer)> onAnswer;
  };
  BedRailSheet(const platform::DisplayObject& parent, double top, Options options);
  double Bottom() const { return bottom_; }
  void Answer(size_t question, int answer);

 private:
  std::vector<ChoiceButtons> pairs_;
  double bottom_ = 0;
};

// The lines of a home's own kind, each drawn by its line type in the room
// the type takes. Read-only in the viewer; live in the editor, where the
// choice buttons of types 1 to 3 take a tap and the texts each type lets the
// user change open for editing (the answers of types 1 to 4 and 11, the
// question of type 4 and the text of type 7).
class HomeDefinedSheet {
 public:
  struct Options {
    std::vector<RiskAssessmentDetailRow> lines;
    // Live when given: a line's new choice, and the multi-line entry that
    // now holds a line's field (1 the question, 3 the answer).
    std::function<void(size_t line, int choice)> onChoice;
    std::function<void(size_t line, size_t field, int entry)> onText;
  };
  HomeDefinedSheet(platform::DisplayObject parent, double top, Options options);
  double Bottom() const { return bottom_; }

 private:
  std::vector<ChoiceButtons> choices_;
  double bottom_ = 0;
};

struct RiskLayoutOptions {
  // The falls score line's total sums every category (the relatives' page).
  bool totalOfEvery = false;
};
// The read-only layout of an assessment, drawn by its kind from the top of
// `parent`; gives the height drawn (0 for a kind without a layout).
double DrawRiskLayout(const platform::DisplayObject& parent, const RiskAssessmentSummaryRow& summary,
                      const std::vector<RiskAssessmentDetailRow>& rows, RiskLayoutOptions options = {});

}  // namespace assessments
