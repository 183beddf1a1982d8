// The resident pickers against the demo home, as a carer uses them: finding
// a resident, scanning a fob, working on a visitor under their own site, and
// the exact requests the pickers and the picture screens send.
#include "tests/launcher/fixture.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "core/link/server_link.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/multiline_edits.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/picture_file.h"
#include "tests/support/page.h"

namespace residents {
using namespace core;
namespace {

constexpr const char* kLarchfield = "9a4e2c71-5d3b-4f86-b0c9-1e7a6d2f4b58";

class ResidentPickers : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = State();
    s.StaffIndex = 101;
    s.StaffName = "Amy Holt";
    s.StaffGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
    s.QRCodePrefix = "HBH-";
    s.StoredStaffIndex = 0;
    s.SiteGUID = "";
    s.StoredSiteGUID = "";
    s.AssessmentMode = 0;
  }
  static platform::Params Picker(const char* type, const char* description) {
    return platform::MakeParams({{"MonType", type}, {"MonDescription", description}});
  }
  // Taps a tile of the picture picker: its picture stands above its name.
  static void TapTile(const std::string& name) {
    std::optional<driver::Seen> caption = driver::FindText(Drive(), name);
    if (!caption) return ADD_FAILURE() << "no tile for " << name;
    driver::TapPictureAbove(Drive(), *caption);
  }
  static void Scan(const std::string& text) { Drive().Run(driver::Json::array({"scan", text})); }
  // The switcher with one resident's picture held back by the home: opened
  // frame by frame until that picture is the one thing awaited.
  static void OpenSwitcherAwaitingAPicture() {
    Home().Script("ShowImageGuid.ashx", {.lateMs = 3000, .times = 1});
    Drive().SetSettling(false);
    Drive().Overlay("residentSelectOverlay");
    for (int frame = 0; frame < 60 && Home().HeldReplies() < 1; ++frame) {
      for (int i = 0; i < 3000 && platform::HttpInFlight() > Home().HeldReplies(); ++i) platform::ProcessEvents(2);
      platform::AdvanceClock(33);
      platform::ProcessEvents(0);
    }
    ASSERT_GE(Home().HeldReplies(), 1) << "the pictures were asked for";
    for (int i = 0; i < 3000 && platform::HttpInFlight() > Home().HeldReplies(); ++i) platform::ProcessEvents(2);
    platform::AdvanceClock(33);
    platform::ProcessEvents(0);
  }
  // A portrait of the demo home, as a photo the camera yields next.
  static std::string Photo(int clientId) {
    std::string path = Drive().DataRoot() + "/photo" + std::to_string(clientId) + ".jpg";
    std::ofstream(path, std::ios::binary)
        << Home().Query("SELECT Bytes FROM Portrait WHERE ClientID = ?1", {clientId}).at(0).at(0);
    Drive().Run(driver::Json::array({"photo", path}));
    return Home().Query("SELECT Bytes FROM Portrait WHERE ClientID = ?1", {clientId}).at(0).at(0);
  }
};

TEST_F(ResidentPickers, ANewlyAdmittedResidentIsFoundAndHandedOverFromTheList) {
  Home().Query(R"(
    INSERT INTO Resident (ClientID, ClientGUID, SiteID, Forename, Surname, KnownAs, Sex, BornOn, AdmittedOn, Status,
                          ResidentType, CSGID, RoomNumber, RoomSuffix, RoomSuffix2, NHSNumber)
    VALUES (90, '0f0e0d0c-0b0a-4908-8706-050403020190', 1, 'Agnes', 'Aardvark', 'Aggie', 'Female', '1940-01-01',
            date('now'), 1, '1', 1, '23', 'Rowan Wing', '', '111 222 3333'))");
  launcher::StandIn target("injury");
  Drive().Open("residentSelect", Picker("Health", "Health Issue"));
  auto lookup = Home().RequestsFor("GetMonResidents3_Guids_New").at(0);
  EXPECT_EQ(lookup.Param(1), "Health");
  EXPECT_EQ(lookup.Param(2), "101");
  EXPECT_EQ(lookup.Param(3), "0");
  ASSERT_TRUE(Drive().Tap("Agnes Aardvark"));
  Drive().Tap("Continue...");
  ASSERT_TRUE(target.WasOpened());
  EXPECT_EQ(target.Param("ClientID").Text(), "90");
  EXPECT_EQ(target.Param("RealClientID").Text(), "90");
  EXPECT_EQ(target.Param("ClientName").Text(), "Agnes Aardvark");
  EXPECT_EQ(target.Param("ClientSex").Text(), "Female");
  EXPECT_EQ(target.Param("Source").Text(), "Normal");
  EXPECT_FALSE(target.Param("UserType").Truthy()) << "the list picker writes no UserType";
  // The same resident is in the picture picker, with their portrait fetched by GUID.
  Drive().Open("residentSelectImages2", Picker("Health", "Health Issue"));
  EXPECT_TRUE(Drive().Sees("Agnes Aardvark"));
  EXPECT_NE(SentUrl("ImageID=0f0e0d0c").find("ShowImageGuid.ashx"), std::string::npos);
  Home().Query("DELETE FROM Resident WHERE ClientID = 90");
}

