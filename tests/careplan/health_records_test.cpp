// The care plan's health records through the driver, against the demo
// home: the health issues paged and switched with their map and photos,
// the notes of an issue, the consents and capacity lists, and a memory
// recorded for two residents with two pictures uploaded first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "careplan/consents_rules.h"
#include "careplan/health_issues_rules.h"
#include "careplan/memory_record_rules.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/home_dates.h"
#include "tests/support/page.h"

namespace careplan {
namespace {

using core::State;

// The exact-body check of the saved memory puts this in front of the fields it expects. The device
// name is already percent-encoded, because the body is compared as it was sent.
constexpr const char* kHealthRecordsLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

// These rules are called directly, without a driver or a demo home. A failure here therefore
// points at a rule, while the same rule failing in the screen tests below could also be a matter
// of loading or drawing.
TEST(HealthRecordRules, ListsCounterMarkConsentsAndTheMemoryPost) {
  struct Start {
    bool current, historic;
    IssueMode mode;
    size_t choices;
  };
  // All four combinations of the two lists are covered. The open list wins when both exist, the
  // closed one starts only when it stands alone, and with neither there is no mode and nothing to
  // choose from.
  for (const Start& c : {Start{true, true, IssueMode::Open, 2}, Start{true, false, IssueMode::Open, 1},
                         Start{false, true, IssueMode::Closed, 1}, Start{false, false, IssueMode::None, 0}}) {
    IssueStart s = StartingList(c.current, c.historic);
    EXPECT_EQ(s.mode, c.mode);
    EXPECT_EQ(s.choices.size(), c.choices);
  }
  // The position of a choice does not tell which list it is: with no current issues, the historic
  // list moves up to index 0.
  EXPECT_STREQ(StartingList(false, true).choices[0].text, "Historic Health Issues");
  EXPECT_EQ(ReviewFrequencyText("2"), "Every 2 days");
  EXPECT_EQ(ReviewFrequencyText("5"), "") << "no frequency has five days";
  EXPECT_EQ(ReviewFrequencyText("02"), "") << "compared as text";
  // Both numbers are printed as given, so the caller passes a position counted from one, and 0
  // with 0 for an empty list.
  EXPECT_EQ(IssueCounterText(2, 3), "2/3 Health Issues");
  EXPECT_EQ(IssueCounterText(0, 0), "0/0 Health Issues");

  health::MapPlace map{.centreX = 180, .centreY = 318, .width = 264, .height = 324};
  HealthIssueRow issue;
  issue.mapX = issue.mapY = "0";
  auto at0 = IssueMark(map, issue);
  ASSERT_TRUE(at0);
  // The mark for 0,0 stands 10 in from the map's left and top edges, so the stored position is not
  // the screen position.
  EXPECT_DOUBLE_EQ(at0->x, map.Left() + 10);
  EXPECT_DOUBLE_EQ(at0->y, map.Top() + 10);
  issue.mapX = issue.mapY = "300";
  // A stored 300 lands 23.4 from the left edge: the fixed 10 plus 13.4 for the position itself.
  // Stored units are thus scaled down to the map, and the comparison needs a tolerance.
  EXPECT_NEAR(IssueMark(map, issue)->x - map.Left(), 23.4, 0.01);
  // The vertical position is still the valid "300" here, so one unreadable coordinate is enough to
  // give no mark. A decimal comma counts as unreadable.
  for (const char* bad : {"", "left arm", "12,5"}) {
    issue.mapX = bad;
    EXPECT_FALSE(IssueMark(map, issue)) << bad;
  }

  // Text that is not JSON and JSON whose top level is a list both give no reply at all. That
  // differs from an object lacking one of its lists, which is a valid reply with that list empty.
  EXPECT_FALSE(ReadConsentsAndCapacity("User Not Active"));
  EXPECT_FALSE(ReadConsentsAndCapacity("[1, 2]"));
  auto reply = ReadConsentsAndCapacity(
      R"({"Consents":[{"ConsentType":"Photos","ConsentStatus":"Active"},{"ConsentStatus":"active","Rev":3}]})");
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->assessments.empty()) << "a missing list is empty";
  EXPECT_EQ(ActiveCount(*reply, ConsentKind::Consents), 1u) << "only the exact word counts";
  // A number in the reply is read back as text, and a key the record does not have reads as empty
  // text, so callers need no separate test for presence.
  EXPECT_EQ(reply->consents[1].Value("Rev"), "3");
  EXPECT_EQ(reply->consents[1].Value("WitnessedBy"), "");

