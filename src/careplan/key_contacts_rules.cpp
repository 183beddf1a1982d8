/*
 * Turns each row of the key contacts reply into a record, keeping the reply's order, and picks the
 * one number that a contact's card shows.
 */
#include "careplan/key_contacts_rules.h"

namespace careplan {

KeyContactRow KeyContactRow::From(const core::Row& r) {
  // Fields are filled by position, so the struct's members must keep the reply's column order.
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14], r[15], r[16], r[17]};
}

std::vector<KeyContactRow> KeyContacts(const core::Rows& rows) {
  std::vector<KeyContactRow> contacts;
  for (const core::Row& row : rows) contacts.push_back(KeyContactRow::From(row));
  return contacts;
}

CardNumber CardNumberOf(const KeyContactRow& c) {
  if (!c.mobileNumber.empty()) return {"M: ", c.mobileNumber};
  if (!c.homeNumber.empty()) return {"H: ", c.homeNumber};
  return {"W: ", c.workNumber};
}

}  // namespace careplan
