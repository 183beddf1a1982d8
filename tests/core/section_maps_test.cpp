/*
 * Checks how section numbers lead to screens in the care plan, handover and administration areas,
 * and how the care plan menu and side tabs are worded. The Route functions return a screen with
 * its load options, or nothing for an unknown number, and the Load functions act on such numbers.
 * Results depend on the shared State, so each test starts from fresh variables and sets what it
 * needs before it asks for a route, menu or tab.
 */
#include "core/navigation/section_maps.h"

#include <gtest/gtest.h>

#include "core/toolkit/alerts.h"
#include "platform/scene.h"
#include "tests/platform/fixture.h"

namespace core {
namespace {

class SectionMaps : public platform::StageTest {
 protected:
  // The variables are reset once the stage is up. The back stack is then cut to the one splash
  // entry, so a size of 1 later on proves that no section was pushed.
  void SetUp() override {
    StageTest::SetUp();
    State().InitVariables();
    ClearDialogs();
    State().BackStructure.clear();
    PushBackEntry("splash", nullptr);
  }
  void TearDown() override {
    ClearDialogs();
    StageTest::TearDown();
  }
  // Searches the shown dialog depth first and keeps the first text that starts with "This screen",
  // the wording of a refusal. An empty result means that no refusal is up.
  static std::string Caption() {
    std::string found;
    std::function<void(platform::DisplayObject)> walk = [&](platform::DisplayObject o) {
      if (found.empty() && o.Text().starts_with("This screen")) found = o.Text();
      for (int i = 0; i < o.NumChildren(); ++i) walk(o.Child(i));
    };
    walk(ShownDialog());
    return found;
  }
};

TEST_F(SectionMaps, ASectionIsOpenedByNameThroughTheLoad) {
  // The monitoring analysis is a screen of this client now: no refusal.
  LoadCarePlanScreen(13);
  EXPECT_EQ(Caption(), "");
  // HaltNav and any dialog are cleared after each load, so that what one section leaves behind
  // cannot affect the next.
  State().HaltNav = platform::Value();
  ClearDialogs();
  // So is every section of the relatives' older care plan.
  for (int section = 1; section <= 8; ++section) {
    LoadCarePlanScreenFF(section);
    EXPECT_EQ(Caption(), "") << section;
    State().HaltNav = platform::Value();
    ClearDialogs();
  }
}

TEST_F(SectionMaps, ANumberWithoutARowOpensNothing) {
  // Zero, a negative number, gaps between known sections and numbers past them must all give an
  // empty route and leave dialog, back stack and HaltNav alone.
  for (int n : {0, 15, 16, 27, 49, 54, 99, -1}) {
    LoadCarePlanScreen(n);
    EXPECT_FALSE(CarePlanRoute(n)) << n;
  }
  LoadCarePlanScreenFF(9);
  LoadHandoverScreen(7);
  LoadAdminScreen(11);
  EXPECT_FALSE(ShownDialog());
  EXPECT_EQ(State().BackStructure.size(), 1u);
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(SectionMaps, HowTheSectionsOpen) {
  for (int n : {1, 3, 10}) {
    auto route = CarePlanRoute(n);
    ASSERT_TRUE(route);
    EXPECT_TRUE(route->load.emptyScene) << n;  // a section can be opened anew from itself
    EXPECT_FALSE(route->load.skipPush);
  }
  auto review = CarePlanRoute(5);
  EXPECT_EQ(review->screen, "carePlan_loadCareReview");
  EXPECT_TRUE(review->load.skipPush);
  EXPECT_EQ(review->load.time, 100);
  auto notes = CarePlanRoute(9);
  EXPECT_EQ(notes->load.effect, "slideLeft");
  EXPECT_EQ(notes->load.time, 50);
  EXPECT_FALSE(notes->load.params);

  // The client has to be set before the route is asked for, as its id and name are copied into the
  // load parameters. The same id goes out as ResidentID for incidents and as ClientID for
  // checklists.
  State().ClientID = 7;
  State().ClientName = "Edith Carr";
  auto incidents = CarePlanRoute(14);
  EXPECT_EQ(incidents->screen, "IncidentAnalysis");
  EXPECT_EQ(platform::Field(incidents->load.params, "Origin").Text(), "2");
  EXPECT_EQ(platform::Field(incidents->load.params, "ResidentID").Text(), "7");
  auto checklists = CarePlanRoute(26);
  EXPECT_EQ(checklists->screen, "checklistSelect");
  EXPECT_EQ(platform::Field(checklists->load.params, "loadSource").Text(), "Client");
  EXPECT_EQ(platform::Field(checklists->load.params, "ClientName").Text(), "Edith Carr");
  EXPECT_EQ(platform::Field(checklists->load.params, "ClientID").Text(), "7");
}

TEST_F(SectionMaps, TheAdministrationAreasThisClientLacksLeadToItsMenu) {
  for (int n : {2, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(AdminRoute(n)->screen, "adminMenu") << n;
  EXPECT_EQ(AdminRoute(3)->screen, "adminStaff");
  EXPECT_EQ(AdminRoute(13)->screen, "carePlan_Monitoring");
  EXPECT_EQ(HandoverRoute(1)->screen, HandoverRoute(2)->screen);
}

TEST_F(SectionMaps, TheMenuFollowsTheSitesSettings) {
  // Builds the menu anew at each call, keyed by section, so a changed setting shows only after
  // another call. Absent sections are tested with count, because operator[] would add them to the
  // map.
  auto captions = [] {
    std::map<int, std::string> menu;
    for (const auto& e : CarePlanMenu()) menu[e.section] = e.caption;
    return menu;
  };
  State().CareNoun = "Support";
  auto menu = captions();
  EXPECT_EQ(menu[5], "Support Review");
  EXPECT_EQ(menu[9], "Support Notes");
  EXPECT_EQ(menu[7], "Medication Profile");
  EXPECT_EQ(menu.count(20) + menu.count(21) + menu.count(17) + menu.count(50), 0u);
  EXPECT_EQ(menu.count(14), 1u);
  State().UsingMed = "1";
  State().HideIncidents = 1;
  menu = captions();
  EXPECT_EQ(menu.count(7) + menu.count(14), 0u);
  EXPECT_EQ(menu[20], "Medication Profile");
  EXPECT_EQ(menu[21], "Electronic MAR");
}

TEST_F(SectionMaps, TheSideTabsTakeTheNounsOfTheMomentTheyAreBuilt) {
  State().CareNoun = "Support";
  State().ResidentPlural = "Tenants";
  int touches = 0;
  auto listener = [&](const platform::TouchEvent&) {
    ++touches;
    return true;
  };
  platform::DisplayObject left = CarePlanSectionSelect(listener);
  platform::DisplayObject right = CarePlanResidentSelect(listener);
  // Changed after both tabs are built: the left one must still read "Support", which shows that
  // the caption is fixed at building and not looked up later.
  State().CareNoun = "Care";
  EXPECT_EQ(left.Child(2).Text(), "Support Plan Options");
  EXPECT_EQ(right.Child(2).Text(), "Available Tenants");
  EXPECT_EQ(left.Child(2).Rotation(), 90);
  EXPECT_EQ(right.Child(2).Rotation(), 270);
  // The whole tab answers, its caption included.
  Tap(20, 450);
  Tap(1004, 450);
  EXPECT_EQ(touches, 4);  // began and ended, twice
}

}  // namespace
}  // namespace core