  // The resident in hand starts chosen, compared as a number; an id that
  // could not go into the post is nobody to choose.
  auto residents = MemoryResidents("12¬Walter|15¬Ivy|4%260¬Odd|40¬Joan|", "15.0");
  // Four rows go in and three come out: the id "4%260" is dropped, leaving 12, 15 and 40. The bar
  // that ends the last row adds no empty resident.
  ASSERT_EQ(residents.size(), 3u);
  EXPECT_EQ(ChosenIds(residents), std::vector<std::string>{"15"});
  EXPECT_TRUE(MemoryResidents("9¬Only", "")[0].chosen) << "a single resident is chosen at once";
  EXPECT_EQ(MemoryFFUser(platform::Value()), "0");
  // Each id is followed by a comma, the last one too, and those commas are not encoded. The
  // comment is: its ampersand becomes %26 and its equals sign %3d, so neither can be taken for the
  // start of another field. The picture ids go through as text, a negative one included.
  EXPECT_EQ(
      MemoryPostData({.staffIndex = "102",
                      .ffUser = "1",
                      .residentIds = {"12", "15", "40"},
                      .comment = "Tea & cake = bliss",
                      .url = "",
                      .imageId1 = "0",
                      .imageId2 = "-156"}),
      "StaffIndex=102&FFUser=1&MCID=12,15,40,&Comment=Tea%20%26%20cake%20%3d%20bliss&URL=&ImageID1=0&ImageID2=-156");
}

// GoogleTest builds this fixture anew for each test, so each has its own driver and request log.
// The session behind State() is shared with the screens, so a test that changes a field not set in
// SetUp puts it back itself.
class HealthRecords : public ::testing::Test {
 protected:
  // Signs in a senior member of staff with resident 12, Walter, in hand. The senior flag matters
  // to the consents screen, which offers expiry by it.
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 12;
  }
  // Going by way of the empty scene lets a test open the same screen again while it is showing,
  // which several do after changing the session or scripting a reply. Settling lets the loading
  // end before anything is checked.
  void Open(const std::string& scene) {
    core::LoadScreen(scene, {.emptyScene = true});
    d.Settle();
  }
  bool SeesPicture(const std::string& name) const { return driver::SeesPicture(d, name); }
  // Body maps, health photos and resident pictures come from the same page, so the type in the
  // query tells them apart. The result keeps the log's order and covers everything logged so far,
  // so exact counts are taken after a single opening.
  std::vector<demo::Request> Downloads(const std::string& type) {
    std::vector<demo::Request> found;
    for (const auto& r : home().Requests())
      if (r.page == "/Tendwick/ShowImage.ashx" && r.Query("ImageType") == type) found.push_back(r);
    return found;
  }
  // A failed ASSERT in a helper returns from the helper alone. The test goes on, so its later
  // checks may fail as well.
  void CloseAlert() { ASSERT_TRUE(d.Tap("OK")); }
  // A photo from the camera into the memory's first empty slot.
  void TakePhoto(const char* name) {
    std::string photo = d.DataRoot() + "/" + name;
    // The picture is made on the spot: a coloured rectangle is captured to a file, then removed so
    // that it does not stay on the screen under test.
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(90, 140, 200));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    // The file has to be handed to the driver before the slot is tapped, so that it is there when
    // "Take Photo" asks the camera for a picture.
    d.Run({"photo", photo});
    ASSERT_TRUE(d.Tap("blankImage2.png"));
    ASSERT_TRUE(d.Tap("Take Photo"));
  }
  void Describe(const std::string& text) {
    ASSERT_TRUE(d.Tap("EditButtonSmall.png"));
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK"));
  }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(HealthRecords, IssuesPageWithoutWrappingAndSwitchToTheHistoricList) {
  Open("carePlan_reviewHealthIssue");
  auto lists = home().RequestsFor("GetHealthIssueIDs");
  // Opening the screen asks twice, and the second parameter tells the two lists apart. A script
  // meant to empty both lists must therefore answer two requests.
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].Param(2), "0");
  EXPECT_EQ(lists[1].Param(2), "1");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_TRUE(d.Sees(driver::NameAndBirth(home(), 12) + " - Status: Active"));
  EXPECT_TRUE(d.Sees("Pressure area, sacrum"));
  EXPECT_TRUE(d.Sees("Every 2 days"));
  EXPECT_TRUE(d.Sees("1/2 Health Issues"));
  EXPECT_TRUE(d.Sees("Current Status: Open"));
  EXPECT_TRUE(SeesPicture("reviewHealthButton"));
  // The body map goes with the site's code, the photos with its identity.
  auto maps = Downloads("BodyMap");
  // The map is asked for by the resident's id, 12, while the photos below go by the issue's id
  // with a running number, as in 304-1.
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0].Query("ImageID"), "12");
  EXPECT_EQ(maps[0].Query("UCode"), State().SiteCode.Text());
  auto photos = Downloads("Health");
  ASSERT_EQ(photos.size(), 3u);
  // The photos download side by side, so they may finish in any order.
  std::vector<std::string> photoIds;
  for (const auto& p : photos) {
    photoIds.push_back(p.Query("ImageID"));
    EXPECT_EQ(p.Query("UCode"), State().SiteIdentity());
  }
  std::sort(photoIds.begin(), photoIds.end());
  EXPECT_EQ(photoIds, (std::vector<std::string>{"304-1", "304-2", "304-3"}));

  // At either end the arrow can still be tapped. The tap is accepted and the counter stays where
  // it was, here at the first issue and below at the second.
  ASSERT_TRUE(d.Tap("leftArrow.png"));
  EXPECT_TRUE(d.Sees("1/2 Health Issues")) << "no step before the first";
  ASSERT_TRUE(d.Tap("rightArrow.png"));
  EXPECT_TRUE(d.Sees("Swollen ankles"));
  EXPECT_TRUE(d.Sees("Never Reviewed"));
  EXPECT_FALSE(d.Sees("Pressure area, sacrum")) << "nothing of the issue before stays";
  ASSERT_TRUE(d.Tap("rightArrow.png"));
  EXPECT_TRUE(d.Sees("2/2 Health Issues")) << "no wrapping round";

  ASSERT_TRUE(d.Tap("Current Health Issues"));
  ASSERT_TRUE(d.Tap("Historic Health Issues"));
  EXPECT_TRUE(d.Sees("Fall in the bathroom"));
  EXPECT_TRUE(d.Sees("Current Status: Closed"));
  EXPECT_TRUE(d.Sees("Bruise healed and walking well; bathroom made safer."));
  EXPECT_TRUE(d.Sees("1/1 Health Issues"));
  EXPECT_FALSE(SeesPicture("reviewHealthButton")) << "a closed issue has no review";

  // A list that comes back empty: nothing to act on, and the counter says so.
  home().Script("GetHealthIssueIDs", {.text = "", .times = 1});
  // The first tap opens the choice of lists and the second picks one. Picking asks the home again,
  // so the single scripted reply empties the current list although it had two issues on opening.
  ASSERT_TRUE(d.Tap("Historic Health Issues"));
  ASSERT_TRUE(d.Tap("Current Health Issues"));
  EXPECT_TRUE(d.Sees("0/0 Health Issues"));
  EXPECT_FALSE(SeesPicture("BodyMapMarker")) << "no mark for no issue";
  EXPECT_FALSE(SeesPicture("reviewHealthButton"));
  // The button is still there with an empty list, but tapping it opens no overlay, as there is no
  // issue whose notes could be asked for.
  ASSERT_TRUE(d.Tap("Associated Notes"));
  EXPECT_EQ(d.OverlayName(), "");
}

