// The care plan's section menu and its way in, as staff and relatives use
// them.
#include <gtest/gtest.h>

#include "careplan/replies.h"
#include "careplan/section_menu.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/tour.h"

namespace careplan {
namespace {

using core::State;

// Tests the care plan's section menu on two levels: the functions that build its rows are called
// directly, and the overlay itself is opened over a backdrop page and tapped. The overlay reports
// through the shared session state, so the tests set that state first, open the menu, and
// afterwards read RecordsChanged, newIndex and cplanIndex together with the requests the demo home
// received. The backdrop leaves those values alone, which is why they can still be read once the
// menu has closed. A family code in the state turns the same overlay into a relative's menu.
class SectionMenu : public ::testing::Test {
 protected:
  // Runs once the driver member has been built, so these values go in on top of whatever its
  // construction leaves. The logging test expects 102 and 7 back as request parameters.
  void SetUp() override {
    State().StaffIndex = 102;
    State().StaffName = "Daniel Okafor";
    State().ClientID = 7;
  }
  // The menu's rows as shown, top to bottom.
  // The texts along the menu's left, the page beneath it left out.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // With no overlay up this is null and the result is an empty list, never the texts of the page
    // beneath.
    platform::Scene* menu = platform::CurrentOverlay();
    for (const auto& t : d.Texts())
      if (t.x < 390 && menu && Within(t.object, menu->View())) rows.push_back(t.text);
    return rows;
  }
  // Climbs from the object through its parents until it meets the group or runs out of parents.
  // The object itself is compared first, so a group counts as within itself.
  static bool Within(platform::DisplayObject object, const platform::DisplayObject& group) {
    for (; object; object = object.Parent())
      if (object == group) return true;
    return false;
  }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

// Puts rows without a positive templateID, the headings, in brackets, so that one list comparison
// checks captions, order and grouping together.
std::vector<std::string> RowCaptions(const std::vector<CarePlanMenuRow>& rows) {
  std::vector<std::string> captions;
  for (const auto& r : rows) captions.push_back(r.templateID > 0 ? r.DisplayName : "[" + r.DisplayName + "]");
  return captions;
}

TEST_F(SectionMenu, StaffSeeTheirSectionsInGroupsThatFollowTheHomesSettings) {
  const std::vector<std::string> essentials = {"[Essentials]",
                                               "Summary",
                                               "About Me",
                                               "Personal Details",
                                               "Key Contacts",
                                               "Care Notes",
                                               "Care Review",
                                               "Consents & Capacity",
                                               "Risk Assessments",
                                               "Memory Box Items",
                                               "Food, Drink & Nutrition",
                                               "Checklists"};
  struct Case {
    platform::Value usingMed;
    int hideIncidents;
    std::vector<std::string> analysisAndMedical;
  };
  // UsingMed 0 takes "Electronic MAR" out, while 1 and a value that was never set both keep it.
  // HideIncidents 1 takes "Incident Analysis" out. The two settings work independently, and the
  // groups before and after stay the same.
  for (const Case& c : {
           Case{0,
                0,
                {"[Analysis]", "Monitoring Analysis", "Incident Analysis", "[Medical]", "History / Diagnoses",
                 "Medication Profile", "Health Issues"}},
           Case{1,
                1,
                {"[Analysis]", "Monitoring Analysis", "[Medical]", "History / Diagnoses", "Medication Profile",
                 "Electronic MAR", "Health Issues"}},
           Case{platform::Value(),
                0,
                {"[Analysis]", "Monitoring Analysis", "Incident Analysis", "[Medical]", "History / Diagnoses",
                 "Medication Profile", "Electronic MAR", "Health Issues"}},
       }) {
    SCOPED_TRACE(c.usingMed.Text());
    State().UsingMed = c.usingMed;
    State().HideIncidents = c.hideIncidents;
    std::vector<std::string> expected = essentials;
    expected.insert(expected.end(), c.analysisAndMedical.begin(), c.analysisAndMedical.end());
    for (const char* tail : {"Professional Visits", "[Other Areas]", "Linked Documents", "Life History"})
      expected.push_back(tail);
    EXPECT_EQ(RowCaptions(StaffMenuRows()), expected);
  }
  State().UsingMed = 1;
  auto rows = StaffMenuRows();
  EXPECT_EQ(rows[0].Image, "essential.png");
  auto medication =
      std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.DisplayName == "Medication Profile"; });
  EXPECT_EQ(medication->templateID, 20);
  // The noun takes the place of "Care" in the caption: row 5 of the older list reads "Support
  // Notes".
  State().CareNoun = "Support";
  auto older = RowCaptions(StaffMenuRows(true));
  EXPECT_EQ(older[0], "Summary");
  EXPECT_EQ(older[1], "[Essentials]");
  EXPECT_EQ(older[5], "Support Notes");
  EXPECT_NE(std::find(older.begin(), older.end(), "Medical Visits"), older.end());
  // In the older list the summary stands above the first heading. The count proves it was moved
  // there and not also left among the essentials.
  EXPECT_EQ(std::count(older.begin(), older.end(), "Summary"), 1);
}

