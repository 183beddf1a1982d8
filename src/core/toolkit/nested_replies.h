#pragma once
// Data sets nested in a field of a reply: a reply already judged (by
// LoadDataSet or Fetch) may carry, in one field, a further data set with
// separators of its own, which the home escapes once more for each level.
#include <string_view>

#include "core/toolkit/replies.h"

namespace core {

// Decodes and cuts the text as LoadDataSet cuts a reply, unchecked (`keep`
// has no meaning here).
Rows CutDataSet(std::string_view text, const DataSetOptions& options = {});

}  // namespace core
