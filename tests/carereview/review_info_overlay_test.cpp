// The review information overlay through the driver: what it asks the home
// and in which order, a fixed resident and a chosen one, the replies
// without a review, the access log that lets the section show or takes the
// screen back, the proposals (exact bodies, the home's three answers, a
// refused one kept for another try, a manager's made into the latest
// review), the screen beneath's own entries, and the older read-only form.
#include <gtest/gtest.h>

#include "core/toolkit/multiline_edits.h"
#include "platform/files.h"
#include "platform/widget_text.h"
#include "tests/carereview/review_info_fixture.h"

namespace carereview {
namespace {

using core::State;

// The newer window's drop-downs and its level chooser, by their labels.
constexpr const char *kResident = "Resident:", *kSection = "Care Review Domain:", *kNeed = "New Level of Need:";

class ReviewInfo : public ReviewInfoTest {
 protected:
  // Whether any visible text holds the words (a long text shows in lines).
  bool Shows(const std::string& words) const {
    for (const auto& t : drive_->Texts())
      if (t.text.find(words) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> ReviewRequests() const {
    std::vector<std::string> order;
    for (const auto& r : drive_->Home()->Requests())
      if (r.command.find("CareReview") != std::string::npos || r.command == "GetMonResidents2_Guids")
        order.push_back(r.command);
    return order;
  }
  // Replaces the text of the nth editable box through its editor.
  void Edit(int nth, const std::string& text) {
    ASSERT_TRUE(drive_->Tap("EditButtonSmall.png", nth));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(drive_->Type(text));
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  void SaveAnswering(const std::string& answer) {
    ASSERT_TRUE(drive_->Tap("Save"));
    ASSERT_TRUE(drive_->Sees("Your changes will be sent for review?"));
    ASSERT_TRUE(TapFront(answer));
  }
  std::string Escaped(const std::string& text) const { return platform::EscapeForServer(text); }
};

TEST_F(ReviewInfo, TheSummaryShowsItsResidentsOverviewOnceTheHomeHasLoggedTheReading) {
  Senior();
  State().ClientID = 7;
  Open("carePlan_Summary");
  State().RecordsChanged = 5;
  drive_->Home()->ClearRequests();
  ASSERT_TRUE(drive_->Tap("More Info"));
  ASSERT_EQ(drive_->OverlayName(), "careReviewInfo");

  // The resident is fixed by name; the domain is the overview, one text.
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Overview"));
  EXPECT_TRUE(Shows("Edith is settled and content"));
  EXPECT_TRUE(drive_->Sees("Last Reviewed By:"));
  EXPECT_TRUE(drive_->Sees("Propose a Change"));
  EXPECT_FALSE(drive_->Sees("Current Level of Need:"));
  EXPECT_EQ(ReviewRequests(), (std::vector<std::string>{"GetMonResidents2_Guids", "GetCareReviewSectionList2",
                                                        "GetCareReviewSectionInfo", "LogCareReviewAccess_ClientID"}));
  EXPECT_EQ(Params("GetMonResidents2_Guids"), (Strings{{"Medical", "102", "-1"}}));
  EXPECT_EQ(Params("GetCareReviewSectionList2"), (Strings{{"7"}}));
  EXPECT_EQ(Params("GetCareReviewSectionInfo"), (Strings{{"7", "19"}}));
  EXPECT_EQ(Params("LogCareReviewAccess_ClientID"), (Strings{{"7", "102", "19", "Lounge Tablet", "TWLau"}}));
  EXPECT_EQ(drive_->Home()->Query("SELECT ClientID, StaffID, SectionID FROM ReviewInfoAccess"),
            (Strings{{"7", "102", "19"}}));
  EXPECT_FALSE(State().HaltNav.Truthy());

  // Another domain is asked for and logged anew.
  Choose(kSection, "Eating and Drinking");
  EXPECT_TRUE(drive_->Sees("Current Level of Need:"));
  EXPECT_TRUE(drive_->Sees("Medium"));
  EXPECT_TRUE(Shows("Good appetite on a soft diet"));
  EXPECT_TRUE(Shows("Offer a drink every hour"));
  EXPECT_EQ(Params("LogCareReviewAccess_ClientID").back().at(2), "3");

  // Closing hands nothing back.
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(drive_->Scene(), "carePlan_Summary");
  EXPECT_FALSE(State().OverlayShow.Truthy());
  EXPECT_EQ(State().RecordsChanged.Text(), "5");
}

TEST_F(ReviewInfo, AScreenForManyResidentsWaitsForOneAndSaysWhereThereIsNoReview) {
  Show("careReviewInfo", platform::MakeParams({{"clientID", -1}, {"sectionID", 8}}));
  // The domain is preset; nothing is asked until a resident is chosen.
  EXPECT_TRUE(drive_->Sees("Bathing and Showering"));
  EXPECT_TRUE(Params("GetCareReviewSectionInfo").empty());
  EXPECT_EQ(Params("GetCareReviewSectionList2"), (Strings{{"-1"}}));
  EXPECT_FALSE(State().HaltNav.Truthy());

  struct Case {
    const char* resident;
    const char* shown;  // the home's own words, or a piece of the section
    bool logged;
  };
  const std::vector<Case> cases = {
      {"Walter Fenn", "No Care Review Section Exists", false},
      {"Kenneth Oduya", "No Care Review Exists", false},
      {"Edith Carr", "Bath hoist and one carer.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resident);
    size_t logs = Params("LogCareReviewAccess_ClientID").size();
    Choose(kResident, c.resident);
    EXPECT_TRUE(Shows(c.shown));
    EXPECT_EQ(Params("LogCareReviewAccess_ClientID").size(), logs + (c.logged ? 1 : 0));
    EXPECT_EQ(drive_->Sees("Propose a Change"), c.logged);
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
  EXPECT_EQ(Params("GetCareReviewSectionInfo").back(), (std::vector<std::string>{"7", "8"}));
}

TEST_F(ReviewInfo, WithoutAChosenDomainAGivenResidentWaitsAndAChosenOneGetsTheOverview) {
  // A professional visit: the resident is given, the domain is the user's.
  Show("careReviewInfo", platform::MakeParams({{"clientID", 7}, {"sectionID", -1}}));
  EXPECT_TRUE(Params("GetCareReviewSectionInfo").empty());
  EXPECT_FALSE(drive_->Sees("Last Reviewed By:"));
  Choose(kSection, "Mobility and Falls");
  EXPECT_EQ(Params("GetCareReviewSectionInfo"), (Strings{{"7", "2"}}));

  // Without a resident, a resident chosen alone shows their overview and
  // the domain's drop-down stays empty.
  platform::HideOverlay(platform::Effect::None, 0);
  drive_->Home()->ClearRequests();
  Show("careReviewInfo", platform::MakeParams({{"clientID", -1}, {"sectionID", -1}}));
  Choose(kResident, "Walter Fenn");
  EXPECT_EQ(Params("GetCareReviewSectionInfo"), (Strings{{"12", "19"}}));
  EXPECT_TRUE(Shows("Walter has a pressure sore"));
  EXPECT_FALSE(drive_->Sees("Overview"));
}

TEST_F(ReviewInfo, AnAccessLogWithoutCompletedTakesTheScreenBeneathBack) {
  Senior();
  State().ClientID = 7;
  Open("carePlan_Summary");
  drive_->Home()->Script("LogCareReviewAccess_ClientID", {.text = "Access Refused"});
  ASSERT_TRUE(drive_->Tap("More Info"));
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_EQ(drive_->Scene(), "test.opener");
  EXPECT_FALSE(Shows("Edith is settled"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_FALSE(State().OverlayShow.Truthy());
}

TEST_F(ReviewInfo, AProposalIsSentFieldForFieldAndTheHomesAnswersAreTold) {
  Show("careReviewInfo", platform::MakeParams({{"clientID", 7}, {"sectionID", 3}}));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  // The names stand in place of the drop-downs; the level starts as it is.
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Eating and Drinking"));
  EXPECT_TRUE(drive_->Sees("New Level of Need:"));
  Choose(kNeed, "High Need");
  const std::string present = "Asks for tea at 3pm & drinks it all = good.\r\nNo prompting needed";
  Edit(1, present);
  const std::string actions =
      "Offer a drink every hour between lunch and tea and record it on the fluid chart (aim 1500 ml a day). Weigh "
      "monthly; tell the GP of a loss of more than 2 kg.";
  SaveAnswering("No");
  EXPECT_TRUE(Posts("SaveCRQuiddleChanges").empty());

  // Amy's earlier proposal on this domain still waits: the home adds this
  // one to the review under way.
  SaveAnswering("Yes");
  auto posts = Posts("SaveCRQuiddleChanges");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() +
                          "ClientID=7&proposeStaffID=101&SectionID=3&proposedLevelOfNeed=4"
                          "&proposedPresent_Overview=" +
                          Escaped(present) + "&proposedActions=" + Escaped(actions) + "&SigImageID=0");
  EXPECT_NE(Notices().find("Your proposed changes will be reviewed."), std::string::npos) << Notices();
  // Back to the view as it was before the proposal.
  EXPECT_TRUE(drive_->Sees("Medium"));
  EXPECT_TRUE(Shows("Good appetite on a soft diet"));
  EXPECT_FALSE(drive_->Sees("New Level of Need:"));
  EXPECT_EQ(drive_->Home()->Query("SELECT StaffID, LevelOfNeed, Present, Processed FROM CareReviewProposal "
                                  "ORDER BY ProposalID DESC LIMIT 1"),
            (Strings{{"101", "4", present, "0"}}));

  struct Answer {
    const char* reply;
    const char* told;
  };
  for (const Answer& a :
       std::vector<Answer>{{"Completed", "Your proposed changes will be reviewed."},
                           {"Completed - Processed", "A new Care Review has been created with your changes."}}) {
    SCOPED_TRACE(a.reply);
    drive_->Wait(2500);
    drive_->Home()->Script("SaveCRQuiddleChanges", {.text = a.reply, .times = 1});
    ASSERT_TRUE(drive_->Tap("Propose a Change"));
    SaveAnswering("Yes");
    EXPECT_NE(Notices().find(a.told), std::string::npos) << Notices();
    EXPECT_TRUE(drive_->Sees("Propose a Change"));
  }
}

// A manager's proposal is made into a new review at once: it is then the
// resident's latest, in the review information as on the review pages that
// the care plan opens, with the rest of what the review before said and
// linked, which keeps its own words.
TEST_F(ReviewInfo, AManagersProposalBecomesTheResidentsLatestReview) {
  auto& s = State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  s.SeniorFlag = 1;
  s.AdminFlag = 1;
  Show("careReviewInfo", platform::MakeParams({{"clientID", 7}, {"sectionID", 3}}));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  Choose(kNeed, "High Need");
  Edit(1, "Drinks well now; asks for her tea at three.");
  SaveAnswering("Yes");
  EXPECT_NE(Notices().find("A new Care Review has been created with your changes."), std::string::npos) << Notices();

  platform::HideOverlay(platform::Effect::None, 0);
  Show("careReviewInfo", platform::MakeParams({{"clientID", 7}, {"sectionID", 3}}));
  EXPECT_TRUE(drive_->Sees("High"));
  EXPECT_TRUE(Shows("Drinks well now; asks for her tea at three."));
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));

  s.ClientID = 7;
  drive_->Open("carePlan_loadCareReview");
  ASSERT_EQ(drive_->Scene(), "careReviewBegin");
  const std::string latest = drive_->Home()->RequestsFor("GetCareReviewDetail").back().Param(1);
  EXPECT_NE(latest, "9007");
  ASSERT_TRUE(drive_->Tap("showCRReview.png"));
  ASSERT_TRUE(drive_->Tap("Eating and Drinking"));
  EXPECT_TRUE(Shows("High Need"));
  EXPECT_TRUE(Shows("Drinks well now; asks for her tea at three."));
  EXPECT_TRUE(Shows("Offer a drink every hour")) << "the actions as they were";
  const auto count = [this](const std::string& sql) { return drive_->Home()->Query(sql).at(0).at(0); };
  for (const char* table : {"CareReviewSection", "CareReviewNoteRef", "CareReviewDocRef"}) {
    SCOPED_TRACE(table);
    EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE ReviewID = " + latest),
              count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE ReviewID = 9007"));
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM CareReviewSection WHERE ReviewID = 9007 AND SectionID = 3 AND LVN = 3 "
                  "AND CarePlanComments LIKE 'Good appetite on a soft diet%'"),
            "1")
      << "the review before keeps its own words";
}

TEST_F(ReviewInfo, TheOverviewIsProposedAsOneTextWithNoLevelAndNoActions) {
  Show("careReviewInfo", platform::MakeParams({{"clientID", 7}, {"sectionID", 19}}));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  EXPECT_FALSE(drive_->Sees("New Level of Need:"));
  Edit(1, "Edith has settled well.");
  SaveAnswering("Yes");
  auto posts = Posts("SaveCRQuiddleChanges");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], SiteFields() +
                          "ClientID=7&proposeStaffID=101&SectionID=19&proposedLevelOfNeed=0"
                          "&proposedPresent_Overview=" +
                          Escaped("Edith has settled well.") + "&proposedActions=&SigImageID=0");
}

TEST_F(ReviewInfo, ARefusedProposalKeepsTheFormAndItsEditsForAnotherTry) {
  Show("careReviewInfo", platform::MakeParams({{"clientID", 7}, {"sectionID", 2}}));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  Edit(2, "Walks to the dining room with the frame.");
  for (const char* refusal : {"FAILED", "<html><body>Completed</body></html>"}) {
    SCOPED_TRACE(refusal);
    drive_->Home()->Script("SaveCRQuiddleChanges", {.text = refusal, .times = 1});
    SaveAnswering("Yes");
    CloseAlert("unknown Error");
    EXPECT_TRUE(drive_->Sees("New Level of Need:"));
    EXPECT_TRUE(Notices().empty()) << Notices();
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
  SaveAnswering("Yes");
  auto posts = Posts("SaveCRQuiddleChanges");
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_NE(posts[2].find("&proposedActions=" + Escaped("Walks to the dining room with the frame.") + "&"),
            std::string::npos);
  EXPECT_EQ(posts[1], posts[2]);
}

// A given resident that the list lacks (one who has left, say) is still the
// one asked for; the form can only call them "No List".
TEST_F(ReviewInfo, AGivenResidentMissingFromTheListIsStillTheOneShown) {
  drive_->Home()->Script("GetCareReviewSectionInfo", {.text = "2çWalks%20wellçKeep%20walkingçHelen%20Marsh"});
  Show("careReviewInfo", platform::MakeParams({{"clientID", 41}, {"sectionID", 2}}));
  EXPECT_EQ(Params("GetCareReviewSectionInfo"), (Strings{{"41", "2"}}));
  EXPECT_EQ(Params("LogCareReviewAccess_ClientID").at(0).at(0), "41");
  EXPECT_TRUE(drive_->Sees("Walks well"));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  EXPECT_TRUE(drive_->Sees("No List"));
  SaveAnswering("Yes");
  EXPECT_TRUE(Posts("SaveCRQuiddleChanges").at(0).starts_with(SiteFields() + "ClientID=41&"));
}

TEST_F(ReviewInfo, WithoutTheHomesSettingTheOverlayOnlyShows) {
  for (const char* setting : {"0", ""}) {
    SCOPED_TRACE(setting);
    State().ShowCRProposeChanges = setting;
    Show("careReviewInfo", platform::MakeParams({{"clientID", 7}, {"sectionID", 3}}));
    EXPECT_TRUE(drive_->Sees("Current Level of Need:"));
    EXPECT_FALSE(drive_->Sees("Propose a Change"));
  }
}

// The form's edit boxes come after the recording screen's own and go again
// without touching them.
TEST_F(ReviewInfo, TheFormLeavesTheRecordingScreensCommentsAsTheyWere) {
  Open("medicalVisit",
       platform::MakeParams(
           {{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}, {"Source", "CarePlan"}}));
  TypeComment("Routine review of her knees", 1);
  TypeComment("Paracetamol as needed", 2);
  ASSERT_TRUE(drive_->Tap("View Care Review"));
  ASSERT_EQ(drive_->OverlayName(), "careReviewInfo");
  Choose(kSection, "Mobility and Falls");
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  EXPECT_EQ(core::GetMultiLineMax(), 4);
  ASSERT_TRUE(drive_->Tap("Cancel"));
  EXPECT_EQ(core::GetMultiLineMax(), 2);
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_EQ(drive_->Scene(), "medicalVisit");
  EXPECT_EQ(core::GetMultiLineMax(), 2);
  EXPECT_EQ(core::GetMultiLineText(1), "Routine review of her knees");
  EXPECT_EQ(core::GetMultiLineText(2), "Paracetamol as needed");
}

// A saved signature is uploaded first and its id sent; it belongs to the
// resident it was signed for and to the opening it was signed in.
TEST_F(ReviewInfo, ASignatureGoesWithTheProposalsOfItsResidentAndOpeningOnly) {
  Show("careReviewInfo", platform::MakeParams({{"clientID", -1}, {"sectionID", 2}}));
  Choose(kResident, "Edith Carr");
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  ASSERT_TRUE(drive_->Tap("Signature"));
  drive_->Drag(220, 300, 600, 460);
  ASSERT_TRUE(drive_->Tap("Save Record"));
  EXPECT_NE(Notices().find("Your signature will be saved when you submit your changes."), std::string::npos);
  drive_->Wait(300);
  EXPECT_FALSE(drive_->Sees("Save Record")) << "the pad closes by itself";
  EXPECT_TRUE(platform::FileExists("sig.png", platform::Folder::Temporary));
  SaveAnswering("Yes");
  drive_->Wait(1200);
  auto uploads = drive_->Home()->RequestsFor("twSaveImage.aspx");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].Query("ImageType"), "Consent");
  EXPECT_EQ(uploads[0].Query("ImageID"), "7");
  EXPECT_EQ(uploads[0].Query("StaffIndex"), "101");
  EXPECT_EQ(uploads[0].Query("CompressionRate"), "1");
  const std::string picture = drive_->Home()->Query("SELECT MAX(PictureID) FROM Picture")[0][0];
  auto posts = Posts("SaveCRQuiddleChanges");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(posts[0].ends_with("&SigImageID=" + picture)) << posts[0];

