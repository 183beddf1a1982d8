/*
 * Turns a server row into a contact record and a contact into the form-encoded bodies that save or
 * delete it. Both bodies start with ContactID without an ampersand, and every later pair brings
 * its own.
 */
#include "messages/contact_record.h"

#include "messages/look.h"
#include "platform/http.h"

namespace messages {
namespace {

// For free text: escaping keeps an "&" or "=" typed by the user from being taken as the start of
// another pair.
std::string Pair(const char* key, const std::string& value) {
  return std::string("&") + key + "=" + platform::EscapeForServer(value);
}

}  // namespace

// The values are matched to the members by position, so the members' declaration order must stay
// the server's field order: r[17] is PrimaryFlag and r[18] CategoryID.
ContactRecordRow ContactRecordRow::From(const core::Row& r) {
  return {r[1],  r[2],  r[3],  r[4],  r[5],  r[6],  r[7],  r[8],  r[9],
          r[10], r[11], r[12], r[13], r[14], r[15], r[16], r[17], r[18]};
}

ContactRecordRow ContactRecordRow::New() {
  ContactRecordRow r;
  r.PrimaryFlag = "0";
  // The text in Category stays empty, which the directory's editor reads as no category chosen.
  r.CategoryID = "-1";
  return r;
}

std::string ContactUpdateBody(const ContactSave& s) {
  const ContactRecordRow& r = s.record;
  std::string body = "ContactID=" + look::PostedId(s.contactId);
  // An unset title omits the pair altogether, while an empty one is sent as an empty value.
  if (s.title) body += Pair("txtTitle", *s.title);
  body += Pair("txtForename", r.Forename) + Pair("txtSurname", r.Surname) +
          "&txtCategory=" + look::PostedId(s.category) + Pair("txtCompany", s.company) +
          Pair("txtAddress1", r.Address1) + Pair("txtAddress2", r.Address2) + Pair("txtAddress3", r.Address3) +
          Pair("txtAddress4", r.Address4) + Pair("txtPostcode", r.PostCode) + Pair("txtHomeNumber", r.HomeNumber) +
          Pair("txtWorkNumber", r.WorkNumber) + Pair("txtMobileNumber", r.MobileNumber) + Pair("txtEmail", r.Email) +
          Pair("txtWebAddress", r.WebAddress) + Pair("txtNotes", r.Notes) + "&txtPrimary=" + (s.primary ? "1" : "0");
  return body + "&CurrentStaffID=" + look::PostedId(s.staffId) + "&ClientID=" + look::PostedId(s.clientId);
}

std::string ContactDeleteBody(const std::string& contactId, const std::string& staffId, const std::string& clientId) {
  return "ContactID=" + look::PostedId(contactId) + "&CurrentStaffID=" + look::PostedId(staffId) +
         "&ClientID=" + look::PostedId(clientId);
}

}  // namespace messages
