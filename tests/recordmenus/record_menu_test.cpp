// The configurable record menu and its layout editor against the demo
// home's layout of "Record Care Plan Information".
#include "platform/files.h"
#include "platform/picture_file.h"
#include "tests/recordmenus/menus_fixture.h"
#include "tests/support/page.h"

namespace recordmenus {
using namespace core;
namespace {

using platform::MakeParams;

constexpr const char* kPostStart = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau";

// The demo's layout as saved, slot by slot.
constexpr const char* kDemoLayout =
    "501;201;502;202;503;211;504;101;505;102;506;103;507;104;508;105;509;106;510;107;511;108;512;109;513;110;"
    "514;301;515;302;516;112;517;;518;212;";

std::string Escaped(std::string text) {
  for (size_t at = text.find(';'); at != std::string::npos; at = text.find(';', at)) text.replace(at, 1, "%3b");
  return text;
}

// A layout reply in the server's shape: every field and row closed by its mark.
std::string LayoutReply(const std::vector<std::vector<std::string>>& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (const auto& field : row) out += field + "ç";
    out += "Æ";
  }
  return out;
}

class RecordMenu : public MenusTest {
 protected:
  // Every test starts from the demo's own layout.
  void SetUp() override {
    MenusTest::SetUp();
    std::string layout = kDemoLayout;
    for (size_t at = 0; at < layout.size();) {
      size_t slotEnd = layout.find(';', at), buttonEnd = layout.find(';', slotEnd + 1);
      std::string slot = layout.substr(at, slotEnd - at), button = layout.substr(slotEnd + 1, buttonEnd - slotEnd - 1);
      Home().Query("UPDATE ScreenSlot SET ButtonID = NULLIF(?2, '') WHERE SlotID = ?1", {slot, button});
      at = buttonEnd + 1;
    }
  }

  void OpenMenu(int testMode = 0) { OpenFresh("recordCarePlanCommon2", MakeParams({{"testMode", testMode}})); }

  void OpenEditor() {
    OpenMenu(1);
    ASSERT_EQ(Drive().OverlayName(), "screenModificationOverlay");
    ASSERT_TRUE(Drive().Tap("OK, I've Got it!"));
    ASSERT_EQ(Drive().OverlayName(), "");
  }

  // Taps a text right of x, where a window lies over the menu.
  static bool TapRightOf(const std::string& text, double x) {
    for (const auto& seen : Drive().Texts())
      if (seen.text == text && seen.x > x) {
        Drive().TapAt(seen.x + seen.w / 2, seen.y + seen.h / 2);
        return true;
      }
    return false;
  }

  // Taps the blank picture of an empty slot: the first or the last of them
  // in reading order.
  static bool TapEmptySlot(bool last) {
    int count = 0;
    while (driver::FindPicture(Drive(), "/ButtonBlank.png", count + 1)) ++count;
    return count > 0 && Drive().Tap("ButtonBlank.png", last ? count : 1);
  }

  static int PicturesNamed(const std::string& name) {
    int n = 0;
    for (const auto& seen : Drive().Pictures()) n += seen.text.find(name) != std::string::npos;
    return n;
  }
};

TEST_F(RecordMenu, TheServersLayoutIsDrawnAndEachButtonLeadsWhereItsActionSays) {
  State().ClientID = 7;
  platform::RemoveFile("custBut14.jpg", platform::Folder::Temporary);
  OpenMenu();
  EXPECT_EQ(State().ClientID.Text(), "0") << "no resident is chosen on the menu";
  ASSERT_EQ(Count("GetScreenLayout"), 1u);
  EXPECT_EQ(Home().RequestsFor("GetScreenLayout")[0].Param(1), "Record Care Plan Information");
  // The custom form with its own picture, fetched under the site code.
  auto pictures = Home().RequestsFor("ShowImage.ashx");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Query("ImageType"), "CustButton");
  EXPECT_EQ(pictures[0].Query("ImageID"), "301");
  EXPECT_EQ(pictures[0].Query("UCode"), "SIT-DEMO");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(PicturesNamed("custBut14.jpg"), 1);
  EXPECT_EQ(PicturesNamed("customIcon.png"), 1) << "the form without a picture of its own";
  EXPECT_EQ(PicturesNamed("multiRecording.png"), 1);
  EXPECT_EQ(PicturesNamed("ButtonBlank.png"), 0) << "an empty slot shows nothing";

