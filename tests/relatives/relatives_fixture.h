#pragma once
// What the relatives' portal's tests share: a device signed in as Susan
// Carr, whose family code's account is linked to her mother, Edith Carr.
#include <string>
#include <vector>

#include "core/state/session.h"
#include "tests/launcher/fixture.h"
#include "tests/support/relative_sign_in.h"

namespace relatives {

inline constexpr const char* kSusansCode = "FFHOLLY00007";
inline constexpr const char* kSusansIdentity = driver::kSusansSignedInIdentity;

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
  // The session as the relatives' sign-in leaves it, on a device that the
  // home knows as signed in, with the name that every relative's device has.
  static void SignIn() {
    auto& s = core::State();
    s.TabletName = "Device1";
    driver::KnowSignedInRelative(Home(), kSusansIdentity, 9001, s.TabletName.Text());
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
  // Martin Fenn's device, for his father Walter, signed in.
  static void SignInAsMartin() {
    auto& s = core::State();
    s.TabletName = "Device1";
    driver::KnowSignedInRelative(Home(), "a8b2e0d4-3c75-4f19-9d6e-02f1b4c5d7e3", 9002, s.TabletName.Text());
    s.FFCode = "FFHOLLY00012";
    s.SiteGUID = "a8b2e0d4-3c75-4f19-9d6e-02f1b4c5d7e3";
    s.StoredSiteGUID = s.SiteGUID;
    s.StaffGuid = "d1b9e2f3-8e55-4c2b-af74-6b3c9d0e1f82";
    s.StaffIndex = 9002;
    s.StaffName = "Martin Fenn";
    s.ClientID = 12;
    s.ClientName = "Walter Fenn";
  }
  // Lets Susan's code see every part of the care plan and of the
  // dashboard, for tests of what the screens of each part ask.
  static void GrantEveryPart() {
    static const std::vector<std::pair<std::string, int>> kSections = {{" Summary", 10},
                                                                       {"Personal Details", 1},
                                                                       {"Key Contacts", 3},
                                                                       {"Care Notes", 9},
                                                                       {"Care Review", 5},
                                                                       {"Risk Assessments", 6},
                                                                       {"Memory Box Items", 11},
                                                                       {"Food, Drink and Nutrition", 12},
                                                                       {"Monitoring Analysis", 13},
                                                                       {"Incident Analysis", 14},
                                                                       {"Medical History", 25},
                                                                       {"Medication Profile", 20},
                                                                       {"Electronic MAR", 21},
                                                                       {"Health Issues", 22},
                                                                       {"Medical Visits", 8},
                                                                       {"Linked Documents", 4},
                                                                       {"Life History", 2}};
    for (const auto& [caption, section] : kSections)
      Home().Query(
          "INSERT INTO PortalConfig (FamilyCode, Area, Detail, Enabled, NeedsData, Section) "
          "VALUES (?1, 'View Care Plan', ?2, 1, 0, ?3)",
          {kSusansCode, caption, section});
    Home().Query("UPDATE PortalConfig SET Enabled = 1 WHERE FamilyCode = ?1 AND Area = 'Dashboard Element'",
                 {kSusansCode});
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
