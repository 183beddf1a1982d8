#pragma once
// Copies of nested tables and the position of an element in a list. Values
// that are lists or tables are shared when a Value is copied; these helpers
// make copies that share nothing, so that a caller's option set or list row
// never changes under it.
#include "platform/value.h"

namespace core {

// A copy of the value in which every nested list and table is new.
platform::Value DeepCopyValue(const platform::Value& value);
// Copies every entry of the source into the target, nested tables and lists
// as new ones; keys of the target that the source lacks stay. Nothing
// happens without a source or a target. The source must be a tree.
void deepCopyToTable(const platform::Params& source, const platform::Params& target);
// A new table holding a deep copy of the source (empty without one).
platform::Params deepCopyTable(const platform::Params& source);
// The position (from 1) of the first element equal to the given one, or -1.
// Lists and tables are equal only when they are the same object.
int indexOf(const platform::List& list, const platform::Value& element);

}  // namespace core
