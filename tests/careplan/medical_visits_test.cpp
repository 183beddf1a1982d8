// The professional visits of the care plan: reached from the section menu,
// the add icon for staff alone, and a visit recorded from there showing on
// the list it came from.
#include <gtest/gtest.h>

#include <string>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

// Signs a staff member in for resident 7 before each test, through the session state that State()
// hands out. That state outlives a single test, so whatever a test changes in it has to be put
// back in TearDown.
class MedicalVisits : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
  }
  // Runs even when an ASSERT has ended the test early. An FFCode left set would make the next test
  // start as a relative, and a script left in place would answer its requests.
  void TearDown() override {
    core::ClearDialogs();
    core::DestroyMultiLineEdits();
    State().FFCode = "";
    home().ClearScripts();
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  bool SeesPicture(const std::string& name) { return driver::SeesPicture(d(), name); }
};

TEST_F(MedicalVisits, AVisitRecordedFromTheListShowsThereWhenTheFormStepsBack) {
  d().Open("carePlan_Summary");
  ASSERT_TRUE(d().Tap("Care Plan Options"));
  // The entry may lie below the visible part of the menu, so the menu is dragged up at most four
  // times, with a wait after each drag. If the entry never shows, the Tap below fails the test.
  for (int i = 0; i < 4 && !d().Sees("Professional Visits"); ++i) {
    d().Drag(200, 650, 200, 200);
    d().Wait(3000);
  }
  ASSERT_TRUE(d().Tap("Professional Visits"));
  ASSERT_EQ(d().Scene(), "carePlan_MedicalVisits");
  // Newest first, every field of the card.
  for (const char* shown : {"Dr S. Patel, Elm Street Surgery", "Urinary tract infection", "GP Visit", "In the Home"})
    EXPECT_TRUE(d().Sees(shown)) << shown;

  ASSERT_TRUE(d().Tap("addRecord.png"));
  ASSERT_EQ(d().Scene(), "medicalVisit");
  EXPECT_TRUE(d().Sees("Record a Professional Visit for Edith Carr"));
  // The visit form: type, place, who came, why and what follows.
  ASSERT_TRUE(driver::TapField(d(), "Visit Type:"));
  ASSERT_TRUE(d().Tap("Optician"));
  ASSERT_TRUE(driver::TapField(d(), "Visit Locations:"));
  ASSERT_TRUE(d().Tap("Out of Home"));
  ASSERT_TRUE(driver::TapField(d(), "Visitor Name / Location:"));
  ASSERT_TRUE(d().Type("Mrs K. Lund, optometrist"));
  ASSERT_TRUE(d().Tap("OK"));
  // The number picks which of the form's edit buttons is tapped, counted from 1: the first text
  // goes to button 1, the second to button 2.
  for (auto [n, text] : {std::pair{1, "New reading glasses fitted"}, {2, "Wear them for crosswords"}}) {
    ASSERT_TRUE(d().Tap("EditButtonSmall.png", n));
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  ASSERT_TRUE(d().Tap("Save Professional Visit"));
  ASSERT_TRUE(d().Tap("Yes"));
  ASSERT_EQ(d().Scene(), "carePlan_MedicalVisits");
  EXPECT_TRUE(d().Sees("Mrs K. Lund, optometrist"));
  EXPECT_TRUE(d().Sees("New reading glasses fitted"));
  EXPECT_TRUE(d().Sees("Wear them for crosswords"));
  // One request from the menu and one after the save. A count of 1 would mean that the list was
  // not asked for again on the way back.
  EXPECT_EQ(home().RequestsFor("GetCarePlan_MedicalVisits").size(), 2u);
}

TEST_F(MedicalVisits, OnlyStaffMayAddAndAResidentWithoutVisitsStillOffersIt) {
  home().Script("GetCarePlan_MedicalVisits", {.text = ""});
  d().Open("carePlan_MedicalVisits");
  EXPECT_TRUE(SeesPicture("addRecord.png"));
  // An empty reply gives no cards and so no field captions, yet the add icon stays and navigation
  // is not left halted.
  EXPECT_FALSE(d().Sees("Visit Date:"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  home().ClearScripts();

  State().FFCode = "FF-CARR-7";
  // Another screen is opened in between, so the visits are entered afresh with FFCode now set.
  d().Open("carePlan_Notes");
  d().Open("carePlan_MedicalVisits");
  EXPECT_TRUE(d().Sees("Dr S. Patel, Elm Street Surgery"));
  EXPECT_FALSE(SeesPicture("addRecord.png"));
}

}  // namespace
}  // namespace careplan
