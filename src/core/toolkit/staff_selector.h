#pragma once
// The staff selector: asks the home for the staff who may be named as an
// additional caregiver and offers them, with their pictures, in the list
// picker. The choice's value is the staff id, its text the name.
#include "core/toolkit/modal_list.h"

namespace core {

// The caller's options pass on to the list picker, its owner among them;
// the selector sets the list, the search line, the subtitle's look and the
// row renderer.
void ShowModalStaffSelector(const ModalListOptions& options = {});

// The rows of a staff reply, a JSON array of {id, name, Role}: one row of
// (id, name, Role) each, in the reply's order. A reply that is not such an
// array gives no rows.
ChoiceList StaffRowsFromReply(const std::string& reply);

}  // namespace core
