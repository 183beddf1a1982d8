// The key contacts of a resident's care plan: the relatives, friends and
// others kept in the directory under the resident's ClientID.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(key_contacts) {
  // Param1 ClientID: for each contact, the resident's name, date of birth
  // and status, then the contact's name as shown, the four address lines,
  // post code, home, work and mobile numbers, e-mail and web addresses,
  // notes, the primary flag and the contact's id; the primary contact
  // first. The client unescapes the reply, so every field goes escaped.
  Command("GetCarePlan_GetKeyContacts", [](Request& r, Db& db) {
    Rows rows = db.Query(R"(
      SELECT p.Name, strftime('%d/%m/%Y', p.BornOn), p.Active,
             CASE WHEN trim(c.Forename || c.Surname) = '' THEN c.CompanyName
                  ELSE trim(replace(c.Title || ' ' || c.Forename || ' ' || c.Surname, '  ', ' ')) END,
             c.Address1, c.Address2, c.Address3, c.Address4, c.Postcode, c.HomeNumber, c.WorkNumber, c.MobileNumber,
             c.Email, c.WebAddress, c.Notes, c.IsPrimary, c.ContactID
      FROM Contact c JOIN CarePlanResident p ON p.ClientID = c.ClientID
      WHERE c.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND c.ClientID > 0
      ORDER BY c.IsPrimary DESC, c.ContactID)",
                         {r.Param(1)});
    for (auto& row : rows)
      for (auto& field : row) field = EscapedText(field);
    return Join(rows, kDataSet);
  });
}

}  // namespace demo
