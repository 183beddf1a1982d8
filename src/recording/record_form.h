#pragma once
// The form of a one-resident record, built from rows that every such screen
// shares: the date, time and health issue along the top, a column on the
// left and one on the right for what the record is about, a comment and the
// red flag. A member stacks the rows it has, in a few lines; each row keeps
// its value under its registry name, and the form reads them back for the
// save. A member with a layout of its own places the same rows where it
// wants them (the *At forms).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/time_field.h"
#include "platform/display.h"
#include "platform/widget_button.h"
#include "platform/widget_scroll.h"
#include "recording/record_lists.h"

namespace recording {

// A list of pictures of which at most one may be ticked: a tap on a row, or
// on its tick box, ticks that row alone, or unticks it when it was ticked.
class PictureChoice {
 public:
  // The ticked row from 0, or -1 for none.
  int Chosen() const { return state_ ? state_->chosen : -1; }

  struct State {
    int chosen = -1;
    std::vector<platform::Switch> boxes;
  };
  explicit PictureChoice(std::shared_ptr<State> state = nullptr) : state_(std::move(state)) {}

 private:
  std::shared_ptr<State> state_;
};

// Labelled tick boxes, each on or off by itself; a tap on a label toggles
// its box.
class TickList {
 public:
  // Box n (from 0) is ticked.
  bool On(size_t n) const { return state_ && n < state_->on.size() && state_->on[n]; }

  struct State {
    std::vector<bool> on;
    std::vector<platform::Switch> boxes;
  };
  explicit TickList(std::shared_ptr<State> state = nullptr) : state_(std::move(state)) {}

 private:
  std::shared_ptr<State> state_;
};

// Where a row stands: the field's left edge, centre height and width, and
// its caption, drawn to the left of the field (its right edge 6 units off)
// or above it.
struct RowPlace {
  double x = 0, y = 0, width = 0;
  std::string caption;
  bool captionAbove = false;
};

// A text box's left edge, top edge and size.
struct BoxPlace {
  double x = 0, top = 0, width = 0, height = 0;
};

struct CaptionStyle {
  double size = 16;
  bool bold = true;
  platform::Color color = core::theme::kInk;
  bool underline = false;
  double maxWidth = 0;  // 0: as long as the text
};

// A table shown under a header row: each column a caption and a width,
// each row its texts, one under the other; it scrolls when the rows do
// not fit.
struct TableColumn {
  std::string caption;
  double width = 100;
};
struct TableOptions {
  double x = 0, top = 0, height = 80;  // its width is the columns'
  std::vector<TableColumn> columns;
  std::vector<std::vector<std::string>> rows;
  double rowHeight = 20, fontSize = 13;
};

class RecordForm {
 public:
  // The columns' edges and where the form starts, under the title band.
  static constexpr double kTop = 170, kLeftX = 40, kLeftWidth = 560, kRightX = 640, kRightWidth = 344;
  static constexpr double kFieldHeight = 30;

  RecordForm(platform::DisplayObject view, std::vector<DateListRow> dates, std::vector<HealthIssueChoice> issues);
  RecordForm(const RecordForm&) = delete;
  RecordForm& operator=(const RecordForm&) = delete;
  ~RecordForm();

  // "Date:" preset to the first date row, "Time:" at the time now and
  // "Associate with Health Issue:" with nothing chosen, along the top.
  void DateTimeAndHealthIssue();
  // Rows of pictures with a tick box each, in the left column.
  PictureChoice PictureChoiceList(const std::vector<std::string>& pictures, double rowHeight);
  // A caption over a multi-line comment box, in the right column.
  void Comment(const std::string& caption);
  // "Red Flag Record:" with the red-flag periods, preset to "No", in the
  // right column.
  void RedFlag();

  // The same rows where the member wants them.
  void DateAt(const RowPlace& at);
  void TimeAt(const RowPlace& at);
  // The same with the time field's own options; the place comes from `at`.
  void TimeAt(const RowPlace& at, core::TimeFieldOptions options);
  // The health-issue drop-down under a registry name of the screen's.
  void HealthIssueAt(const RowPlace& at, const std::string& registryName = "txtHealthIssues");
  void RedFlagAt(const RowPlace& at);
  // A multi-line box edited in the toolkit's editor; its number, counted
  // from 1 in the order the screen makes them, reads it back (TextOf). The
  // first box is the comment. `title` names it in the editor, as its caption
  // on the page does.
  int TextBoxAt(const BoxPlace& at, const std::string& title);
  // The review button centred at (x, y).
  void ReviewButtonAt(const std::string& clientId, int section, double x, double y);
  // A named drop-down of the member's own, with its first choice shown
  // when one is given; `onChoose` follows each choice.
  void DropDownAt(const std::string& registryName, const core::ChoiceList& list, const RowPlace& at,
                  const core::ChoiceRow* preset = nullptr, std::function<void()> onChoose = nullptr);
  // Shows a value in a named drop-down, as a choice would.
  void SetChoice(const std::string& registryName, const std::string& value, const std::string& text);
  // A one-line text field under an id of the screen's, taking the
  // characters of its type ("decimal", "web", ...); centred on y.
  void TextFieldAt(const std::string& id, const std::string& type, const RowPlace& at);
  // Tick boxes with their labels, one row each from `top` down.
  TickList TickListAt(const std::vector<std::string>& labels, double x, double top, double rowHeight);
  // A read-only table; returns its view.
  platform::TableView TableAt(const TableOptions& options);
  // A caption, its left edge at x and centred on y.
  platform::DisplayObject Caption(const std::string& text, double x, double y, const CaptionStyle& style = {});
  // The record's save button centred at (x, y), for a member whose shape
  // leaves it out of the footer. `onPress` acts as the touch begins rather
  // than as it ends.
  void SaveButton(double x, double y, bool onPress = false);

  // What the rows hold.
  bool HasDate() const;
  // The lists the form was made with, for a member that shows them its own way.
  const std::vector<DateListRow>& Dates() const { return dates_; }
  const std::vector<HealthIssueChoice>& Issues() const { return issues_; }
  std::string Date() const;
  std::string Time() const { return time_.Text(); }
  // The chosen issue's id, or `none` when none is chosen.
  std::string HealthIssue(const std::string& none) const;
  std::string CommentText() const;
  std::string TextOf(int box) const;
  // A text field's text, "" for one that is not there.
  std::string FieldText(const std::string& id) const;
  std::string RedFlagValue() const;
  // A named drop-down's value and text; `none` when nothing is chosen.
  std::string ChoiceValue(const std::string& registryName, const std::string& none = "") const;
  std::string ChoiceText(const std::string& registryName, const std::string& none = "") const;

  // For the member's own rows: where the next row of a column goes, and
  // the registry names it uses (cleared with the form).
  platform::DisplayObject View() const { return view_; }
  double leftY = kTop + 40, rightY = kTop + 40;

  // Set by the frame: what the save button does and says.
  std::function<void()> onSave;
  std::string saveCaption;

  void ClosePickers();
  void ReviewEnded();

 private:
  platform::DisplayObject view_, cover_;
  std::vector<DateListRow> dates_;
  std::vector<HealthIssueChoice> issues_;
  std::string healthIssueName_ = "txtHealthIssues";
  core::TimeField time_;
  int comment_ = 0;
  std::vector<std::string> names_, textFields_;
  // The fields of the member's drop-downs, by registry name.
  std::vector<std::pair<std::string, RowPlace>> fields_;
};

}  // namespace recording
