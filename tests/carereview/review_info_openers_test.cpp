// The screens that open the review information and the flag note, through
// the driver as a carer reaches them: each review button hands the resident
// and domain that the overlay asks the home for, what it shows is what the
// care review finished last says, and the sections ticked in the flag note
// go with the form's own save.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "tests/carereview/review_info_fixture.h"
#include "tests/support/tour.h"

namespace carereview {
namespace {

using core::State;

class Openers : public ReviewInfoTest {
 protected:
  // Ticks the sections in the flag note and confirms.
  void Flag(std::vector<std::string> sections) {
    ASSERT_TRUE(drive_->Tap("Flag Note"));
    ASSERT_EQ(drive_->OverlayName(), "crRef");
    for (const auto& s : sections) ASSERT_TRUE(drive_->Tap(s)) << s;
    ASSERT_TRUE(drive_->Tap("Confirm"));
    drive_->Wait(500);
    ASSERT_EQ(drive_->OverlayName(), "");
  }
};

TEST_F(Openers, EachReviewButtonOpensTheOverlayOnItsResidentAndDomain) {
  struct Case {
    const char* scene;
    const char* button;
    const char* resident;  // as the overlay asks for its domains
    int section;           // -1: none given
    const char* shown;     // the domain's name preset, "" for none
  };
  const std::vector<Case> cases = {
      {"carePlan_Summary", "More Info", "7", 19, "Overview"},
      {"fluid3", "View Care Review", "7", 3, "Eating and Drinking"},
      {"weight", "View Care Review", "7", 3, "Eating and Drinking"},
      {"airMattress2", "View Care Review", "12", 15, "Skin Integrity and Pressure Care"},
      {"observations", "View Care Review", "7", 22, "Physical Health and Observations"},
      {"medicalVisit", "View Care Review", "7", -1, ""},
      {"bath", "View Care Review", "-1", 8, "Bathing and Showering"},
      {"personal", "View Care Review", "-1", 10, "Personal Care and Dressing"},
      {"movement", "View Care Review", "-1", 2, "Mobility and Falls"},
      {"sleep", "View Care Review", "-1", 21, "Sleep and Rest"},
      {"activities", "View Care Review", "-1", 26, "Activities and Social Life"},
      {"cream", "View Care Review", "-1", 15, "Skin Integrity and Pressure Care"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const driver::TourRow* row = driver::FindTourRow(c.scene);
    ASSERT_NE(row, nullptr);
    driver::OpenTourRow(*drive_, *row);
    State().ShowCRProposeChanges = "1";
    ASSERT_EQ(drive_->Scene(), c.scene);
    drive_->Home()->ClearRequests();
    ASSERT_TRUE(drive_->Tap(c.button));
    ASSERT_EQ(drive_->OverlayName(), "careReviewInfo");
    EXPECT_EQ(Params("GetCareReviewSectionList2"), (Strings{{c.resident}}));
    const bool both = std::string(c.resident) != "-1" && c.section > 0;
    EXPECT_EQ(Params("GetCareReviewSectionInfo"),
              both ? (Strings{{c.resident, std::to_string(c.section)}}) : Strings{});
    EXPECT_EQ(Params("LogCareReviewAccess_ClientID").size(), both ? 1u : 0u);
    EXPECT_TRUE(!*c.shown || drive_->Sees(c.shown)) << c.shown;
    EXPECT_EQ(drive_->Sees("Propose a Change"), both);
    ASSERT_TRUE(drive_->Tap("closeWindow.png"));
    EXPECT_EQ(drive_->OverlayName(), "");
    EXPECT_EQ(drive_->Scene(), c.scene);
    EXPECT_FALSE(State().OverlayShow.Truthy());
    EXPECT_FALSE(State().HaltNav.Truthy());
  }
}

// What a carer reads beside a record is what the resident's latest
// finished review says: a level saved on a page of Walter's review under
// way shows on his air mattress's review information once that review is
// finished, and not before.
TEST_F(Openers, ALevelSavedInACareReviewShowsBesideTheRecordingOnceTheReviewIsFinished) {
  auto openOnTheAirMattress = [this] {
    driver::OpenTourRow(*drive_, *driver::FindTourRow("airMattress2"));
    ASSERT_TRUE(drive_->Tap("View Care Review"));
    ASSERT_EQ(drive_->OverlayName(), "careReviewInfo");
    ASSERT_EQ(Params("GetCareReviewSectionInfo").back(), (std::vector<std::string>{"12", "15"}));
  };
  // The text on the line of a caption, right of it.
  auto beside = [this](const std::string& caption) -> std::string {
    std::optional<driver::Seen> line;
    for (const auto& t : drive_->Texts())
      if (t.text == caption) line = t;
    if (!line) return "(no " + caption + ")";
    for (const auto& t : drive_->Texts())
      if (t.x > line->x + line->w && std::abs((t.y + t.h / 2) - (line->y + line->h / 2)) < 4) return t.text;
    return "";
  };
  openOnTheAirMattress();
  EXPECT_EQ(beside("Current Level of Need:"), "High") << "his latest finished review";

  // The rest of his review done; his skin is reviewed on its own page.
  auto home = drive_->Home();
  home->Query(
      "UPDATE CareReviewSection SET LVN = 2, CarePlanComments = 'Settled.', CareReviewComments = 'Continue.' "
      "WHERE ReviewID = 9112 AND SectionID <> 15");
  home->Query(
      "UPDATE CareReviewSection SET CarePlanComments = 'Heel healed; skin intact.', "
      "CareReviewComments = 'Check his heels at each wash.' WHERE ReviewID = 9112 AND SectionID = 15");
  home->Query("UPDATE CareReview SET Conclusion = 'Agreed with Patricia.' WHERE ReviewID = 9112");
  Senior();
  const auto review = platform::MakeParams(
      {{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"careReviewIndex", 15}, {"readOnly", 0}});
  Open("careReview2", review);
  ASSERT_TRUE(drive_->Tap("Change..."));
  ASSERT_TRUE(driver::TapOnRow(*drive_, "MODERATE:"));  // now, left of the previous
  ASSERT_TRUE(drive_->Tap("Save Changes"));
  ASSERT_TRUE(drive_->Sees("  Medium Need "));

  openOnTheAirMattress();
  EXPECT_EQ(beside("Current Level of Need:"), "High") << "a review under way is not yet what the home goes by";

  Senior();
  Open("careReviewEnd", review);
  int finish = 0;
  for (const auto& t : drive_->Texts()) finish += t.text == "Finish";
  ASSERT_TRUE(drive_->Tap("Finish", finish));
  ASSERT_TRUE(drive_->Tap("Yes"));
  ASSERT_TRUE(drive_->Sees("Complete a Consent?"));
  ASSERT_TRUE(drive_->Tap("No"));

  openOnTheAirMattress();
  EXPECT_EQ(beside("Current Level of Need:"), "Medium");
  EXPECT_TRUE(drive_->Sees("Heel healed; skin intact."));
  EXPECT_EQ(beside("Last Reviewed By:"), "Daniel Okafor on " + Today());
}

// Over the multi-record screen a proposal is no record of the area being
// gathered: it goes to the home at once.
TEST_F(Openers, TheMultiRecordScreensAreaOpensItsDomainAndAProposalIsSentAtOnce) {
  driver::OpenTourRow(*drive_, *driver::FindTourRow("multiRecordScreen"));
  State().ShowCRProposeChanges = "1";
  ASSERT_TRUE(drive_->Tap("Fluid Intake"));
  drive_->Home()->ClearRequests();
  ASSERT_TRUE(drive_->Tap("View Care Review"));
  ASSERT_EQ(drive_->OverlayName(), "careReviewInfo");
  EXPECT_EQ(Params("GetCareReviewSectionInfo"), (Strings{{"7", "3"}}));
  ASSERT_TRUE(drive_->Tap("Propose a Change"));
  ASSERT_TRUE(drive_->Tap("Save"));
  ASSERT_TRUE(TapFront("Yes"));
  ASSERT_EQ(drive_->Home()->RequestsFor("SaveCRQuiddleChanges").size(), 1u);
  EXPECT_NE(Notices().find("Your proposed changes will be reviewed."), std::string::npos) << Notices();
}

TEST_F(Openers, AProfessionalVisitPostsTheFlaggedSectionsAsCRList) {
  Open("medicalVisit",
       platform::MakeParams(
           {{"ClientID", 7}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}, {"Source", "CarePlan"}}));
  Flag({"Eating and Drinking", "Bathing and Showering"});
  EXPECT_EQ(State().RefList.Text(), "3,8,");
  ASSERT_TRUE(driver::TapField(*drive_, "Visit Type:"));
  ASSERT_TRUE(TapFront("GP Visit"));
  ASSERT_TRUE(driver::TapField(*drive_, "Visit Locations:"));
  ASSERT_TRUE(TapFront("In the Home"));
  ASSERT_TRUE(driver::TapField(*drive_, "Visitor Name / Location:"));
  ASSERT_TRUE(drive_->Type("Dr Patel"));
  ASSERT_TRUE(drive_->Tap("OK"));
  TypeComment("Heel check", 1);
  TypeComment("Keep turning", 2);
  ASSERT_TRUE(drive_->Tap("Save Professional Visit"));
  ASSERT_TRUE(TapFront("Yes"));
  auto posts = Posts("SaveMedicalVisit3");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(posts[0].ends_with("&CRList=3,8,")) << posts[0];
  EXPECT_EQ(drive_->Home()->Query("SELECT CareReviewSections FROM ProfessionalVisit ORDER BY VisitID DESC LIMIT 1"),
            (Strings{{"3,8,"}}));
}

TEST_F(Openers, ObservationsPostTheFlaggedSectionsAsCRList) {
  Open("observations",
       platform::MakeParams(
           {{"ClientID", 5007}, {"ClientName", "Edith Carr"}, {"ClientSex", "Female"}, {"RealClientID", 7}}));
  Flag({"Medication"});
  ASSERT_TRUE(driver::TapField(*drive_, "Temp:"));
  ASSERT_TRUE(drive_->Tap("OK"));
  ASSERT_TRUE(drive_->Tap("Save Observations"));
  ASSERT_TRUE(drive_->Tap("Yes"));
  auto posts = Posts("SaveObservations3");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(posts[0].ends_with("&CRList=6,")) << posts[0];
}

TEST_F(Openers, ANoteCarriesTheFlaggedSectionsAsItsRefList) {
  Open("generalNote", platform::MakeParams({{"ClientID", 7}, {"ClientGUID", "5e0b7c1a-93d2-4f6e-8a15-c2d4e6f80a17"}}));
  Flag({"Communication", "Continence"});
  TypeComment("Chatted about her brass band days.");
  ASSERT_TRUE(drive_->Tap("Add This Note"));
  auto posts = Posts("AddResidentNoteJSON");
  ASSERT_EQ(posts.size(), 1u);
  auto record = nlohmann::ordered_json::parse(platform::Unescape(posts[0].substr(SiteFields().size())));
  // The order of ticking, as the list reports it.
  EXPECT_EQ(record["RefList"], "5,4,");
}

}  // namespace
}  // namespace carereview
