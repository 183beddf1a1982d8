#pragma once
// What the relatives' portal's tests share: a device signed in as Susan
// Carr, whose family code's account is linked to her mother, Edith Carr.
#include <string>
#include <vector>

#include "core/state/session.h"
#include "tests/launcher/fixture.h"

namespace relatives {

inline constexpr const char* kSusansCode = "FFHOLLY00007";
inline constexpr const char* kSusansIdentity = "f7a1d9c3-2b64-4e08-8c5d-91e0a3b4c6d2";

// What would let a relative change the record: the staff screens' edit
// and add controls, which a relative's device offers only where the
// portal's configuration grants it.
inline const std::vector<std::string> kEditControls = {
    "EditButtonMedium.png", "EditButtonSmall.png", "Edit",      "Edit Contact",  "Add New",  "Add Note",
    "Record Incident",      "View Master Log",     "New Entry", "addRecord.png", "Add Visit"};

class RelativesTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    SignIn();
  }
  // The session as the relatives' sign-in leaves it.
  static void SignIn() {
    auto& s = core::State();
    s.FFCode = kSusansCode;
    s.SiteGUID = kSusansIdentity;
    s.StoredSiteGUID = kSusansIdentity;
    s.StaffGuid = "c0a8f1e2-7d44-4b1a-9e63-5a2b8c9d0e71";
    s.StaffIndex = 9001;
    s.StaffName = "Susan Carr";
    s.ClientID = 7;
    s.ClientName = "Edith Carr";
    s.HomePage = "FandFDashboard";
    s.AdminFlag = 0;
    s.SeniorFlag = 0;
    s.KitchenFlag = 0;
  }
  // Replaces the account's configuration with rows of area, detail,
  // enabled and needs data.
  static void Configure(const std::vector<std::vector<std::string>>& rows) {
    Home().Query("DELETE FROM PortalConfig WHERE FamilyCode = ?1", {kSusansCode});
    for (const auto& r : rows)
      Home().Query(
          "INSERT INTO PortalConfig (FamilyCode, Area, Detail, Enabled, NeedsData) VALUES (?1, ?2, ?3, ?4, ?5)",
          {kSusansCode, r.at(0), r.at(1), r.at(2), r.at(3)});
  }
  static std::vector<std::string> Asked(const std::string& command, int param) {
    std::vector<std::string> values;
    for (const auto& r : Home().RequestsFor(command)) values.push_back(r.Param(param));
    return values;
  }
};

}  // namespace relatives
