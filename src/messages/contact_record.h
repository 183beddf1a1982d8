#pragma once
// One contact as the home keeps it, and its two saves, shared by the two
// editors of a contact: the directory's ("contacts_add") and the key contact
// editor of a resident's care plan ("contact_add2"). What tells their saves
// apart is what each puts into the form:
//
//   field          directory editor                       key contact editor
//   txtTitle       always sent                            left out until a title is chosen
//   txtCategory    "1" for a resident's contact, else     "-1" for a contact of the home
//                  the category chosen                    (ClientID -1), else "1"
//   txtCompany     "" for a resident's contact, else      the company name as it was loaded
//                  the business name typed in
//
// Every other pair, and their order, is the same for both.
#include <optional>
#include <string>

#include "core/toolkit/replies.h"

namespace messages {

// One contact as GetContactRecord gives it (fields from 1, a missing one
// empty).
struct ContactRecordRow {
  std::string Title, Forename, Surname, Category, CompanyName, Address1, Address2, Address3, Address4, PostCode,
      HomeNumber, WorkNumber, MobileNumber, Email, WebAddress, Notes, PrimaryFlag, CategoryID;
  static ContactRecordRow From(const core::Row& r);
  // A new contact: not primary, no category.
  static ContactRecordRow New();
};

// What a ContactUpdate sends: the record's fields as the form holds them.
struct ContactSave {
  std::string contactId;  // -1 for a new contact
  std::optional<std::string> title;
  std::string category, company;
  ContactRecordRow record;  // the name, address, numbers, notes and primary flag
  bool primary = false;
  std::string staffId, clientId;  // who saves, and whose contact it is (-1 the home's)
};

// The post bodies, without the link's own leading fields. Free texts are
// escaped; ids go as they stand when they are whole numbers.
std::string ContactUpdateBody(const ContactSave& save);
std::string ContactDeleteBody(const std::string& contactId, const std::string& staffId, const std::string& clientId);

}  // namespace messages