  struct Lead {
    std::string tap, screen;
    std::vector<std::pair<std::string, std::string>> params;
  };
  const std::vector<Lead> leads = {
      {"Fluid Intake", "residentSelect", {{"MonType", "FL"}, {"MonDescription", "Fluid Intake"}}},
      {"Oral Care", "residentSelectImages2", {{"MonType", "42"}, {"MonDescription", "Oral Care"}}},
      {"Night Checks", "customMonitoringMulti", {{"CustMonitoringID", "41"}, {"TryItFirst", "0"}}},
      {"Food Intake", "foodIntake3", {}},
      {"Meal Choice", "mealChoice2", {}},
      {"Sleep", "sleep", {}},
      {"largeIncident.png", "recordIncident", {}},
      {"smallSwitch.png", "residentSelectImages", {}},
      {"multiRecording.png", "residentSelectImages3", {}},
  };
  for (const Lead& lead : leads) {
    SCOPED_TRACE(lead.tap);
    launcher::StandIn target(lead.screen);
    OpenMenu();
    ASSERT_TRUE(Drive().Tap(lead.tap));
    ASSERT_TRUE(target.WasOpened());
    for (const auto& [key, value] : lead.params) EXPECT_EQ(target.Param(key).Text(), value) << key;
  }

  // A site that uses pictures chooses residents on the picture picker.
  State().UsePicturesMobile = 1;
  launcher::StandIn pictures2("residentSelectImages2");
  OpenMenu();
  Drive().Tap("Fluid Intake");
  EXPECT_EQ(pictures2.Param("MonType").Text(), "FL");
}

