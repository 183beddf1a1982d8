#pragma once
// What the designer's steps are drawn with: the bar that heads a step, a
// field's caption at the left of its row, the grey box of guidance, the
// view icon beside a list, and a drop-down preset to a loaded value.
#include <functional>
#include <string>

#include "core/toolkit/field_dropdowns.h"
#include "platform/display.h"

namespace custommonitoring {

double StepBarHeight();
// The navy bar across the form, the step's name on it.
platform::DisplayObject StepBar(const std::string& title, double width);
// A caption whose middle stands at `y`, from `left`.
platform::DisplayObject FieldCaption(const std::string& text, double y, double left = 20);
platform::DisplayObject GuidanceBox(const std::string& text, double left, double top, double width);
// "btnViewMore.png" at (x, y), 44 units to the finger.
platform::DisplayObject ViewIcon(double x, double y, std::function<void()> act);
// Shows the row with `value` (its text, or the value itself when asked);
// a value that is no row is kept, its text empty.
void PresetDropDown(core::DropDownObject& drop, const core::ChoiceList& list, const std::string& value,
                    bool valueAsText);

}  // namespace custommonitoring
