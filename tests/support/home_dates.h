#pragma once
// Dates of the demo home's residents, written as the client shows them. The
// home makes them relative to the calendar, so a test reads them here
// instead of writing out what they were on one day.
#include <string>

#include "demo/home.h"

namespace driver {

// dd/mm/yyyy of a resident's date of birth and date of arrival.
inline std::string BornOn(demo::Home& home, int clientId) {
  return home.Query("SELECT strftime('%d/%m/%Y', BornOn) FROM Resident WHERE ClientID = ?1", {std::to_string(clientId)})
      .at(0)
      .at(0);
}
inline std::string ArrivedOn(demo::Home& home, int clientId) {
  return home
      .Query("SELECT strftime('%d/%m/%Y', AdmittedOn) FROM Resident WHERE ClientID = ?1", {std::to_string(clientId)})
      .at(0)
      .at(0);
}
// The care plan's resident line: "Edith Carr - DOB: 18/11/1939".
inline std::string NameAndBirth(demo::Home& home, int clientId) {
  return home.Query("SELECT Forename || ' ' || Surname FROM Resident WHERE ClientID = ?1", {std::to_string(clientId)})
             .at(0)
             .at(0) +
         " - DOB: " + BornOn(home, clientId);
}

}  // namespace driver