TEST_F(RecordMenu, WhatTheDeviceCannotDealWithIsSaidAndNavigationStaysFree) {
  Home().Script("GetScreenLayout",
                {.text = LayoutReply({
                     {"Button", "504", "Odd Screen", "menuIcons/fluid.png", "noSuchScreen", "", "101"},
                     {"Button", "505", "No Action", "menuIcons/food.png", "", "", "102"},
                     // Server names that would leave the picture folder are not drawn.
                     {"Button", "506", "Outside", "../../../etc/passwd", "personal", "", "103"},
                     {"LargeButton", "507", "Absolute", "/tmp/x.png", "generalNote", "", "201"},
                     // A custom picture that the server cannot give.
                     {"Button", "508", "Lost Picture", "Custom", "Multi Form;44", "Yes", "999"},
                 })});
  OpenMenu();
  EXPECT_FALSE(State().HaltNav.Truthy()) << "a picture that never came does not hold the menu";
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  EXPECT_EQ(PicturesNamed("customIcon.png"), 3) << "the stock icon stands in for the pictures not drawn";
  EXPECT_TRUE(Drive().Sees("Absolute")) << "a picture tile without its picture keeps its caption";
  for (const char* tap : {"Odd Screen", "No Action"}) {
    SCOPED_TRACE(tap);
    ASSERT_TRUE(Drive().Tap(tap));
    EXPECT_TRUE(SeesAlert("Cannot Deal with this Issue",
                          "You cannot presently deal with this issue on the mobile device.  Use Tendwick Windows "
                          "instead."));
    Drive().Tap("OK");
    EXPECT_EQ(Drive().Scene(), "recordCarePlanCommon2");
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
}

TEST_F(RecordMenu, TheCareWordDecidesWhetherTheCarePlanGridIsOffered) {
  launcher::StandIn grid("residentSelectImages");
  State().CareNoun = "Support";
  OpenMenu();
  EXPECT_EQ(PicturesNamed("smallSwitch.png"), 0);
  // Where the tile stands when it is offered: nothing on show to find it by.
  Drive().TapAt(970, 100);
  EXPECT_FALSE(grid.WasOpened()) << "the hidden tile cannot be touched";
  State().CareNoun = "Care";
  OpenMenu();
  ASSERT_TRUE(Drive().Tap("smallSwitch.png"));
  EXPECT_TRUE(grid.WasOpened());
}

TEST_F(RecordMenu, ARefusedLayoutLeavesTheHeaderUsable) {
  Home().Script("GetScreenLayout", {.text = "User Not Active"});
  OpenMenu();
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(Drive().Sees("Fluid Intake"));
  EXPECT_TRUE(Drive().Sees("Home"));
}

TEST_F(RecordMenu, TheEditorRemovesAndChoosesButtonsAndSavesTheWholeLayout) {
  OpenEditor();
  EXPECT_EQ(PicturesNamed("multiRecording.png"), 0) << "the editor has no multi-record button";
  EXPECT_EQ(PicturesNamed("ButtonBlank.png"), 1);

  // Saving as loaded sends every slot's key and button.
  ASSERT_TRUE(Drive().Tap("Save Changes"));
  EXPECT_EQ(
      PostBody("SaveScreenConfig"),
      std::string(kPostStart) + "&ScreenName=Record%20Care%20Plan%20Information&SaveString=" + Escaped(kDemoLayout));
  EXPECT_TRUE(SeesAlert("Save Successful", "Your screen changes have been saved."));
  Drive().Tap("OK");

  // A touch removes a button; its slot shows its blank picture.
  ASSERT_TRUE(Drive().Tap("Food Intake"));
  EXPECT_FALSE(Drive().Sees("Food Intake"));
  EXPECT_EQ(PicturesNamed("ButtonBlank.png"), 2);

  // The empty last slot of the third column takes a button that already
  // stands in another slot.
  ASSERT_TRUE(TapEmptySlot(true));
  ASSERT_EQ(Drive().OverlayName(), "screenModificationOverlay");
  ASSERT_EQ(Count("GetButtonList"), 1u);
  EXPECT_EQ(Home().RequestsFor("GetButtonList")[0].Param(1), "Record Care Plan Information");
  EXPECT_EQ(Home().RequestsFor("GetButtonList")[0].Param(2), "Button");
  ASSERT_TRUE(TapRightOf("Fluid Intake", 300));
  EXPECT_EQ(Drive().OverlayName(), "");
  ASSERT_EQ(Count("GetButtonDetail"), 1u);
  EXPECT_EQ(Home().RequestsFor("GetButtonDetail")[0].Param(1), "101");
  EXPECT_GT(CentreOf("Fluid Intake", 2).x, 700) << "the chosen button stands in its new slot";
  EXPECT_EQ(State().RecordsChanged.Text(), "0");

  ASSERT_TRUE(Drive().Tap("Save Changes"));
  std::string changed = kDemoLayout;
  changed.replace(changed.find("505;102;"), 8, "505;;");
  changed.replace(changed.find("517;;"), 5, "517;101;");
  EXPECT_EQ(PostBody("SaveScreenConfig"),
            std::string(kPostStart) + "&ScreenName=Record%20Care%20Plan%20Information&SaveString=" + Escaped(changed));
  Drive().Tap("OK");

  // The menu shows the saved layout when it is opened again.
  OpenMenu();
  EXPECT_FALSE(Drive().Sees("Food Intake"));
  EXPECT_GT(CentreOf("Fluid Intake", 2).x, 700);
  EXPECT_EQ(Db("SELECT COALESCE(ButtonID, 'none') FROM ScreenSlot WHERE SlotID = 505"), "none");
  EXPECT_EQ(Db("SELECT ButtonID FROM ScreenSlot WHERE SlotID = 517"), "101");
}

TEST_F(RecordMenu, TheChooserCanAlwaysBeLeftAndSendsNothingWithoutAChoice) {
  OpenEditor();
  ASSERT_TRUE(TapEmptySlot(true));
  ASSERT_TRUE(Drive().Tap("Continue..."));
  EXPECT_EQ(Drive().OverlayName(), "");
  ASSERT_TRUE(TapEmptySlot(true));
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(Count("GetButtonDetail"), 0u);
  EXPECT_EQ(PicturesNamed("ButtonBlank.png"), 1) << "the slot stays empty";

  // A refused list still leaves the close icon.
  Home().Script("GetButtonList", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(TapEmptySlot(true));
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  ASSERT_TRUE(Drive().Tap("closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_FALSE(State().NetworkCallOn.Truthy());

  // Large slots list their buttons in taller rows.
  ASSERT_TRUE(Drive().Tap("largeNote.png"));
  EXPECT_EQ(PicturesNamed("LargeButtonBlank.png"), 1);
  Drive().Tap("LargeButtonBlank.png");
  EXPECT_EQ(Home().RequestsFor("GetButtonList").back().Param(2), "LargeButton");
  platform::Point first = CentreOf("largeNote.png"), second = CentreOf("largeIncident.png", 2);
  EXPECT_EQ(second.y - first.y, 120);
}

TEST_F(RecordMenu, ARefusedSaveKeepsTheChangesForAnotherTry) {
  OpenEditor();
  Drive().Tap("Weight");
  Home().Script("SaveScreenConfig", {.text = "ERROR: the layout is locked", .times = 1});
  Home().Script("SaveScreenConfig", {.text = "Nothing saved", .times = 1});
  Drive().Tap("Save Changes");
  EXPECT_TRUE(SeesAlert("Error", "There was an error completing this process: ERROR: the layout is locked"));
  Drive().Tap("OK");
  std::string first = PostBody("SaveScreenConfig");
  Drive().Tap("Save Changes");
  EXPECT_TRUE(SeesAlert("Unkown Error", "There was an unkown error saving your record.  Please contact support."));
  Drive().Tap("OK");
  Drive().Tap("Save Changes");
  EXPECT_TRUE(SeesAlert("Save Successful"));
  EXPECT_EQ(PostBody("SaveScreenConfig"), first);
  EXPECT_NE(first.find("508%3b%3b"), std::string::npos);
  EXPECT_EQ(Db("SELECT COALESCE(ButtonID, 'none') FROM ScreenSlot WHERE SlotID = 508"), "none");
}

TEST_F(RecordMenu, AChosenCustomButtonShowsItsOwnPictureOnceItHasCome) {
  OpenEditor();
  ASSERT_TRUE(Drive().Tap("Night Checks"));
  ASSERT_TRUE(TapEmptySlot(false));  // where the night checks stood
  // The chooser shows each custom form with its own picture.
  platform::Point row = CentreOf("Hearing Aids");
  ASSERT_GT(row.x, 0);
  EXPECT_GT(PicturesNamed("custButRow"), 0);
  Home().ClearRequests();
  ASSERT_TRUE(Drive().Tap("Hearing Aids"));
  EXPECT_EQ(Home().RequestsFor("GetButtonDetail").at(0).Param(1), "303");
  EXPECT_EQ(Home().RequestsFor("ShowImage.ashx").at(0).Query("ImageID"), "303");
  EXPECT_EQ(PicturesNamed("custBut14.jpg"), 1);
  EXPECT_FALSE(State().NetworkCallOn.Truthy());
  // The slot's file now holds the hearing aids' warm picture, not the night
  // checks' dark one that the same file held before.
  std::string shot = platform::PathOf("menu_shot.png", platform::Folder::Temporary);
  ASSERT_TRUE(Drive().Shot(shot));
  auto corner = platform::PixelAt(shot, 718, 323);
  ASSERT_TRUE(corner);
  EXPECT_GT(corner->r, 0.8) << "a picture replaced under its name is shown afresh";

  // Without its picture the tile takes the stock icon and nothing waits.
  Drive().Tap("Hearing Aids");
  Home().Script("ShowImage.ashx", {.text = ""});
  ASSERT_TRUE(TapEmptySlot(false));
  ASSERT_TRUE(Drive().Tap("Hearing Aids"));
  EXPECT_TRUE(Drive().Sees("Hearing Aids"));
  EXPECT_EQ(PicturesNamed("custBut14.jpg"), 0);
  EXPECT_FALSE(State().NetworkCallOn.Truthy()) << "navigation is not held";
}

}  // namespace
}  // namespace recordmenus