TEST_F(ResidentPickers, TheListShowsWhoRecordedLastAndAnEmptyListLeads) {
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  Drive().Open("residentSelect", Picker("FL", "Fluid Intake"));
  EXPECT_TRUE(Drive().Sees("Residents we are monitoring for Fluid Intake - Please select one to continue:"));
  EXPECT_TRUE(Drive().Sees("Never")) << "a resident with nothing recorded";
  EXPECT_TRUE(Drive().Sees("Update By"));
  // Leaving and reactivation choose a person: no "Update By" column.
  OpenFresh("residentSelect", Picker("REA", "Reactivate Resident"));
  EXPECT_TRUE(Drive().Sees("Please select a resident from the list:"));
  EXPECT_TRUE(Drive().Sees("Frank Whitlow"));
  EXPECT_FALSE(Drive().Sees("Update By"));
  // Nobody monitored: the alert, and back to the screen before.
  Drive().Open("test.host");
  Drive().Open("residentSelect", Picker("XX", "Nothing"));
  EXPECT_TRUE(SeesAlert("No Active Residents", "We are currently not monitoring any residents for Nothing."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "test.host");
}

TEST_F(ResidentPickers, ACodeWithoutAScreenHereSaysSoAndLeavesThePickerFree) {
  Drive().Open("residentSelect", Picker("CV", "COVID-19 Check"));
  Drive().Tap("Edith Carr");
  Drive().Tap("Continue...");
  EXPECT_TRUE(SeesAlert("Cannot Deal with this Issue"));
  Drive().Tap("OK");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(Drive().Scene(), "residentSelect");
  // Nobody ticked.
  Drive().Open("residentSelectImages2", Picker("BC", "Bowel Movements"));
  Drive().Tap("Continue...");
  EXPECT_TRUE(SeesAlert("No Residents Selected", "You must select at least one resident."));
}

TEST_F(ResidentPickers, AScanTicksOneResidentAndContinueHandsThatOneOver) {
  launcher::StandIn target("airMattress2");
  Drive().Open("residentSelectImages2", Picker("AM", "Air Mattress Checks"));
  ASSERT_TRUE(SeesAlert("QR Scan Required"));
  Drive().Tap("OK");
  // Tiles do not answer a tap while a scan is required.
  TapTile("Margaret Ashworth");
  Drive().Tap("Continue...");
  EXPECT_TRUE(SeesAlert("No Residents Selected"));
  Drive().Tap("OK");
  Scan("HBH-;16");
  Drive().Tap("QRCodeIcon.png");
  Scan("HBH-;19");
  Drive().Tap("QRCodeIcon.png");
  Drive().Tap("Continue...");
  ASSERT_TRUE(target.WasOpened());
  EXPECT_EQ(target.Param("RealClientID").Text(), "19") << "the second fob unticked the first";
  EXPECT_EQ(target.Param("ClientID").Text(), "12019");
  EXPECT_EQ(target.Param("UserType").Text(), "ServiceUser");
  // A fob of another home, and a resident not in the list.
  Drive().Open("residentSelect", Picker("AM", "Air Mattress Checks"));
  Drive().Tap("OK");
  Scan("LRL-;16");
  Drive().Tap("QRCodeIcon.png");
  EXPECT_TRUE(SeesAlert("QR Code Invalid"));
  Drive().Tap("OK");
  Scan("HBH-;7");
  Drive().Tap("QRCodeIcon.png");
  EXPECT_TRUE(SeesAlert("Resident Not Found", "The resident you have scanned is not in your list."));
}

TEST_F(ResidentPickers, AnOddScanAnswerLeavesTheTilesToTap) {
  launcher::StandIn target("bowel");
  Home().Script("CheckQRCode", {.text = "2"});
  Drive().Open("residentSelectImages2", Picker("BC", "Bowel Movements"));
  EXPECT_FALSE(Drive().Sees("QR Scan Required"));
  TapTile("Edith Carr");
  Drive().Tap("Continue...");
  ASSERT_TRUE(target.WasOpened());
  EXPECT_EQ(target.Param("RealClientID").Text(), "7");
}

// The name under a tile is part of it: a tap there chooses that resident.
TEST_F(ResidentPickers, ATapOnANameUnderATileChoosesThatResident) {
  launcher::StandIn target("bowel");
  Drive().Open("residentSelectImages2", Picker("BC", "Bowel Movements"));
  ASSERT_TRUE(Drive().Tap("Edith Carr"));
  Drive().Wait(300);
  Drive().Tap("Continue...");
  ASSERT_TRUE(target.WasOpened());
  EXPECT_EQ(target.Param("RealClientID").Text(), "7");
}

TEST_F(ResidentPickers, AVisitorIsRecordedUnderTheirOwnSiteAndTheHomeComesBack) {
  launcher::StandIn target("bowel");
  Drive().Open("residentSelectImages2", Picker("BC", "Bowel Movements"));
  EXPECT_TRUE(Drive().Sees("Larchfield Lodge"));
  TapTile("Thomas Greaves");
  Drive().Tap("Continue...");
  auto mapping = Home().RequestsFor("Staff_ConvertStaffGuid").at(0);
  EXPECT_EQ(mapping.Query("UCode"), kLarchfield) << "asked in the other site's name";
  EXPECT_EQ(mapping.Param(1), "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01");
  ASSERT_TRUE(target.WasOpened());
  EXPECT_EQ(State().StaffIndex.Text(), "2101");
  EXPECT_EQ(State().StoredStaffIndex.Text(), "101");
  EXPECT_EQ(State().SiteGUID.Text(), kLarchfield);
  EXPECT_EQ(State().ClientGuid.Text(), "61728f92-a3b4-4fc5-b0d6-e7f8091a2b37");
  EXPECT_EQ(target.Param("RealClientID").Text(), "37");
  // What is posted there goes in Larchfield's name.
  PostNetworkData(platform::Guard(), nullptr, "ClientID=1037", "SaveBowel2");
  Drive().Settle();
  EXPECT_EQ(PostBody("SaveBowel2").rfind(std::string("SiteCode=") + kLarchfield + "&", 0), 0u);
  // Back at the picker, the home's own identity.
  GoBack();
  Drive().Settle();
  EXPECT_EQ(Drive().Scene(), "residentSelectImages2");
  EXPECT_EQ(State().StaffIndex.Text(), "101");
  EXPECT_EQ(State().StoredStaffIndex.Text(), "0");
  EXPECT_EQ(State().SiteGUID.Text(), "");
  EXPECT_EQ(Home().RequestsFor("GetMonResidents3_Guids_New").back().Query("UCode"), "SIT-DEMO");
}

// Pictures by GUID are asked for in the name of the site GUID the picker
// has, and an empty one goes empty: the GUID of the resident names the
// picture.
TEST_F(ResidentPickers, PicturesByGuidGoInTheNameOfTheSiteGuidEmptyOrNot) {
  struct Case {
    std::string scene, storedSite;
    std::vector<std::pair<std::string, std::string>> sites;  // the resident's GUID, the UCode of their picture
  };
  const std::string edith = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17", thomas = "61728f92-a3b4-4fc5-b0d6-e7f8091a2b37";
  const std::string home = "6f1c2a9e-4b7d-4e21-9a3c-0d5e8f7b2c14";
  launcher::StandIn host("test.host");
  for (const Case& c : std::vector<Case>{{"residentSelectImages2", "", {{edith, ""}, {thomas, kLarchfield}}},
                                         {"residentSelectImages3", "", {{edith, ""}}},
                                         {"residentSelectImages3", home, {{edith, home}}}}) {
    SCOPED_TRACE(c.scene + " " + c.storedSite);
    Drive().Open("test.host");
    State().StoredSiteGUID = c.storedSite;
    for (const auto& file : platform::ListFolder(platform::Folder::Temporary))
      if (!file.isFolder) platform::RemoveFile(file.name, platform::Folder::Temporary);
    sent_.clear();
    Drive().Open(c.scene, c.scene == "residentSelectImages2" ? Picker("BC", "Bowel Movements") : nullptr);
    for (const auto& [guid, site] : c.sites) {
      auto asked = std::find_if(sent_.begin(), sent_.end(), [&guid](const platform::HttpRequest& r) {
        return r.url.find("ShowImageGuid.ashx?") != std::string::npos &&
               r.url.ends_with("&ImageID=" + platform::EscapeForServer(guid) + "&StaffID=1");
      });
      ASSERT_NE(asked, sent_.end()) << guid;
      EXPECT_NE(asked->url.find("ShowImageGuid.ashx?UCode=" + platform::EscapeForServer(site) + "&DevCode="),
                std::string::npos)
          << asked->url;
    }
  }
}

// The home answers a picture by GUID for its own residents, asked in the
// name of their empty site GUID, and the picker keeps it: every tile shows
// its portrait, and the next open finds them all on the device.
TEST_F(ResidentPickers, EveryPortraitIsKeptAndTheNextOpenFetchesNone) {
  const std::string edith = "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17";
  for (const auto& file : platform::ListFolder(platform::Folder::Temporary))
    if (!file.isFolder) platform::RemoveFile(file.name, platform::Folder::Temporary);
  auto pictureRequests = [this] {
    return std::count_if(sent_.begin(), sent_.end(), [](const platform::HttpRequest& r) {
      return r.url.find("ShowImageGuid.ashx?") != std::string::npos;
    });
  };
  sent_.clear();
  Drive().Open("residentSelectImages2", Picker("BC", "Bowel Movements"));
  EXPECT_GT(pictureRequests(), 10);
  for (const auto& r : sent_) {
    if (r.url.find("ShowImageGuid.ashx?UCode=&") == std::string::npos) continue;
    std::string id = platform::Unescape(r.url.substr(r.url.find("&ImageID=") + 9));
    id = id.substr(0, id.find('&'));
    EXPECT_TRUE(platform::FileExists(id + ".jpg", platform::Folder::Temporary)) << id;
  }
  EXPECT_TRUE(driver::SeesPicture(Drive(), edith + ".jpg"));
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  sent_.clear();
  Drive().Open("residentSelectImages2", Picker("BC", "Bowel Movements"));
  EXPECT_EQ(pictureRequests(), 0);
  EXPECT_TRUE(driver::SeesPicture(Drive(), edith + ".jpg"));
}

TEST_F(ResidentPickers, AStaffMemberWithoutARecordThereStaysHome) {
  // The kind's screen must exist: for a screen the device lacks the picker
  // switches nothing and only says that the screen is not available.
  launcher::StandIn target("bowel");
  State().StaffIndex = 103;
  State().StaffGuid = "c5f70913-4d6e-4f80-a123-456789abcd03";
  State().ClientGuid = "before";
  Drive().Open("residentSelectImages2", Picker("BC", "Bowel Movements"));
  TapTile("Thomas Greaves");
  Drive().Tap("Continue...");
  EXPECT_EQ(Home().RequestsFor("Staff_ConvertStaffGuid").at(0).Query("UCode"), kLarchfield);
  EXPECT_TRUE(SeesAlert("Staff Record Mapping Error", "You are not able to access this Residents record."));
  Drive().Tap("OK");
  EXPECT_FALSE(target.WasOpened());
  EXPECT_EQ(Drive().Scene(), "residentSelectImages2");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(State().StaffIndex.Text(), "103");
  EXPECT_EQ(State().SiteGUID.Text(), "");
  EXPECT_EQ(State().ClientGuid.Text(), "before");
  // A search still goes in the home's own name.
  Drive().Tap("Search...");
  EXPECT_EQ(Home().RequestsFor("GetMonResidents3_Guids_New").back().Query("UCode"), "SIT-DEMO");
}

TEST_F(ResidentPickers, TheSwitcherChoosesAVisitorAndItsSideTabPutsBackWhatWasBefore) {
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  State().ClientID = 7;
  Drive().Overlay("residentSelectOverlay");
  EXPECT_EQ(Home().RequestsFor("GetMonResidents3_Guids_New").at(0).Param(1), "AllRes2");
  EXPECT_TRUE(Drive().Sees("Visitor: Larchfield Lodge"));
  Drive().Tap("Thomas Greaves");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(State().RecordsChanged.Text(), "3");
  EXPECT_EQ(State().ClientID.Text(), "37");
  EXPECT_TRUE(State().ExternalClient.Flag());
  EXPECT_EQ(State().SiteGUID.Text(), kLarchfield);
  EXPECT_EQ(State().StaffIndex.Text(), "2101");
  EXPECT_EQ(State().StoredStaffIndex.Text(), "101");
  // Opened again while on the visitor's site, and closed by the side tab:
  // the visitor's site and staff record stay.
  State().RecordsChanged = 0;
  Drive().Overlay("residentSelectOverlay");
  EXPECT_EQ(State().StaffIndex.Text(), "101") << "the list is asked in the home's name";
  Drive().Tap("Available Residents");
  EXPECT_EQ(State().SiteGUID.Text(), kLarchfield);
  EXPECT_EQ(State().StaffIndex.Text(), "2101");
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
  // Historic residents are on their own tab.
  Drive().Overlay("residentSelectOverlay");
  Drive().Tap("Active");
  EXPECT_TRUE(Drive().Sees("Rose Abernathy"));
}

// The header's buttons do nothing while the switcher is open, and so they
// look it: dimmed until the panel closes.
TEST_F(ResidentPickers, TheHeaderLooksInactiveWhileTheSwitcherIsOpen) {
  Drive().Open("carePlan");
  Drive().Wait(600);
  ASSERT_EQ(Drive().OverlayName(), "residentSelectOverlay");
  // How light the Finish button's ground is, left of its caption.
  auto lightness = [] {
    std::string shot = Drive().DataRoot() + "/header.png";
    EXPECT_TRUE(Drive().Shot(shot));
    for (const auto& t : Drive().Texts())
      if (t.text == "Finish") {
        auto c = platform::PixelAt(shot, static_cast<int>(t.x - 8), static_cast<int>(t.y + t.h / 2));
        return c ? (c->r + c->g + c->b) / 3 : -1.0;
      }
    ADD_FAILURE() << "no Finish";
    return -1.0;
  };
  double open = lightness();
  Drive().Tap("Finish");
  EXPECT_EQ(Drive().OverlayName(), "residentSelectOverlay");
  EXPECT_EQ(Drive().Scene(), "carePlan");
  ASSERT_TRUE(Drive().Tap("Available Residents"));
  Drive().Wait(600);
  ASSERT_EQ(Drive().OverlayName(), "");
  double closed = lightness();
  EXPECT_GT(open, closed + 0.25) << open << " against " << closed;
}

TEST_F(ResidentPickers, TheOlderSwitcherListsUnderHeadingsAndItsGridSwitchForgetsTheOtherSite) {
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  auto top = [](const std::string& text) {
    for (const auto& t : Drive().Texts())
      if (t.text == text) return t.y;
    ADD_FAILURE() << "not shown: " << text;
    return -1.0;
  };
  Drive().Overlay("residentSelectOverlay_old");
  auto list = Home().RequestsFor("GetMonResidents3_Guids_New").at(0);
  EXPECT_EQ((std::vector<std::string>{list.Param(1), list.Param(3), list.Param(5)}),
            (std::vector<std::string>{"AllRes2", "-1", ""}));
  EXPECT_EQ(SentUrl("ShowImageGuid"), "") << "no pictures where the site uses none";
  EXPECT_LT(top("Visiting Residents"), top("Thomas Greaves"));
  EXPECT_LT(top("Thomas Greaves"), top("Active Residents"));
  // A search that finds no visitor: no visitors' heading, the other two stay.
  ASSERT_TRUE(driver::TapBelow(Drive(), "Select Resident:", 1));  // the search box; a button stands beside
  Drive().Type("Aber");
  Drive().Tap("OK");
  Drive().Tap("Search...");
  EXPECT_EQ(Home().RequestsFor("GetMonResidents3_Guids_New").back().Param(5), "aber");
  EXPECT_FALSE(Drive().Sees("Visiting Residents"));
  EXPECT_LT(top("Active Residents"), top("Norman Abernethy"));
  EXPECT_LT(top("Norman Abernethy"), top("Historic Residents"));
  EXPECT_LT(top("Historic Residents"), top("Rose Abernathy"));
  ASSERT_TRUE(Drive().Tap("Clear"));
  EXPECT_EQ(Home().RequestsFor("GetMonResidents3_Guids_New").back().Param(5), "");
  EXPECT_EQ(CoolEdit_GetText("txtSearch"), "");
  EXPECT_TRUE(Drive().Sees("Search..."));
  // The visitor, under their own site's staff record.
  Drive().Tap("Thomas Greaves");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(State().RecordsChanged.Text(), "3");
  EXPECT_EQ(State().SiteGUID.Text(), kLarchfield);
  EXPECT_EQ(State().StaffIndex.Text(), "2101");
  // Opened again there, the switch to the picture grid leaves the device on
  // the home's own site for good: no later close brings the visitor's back.
  Drive().Overlay("residentSelectOverlay_old");
  Drive().Tap("switchResidents.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_EQ(State().RecordsChanged.Text(), "4");
  EXPECT_EQ(State().SiteGUID.Text(), "");
  EXPECT_EQ(State().StaffIndex.Text(), "101");
  Drive().Overlay("residentSelectOverlay");
  Drive().Tap("Available Residents");
  EXPECT_EQ(State().SiteGUID.Text(), "");
  EXPECT_EQ(State().StaffIndex.Text(), "101");
  // Where care is not called care there is no grid to switch to.
  State().CareNoun = "Support";
  Drive().Overlay("residentSelectOverlay_old");
  EXPECT_FALSE(Drive().Sees("switchResidents.png"));
  Drive().Tap("closeWindow.png");
  EXPECT_EQ(Drive().OverlayName(), "");
  State().CareNoun = "Care";
}

TEST_F(ResidentPickers, ANewPictureReplacesTheResidentsPicture) {
  State().StaffIndex = 104;
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  Drive().Open("residentPicture", platform::MakeParams({{"ClientID", 12}, {"ClientName", "Walter Fenn"}}));
  EXPECT_TRUE(Drive().Sees("Change Picture of Walter Fenn"));
  Drive().Tap("Save This Picture");
  EXPECT_TRUE(SeesAlert("No Picture To Save"));
  Drive().Tap("OK");
  std::string photo = Photo(26);
  ASSERT_TRUE(Drive().Tap("image12.jpg"));  // the resident's picture
  Drive().Tap("Take Photo");
  Drive().Wait(400);
  ASSERT_EQ(Home().RequestsFor("twSaveImage.aspx").size(), 1u);
  EXPECT_TRUE(platform::FileExists("imageNew12_2.jpg", platform::Folder::Temporary));
  Drive().Tap("Save This Picture");
  EXPECT_EQ(PostBody("UpdateResPicture"),
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&StaffIndex=104&ClientID=12");
  EXPECT_EQ(Drive().Scene(), "test.host");
  // The picture now shown for the resident is the new one, by id and by GUID.
  auto cached = platform::ReadFile("resimage12.jpg", platform::Folder::Temporary);
  ASSERT_TRUE(cached);
  EXPECT_NE(*cached, Home().Query("SELECT Bytes FROM Portrait WHERE ClientID = 12").at(0).at(0));
  EXPECT_EQ(Home()
                .Query("SELECT ImageType FROM Picture WHERE ImageID = '6f1c8d2b-a4e3-4071-9b26-d3e5f7091b28' "
                       "ORDER BY PictureID DESC LIMIT 1")
                .at(0)
                .at(0),
            "Resident2");
  (void)photo;
}

TEST_F(ResidentPickers, ASavedPictureWhoseRefreshFailsDropsTheOldCopy) {
  platform::WriteFile("resimage7.jpg", platform::Folder::Temporary, "old face");
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  Drive().Open("residentPicture", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}}));
  Photo(30);
  ASSERT_TRUE(Drive().Tap("image7.jpg"));  // the resident's picture
  Drive().Tap("Load");
  Drive().Wait(400);
  Home().Script("ShowImage.ashx", {.drop = true});
  Drive().Tap("Save This Picture");
  EXPECT_FALSE(platform::FileExists("resimage7.jpg", platform::Folder::Temporary));
  EXPECT_EQ(Drive().Scene(), "test.host");
  // Assessment mode saves as the assessment's picture.
  Home().ClearScripts();
  State().AssessmentMode = 1;
  Drive().Open("residentPicture", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}}));
  EXPECT_FALSE(Drive().Sees("Home"));
  Photo(30);
  ASSERT_TRUE(Drive().Tap("image7.jpg"));  // the resident's picture
  Drive().Tap("Load");
  Drive().Wait(400);
  Drive().Tap("Save This Picture");
  EXPECT_EQ(Count("Assessment_UpdateResPicture"), 1u);
  State().AssessmentMode = 0;
}