TEST_F(SectionMenu, ARelativesMenuIsTheConfigurationsOpenSectionsInItsOrder) {
  // Two of the seven rows survive. Key Contacts is on and has number 3; the last row has no name
  // but is on with number 10. The others fall out in turn for a flag of 0, the edit area, number
  // 0, "notes" not being a number, and the space after the area's name, which must match exactly.
  core::Rows config = CutReply(
      "View Care PlançKey Contactsç1ç0ç0ç3Æ"
      "View Care PlançRisk Assessmentsç0ç0ç0ç6Æ"
      "Edit Care PlançAbout Meç1ç0ç0ç53Æ"
      "View Care Plançç1ç0ç0ç0Æ"
      "View Care PlançCare Notesç1ç0ç0çnotesÆ"
      "View Care Plan ç Summaryç1ç0ç0ç10Æ"
      "View Care Plançç1ç0ç0ç10Æ");
  auto rows = RelativesMenuRows(core::PortalConfig(config));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (CarePlanMenuRow{3, "Key Contacts", ""}));
  EXPECT_EQ(rows[1], (CarePlanMenuRow{10, "", ""}));
  // Rights are looked up by area and section together, so the edit row that the menu passed over
  // still counts here. A section without a row is off.
  EXPECT_TRUE(core::PortalConfig(config).On("Edit Care Plan", "About Me"));
  EXPECT_FALSE(core::PortalConfig(config).On("Edit Care Plan", "Life History"));
}

TEST_F(SectionMenu, TheMenuShowsTheSectionBeingShownAndScrollsToTheRest) {
  // Must be set before the overlay opens, since the menu marks the row whose number equals it; 10
  // is the summary's.
  State().cplanIndex = 10;
  d.Open(driver::kTourBackdrop);
  d.Overlay("carePlanOverlay");
  EXPECT_TRUE(d.Sees("Care Plan Sections"));
  EXPECT_TRUE(d.Sees("arrow_green.png")) << "the summary is marked";
  EXPECT_FALSE(d.Sees("Life History"));
  // Each drag moves the finger up by 450, from 650 to 200. The wait after them gives the list time
  // to come to rest before its rows are read.
  for (int i = 0; i < 4; ++i) d.Drag(200, 650, 200, 200);
  d.Wait(3000);
  EXPECT_TRUE(d.Sees("Life History"));
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  ASSERT_TRUE(d.Tap("Care Plan Sections"));
  EXPECT_EQ(d.OverlayName(), "") << "the tab closes the menu";
  EXPECT_TRUE(home().RequestsFor("LogCarePlanAccess").empty());
}

