#pragma once
// The form of a one-resident record, built from rows that every such screen
// shares: the date, time and health issue along the top, a column on the
// left and one on the right for what the record is about, a comment and the
// red flag. A member stacks the rows it has, in a few lines; each row keeps
// its value under its registry name, and the form reads them back for the
// save.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/widget_button.h"
#include "recording/record_lists.h"
#include "recording/time_field.h"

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

class RecordForm {
 public:
  // The columns' edges and where the form starts, under the title band.
  static constexpr double kTop = 170, kLeftX = 40, kLeftWidth = 560, kRightX = 640, kRightWidth = 344;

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
  // "View <CareNoun> Review" in the right column, opening the care review
  // of a section for the resident with this client id.
  void ReviewButton(const std::string& clientId, int section);

  // What the rows hold.
  bool HasDate() const;
  std::string Date() const;
  std::string Time() const { return time_.Text(); }
  // The chosen issue's id, or `none` when none is chosen.
  std::string HealthIssue(const std::string& none) const;
  std::string CommentText() const;
  std::string RedFlagValue() const;

  // For the member's own rows: where the next row of a column goes, and
  // the registry names it uses (cleared with the form).
  platform::DisplayObject View() const { return view_; }
  double leftY = kTop + 40, rightY = kTop + 40;
  void KeepName(const std::string& registryName) { names_.push_back(registryName); }

  void ClosePickers();
  void ReviewEnded();

 private:
  platform::DisplayObject view_, cover_;
  std::vector<DateListRow> dates_;
  std::vector<HealthIssueChoice> issues_;
  TimeField time_;
  int comment_ = 0;
  std::vector<std::string> names_;
};

}  // namespace recording