  // Another resident: the signature is not theirs.
  Choose(kResident, "Walter Fenn");
  EXPECT_FALSE(platform::FileExists("sig.png", platform::Folder::Temporary));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  SaveAnswering("Yes");
  drive_->Wait(1200);
  posts = Posts("SaveCRQuiddleChanges");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_NE(posts[1].find("ClientID=12&"), std::string::npos);
  EXPECT_TRUE(posts[1].ends_with("&SigImageID=0")) << posts[1];
  EXPECT_EQ(drive_->Home()->RequestsFor("twSaveImage.aspx").size(), 1u);

  // Signed, then the overlay closed: a later opening starts unsigned.
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  ASSERT_TRUE(drive_->Tap("Signature"));
  drive_->Drag(220, 300, 600, 460);
  ASSERT_TRUE(drive_->Tap("Save Record"));
  drive_->Wait(300);
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  EXPECT_FALSE(platform::FileExists("sig.png", platform::Folder::Temporary));
  Show("careReviewInfo", platform::MakeParams({{"clientID", 12}, {"sectionID", 2}}));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  SaveAnswering("Yes");
  drive_->Wait(1200);
  EXPECT_TRUE(Posts("SaveCRQuiddleChanges").back().ends_with("&SigImageID=0"));
  EXPECT_EQ(drive_->Home()->RequestsFor("twSaveImage.aspx").size(), 1u);
}

// Closed in the moment before its signature goes up: nothing is sent, and
// the screen beneath can be left.
TEST_F(ReviewInfo, ClosedBeforeItsSignatureGoesUpTheOverlayLeavesTheScreenFree) {
  Show("careReviewInfo", platform::MakeParams({{"clientID", 7}, {"sectionID", 2}}));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  ASSERT_TRUE(drive_->Tap("Signature"));
  drive_->Drag(220, 300, 600, 460);
  ASSERT_TRUE(drive_->Tap("Save Record"));
  drive_->Wait(300);
  ASSERT_TRUE(drive_->Tap("Save"));
  ASSERT_TRUE(drive_->Sees("Your changes will be sent for review?"));
  drive_->SetSettling(false);
  ASSERT_TRUE(TapFront("Yes"));
  drive_->Wait(100);
  ASSERT_TRUE(drive_->Tap("closeWindow.png"));
  drive_->SetSettling(true);
  EXPECT_EQ(drive_->OverlayName(), "");
  EXPECT_TRUE(drive_->Home()->RequestsFor("twSaveImage.aspx").empty());
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(ReviewInfo, AnEmptyPadStoresNoSignature) {
  Show("careReviewInfo", platform::MakeParams({{"clientID", 7}, {"sectionID", 2}}));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  struct Case {
    const char* what;
    bool draw, restart;
  };
  for (const Case& c : std::vector<Case>{{"untouched", false, false}, {"restarted", true, true}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(drive_->Tap("Signature"));
    if (c.draw) drive_->Drag(220, 300, 600, 460);
    if (c.restart) {
      ASSERT_TRUE(drive_->Tap("Restart"));
    }
    ASSERT_TRUE(drive_->Tap("Save Record"));
    drive_->Wait(300);
    EXPECT_FALSE(drive_->Sees("Save Record"));
    EXPECT_EQ(Notices().find("Signature Saved"), std::string::npos);
    EXPECT_FALSE(platform::FileExists("sig.png", platform::Folder::Temporary));
  }
  // The close icon stores nothing either.
  ASSERT_TRUE(drive_->Tap("Signature"));
  drive_->Drag(220, 300, 600, 460);
  ASSERT_TRUE(drive_->Tap("closeWindow.png", 2));
  EXPECT_FALSE(drive_->Sees("Save Record"));
  SaveAnswering("Yes");
  drive_->Wait(1200);
  EXPECT_TRUE(drive_->Home()->RequestsFor("twSaveImage.aspx").empty());
  EXPECT_TRUE(Posts("SaveCRQuiddleChanges").back().ends_with("&SigImageID=0"));
}

TEST_F(ReviewInfo, TheOlderFormOnlyShowsAndKeepsBothDropDowns) {
  Show("careReviewOverviewOverlay", platform::MakeParams({{"clientID", 7}, {"sectionID", 3}}));
  EXPECT_TRUE(drive_->Sees("Select Resident:"));
  EXPECT_TRUE(drive_->Sees("Edith Carr"));
  EXPECT_TRUE(drive_->Sees("Eating and Drinking"));
  EXPECT_TRUE(drive_->Sees("Medium"));
  EXPECT_FALSE(drive_->Sees("Propose a Change"));
  EXPECT_EQ(Params("GetMonResidents2_Guids"), (Strings{{"Medical", "101", "0"}}));
  EXPECT_EQ(drive_->Home()->RequestsFor("GetCareReviewSectionList").size(), 1u);
  EXPECT_TRUE(Params("GetCareReviewSectionList2").empty());
  EXPECT_TRUE(Params("LogCareReviewAccess_ClientID").empty());

  // The given resident is only where the drop-down starts.
  Choose("Select Resident:", "Walter Fenn");
  EXPECT_EQ(Params("GetCareReviewSectionInfo").back(), (std::vector<std::string>{"12", "3"}));

  // A section without a level keeps the level layout, its word empty.
  platform::HideOverlay(platform::Effect::None, 0);
  drive_->Home()->Script("GetCareReviewSectionInfo", {.text = "-1%C3%A7Settled%C3%A7Carry%20onçHelen"});
  Show("careReviewOverviewOverlay", platform::MakeParams({{"clientID", -1}, {"sectionID", -1}}));
  drive_->Home()->ClearRequests();
  Choose("Select Resident:", "Edith Carr");
  EXPECT_TRUE(Params("GetCareReviewSectionInfo").empty()) << "nothing without a domain";
  Choose("Select Care Review Domain:", "Communication");
  EXPECT_EQ(Params("GetCareReviewSectionInfo"), (Strings{{"7", "5"}}));
  EXPECT_TRUE(drive_->Sees("Description of Present Situation:"));
  EXPECT_TRUE(drive_->Sees("Proposed Support Action Plan:"));
}

}  // namespace
}  // namespace carereview
