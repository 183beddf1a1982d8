#pragma once
// A resident's key contacts as GetCarePlan_GetKeyContacts gives them, and
// what their cards show.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"

namespace careplan {

struct KeyContactRow {
  // The resident's, repeated on every row.
  std::string clientName, DOB, status;
  std::string displayName, address1, address2, address3, address4, postcode;
  std::string homeNumber, workNumber, mobileNumber, email, webAddress, notes;
  std::string isPrimaryContact;  // "1" the primary contact
  std::string contactID;

  static KeyContactRow From(const core::Row& row);
  bool Primary() const { return isPrimaryContact == "1"; }
};

std::vector<KeyContactRow> KeyContacts(const core::Rows& rows);

// The number a card shows: the mobile number, else the home number, else
// the work number (which may be empty), with the prefix that says which.
struct CardNumber {
  std::string prefix;  // "M: ", "H: " or "W: "
  std::string number;  // as copied, without the prefix
};
CardNumber CardNumberOf(const KeyContactRow& contact);

}  // namespace careplan