TEST_F(HealthRecords, AReviewOpensForTheIssueAndNotesListWhatIsLinkedToIt) {
  Open("carePlan_reviewHealthIssue");
  ASSERT_TRUE(d.Tap("Associated Notes"));
  ASSERT_EQ(d.OverlayName(), "carePlan_reviewHealthIssue_notes");
  // The log keeps earlier requests, so the last one is taken. Its parameter is the issue's id,
  // 304, the same one the photos carry.
  EXPECT_EQ(home().RequestsFor("HealthIssueNote").back().Param(1), "304");
  EXPECT_TRUE(d.Sees("Pressure area smaller, about 1.5 cm. Dressing changed; Walter comfortable on the air mattress."));
  EXPECT_FALSE(d.Sees("View More...")) << "the list is only read";
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  EXPECT_EQ(d.OverlayName(), "");
  EXPECT_TRUE(d.Sees("1/2 Health Issues")) << "closing changes nothing";

  // A video note is a text row, with nothing to play; a refused reply gives
  // the account alert and the overlay can still be closed.
  home().Script("HealthIssueNote",
                {.text = "01/01/2026 10:00çA filmed walkçAmy Holtç01/01/2026 10:05ç0çHas Video!ç77", .times = 1});
  // The scripted row is cut at each "ç". Its sixth field marks a video, and the row must still
  // come out as plain text.
  ASSERT_TRUE(d.Tap("Associated Notes"));
  EXPECT_TRUE(d.Sees("A filmed walk"));
  EXPECT_FALSE(SeesPicture("playVideo"));
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  home().Script("HealthIssueNote", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(d.Tap("Associated Notes"));
  EXPECT_TRUE(d.Sees("Account Not Active"));
  // The server's own wording must not reach the screen as if it were a note; the alert replaces
  // it.
  EXPECT_FALSE(d.Sees("User Not Active"));
  CloseAlert();
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  EXPECT_EQ(d.OverlayName(), "");

  // The overlay has by now been opened and closed three times, once with a refusal. The review
  // still opens for issue 304, so none of that has changed the issue in hand.
  ASSERT_TRUE(d.Tap("reviewHealthButton.png"));
  ASSERT_EQ(d.Scene(), "reviewHealthIssue");
  EXPECT_EQ(home().RequestsFor("GetHealthIssueBasic").back().Param(1), "304");
}

TEST_F(HealthRecords, RefusalsAndAMissingMapLeaveAScreenThatCanBeLeftRelativesGetNoReview) {
  home().Script("GetHealthIssueIDs", {.text = "User Not Active", .times = 1});
  Open("carePlan_reviewHealthIssue");
  EXPECT_TRUE(d.Sees("Account Not Active"));
  CloseAlert();
  EXPECT_FALSE(State().HaltNav.Truthy()) << "the guard is released";
  // After the refusal the resident's details are not asked for either. This is checked before the
  // next opening because the log is not cleared in between.
  EXPECT_TRUE(home().RequestsFor("GetCarePlan_Client").empty());

  // Arthur has no body map on the server: the stock one, and the section
  // is built.
  State().ClientID = 19;
  Open("carePlan_reviewHealthIssue");
  EXPECT_TRUE(SeesPicture("maleBodyMapOld"));
  EXPECT_TRUE(d.Sees("Skin tear, left forearm"));
  EXPECT_FALSE(State().HaltNav.Truthy());

  // Nothing to show at all.
  home().Script("GetHealthIssueIDs", {.text = "", .times = 2});
  // The script answers two requests, one for each list. If it answered one, the home's own reply
  // would fill the other list and the message would not appear.
  Open("carePlan_reviewHealthIssue");
  EXPECT_TRUE(d.Sees("No health issues to show."));
  EXPECT_FALSE(d.Sees("Associated Notes"));

  // Back to Walter, whose open issue shows the review button to staff in the first screen test.
  // The relative's code is then the one difference that can hide it.
  State().ClientID = 12;
  State().FFCode = "FF-4821";
  Open("carePlan_reviewHealthIssue");
  EXPECT_TRUE(d.Sees("Pressure area, sacrum"));
  EXPECT_FALSE(SeesPicture("reviewHealthButton")) << "the clinical review is staff's";
  // SetUp does not set this field, so it is emptied here to keep later tests from running as a
  // relative.
  State().FFCode = "";
}

TEST_F(HealthRecords, ConsentsAndAssessmentsSwitchAndOnlyActiveRecordsLeadToTheExpiry) {
  State().ClientID = 7;
  Open("carePlan_ViewMCAs");
  EXPECT_EQ(home().RequestsFor("CarePlan_GetCapacityAndConsents").back().Param(1), "7");
  EXPECT_TRUE(d.Sees("Sharing care records with the GP surgery"));
  EXPECT_TRUE(d.Sees("Expired"));
  ASSERT_TRUE(d.Tap("Mental Capacity Assessments:"));
  EXPECT_TRUE(d.Sees("Managing money"));
  EXPECT_FALSE(d.Sees("Sharing care records with the GP surgery"));
  ASSERT_TRUE(d.Tap("Expire Active"));
  EXPECT_EQ(d.OverlayName(), "CarePlan_ViewMCAs_Expire_Overlay");
  // The overlay is hidden through the platform, not with a button of its own, since this test is
  // about what opens it and not about the expiry form.
  platform::HideOverlay(platform::Effect::None, 0);
  d.Settle();

  home().Script("CarePlan_GetCapacityAndConsents",
                {.text = R"({"Consents":[{"ConsentType":"Photos","ConsentStatus":"active"}]})", .times = 1});
  Open("carePlan_ViewMCAs");
  // The record is listed although its status is "active" in lower case. It does not count as
  // active, so the tap below brings the alert in place of the overlay.
  ASSERT_TRUE(d.Sees("Photos"));
  ASSERT_TRUE(d.Tap("Expire Active"));
  EXPECT_TRUE(d.Sees("There are no active Consents."));
  EXPECT_EQ(d.OverlayName(), "");
  CloseAlert();
  // The scripted reply has no list of assessments at all. That is read as an empty list, and the
  // user is told so on switching to it, not on opening.
  ASSERT_TRUE(d.Tap("Mental Capacity Assessments:"));
  EXPECT_TRUE(d.Sees("This user does not have any records of MCAs"));
  CloseAlert();

  // The refusal has an alert of its own; an empty reply and a server's error page share the
  // general one. Whichever comes, the guard on navigation must be released, or the user could not
  // leave.
  for (const char* reply : {"User Not Active", "", "<html><body>Server Error</body></html>"}) {
    home().Script("CarePlan_GetCapacityAndConsents", {.text = reply, .times = 1});
    Open("carePlan_ViewMCAs");
    EXPECT_TRUE(
        d.Sees(std::string(reply) == "User Not Active" ? "Account Not Active" : "An unknown error has occurred."))
        << reply;
    EXPECT_FALSE(State().HaltNav.Truthy()) << reply;
    CloseAlert();
  }

  // The flag is changed before the screen is opened again, and the scripts are used up, so the
  // home's own consents are shown and the missing button comes from the flag alone.
  State().SeniorFlag = 0;
  Open("carePlan_ViewMCAs");
  EXPECT_TRUE(d.Sees("Photographs"));
  EXPECT_FALSE(d.Sees("Expire Active")) << "a carer does not expire consents";
}

TEST_F(HealthRecords, AMemoryForTwoResidentsGoesUpWithItsTwoPicturesFirst) {
  Open("memoryBox");
  EXPECT_EQ(home().RequestsFor("GetMonResidents3").back().Param(1), "Medical");
  ASSERT_TRUE(d.Tap("Albert Nakamura"));  // Walter, in hand, is chosen already
  TakePhoto("pier.jpg");
  TakePhoto("beach.jpg");
  Describe("Tea & cake on the pier = bliss");
  // The link is set straight into its field; the description above went through the edit overlay.
  core::CoolEdit_SetText("txtURL", "whitby.co.uk");

  // A refused save keeps what was entered and gives the button back.
  home().Script("SaveMemory", {.text = "FAILED", .times = 1});
  ASSERT_TRUE(d.Tap("Save Memory"));
  // The save request follows the uploads and not the tap itself, so time has to pass before its
  // outcome can be seen.
  d.Wait(1500);
  EXPECT_TRUE(d.Sees("Your records have not been saved. Please contact support."));
  CloseAlert();
  EXPECT_TRUE(d.Sees("Save Memory"));
  EXPECT_EQ(core::GetMultiLineText(1), "Tea & cake on the pier = bliss");

  // The refused attempt is in the log too. Remembering its length here lets the order of uploads
  // and save be checked for the second attempt alone.
  size_t before = home().Requests().size();
  ASSERT_TRUE(d.Tap("Save Memory"));
  d.Wait(1500);
  std::vector<demo::Request> all = home().Requests();
  std::vector<demo::Request> since(all.begin() + static_cast<long>(before), all.end());
  std::vector<std::string> uploads;
  // Starts past the end, so that any upload passes until a save has been seen. With a save at 3,
  // an upload at 5 would fail, because 5 is not below 3.
  size_t saveAt = since.size();
  for (size_t i = 0; i < since.size(); ++i) {
    if (since[i].page.find("SaveImage") != std::string::npos) {
      EXPECT_LT(i, saveAt) << "the pictures go up before the memory";
      EXPECT_EQ(since[i].Query("ImageType"), "Note");
      uploads.push_back(since[i].Query("ImageID"));
    }
    if (since[i].command == "SaveMemory") saveAt = std::min(saveAt, i);
  }
  // Sorted so that the two uploads may go in either order; what matters is that each slot was sent
  // once.
  std::sort(uploads.begin(), uploads.end());
  EXPECT_EQ(uploads, (std::vector<std::string>{"1", "2"}));
  auto picture = [this](const char* slot) {
    // The retry sends both pictures again, so a slot may have more than one row. The highest id is
    // the picture that the second save must name.
    return home().Query("SELECT MAX(PictureID) FROM Picture WHERE ImageType = 'Note' AND ImageID = '" +
                        std::string(slot) + "'")[0][0];
  };
  auto saves = home().RequestsFor("SaveMemory");
  ASSERT_EQ(saves.size(), 2u);
  // Albert's 27 stands before Walter's 12 although Walter was chosen first, so the ids do not
  // follow the order of choosing. The picture ids are looked up in the home, since they are given
  // out on upload.
  EXPECT_EQ(saves.back().body,
            std::string(kHealthRecordsLeading) +
                "StaffIndex=102&FFUser=0&MCID=27,12,&Comment=Tea%20%26%20cake%20on%20the%20pier%20%3d"
                "%20bliss&URL=whitby%2eco%2euk&ImageID1=" +
                picture("1") + "&ImageID2=" + picture("2"));
  EXPECT_TRUE(d.Sees("Memory Saved\nYour memory has been saved."));
  // The home keeps it for both, with both pictures and the link.
  for (const char* client : {"27", "12"})
    EXPECT_EQ(home().Query(std::string("SELECT COUNT(*) FROM MemoryBox m JOIN MemoryBoxPart p ON p.MemoryID = "
                                       "m.MemoryID WHERE m.ClientID = ") +
                           client + " AND m.Detail = 'Tea & cake on the pier = bliss'")[0][0],
              "3")
        << client;
}

TEST_F(HealthRecords, InThePictureGridATapMovesTheChoiceWhenOnlyOneMayBeChosen) {
  // The first flag brings the grid of pictures in place of the list, the second allows a single
  // choice. Both are put back at the end because SetUp does not set them.
  State().UsePicturesMobile = 1;
  State().Multiselect = 0;
  Open("memoryBox");
  EXPECT_FALSE(d.Sees("Loading Images...")) << "the grid comes once every picture has counted";
  EXPECT_GE(Downloads("Resident").size(), 2u);
  ASSERT_TRUE(d.Tap("Albert Nakamura"));
  d.Wait(300);
  ASSERT_TRUE(d.Tap("Arthur Bellamy"));
  d.Wait(300);
  Describe("Singing in the lounge");
  ASSERT_TRUE(d.Tap("Save Memory"));
  d.Wait(1500);
  // The check below includes the comma and ampersand after the id, so the field must hold Arthur
  // alone; a second id on either side would not match.
  auto saves = home().RequestsFor("SaveMemory");
  ASSERT_EQ(saves.size(), 1u);
  // Walter, in hand, gave way to Albert, who gave way to Arthur.
  EXPECT_NE(saves[0].body.find("&MCID=" +
                               home().Query("SELECT ClientID FROM Resident WHERE Forename = 'Arthur' "
                                            "AND Surname = 'Bellamy'")[0][0] +
                               ",&"),
            std::string::npos)
      << saves[0].body;
  State().UsePicturesMobile = 0;
  State().Multiselect = 1;
}

TEST_F(HealthRecords, AFailedUploadStopsTheSaveAndGivesTheButtonBackWithTheMemoryKept) {
  Open("memoryBox");
  TakePhoto("pier.jpg");
  Describe("Fish and chips on the front.");
  home().Script("twSaveImage.aspx", {.drop = true, .times = 1});
  ASSERT_TRUE(d.Tap("Save Memory"));
  d.Wait(1500);
  EXPECT_TRUE(d.Sees("There seems to be a problem connecting to Tendwick.  Please try again."));
  CloseAlert();
  // Waits on after the alert is closed. A check still running for finished uploads would have time
  // to send the memory, and the next line would catch it.
  d.Wait(2000);
  EXPECT_TRUE(home().RequestsFor("SaveMemory").empty()) << "the check has stopped";
  EXPECT_TRUE(d.Sees("Save Memory"));
  EXPECT_FALSE(d.Sees("Please Wait..."));
  EXPECT_EQ(core::GetMultiLineText(1), "Fish and chips on the front.");
  EXPECT_TRUE(SeesPicture("imagetmp1")) << "the photo stays in its slot";

  // Nothing is entered again before this tap. The dropped connection was scripted for one request,
  // so the kept photo and text now go through, and the one save is for Walter, who was in hand.
  ASSERT_TRUE(d.Tap("Save Memory"));
  d.Wait(1500);
  ASSERT_EQ(home().RequestsFor("SaveMemory").size(), 1u);
  EXPECT_NE(home().RequestsFor("SaveMemory")[0].body.find("MCID=12,&Comment=Fish%20and%20chips"), std::string::npos)
      << home().RequestsFor("SaveMemory")[0].body;
}

}  // namespace
}  // namespace careplan