TEST_F(ResidentPickers, TheCarePlanGridAsksWithItsFiltersAndChoosesByPicture) {
  launcher::StandIn summary("carePlan_Summary");
  Drive().Open("residentSelectImages");
  auto first = Home().RequestsFor("GetResidentSelectList2").at(0);
  EXPECT_EQ((std::vector<std::string>{first.Param(1), first.Param(2), first.Param(3), first.Param(4)}),
            (std::vector<std::string>{"1", "0", "1", "101"}));
  EXPECT_FALSE(Drive().Sees("Walter Fenn")) << "not allocated to Amy";
  ASSERT_TRUE(driver::TapTickBefore(Drive(), "All Active Residents"));
  EXPECT_EQ(Count("GetResidentSelectList2"), 1u) << "a filter does not reload by itself";
  Drive().Tap("Refresh.png");
  EXPECT_EQ(Home().RequestsFor("GetResidentSelectList2").back().Param(1), "2");
  // Walter has no tasks, so his tile is the last, below the fold. Drags
  // that begin on a picture scroll the grid and choose nobody.
  EXPECT_FALSE(Drive().Sees("Walter Fenn"));
  Drive().Drag(423, 700, 423, 250);
  Drive().Drag(423, 700, 423, 250);
  Drive().Wait(1500);  // the grid comes to rest: a tap on moving tiles only stops them
  EXPECT_FALSE(summary.WasOpened());
  ASSERT_TRUE(Drive().Sees("Walter Fenn"));
  TapTile("Walter Fenn");
  ASSERT_TRUE(summary.WasOpened());
  EXPECT_EQ(State().ClientID.Text(), "12");
}

