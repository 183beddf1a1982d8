#pragma once
// The caption that a page shows for a field, found where a reader finds it:
// the text that ends just left of the field on its line, or else the text
// just above it. The kit's editors open over the page and hide it, so they
// repeat the caption to say which field is being edited.
#include <string>
#include <vector>

#include "platform/display.h"

namespace core {

// The caption beside or above `field` (canvas bounds), without its closing
// colon; empty when no text stands near enough to be one. A text inside one
// of `otherFields` is what that field holds, never a caption: the forename
// beside a title, or an address line under the one before it.
std::string FieldCaption(const platform::Bounds& field, const std::vector<platform::Bounds>& otherFields = {});

// A caption as an editor repeats it: without its closing colon and the
// blanks round it.
std::string WithoutColon(std::string text);

}  // namespace core
