#pragma once
// The demo home's staff: its first six members (101 to 106), whom most
// tests were written for, and the rest of the team (107 to 140), who came
// with the staff records. A test whose lists or counts stand on the first
// page of the staff sets the rest aside, so that every name it taps is in
// view and every count it reads is the first team's; the assertions stay
// as they were written.
#include "demo/home.h"

namespace driver {

inline void SetAsideTheRestOfTheTeam(demo::Home& home) {
  for (const char* table : {"StaffConsent", "StaffRecord", "Staff"})
    home.Query(std::string("DELETE FROM ") + table + " WHERE StaffID BETWEEN 107 AND 140");
}

}  // namespace driver
