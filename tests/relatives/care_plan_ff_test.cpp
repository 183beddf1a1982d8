// The older relatives' care plan: its container, the family's section menu
// from the account's eight levels, and a section in the family's frame.
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "platform/stage.h"
#include "tests/relatives/relatives_fixture.h"
#include "tests/support/page.h"

namespace relatives {
namespace {

// Opens the family's container and its section menu, and follows one section through its frame.
// The set-up signs the relative in through RelativesTest and then fills State().FF with the eight
// levels that decide which sections the menu lists. OpenMenu presses the options button and
// expects the overlay, so it also serves as the proof that a page still answers.
class FamilyCarePlan : public RelativesTest {
 protected:
  void SetUp() override {
    RelativesTest::SetUp();
    core::State().FF = platform::List{"1", "2", "1", "1", "1", "1", "1", "2"};
  }
  static bool SeesPicture(const std::string& name) { return driver::SeesPicture(Drive(), name); }
  static void OpenMenu() {
    ASSERT_TRUE(Drive().Tap(core::State().CareNoun.Text() + " Plan Options"));
    ASSERT_EQ(Drive().OverlayName(), "carePlanOverlayFF");
  }
};

TEST_F(FamilyCarePlan, TheContainerShowsTheResidentAndLeadsOnlyThroughTheMenu) {
  // Lowered first, so that finding it raised below shows that opening the container does it.
  core::State().FFLoggedIn = false;
  Drive().Open("ffCarePlan");
  EXPECT_TRUE(Drive().Sees("Edith Carr - DOB: 19/11/1939")) << "no status in the container";
  EXPECT_FALSE(SeesPicture("backIcon.png"));
  EXPECT_TRUE(Drive().Sees("Choose a section of the care plan from Care Plan Options at the left."))
      << "the empty page says where to go";
  EXPECT_TRUE(core::State().FFLoggedIn.Truthy());
  EXPECT_EQ(Asked("GetCarePlan_Client", 1), std::vector<std::string>{"7"});

  // The levels decide the rows, in section order, each by its picture.
  struct Case {
    platform::List levels;
    std::vector<std::string> pictures, hidden;
  };
  // Places and picture numbers part after the third, as there is no CPButton4: in the second case
  // the zeros in places four and five hide CPButton5 and CPButton6. The last case is short on
  // purpose, with a zero, a word, an empty level and a negative one, and none of them gives a row.
  const std::vector<Case> cases = {
      {{"1", "2", "1", "1", "1", "1", "1", "2"},
       {"CPButton1.png", "CPButton2.png", "CPButton3.png", "CPButton5.png", "CPButton6.png", "CPButton7.png",
        "CPButton8.png", "CPButton9.png"},
       {}},
      {{"1", "1", "1", "0", "0", "1", "1", "3"},
       {"CPButton3.png", "CPButton9.png"},
       {"CPButton5.png", "CPButton6.png"}},
      {{"0", "x", "", "-1"}, {}, {"CPButton1.png", "CPButton2.png", "CPButton3.png", "CPButton5.png"}},
  };
  // The container stays open while the levels change, so the menu must read them each time it
  // opens.
  for (const Case& c : cases) {
    core::State().FF = c.levels;
    OpenMenu();
    EXPECT_TRUE(Drive().Sees("Care Plan Sections:"));
    for (const auto& p : c.pictures) EXPECT_TRUE(SeesPicture(p)) << p;
    for (const auto& p : c.hidden) EXPECT_FALSE(SeesPicture(p)) << p;
    EXPECT_FALSE(core::State().HaltNav.Truthy());
    ASSERT_TRUE(Drive().Tap("closeWindow.png"));
    EXPECT_EQ(Drive().OverlayName(), "");
    EXPECT_EQ(Drive().Scene(), "ffCarePlan") << "closing chooses nothing";
  }
}

TEST_F(FamilyCarePlan, AChosenSectionOpensInTheFamilysFrameAndOffersNoEditing) {
  Drive().Open("ffCarePlan");
  OpenMenu();
  ASSERT_TRUE(Drive().Tap("CPButton3.png"));
  ASSERT_EQ(Drive().Scene(), "carePlan_KeyContactsFF");
  EXPECT_TRUE(Drive().Sees("Edith Carr - DOB: 19/11/1939 - Status: Active"));
  EXPECT_TRUE(Drive().Sees("Susan Carr") && Drive().Sees("Primary Contact"));
  EXPECT_FALSE(Drive().Sees("Edit"));
  EXPECT_FALSE(SeesPicture("rightTab.png")) << "no other resident to switch to";
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_TRUE(Home().RequestsFor("LogCarePlanAccess").empty()) << "the family's menu logs nothing";

  // The section's own picture opens the menu too; choosing the section
  // shown builds it afresh.
  size_t asked = Home().RequestsFor("GetCarePlan_GetKeyContacts").size();
  ASSERT_TRUE(Drive().Tap("CPButton3.png"));
  ASSERT_EQ(Drive().OverlayName(), "carePlanOverlayFF");
  // The same picture is now there twice, and the 2 picks the second, the row in the menu and not
  // the section's own picture beneath it.
  ASSERT_TRUE(Drive().Tap("CPButton3.png", 2));
  EXPECT_EQ(Drive().Scene(), "carePlan_KeyContactsFF");
  EXPECT_EQ(Home().RequestsFor("GetCarePlan_GetKeyContacts").size(), asked + 1);
}

TEST_F(FamilyCarePlan, ARefusedResidentReplyGivesTheAlertAndLeavesTheFrameUsable) {
  Home().Script("GetCarePlan_Client", {.text = "User Not Active", .times = 1});
  Drive().Open("carePlan_KeyContactsFF");
  EXPECT_TRUE(Drive().Sees("Account Not Active"));
  core::ClearDialogs();
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_FALSE(Drive().Sees("Edith Carr - DOB: 19/11/1939 - Status: Active"));
  // The resident's reply comes first, and a refusal there must keep the section from asking for
  // its contacts.
  EXPECT_TRUE(Home().RequestsFor("GetCarePlan_GetKeyContacts").empty());
  OpenMenu();
}

}  // namespace
}  // namespace relatives
