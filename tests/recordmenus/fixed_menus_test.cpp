// The fixed record menus and the server-driven full record menu: where
// their buttons lead, and that a drag of the sideways strip opens nothing.
#include "tests/recordmenus/menus_fixture.h"

namespace recordmenus {
using namespace core;
namespace {

// Drives the two fixed menus, recordCarePlanCommon and recordCarePlan, and the server-filled
// recordCarePlan2 by taps and drags, signed in through MenusTest. A test places a
// launcher::StandIn under the target screen's name before the tap, then asks it whether it was
// opened and with which parameters. Gestures use positions read from the screen with CentreOf, so
// they must be read again once the strip has moved. The full menu's tests also count requests to
// the demo home or script its replies, and check the shared State flags that hold navigation.
class FixedMenus : public MenusTest {};

// Empty monType and description mean that the opened screen must read both parameters as empty
// text.
struct Press {
  std::string menu, button, screen, monType, description;
};

TEST_F(FixedMenus, EachButtonOpensItsScreenOrTheListPickerForItsKind) {
  // The noun goes into the picture button's description, hence "Service User Picture" below.
  State().ResidentNoun = "Service User";
  // The fixed menus know the list picker alone.
  State().UsePicturesMobile = 1;
  // The menu is part of each case: button14.png says "Professional Visits" on the common menu but
  // "Professional Visit" on the other.
  const std::vector<Press> presses = {
      {"recordCarePlanCommon", "button14.png", "residentSelect", "Medical", "Professional Visits"},
      {"recordCarePlan", "button14.png", "residentSelect", "Medical", "Professional Visit"},
      {"recordCarePlanCommon", "button23.png", "residentSelect", "RPIC", "Service User Picture"},
      {"recordCarePlanCommon", "button10.png", "residentSelect", "FL", "Fluid Intake"},
      {"recordCarePlanCommon", "button30.png", "wellbeing", "", ""},
      {"recordCarePlanCommon", "button26.png", "bulkPictureLoad", "", ""},
      {"recordCarePlan", "button7.png", "residentSelect", "CR", "Care Review"},
      {"recordCarePlan", "button21.png", "generalNote", "", ""},
      {"recordCarePlanCommon", "generalNote.png", "generalNote", "", ""},
      {"recordCarePlanCommon", "recordIncident.png", "recordIncident", "", ""},
      {"recordCarePlanCommon", "Switch", "residentSelectImages", "", ""},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.menu + " " + p.button);
    launcher::StandIn target(p.screen);
    OpenFresh(p.menu);
    ASSERT_TRUE(Drive().Tap(p.button));
    ASSERT_TRUE(target.WasOpened());
    EXPECT_EQ(target.Param("MonType").Text(), p.monType);
    EXPECT_EQ(target.Param("MonDescription").Text(), p.description);
  }
  OpenFresh("recordCarePlanCommon");
  ASSERT_TRUE(Drive().Tap("moreOptions.png"));
  EXPECT_EQ(Drive().Scene(), "recordCarePlan");
}

TEST_F(FixedMenus, TheMenusShowTheirOwnButtonsAndOnlyTheCommonOneClearsTheResident) {
  // A value other than 0 tells keeping from clearing. The common menu has to be opened last, as it
  // wipes the 7 that the first check needs.
  State().ClientID = 7;
  OpenFresh("recordCarePlan");
  EXPECT_EQ(State().ClientID.Text(), "7");
  EXPECT_FALSE(Drive().Sees("button30.png")) << "wellbeing is on the common menu alone";
  ASSERT_TRUE(Drive().Tap("button16.png"));
  EXPECT_TRUE(SeesAlert("Not Support", "We do not support Mental Capacity Assessments on Tendwick Mobile... yet!"));
  Drive().Tap("OK");
  // The fifth column, past the screen's edge, holds button 29 alone.
  EXPECT_FALSE(Drive().Sees("button29.png"));
  // 800 to the left brings the fifth column into view, and the wait lets the strip move before
  // button 29 is looked for.
  Drive().Drag(900, 400, 100, 400);
  Drive().Wait(300);
  EXPECT_TRUE(Drive().Sees("button29.png"));
  launcher::StandIn picker("residentSelect");
  ASSERT_TRUE(Drive().Tap("button29.png"));
  EXPECT_EQ(picker.Param("MonType").Text(), "WE");

  OpenFresh("recordCarePlanCommon");
  EXPECT_EQ(State().ClientID.Text(), "0");
  EXPECT_FALSE(Drive().Sees("button16.png"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(FixedMenus, ADragOfTheStripOpensNothing) {
  launcher::StandIn picker("residentSelect");
  OpenFresh("recordCarePlan");
  platform::Point fluid = CentreOf("button10.png");
  // Lifted on a button at the end of a drag.
  Drive().Drag(fluid.x + 200, fluid.y, fluid.x, fluid.y);
  EXPECT_FALSE(picker.WasOpened());
  // A drag that begins while a touched button waits (once the strip has
  // come to rest).
  Drive().Wait(2000);
  // The first drag was sideways along the strip, so the button's earlier place can no longer be
  // relied on.
  fluid = CentreOf("button10.png");
  // The drag starts 200 below the button, so it is the strip's movement, not a touch on the button
  // itself, that must cancel the waiting tap.
  QuickTap(fluid.x, fluid.y);
  Drive().Drag(fluid.x, fluid.y + 200, fluid.x - 150, fluid.y + 200);
  // Gives a delayed opening time to happen; without the wait the check could pass while the tap
  // was still pending.
  Drive().Wait(300);
  EXPECT_FALSE(picker.WasOpened());
  // At rest, the same button opens the picker.
  fluid = CentreOf("button10.png");
  Drive().Tap("button10.png");
  EXPECT_TRUE(picker.WasOpened());
}

TEST_F(FixedMenus, AnArrowShowsWhereMoreOfTheStripLiesAndScrollsItOn) {
  OpenFresh("recordCarePlan");
  EXPECT_TRUE(Drive().Sees("rightArrow.png"));
  EXPECT_FALSE(Drive().Sees("leftArrow.png"));
  // Four taps at most, so an arrow that never goes away fails the check below instead of looping
  // for ever.
  for (int i = 0; i < 4 && Drive().Sees("rightArrow.png"); ++i) {
    ASSERT_TRUE(Drive().Tap("rightArrow.png"));
    Drive().Wait(600);
  }
  EXPECT_FALSE(Drive().Sees("rightArrow.png")) << "the strip's end is in view";
  EXPECT_TRUE(Drive().Sees("button29.png"));
  EXPECT_TRUE(Drive().Sees("leftArrow.png"));
  // The arrows open nothing themselves.
  EXPECT_EQ(Drive().Scene(), "recordCarePlan");
  for (int i = 0; i < 4 && Drive().Sees("leftArrow.png"); ++i) {
    ASSERT_TRUE(Drive().Tap("leftArrow.png"));
    Drive().Wait(600);
  }
  EXPECT_FALSE(Drive().Sees("leftArrow.png"));
  EXPECT_TRUE(Drive().Sees("rightArrow.png"));
}

// The menu is filled from the GetFullRecording reply, which comes from the demo home unless a test
// scripts another.
class FullRecordMenu : public MenusTest {};

TEST_F(FullRecordMenu, CustomFormsComeFirstUnderTheirHeadingAndEveryButtonFollowsItsAction) {
  OpenFresh("recordCarePlan2");
  ASSERT_EQ(Count("GetFullRecording"), 1u);
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  platform::Point custom = CentreOf("Custom Monitoring Areas"), core = CentreOf("Core Monitoring Areas");
  platform::Point night = CentreOf("Night Checks"), fluid = CentreOf("Fluid Intake");
  // Heights alone give the order: custom heading, custom form, standard heading, standard area.
  EXPECT_LT(custom.y, night.y);
  EXPECT_LT(night.y, core.y);
  EXPECT_LT(core.y, fluid.y);
  EXPECT_EQ(Home().RequestsFor("ShowImage.ashx").size(), 2u) << "the two forms with pictures of their own";

  struct Lead {
    std::string tap, screen, key, value;
  };
  for (const Lead& lead : std::vector<Lead>{{"Night Checks", "customMonitoringMulti", "CustMonitoringID", "41"},
                                            {"Hearing Aids", "residentSelectImages2", "MonDescription", "Hearing Aids"},
                                            {"Fluid Intake", "residentSelect", "MonType", "FL"},
                                            {"Food Intake", "foodIntake3", "", ""}}) {
    SCOPED_TRACE(lead.tap);
    launcher::StandIn target(lead.screen);
    OpenFresh("recordCarePlan2");
    ASSERT_TRUE(Drive().Tap(lead.tap));
    ASSERT_TRUE(target.WasOpened());
    // Food Intake has an empty key: only its screen is checked.
    if (!lead.key.empty()) {
      EXPECT_EQ(target.Param(lead.key).Text(), lead.value);
    }
  }
}

TEST_F(FullRecordMenu, ADragThatBeginsOnAButtonCancelsIt) {
  launcher::StandIn picker("residentSelect");
  OpenFresh("recordCarePlan2");
  platform::Point fluid = CentreOf("Fluid Intake");
  Drive().Drag(fluid.x, fluid.y, fluid.x - 200, fluid.y);
  Drive().Wait(300);
  EXPECT_FALSE(picker.WasOpened());
}

TEST_F(FullRecordMenu, AFormWhosePictureCannotBeHadKeepsTheStockIconAndHoldsNothing) {
  // Scripted before the menu opens, because the pictures are fetched during opening. The reply is
  // text, not a picture.
  Home().Script("ShowImage.ashx", {.text = "<html>Not found</html>"});
  OpenFresh("recordCarePlan2");
  // A failed picture must still release both flags, or navigation would stay held.
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  EXPECT_FALSE(State().HaltNav.Truthy());
  int stock = 0;
  for (const auto& seen : Drive().Pictures()) stock += seen.text.ends_with("customIcon.png");
  // The two forms whose pictures failed, and the one that has none of its own.
  EXPECT_EQ(stock, 3);
}

TEST_F(FullRecordMenu, ARefusedListLeavesTheHeaderUsable) {
  // The refusal arrives in place of the list, so no heading is drawn and the alert is shown
  // instead.
  Home().Script("GetFullRecording", {.text = "User Not Active"});
  OpenFresh("recordCarePlan2");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(Drive().Sees("Core Monitoring Areas"));
}

}  // namespace
}  // namespace recordmenus
