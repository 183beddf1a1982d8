#pragma once
// What the mental capacity and consent screens draw alike: the title band,
// captions, a row of radio answers, the named drop-downs of a decision
// area, a conclusion and a period, and the wide buttons of their bars.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/named_dropdowns.h"
#include "platform/display.h"
#include "platform/widget_button.h"

namespace assessments::look {

// The band under the header with the screen's title on it.
platform::DisplayObject TitleBand(const std::string& title);

// A caption, left edge at x and centre at y; bold for headings. Lines of a
// caption drawn on two lines are joined by "\n".
platform::DisplayObject Caption(const std::string& text, double x, double y, double size = 15, bool bold = false);

// A wide button centred on (x, y) that acts on release.
platform::DisplayObject Button(const std::string& text, double x, double y, std::function<void()> act,
                               double width = 190);

// One answer of a question: its caption and code.
struct RadioChoice {
  std::string caption;
  int code = 0;
};
// A row of answers that exclude each other, each a radio with its caption
// to the right, from `left` at `gap` intervals; `y` is the row's centre.
struct RadioRowOptions {
  std::vector<RadioChoice> choices;
  int start = 0;  // the code on at first; 0: none on
  double left = 20, y = 0, gap = 200;
  std::function<void(int code)> onChoose;
};
class RadioRow {
 public:
  RadioRow() = default;
  explicit RadioRow(const RadioRowOptions& options);
  platform::DisplayObject View() const { return group_; }
  // Turns the answer of the code on (none for a code not offered), without
  // telling the listener.
  void Set(int code);

 private:
  platform::DisplayObject group_;
  std::vector<std::pair<int, platform::Switch>> switches_;
};

// A drop-down of the named registry, with a starting value and caption
// shown in it (none when the value is empty). The caller clears the name
// when the screen goes.
struct DropDownOptions {
  std::string name;
  core::ChoiceList list;
  double left = 0, y = 0, width = 300;
  std::string startValue, startText;
  std::function<void()> onChoose;
};
platform::DisplayObject DropDown(const DropDownOptions& options);
// Shows a value and caption in a drop-down made by DropDown.
void SetDropDown(platform::DisplayObject dropDown, const DropDownOptions& options, const std::string& value,
                 const std::string& text);

// A text of the multi-line registry (left edge x, centre y) with a frame
// round it, which the entry does not draw on a white page; gives the
// entry's number. `title` is the caption the page shows for it, which its
// editor repeats.
int FramedText(platform::DisplayObject parent, const std::string& id, const std::string& title, double x, double y,
               double width, double height = 60);

// The rows of the conclusions and of the periods.
core::ChoiceList OutcomeChoices();
core::ChoiceList PeriodChoices();

}  // namespace assessments::look
