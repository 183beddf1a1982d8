#pragma once
// One document of a document list as every list draws it: its name,
// category and linked resident in boxes, its description scrolling beside
// them, and the picture that opens it. The care plan's linked documents
// and the home's library draw their rows so.
#include <functional>

#include "caremanagers/opened_document.h"
#include "platform/display.h"

namespace careplan {

inline constexpr double kDocumentRowHeight = 120;
inline constexpr double kDocumentRowWidth = 920;

// The row's group, its top left at (0, top) of the list; `open` runs when
// the picture is touched.
platform::DisplayObject DocumentListRow(const caremanagers::DocumentRow& document, double top,
                                        std::function<void()> open);

}  // namespace careplan