// From a care plan's switcher the grid opens on every active resident, by
// room, and shows them without waiting for Refresh.
TEST_F(ResidentPickers, TheCarePlanGridFromTheSwitcherLoadsEveryActiveResidentAsItOpens) {
  Drive().Open("residentSelectImages", platform::MakeParams({{"LoadType", 1}}));
  auto first = Home().RequestsFor("GetResidentSelectList2").at(0);
  EXPECT_EQ((std::vector<std::string>{first.Param(1), first.Param(2), first.Param(3), first.Param(4)}),
            (std::vector<std::string>{"2", "0", "2", "101"}));
  EXPECT_TRUE(Drive().Sees("Room Number / Name"));
  auto byRoom = Home().Query(
      "SELECT Forename || ' ' || Surname FROM Resident WHERE Status IN (1, 2) ORDER BY CAST(RoomNumber AS INTEGER), "
      "Surname");
  ASSERT_GT(byRoom.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Drive().Sees(byRoom[i][0])) << byRoom[i][0];
  EXPECT_EQ(Count("GetResidentSelectList2"), 1u);
}

TEST_F(ResidentPickers, TheMultiRecordPickerPostsOnceAndHandsOverTheGuid) {
  launcher::StandIn target("multiRecordScreen");
  Drive().Open("residentSelectImages3");
  EXPECT_EQ(SentUrl("twCloud").find("/Tendwick/twCloud.aspx"), SentUrl("twCloud").find("/Tendwick/"));
  for (const auto& r : sent_) {
    if (r.url.find("twCloud") == std::string::npos) continue;
    EXPECT_EQ(r.body,
              "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&Command=GetResidentSelectList"
              "&StaffIndex=101");
  }
  ASSERT_TRUE(Drive().Sees("Edith Carr"));
  Drive().Tap("Edith Carr");
  Drive().Tap("Continue");
  ASSERT_TRUE(target.WasOpened());
  EXPECT_EQ(State().ClientGuid.Text(), "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17");
  // A reply that is not JSON, with nothing listed before: back at once.
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  Home().Script("GetResidentSelectList", {.text = "<html>Server Error</html>"});
  Drive().Open("residentSelectImages3");
  EXPECT_TRUE(SeesAlert("Download Error"));
  Drive().Tap("OK");
  EXPECT_TRUE(SeesAlert("No Active Residents"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "test.host");
}

TEST_F(ResidentPickers, BulkPicturesPostEverySectionAndAFailedUploadKeepsTheForm) {
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  Drive().Open("bulkPictureLoad");
  EXPECT_EQ(Home().RequestsFor("MonComments").at(0).Param(1), "Activity");
  Drive().Tap("Save Pictures");
  EXPECT_TRUE(SeesAlert("No Pictures Loaded"));
  Drive().Tap("OK");
  Photo(20);
  Drive().Tap("blankImage2.png");
  Drive().Tap("Take Photo");
  Drive().Tap("Save Pictures");
  EXPECT_TRUE(SeesAlert("No Comments Loaded"));
  Drive().Tap("OK");
  SetMultiLineText(1, "Baking & biscuits");
  Drive().Tap("Save Pictures");
  EXPECT_TRUE(SeesAlert("No Resident Selected", "Against each picture you must select at least one resident."));
  Drive().Tap("OK");
  ASSERT_TRUE(driver::TapOnRow(Drive(), "Norman Abernethy"));  // the first of the list
  ASSERT_TRUE(driver::TapOnRow(Drive(), "Edith Carr"));
  // A dropped upload: the cover goes and the form stays for another try.
  Home().Script("twSaveImage.aspx", {.drop = true, .times = 1});
  Drive().Tap("Save Pictures");
  Drive().Wait(2000);
  EXPECT_TRUE(SeesAlert("Network Connection Error"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Saving Pictures - Please Wait..."));
  EXPECT_EQ(Count("SavePictures"), 0u);
  Drive().Tap("Save Pictures");
  Drive().Wait(2000);
  ASSERT_EQ(Count("SavePictures"), 1u);
  std::string id = Home().Query("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note'").at(0).at(0);
  std::string body = PostBody("SavePictures");
  EXPECT_EQ(body,
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&StaffIndex=101"
            "&Comment1=Baking%20%26%20biscuits&Comment2=&Comment3=&Comment4=&Comment5=&Comment6=&Comment7=&Comment8="
            "&Comment9=&Comment10=&Reslist1=31,7,&Reslist2=&Reslist3=&Reslist4=&Reslist5=&Reslist6=&Reslist7="
            "&Reslist8=&Reslist9=&Reslist10=&Image1=" +
                id +
                "&Image2=-1&Image3=-1&Image4=-1&Image5=-1&Image6=-1&Image7=-1&Image8=-1&Image9=-1&Image10=-1"
                "&ActFlag1=0&ActFlag2=0&ActFlag3=0&ActFlag4=0&ActFlag5=0&ActFlag6=0&ActFlag7=0&ActFlag8=0&ActFlag9=0"
                "&ActFlag10=0");
  EXPECT_EQ(Drive().Scene(), "test.host");
  EXPECT_EQ(Home().Query("SELECT Residents, Comment FROM PictureNote").at(0),
            (demo::Row{"31,7,", "Baking & biscuits"}));
}

// The switcher holds the screen beneath it from its list's request until
// the residents' pictures are in and the list is drawn.
TEST_F(ResidentPickers, TheSwitcherHoldsTheScreenUntilItsPicturesAreIn) {
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  OpenSwitcherAwaitingAPicture();
  EXPECT_TRUE(Drive().Sees("Loading Images..."));
  EXPECT_TRUE(State().HaltNav.Truthy()) << "held while the pictures come";
  Drive().SetSettling(true);
  Drive().Wait(4000);
  EXPECT_FALSE(Drive().Sees("Loading Images..."));
  EXPECT_TRUE(Drive().Sees("Edith Carr"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

// Closed before its pictures are in, the switcher leaves the screen beneath
// free once they have ended.
TEST_F(ResidentPickers, TheSwitcherClosedWhileItsPicturesComeLeavesTheScreenFree) {
  launcher::StandIn host("test.host"), next("test.next");
  Drive().Open("test.host");
  OpenSwitcherAwaitingAPicture();
  ASSERT_TRUE(Drive().Sees("Loading Images..."));
  ASSERT_TRUE(Drive().Tap("rightTab.png"));
  Drive().SetSettling(true);
  Drive().Wait(4000);
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_FALSE(State().HaltNav.Truthy());
  LoadScreen("test.next");
  Drive().Settle();
  EXPECT_EQ(Drive().Scene(), "test.next") << "the screen beneath can be left";
}

TEST_F(ResidentPickers, BulkPicturesListTheResidentsInTheLastSectionOnceScrolledTo) {
  launcher::StandIn host("test.host");
  Drive().Open("test.host");
  Drive().Open("bulkPictureLoad");
  // Dragged to the foot of the ten sections, between the lists and the
  // pictures: only the tenth section's list is on show, and it holds the
  // residents, each ready to tick.
  for (int i = 0; i < 20; ++i) {
    Drive().Drag(480, 700, 480, 200);
    Drive().Wait(1500);
  }
  EXPECT_TRUE(Drive().Sees("Norman Abernethy"));
  EXPECT_TRUE(driver::TapOnRow(Drive(), "Edith Carr"));
}

// A home of many residents, apart from the others' home: the picture picker
// makes its rows of tiles as they scroll near.
class ManyResidentsPicker : public ResidentPickers {
 protected:
  void SetUp() override {
    ResidentPickers::SetUp();
    if (Home().Query("SELECT 1 FROM Resident WHERE Surname = 'Zz100'").empty()) {
      Home().Query(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)
        INSERT INTO Resident (ClientID, ClientGUID, SiteID, Forename, Surname, KnownAs, Sex, BornOn, AdmittedOn,
                              Status, ResidentType, CSGID, RoomNumber, RoomSuffix, RoomSuffix2, NHSNumber)
        SELECT 600 + i, printf('0f0e0d0c-0b0a-4908-8706-%012d', i), 1, 'Resident', printf('Zz%03d', i), 'Res',
               'Female', '1940-01-01', '2020-01-01', 1, '1', 1, CAST(i AS TEXT), 'Rowan Wing', '', '111 222 3333'
        FROM n)");
      Home().Query(R"(
        INSERT INTO MonitoringInstance (MCID, ClientID, Code, LastBy, LastAt)
        SELECT 900000 + r.ClientID, r.ClientID, 'BC', NULL, NULL FROM Resident r WHERE r.Surname GLOB 'Zz*')");
    }
  }
  static int Ticks() {
    auto pictures = Drive().Pictures();
    return static_cast<int>(std::count_if(pictures.begin(), pictures.end(),
                                          [](const driver::Seen& p) { return p.text == "Images/checked.png"; }));
  }
};

// The last tile lies far below the rows made at the open: it is made as the
// list scrolls near it, unticked while another resident is ticked out of
// sight, and a tap on it chooses that resident.
TEST_F(ManyResidentsPicker, TilesFarDownAreMadeAsTheyScrollNearAndChosenByATap) {
  launcher::StandIn target("bowel");
  Drive().Open("residentSelectImages2", Picker("BC", "Bowel Movements"));
  EXPECT_FALSE(Drive().Sees("Resident Zz100"));
  TapTile("Edith Carr");
  EXPECT_EQ(Ticks(), 1);
  for (int i = 0; i < 20 && !Drive().Sees("Resident Zz100"); ++i) Drive().Drag(512, 600, 512, 250);
  ASSERT_TRUE(Drive().Sees("Resident Zz100"));
  EXPECT_TRUE(Drive().Sees("Resident Zz094")) << "the row above it is drawn too";
  EXPECT_EQ(Ticks(), 0) << "the tiles made on the way are not ticked";
  // These residents have no portrait: the tile's frame above the name takes the tap.
  std::optional<driver::Seen> last = driver::FindText(Drive(), "Resident Zz100");
  ASSERT_TRUE(last);
  Drive().TapAt(last->x + last->w / 2, last->y - 50);
  EXPECT_EQ(Ticks(), 1);
  Drive().Tap("Continue...");
  ASSERT_TRUE(target.WasOpened());
  EXPECT_EQ(target.Param("RealClientID").Text(), "700");
}

}  // namespace
}  // namespace residents
