#pragma once
// The sections of a simple custom form as they are drawn into the form's
// scrolling area: headings, question texts in their column, and each
// question's answer field by its kind (a multi-line text, a drop-down, or
// its responses one under another or side by side, as captions or
// pictures). A chosen response wears a navy frame; the screen shows the
// frames again after every change.
#include <functional>
#include <string>
#include <vector>

#include "custommonitoring/simple_form_rules.h"
#include "platform/display.h"

namespace custommonitoring {

// The form area's width, in units; the columns of a section follow from it.
inline constexpr double kFormWidth = 1000;

struct SectionColumns {
  double questionLeft, questionWidth, answerLeft, answerWidth;
};
// With W per cent to the questions: questions from 60 to 10W, answers from
// 10W + 60 to 30 short of the form's right edge.
SectionColumns ColumnsOf(double widthPercent);

struct FormHooks {
  // A touch began on a response of a select question (section, question,
  // response, all from 0).
  std::function<void(size_t, size_t, size_t)> choose;
  // A drop-down question's choice was made: its response id.
  std::function<void(size_t, size_t, const std::string&)> dropDown;
  // A free text was confirmed in its editor.
  std::function<void(size_t, size_t, const std::string&)> text;
};

// The name under which a drop-down question keeps its choice.
std::string DropDownName(size_t section, size_t question);

// What was drawn of one question, to show its answer again.
struct DrawnQuestion {
  std::vector<platform::DisplayObject> marks;  // the frame of each response
  platform::DisplayObject dropDown;            // a drop-down's group
  double left = 0, y = 0;                      // the drop-down's left edge and centre
  int textEntry = 0;                           // a free text's multi-line entry (from 1)
};

struct DrawnForm {
  std::vector<std::vector<DrawnQuestion>> questions;  // by section and question
  double height = 0;
};

// Draws every section into `content` (units from the form's top left), with
// the free texts and drop-down choices that the sections hold.
DrawnForm DrawSections(platform::DisplayObject content, const std::vector<Section>& sections, const FormHooks& hooks);
// Shows the frame of every chosen response, hides the others, and shows
// each drop-down's chosen text.
void ShowChoices(const DrawnForm& drawn, const std::vector<Section>& sections);

}  // namespace custommonitoring