TEST_F(SectionMenu, AChoiceIsLoggedAndHandedBackOnlyWhenTheHomeAllowsIt) {
  d.Open(driver::kTourBackdrop);
  d.Overlay("carePlanOverlay");
  ASSERT_TRUE(d.Tap("Essentials"));
  EXPECT_TRUE(home().RequestsFor("LogCarePlanAccess").empty()) << "a heading is no choice";
  EXPECT_EQ(d.OverlayName(), "carePlanOverlay");

  ASSERT_TRUE(d.Tap("Care Notes"));
  auto logged = home().RequestsFor("LogCarePlanAccess");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].Param(1), "102");
  EXPECT_EQ(logged[0].Param(2), "7");
  EXPECT_EQ(logged[0].Param(3), "Care Notes");
  // Looks past the request to the row the demo home stored for it, so a request that was sent but
  // not recorded would fail here.
  EXPECT_EQ(home().Query("SELECT COUNT(*) FROM CarePlanAccess WHERE Section = 'Care Notes'")[0][0], "1");
  EXPECT_EQ(d.OverlayName(), "");
  // The menu does not open the section itself: it leaves 2 as the result and 9 as the section's
  // number for the screen beneath to act on.
  EXPECT_EQ(State().RecordsChanged.Number(), 2.0);
  EXPECT_EQ(State().newIndex.Number(), 9.0);
  EXPECT_EQ(State().cplanIndex.Number(), 9.0);

  for (const char* reply : {"Access Denied", "User Not Active", ""}) {
    SCOPED_TRACE(reply);
    home().Script("LogCarePlanAccess", {.text = reply, .times = 1});
    // The accepted choice above left 2 here. Without the reset the check for 0 after a refusal
    // would fail although the menu had set nothing.
    State().RecordsChanged = 0;
    d.Overlay("carePlanOverlay");
    ASSERT_TRUE(d.Tap("Key Contacts"));
    EXPECT_EQ(d.OverlayName(), "");
    EXPECT_EQ(State().RecordsChanged.Number(), 0.0);
    EXPECT_FALSE(core::ShownDialog()) << "a refusal says nothing";
  }
}

TEST_F(SectionMenu, TheDemonstrationSiteOpensAtOnceAndTheOlderLookBehavesTheSame) {
  // With this site code a choice skips the access request, so the result is handed back without
  // waiting for the home's permission.
  State().SiteCode = "SITQRVMPLK47";
  d.Open(driver::kTourBackdrop);
  d.Overlay("carePlanOverlay_old");
  EXPECT_TRUE(d.Sees("Care Plan Sections:"));
  for (int i = 0; i < 4; ++i) d.Drag(200, 650, 200, 200);
  d.Wait(3000);
  ASSERT_TRUE(d.Tap("Medical Visits"));
  EXPECT_TRUE(home().RequestsFor("LogCarePlanAccess").empty());
  EXPECT_EQ(State().newIndex.Number(), 8.0);
  EXPECT_EQ(State().RecordsChanged.Number(), 2.0);
}

TEST_F(SectionMenu, ARelativeSeesTheSectionsTheirConfigurationOpensInItsOrder) {
  State().FFCode = "FF-CARR-7";
  d.Open(driver::kTourBackdrop);
  d.Overlay("carePlanOverlay");
  // The captions come from the configuration as they stand, including the space before "Summary",
  // and not from the staff list.
  EXPECT_EQ(Rows(), (std::vector<std::string>{" Summary", "Personal Details", "Key Contacts", "Care Notes",
                                              "Memory Box Items", "Food, Drink and Nutrition", "Life History"}));
  EXPECT_FALSE(d.Sees("Essentials")) << "no headings for a relative";
  // Applies from the next opening, because the menu reads the configuration anew. The row is
  // switched on, yet "notes" gives no section to open, so no row is left.
  home().Script("GetFFConfig", {.text = "View Care PlançCare Notesç1ç0ç0çnotes"});
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  d.Overlay("carePlanOverlay");
  EXPECT_TRUE(Rows().empty()) << "a section that is no number is skipped";
}

TEST_F(SectionMenu, TheCarePlanAsksForTheResidentAndStepsBackWithoutOne) {
  // Gives the care plan a screen to step back to when the switcher closes without a choice. A
  // resident already in the state does not spare the user the question.
  d.Open("HomeScreen");
  d.Open("carePlan");
  EXPECT_EQ(d.OverlayName(), "residentSelectOverlay");
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  EXPECT_EQ(d.Scene(), "HomeScreen");

  // An empty scene takes the summary's place if none is registered. The flag makes sure that only
  // this substitute is unregistered at the end, so a real summary stays available to later tests.
  bool standIn = !platform::IsSceneRegistered("carePlan_Summary");
  if (standIn) platform::RegisterScene("carePlan_Summary", [] { return std::make_unique<platform::Scene>(); });
  d.Open("carePlan");
  // As the switcher leaves it after a choice.
  State().ClientID = 7;
  State().RecordsChanged = 3;
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();
  EXPECT_EQ(State().RecordsChanged.Number(), 0.0);
  EXPECT_EQ(d.Scene(), "carePlan_Summary");
  if (standIn) platform::UnregisterScene("carePlan_Summary");
}

}  // namespace
}  // namespace careplan
