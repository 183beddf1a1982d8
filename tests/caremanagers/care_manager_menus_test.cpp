// The care managers menus: who sees which large buttons, where each option
// leads, the staff menu's access rules, and opening a library document.
#include "caremanagers/opened_document.h"
#include "core/config.h"
#include "tests/recordmenus/menus_fixture.h"

namespace caremanagers {
using namespace core;
namespace {

class CareManagerMenus : public recordmenus::MenusTest {};

TEST_F(CareManagerMenus, KitchenManagementIsForKitchenStaffAndAdministrators) {
  struct Rights {
    int kitchen, admin;
    bool shown;
  };
  // One row has neither right and the others have one each, so either flag alone must be enough to
  // show the button.
  for (const Rights& r : std::vector<Rights>{{0, 0, false}, {1, 0, true}, {0, 1, true}}) {
    SCOPED_TRACE(std::to_string(r.kitchen) + "/" + std::to_string(r.admin));
    State().KitchenFlag = r.kitchen;
    State().AdminFlag = r.admin;
    OpenFresh("careManagerMenu2");
    EXPECT_TRUE(Drive().Sees("Staff Menu"));
    EXPECT_TRUE(Drive().Sees("Your Feedback"));
    EXPECT_EQ(Drive().Sees("Kitchen Management"), r.shown);
  }
  // The loop's last row leaves KitchenFlag 0 and AdminFlag 1 with the menu still open, so this tap
  // goes through on the administrator's right. A new last row that hides the button would break
  // it.
  launcher::StandIn kitchen("kitchenMenu2");
  Drive().Tap("Kitchen Management");
  EXPECT_TRUE(kitchen.WasOpened());
}

TEST_F(CareManagerMenus, TheOptionsOpenTheirScreensWithTheSitesWordForAResident) {
  // The two words differ only in case, so the expected descriptions tell which one was used:
  // "Service User Death" comes from ResidentNoun, "service user Leaving" from ResidentNounL.
  State().ResidentNoun = "Service User";
  State().ResidentNounL = "service user";
  struct Lead {
    std::string caption, tile, screen;
    std::vector<std::pair<std::string, std::string>> params;
  };
  const std::vector<Lead> leads = {
      {"Add New Resident", "addNewResident.png", "newResident", {}},
      {"Record a Death",
       "recordDeathButton.png",
       "residentSelect",
       {{"MonType", "RLD"}, {"MonDescription", "Service User Death"}}},
      // The leaving option has the lower-case word.
      {"Resident Leaving",
       "residentLeavingButton.png",
       "residentSelect",
       {{"MonType", "RLE"}, {"MonDescription", "service user Leaving"}}},
      {"Resident Returning",
       "residentReturnButton.png",
       "residentSelect",
       {{"MonType", "REA"}, {"MonDescription", "Reactivate Service User"}}},
      {"Manage Monitoring", "manageMonitoringButton.png", "manageMonitoring", {{"ClientID", "0"}, {"ClientName", ""}}},
      {"Pre Assessments", "preAssessmentButton.png", "PreAssessment_Home", {}},
      {"Visitor Book Details", "vBookDetails.png", "vBookManagerView", {}},
  };
  for (const Lead& lead : leads) {
    // Both menus must lead to the same screens. They differ in how an option is found: by its
    // caption on careManagerMenu2, by its picture's file name on careManagerMenu.
    for (const char* menu : {"careManagerMenu2", "careManagerMenu"}) {
      SCOPED_TRACE(std::string(menu) + " " + lead.caption);
      // The admission form is this area's own screen: it is opened, not stood in for.
      std::optional<launcher::StandIn> target;
      if (lead.screen != "newResident") target.emplace(lead.screen);
      OpenFresh(menu);
      ASSERT_TRUE(Drive().Tap(std::string(menu) == "careManagerMenu" ? lead.tile : lead.caption));
      if (!target) {
        EXPECT_EQ(Drive().Scene(), "newResident");
        continue;
      }
      ASSERT_TRUE(target->WasOpened());
      // Only the listed parameters are compared, so an extra one would pass, and an option with an
      // empty list just has to open its screen.
      for (const auto& [key, value] : lead.params) EXPECT_EQ(target->Param(key).Text(), value) << key;
    }
  }
  OpenFresh("careManagerMenu");
  EXPECT_FALSE(Drive().Sees("Staff Menu"));
  EXPECT_FALSE(Drive().Sees("Your Feedback"));
}

TEST_F(CareManagerMenus, TheStaffMenuAppliesTheHomeScreensAccessRules) {
  struct Case {
    int agency;
    // A Value rather than an int, because the access right may also arrive as an empty text, which
    // must be refused just as 0 is.
    platform::Value access;
    // Empty means that access is granted, and the loop derives both the expected opening and the
    // expected alert from it.
    std::string alert;
  };
  // The first row has the access right and is still refused with the agency wording, so agency
  // work outweighs the right.
  const std::vector<Case> cases = {
      {1, 1, "As an agency worker you do not have access to the staff menu."},
      {0, 0, "You currently do not have access to this area. Please consult your manager."},
      {0, "", "You currently do not have access to this area. Please consult your manager."},
      {0, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agency);
    launcher::StandIn staff("staff2");
    State().AgencyUser = c.agency;
    State().StaffMenu_Access = c.access;
    OpenFresh("careManagerMenu2");
    Drive().Tap("Staff Menu");
    EXPECT_EQ(staff.WasOpened(), c.alert.empty());
    if (!c.alert.empty()) {
      EXPECT_TRUE(SeesAlert("Access Denied", c.alert));
      Drive().Tap("OK");
    }
  }
}

TEST_F(CareManagerMenus, FeedbackOpensTheMakersPageInTheBrowser) {
  OpenFresh("careManagerMenu2");
  Drive().Tap("Your Feedback");
  // Comparing the whole list also proves that nothing else was opened.
  EXPECT_EQ(NewlyOpened(), std::vector<std::string>{GetConfig().feedbackUrl});
}

TEST_F(CareManagerMenus, ADocumentIsLoggedBeforeItOpensAndOnlyWebAddressesOpen) {
  platform::Lifetime owner;
  LibraryDocument fire{.DocID = "41", .DocumentName = "Fire Plan", .WebPath = "https://docs.example/fire.pdf"};
  OpenLibraryDocument(owner.guard(), fire);
  Drive().Settle();
  EXPECT_TRUE(SeesAlert("Open Document?", "Do you want to try and view the document Fire Plan?"));
  Drive().Tap("No");
  EXPECT_EQ(Count("OpenedDocument"), 0u);

  OpenLibraryDocument(owner.guard(), fire);
  Drive().Settle();
  Drive().Tap("Yes");
  // The count runs on through the test: 0 after No, 1 after this Yes, 2 after the refused account,
  // and 5 after the three odd addresses, which are logged although they never open.
  ASSERT_EQ(Count("OpenedDocument"), 1u);
  EXPECT_EQ(Home().RequestsFor("OpenedDocument")[0].Param(1), "41");
  EXPECT_EQ(Home().RequestsFor("OpenedDocument")[0].Param(2), "102");
  EXPECT_EQ(NewlyOpened(), std::vector<std::string>{"https://docs.example/fire.pdf"});

  // An account that is not active opens nothing and hears nothing.
  Home().Script("OpenedDocument", {.text = "User Not Active", .times = 1});
  OpenLibraryDocument(owner.guard(), fire);
  Drive().Settle();
  Drive().Tap("Yes");
  EXPECT_FALSE(ShownDialog());
  // The server's address must be a web address.
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "tendwick://x"}) {
    OpenLibraryDocument(owner.guard(), {.DocID = "42", .DocumentName = "Odd", .WebPath = address});
    Drive().Settle();
    Drive().Tap("Yes");
  }
  EXPECT_EQ(Count("OpenedDocument"), 5u);
  // Still the one address from the first Yes: reading the list earlier did not empty it, and no
  // later attempt added to it.
  EXPECT_EQ(NewlyOpened().size(), 1u);
}

}  // namespace
}  // namespace caremanagers
