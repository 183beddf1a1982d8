// A care review as a senior carer taps through it, against the demo home:
// started from the resident's list, the begin page's two edits, every
// section given its texts and level, the conclusion and the finish; each
// save checked against the exact request. Then the guards around it: the
// start's reply, the access log, the begin page's tests and the finish's
// replies.
#include <gtest/gtest.h>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace driver {
namespace {

using core::State;
using demo::Fields;

void Senior() {
  auto& s = State();
  s.StaffIndex = 102;
  s.StaffName = "Daniel Okafor";
  s.SeniorFlag = 1;
}

// A post's own fields, after the site's three.
Fields Own(const demo::Request& post) {
  Fields form = post.form;
  EXPECT_GE(form.size(), 3u);
  EXPECT_EQ(form[0].first, "SiteCode");
  return Fields(form.begin() + std::min<size_t>(3, form.size()), form.end());
}

// The last post of a command, its own fields.
Fields LastPost(Driver& d, const std::string& command) {
  auto posts = d.Home()->RequestsFor(command);
  if (posts.empty()) return {{"none", "sent"}};
  return Own(posts.back());
}

// The field of a label of the overlay open, whose words the page beneath
// shows too.
bool TapOverlayField(Driver& d, const std::string& label) { return TapField(d, label, FrontOf(d, label)); }

// The page's own button of a caption that the header shows too.
// A text that begins so, tapped where it stands.
bool TapStarting(Driver& d, const std::string& start) {
  for (const Seen& t : d.Texts())
    if (t.text.rfind(start, 0) == 0) {
      d.TapAt(t.x + 4, t.y + t.h / 2);
      return true;
    }
  return false;
}

std::string Q(Driver& d, const std::string& sql) { return d.Home()->Query(sql).at(0).at(0); }

// A screen the pages can step back to.
struct Opener : platform::Scene {
  void Show(platform::Phase) override { State().HaltNav = platform::Value(); }
};

class CareReviewTest : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    platform::RegisterScene("test.reviewOpener", [] { return std::make_unique<Opener>(); });
    Senior();
  }
  void TearDown() override { platform::UnregisterScene("test.reviewOpener"); }

  void OpenFromOpener(const std::string& scene, platform::Params params) {
    drive_->Open("test.reviewOpener");
    core::LoadScreen(scene, {.params = std::move(params)});
    drive_->Settle();
  }

  Driver& d() { return *drive_; }
};

TEST_F(CareReviewTest, ASeniorCarerRunsAWholeReviewFromStartToFinish) {
  d().Open("careReviewStart", platform::MakeParams({{"ClientID", 7007}, {"ClientName", "Edith Carr"}}));
  ASSERT_TRUE(d().Sees("View Review")) << "Edith's finished reviews are listed";
  ASSERT_FALSE(d().Sees("Continue Review..."));
  ASSERT_TRUE(d().Tap("Start New Review"));
  ASSERT_EQ(d().Scene(), "careReviewBegin");
  const std::string review = Q(d(), "SELECT MAX(ReviewID) FROM CareReview WHERE OwnerID = '7' AND Status = 1");
  EXPECT_EQ(d().Home()->RequestsFor("StartCareReview").back().Param(1), "7007") << "the monitoring id";

  // An empty overview keeps the user on the begin page.
  ASSERT_TRUE(d().Tap("Next >>"));
  EXPECT_TRUE(d().Sees("Missing Information"));
  ASSERT_TRUE(d().Tap("OK"));

  // The invitations and involvement: the third answer keeps its blank.
  ASSERT_TRUE(d().Tap("EditButton.png", 1));
  ASSERT_EQ(d().OverlayName(), "crEditStart1");
  const std::string resident = core::State().ResidentNounL.Text();
  ASSERT_TRUE(TapOverlayField(d(), "Have you asked the " + resident + " to take part in this review?:"));
  ASSERT_TRUE(d().Tap("Yes"));
  ASSERT_TRUE(TapOverlayField(d(), "Have you asked an advocate or family member to take part in this review?:"));
  ASSERT_TRUE(d().Tap("N/A"));
  ASSERT_TRUE(TapOverlayField(
      d(), "Enter any further details on " + resident + " / family member / advocate involvement in this review:"));
  ASSERT_TRUE(d().Type("Edith took part; Susan joined by phone & agreed."));
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(LastPost(d(), "UpdateCareReviewStartA"),
            (Fields{{"c1", review},
                    {"c2", "Yes"},
                    {"c3", "N/A "},
                    {"StaffID", "102"},
                    {"c4", "Edith took part; Susan joined by phone & agreed."}}));
  EXPECT_TRUE(d().Sees("Edith took part; Susan joined by phone & agreed.")) << "the page shows what was saved";

  // The weight and the overview.
  ASSERT_TRUE(d().Tap("EditButton.png", 2));
  ASSERT_EQ(d().OverlayName(), "crEditStart2");
  ASSERT_TRUE(TapOverlayField(d(), "Weight of " + core::State().ResidentNoun.Text() + " (Kilos):"));
  ASSERT_TRUE(d().Type("62.4"));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(TapOverlayField(d(), "Enter any comments to introduce this review:"));
  ASSERT_TRUE(d().Type("Settled; walks with her frame."));
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_EQ(LastPost(d(), "UpdateCareReviewStartB"),
            (Fields{{"c1", review}, {"c2", "62.4"}, {"StaffID", "102"}, {"c4", "Settled; walks with her frame."}}));
  EXPECT_EQ(d().Home()->RequestsFor("LogCareReviewAccess_CareReviewID").size(), 3u)
      << "the access is logged again after each save";

  // Every section: both texts and a level of need.
  ASSERT_TRUE(d().Tap("Next >>"));
  const int sections = std::stoi(Q(d(), "SELECT COUNT(*) FROM CareReviewSection WHERE ReviewID = " + review));
  ASSERT_GE(sections, 5);
  for (int n = 1; n <= sections; ++n) {
    SCOPED_TRACE("section " + std::to_string(n));
    ASSERT_EQ(d().Scene(), "careReview2");
    const std::string section = d().Home()->RequestsFor("GetCareReviewDetail").back().Param(2);
    for (int saveType = 1; saveType <= 2; ++saveType) {
      ASSERT_TRUE(d().Tap("EditButton.png", saveType));
      ASSERT_EQ(d().OverlayName(), "editField");
      ASSERT_TRUE(
          TapOverlayField(d(), saveType == 1 ? "Describe present situation:" : "What actions are you going to take?:"));
      ASSERT_TRUE(d().Type(saveType == 1 ? "Situation " + section : "Actions " + section));
      ASSERT_TRUE(d().Tap("Save Changes"));
      EXPECT_EQ(LastPost(d(), "UpdateCareReviewText"),
                (Fields{{"c1", review},
                        {"c2", section},
                        {"c3", std::to_string(saveType)},
                        {"c4", "102"},
                        {"c5", (saveType == 1 ? "Situation " : "Actions ") + section}}));
    }
    ASSERT_TRUE(d().Tap("Change..."));
    ASSERT_EQ(d().OverlayName(), "radioBoxEdit");
    ASSERT_TRUE(driver::TapOnRow(d(), "MODERATE:"));  // now, left of the previous
    ASSERT_TRUE(d().Tap("Save Changes"));
    EXPECT_EQ(LastPost(d(), "UpdateCareReviewLVN"),
              (Fields{{"c1", review}, {"c2", section}, {"c3", "3"}, {"c4", "102"}}));
    EXPECT_TRUE(d().Sees("  Medium Need "));
    ASSERT_TRUE(d().Tap("Next >>"));
    d().Wait(500);
  }

  // The conclusion, and the finish.
  ASSERT_EQ(d().Scene(), "careReviewEnd");
  ASSERT_TRUE(d().Tap("EditButton.png"));
  ASSERT_TRUE(TapOverlayField(d(), "Enter any comments to conclude this review:"));
  ASSERT_TRUE(d().Type("Reviewed with Susan; no changes."));
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_EQ(
      LastPost(d(), "UpdateCareReviewText"),
      (Fields{{"c1", review}, {"c2", "99"}, {"c3", "3"}, {"c4", "102"}, {"c5", "Reviewed with Susan; no changes."}}));
  ASSERT_TRUE(TapLast(d(), "Finish"));
  ASSERT_TRUE(d().Sees("Finish Care Review?"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(LastPost(d(), "AttemptFinishCareReview"), (Fields{{"c1", review}, {"StaffID", "102"}}));
  ASSERT_TRUE(d().Sees("Complete a Consent?"));
  ASSERT_TRUE(d().Tap("No"));
  EXPECT_EQ(d().Scene(), "home2");
  EXPECT_EQ(Q(d(), "SELECT Status FROM CareReview WHERE ReviewID = " + review), "2");
  EXPECT_EQ(Q(d(), "SELECT ReviewID FROM CareReviewOverview WHERE ClientID = 7"), review)
      << "the care plan's latest review is the one just finished";
}

// Only a whole number is a new review's id; anything else opens nothing.
TEST_F(CareReviewTest, AStartReplyThatIsNoReviewIdOpensNoReview) {
  struct Case {
    const char* reply;
    const char* alert;
  };
  for (const Case& c : {Case{"User Not Active", "Account Not Active"}, Case{"ERROR: database busy", "unknown Error"},
                        Case{"12a", "unknown Error"}, Case{"", "unknown Error"}}) {
    SCOPED_TRACE(c.reply);
    d().Reset();
    Senior();
    d().Open("careReviewStart", platform::MakeParams({{"ClientID", 7033}, {"ClientName", "Kenneth Oduya"}}));
    ASSERT_FALSE(d().Sees("View Review")) << "Kenneth has had no review";
    d().Home()->Script("StartCareReview", {.text = c.reply});
    ASSERT_TRUE(d().Tap("Start New Review"));
    EXPECT_TRUE(d().Sees(c.alert));
    EXPECT_EQ(d().Scene(), "careReviewStart");
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_FALSE(State().HaltNav.Truthy());
    d().Home()->ClearScripts();
  }
}

TEST_F(CareReviewTest, StaffWhoAreNotSeniorSeeFinishedReviewsOnlyAndOpenThemReadOnly) {
  State().SeniorFlag = 0;
  d().Open("careReviewStart", platform::MakeParams({{"ClientID", 7012}, {"ClientName", "Walter Fenn"}}));
  EXPECT_EQ(d().Home()->RequestsFor("GetCareReviewList").back().Param(2), "1");
  EXPECT_FALSE(d().Sees("Continue Review...") || d().Sees("Start New Review"));
  ASSERT_TRUE(d().Tap("View Review"));
  EXPECT_TRUE(d().Sees("No Review Selected"));
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(TapStarting(d(), "Completed"));
  ASSERT_TRUE(d().Tap("View Review"));
  ASSERT_EQ(d().Scene(), "careReviewBegin");
  EXPECT_EQ(d().Home()->RequestsFor("GetCareReviewDetail").back().Param(4), "1") << "read-only";
  EXPECT_FALSE(d().Sees("Care Plan")) << "a review opened from the list offers no way to the care plan";

  // With no finished review there is nothing to open, and no button.
  d().Reset();
  State().StaffIndex = 101;
  d().Open("careReviewStart", platform::MakeParams({{"ClientID", 7033}, {"ClientName", "Kenneth Oduya"}}));
  EXPECT_FALSE(d().Sees("View Review") || d().Sees("Start New Review") || d().Sees("Continue Review..."));
  const std::vector<Seen> pictures = d().Pictures();
  EXPECT_TRUE(std::none_of(pictures.begin(), pictures.end(), [](const Seen& p) { return p.text == "EditButton.png"; }))
      << "no edit icons on a read-only review";
}

// Nothing of a review shows before the home has logged the access; a
// refusal steps back without a word, from every page.
TEST_F(CareReviewTest, ARefusedAccessLogShowsNothingAndStepsBack) {
  struct Case {
    const char* scene;
    const char* index;
    const char* hidden;
  };
  for (const Case& c : {Case{"careReviewBegin", "-1", "Start Care Review Assessment"},
                        Case{"careReview2", "5", "Describe present situation:"},
                        Case{"careReviewEnd", "-1", "End Care Review Assessment"}}) {
    SCOPED_TRACE(c.scene);
    d().Reset();
    Senior();
    d().Home()->Script("LogCareReviewAccess_CareReviewID", {.text = "Access Denied"});
    OpenFromOpener(
        c.scene,
        platform::MakeParams(
            {{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"careReviewIndex", c.index}, {"readOnly", 0}}));
    EXPECT_EQ(d().Scene(), "test.reviewOpener");
    EXPECT_FALSE(d().Sees(c.hidden));
    EXPECT_FALSE(core::ShownDialog()) << "no alert";
    EXPECT_EQ(d().Home()->RequestsFor("GetCRDocReferences").size(), 0u) << "nothing more is asked";
    EXPECT_FALSE(State().HaltNav.Truthy());
    d().Home()->ClearScripts();
  }
}

// Opened as a pushed screen, the care plan's way to the latest review hands
// its place to the review: a refused access log steps back to the summary
// the user came from, once, instead of reopening the loader and with it
// the review, for ever.
TEST_F(CareReviewTest, ARefusedAccessFromTheCarePlansLoaderStepsBackPastItOnce) {
  Senior();
  State().ClientID = 7;
  d().Open("carePlan_Summary");
  ASSERT_EQ(d().Scene(), "carePlan_Summary");
  d().Home()->Script("LogCareReviewAccess_CareReviewID", {.text = "Access Denied"});
  d().Home()->ClearRequests();
  d().Open("carePlan_loadCareReview");
  EXPECT_EQ(d().Scene(), "carePlan_Summary");
  EXPECT_EQ(d().Home()->RequestsFor("LogCareReviewAccess_CareReviewID").size(), 1u);
  EXPECT_LE(d().Home()->Requests().size(), 12u) << "a handful of requests, not a loop";
  EXPECT_FALSE(State().HaltNav.Truthy());
  // The summary is usable: it still steps on to the review's loader.
  d().Home()->ClearScripts();
  d().Open("carePlan_loadCareReview");
  EXPECT_EQ(d().Scene(), "careReviewBegin");
  ASSERT_TRUE(d().Tap("backIcon.png"));
  EXPECT_EQ(d().Scene(), "carePlan_Summary") << "back from the review passes the loader";
}

// The begin page tests the texts as the home has them: the overview
// first, then the involvement, each needing five bytes, and its alert names
// the text that is missing.
TEST_F(CareReviewTest, TheBeginPageIsLeftOnlyWithAnOverviewAndInvolvementOfFiveBytes) {
  struct Case {
    const char *overview, *explanation, *alert;
  };
  const char* overview = "Please provide an overview of the resident's needs, in the box under the weight";
  const char* attendance =
      "Please provide more details as to who was attending the review, if you contacted the family or if no person "
      "was able to attend, in the box of further details";
  for (const Case& c :
       {Case{"Calm", "Fine, with Susan", overview}, Case{"Calm", "Good", overview}, Case{"Calm.", "Good", attendance},
        Case{"é.é", "Good.", nullptr},  // five bytes in three letters
        Case{"Calm.", "Good.", nullptr}}) {
    SCOPED_TRACE(std::string(c.overview) + " / " + c.explanation);
    d().Home()->Query("UPDATE CareReview SET Overview = '" + std::string(c.overview) + "', Explanation = '" +
                      c.explanation + "' WHERE ReviewID = 9112");
    d().Reset();
    Senior();
    d().Open("careReviewBegin",
             platform::MakeParams({{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"readOnly", 0}}));
    ASSERT_TRUE(d().Tap("Next >>"));
    if (c.alert) {
      bool shown = false;
      for (const auto& t : d().Texts()) shown = shown || t.text.find(c.alert) != std::string::npos;
      EXPECT_TRUE(shown);
      EXPECT_EQ(d().Scene(), "careReviewBegin");
      d().Tap("OK");
    } else {
      EXPECT_EQ(d().Scene(), "careReview2");
    }
  }
}

TEST_F(CareReviewTest, TheFinishIsJudgedIncompleteFirstAndReadOnlyFinishSendsNothing) {
  d().Home()->Query("UPDATE CareReview SET Conclusion = 'Done.' WHERE ReviewID = 9112");
  d().Open("careReviewEnd",
           platform::MakeParams({{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"readOnly", 0}}));
  struct Case {
    const char* reply;
    const char* shown;
  };
  for (const Case& c : {Case{"INCOMPLETE SUCCESS", "Care Review Incomplete"}, Case{"UNSUCCESSFUL", "unknown Error"},
                        Case{"INCOMPLETE", "Care Review Incomplete"}}) {
    SCOPED_TRACE(c.reply);
    d().Home()->ClearScripts();
    d().Home()->Script("AttemptFinishCareReview", {.text = c.reply});
    ASSERT_TRUE(TapLast(d(), "Finish"));
    ASSERT_TRUE(d().Tap("Yes"));
    EXPECT_TRUE(d().Sees(c.shown));
    EXPECT_FALSE(d().Sees("Complete a Consent?"));
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_EQ(d().Scene(), "careReviewEnd");
  }
  d().Home()->ClearScripts();
  // The real finish: Walter's review still has open sections.
  ASSERT_TRUE(TapLast(d(), "Finish"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_TRUE(d().Sees("Care Review Incomplete"));
  ASSERT_TRUE(d().Tap("OK"));

  d().Reset();
  Senior();
  d().Home()->ClearRequests();
  d().Open("careReviewEnd",
           platform::MakeParams({{"clientName", "Edith Carr"}, {"careReviewID", 9007}, {"readOnly", 1}}));
  ASSERT_TRUE(TapLast(d(), "Finish"));
  EXPECT_EQ(d().Scene(), "home2");
  EXPECT_EQ(d().Home()->RequestsFor("AttemptFinishCareReview").size(), 0u);
}

// From the care plan the pages offer the way back to it, and keep offering
// it as the sections panel moves between them.
TEST_F(CareReviewTest, AReviewOpenedFromTheCarePlanLeadsBackToIt) {
  State().ClientID = 7;
  d().Open("carePlan_loadCareReview");
  ASSERT_EQ(d().Scene(), "careReviewBegin");
  ASSERT_TRUE(d().Sees("Care Plan"));
  ASSERT_TRUE(d().Tap("showCRReview.png"));
  ASSERT_TRUE(d().Tap("Sleep and Rest"));
  ASSERT_EQ(d().Scene(), "careReview2");
  EXPECT_TRUE(d().Sees("Resident response: Settled and asleep")) << "the note linked to Edith's sleep";
  ASSERT_TRUE(d().Tap("showCRReview.png"));
  ASSERT_TRUE(d().Tap("Mobility and Falls"));
  ASSERT_TRUE(d().Tap("<< Back"));
  ASSERT_EQ(d().Scene(), "careReviewBegin") << "back from the first section";
  ASSERT_TRUE(d().Tap("Care Plan"));
  EXPECT_EQ(d().Scene(), "carePlan_Summary");
}

// A pre-admission assessment's review: the twins of the page's commands,
// still logged, with "Home" leading to the assessment's personal details.
TEST_F(CareReviewTest, AnAssessmentsReviewOpensFromItsCarePlanWithTheTwinsAndLeadsHome) {
  auto& s = State();
  s.AssessmentMode = 1;
  s.ClientID = "3";
  d().Open("carePlan_loadCareReview");
  ASSERT_EQ(d().Scene(), "careReviewBegin");
  const auto detail = d().Home()->RequestsFor("GetAssessmentDetail");
  ASSERT_EQ(detail.size(), 1u);
  EXPECT_EQ(detail[0].Param(1), "9503");
  EXPECT_EQ(detail[0].Param(4), "0") << "editable in assessment mode";
  EXPECT_TRUE(d().Home()->RequestsFor("GetCareReviewDetail").empty());
  EXPECT_EQ(d().Home()->RequestsFor("LogCareReviewAccess_CareReviewID").size(), 1u);
  EXPECT_FALSE(d().Sees("Finish")) << "the header offers Get Help alone";
  ASSERT_TRUE(d().Tap("Home"));
  EXPECT_EQ(d().Scene(), "carePlan_personalDetails2");
  s.AssessmentMode = 0;
}

// A consent recorded straight after the finish is the resident's, by the
// client id of the end page's row, not the monitoring id.
struct ConsentStandIn : platform::Scene {
  static inline platform::Params opened;
  void Create(const platform::Params& params) override {
    opened = params;
    State().HaltNav = platform::Value();
  }
};

TEST_F(CareReviewTest, AFinishedReviewLeadsIntoAConsentForTheResident) {
  d().Home()->Query(
      "UPDATE CareReviewSection SET LVN = 2, CarePlanComments = 'Settled.', CareReviewComments = 'Continue.' "
      "WHERE ReviewID = 9112");
  d().Home()->Query("UPDATE CareReview SET Conclusion = 'Agreed with Patricia.' WHERE ReviewID = 9112");
  platform::RegisterScene("consent1", [] { return std::make_unique<ConsentStandIn>(); });
  ConsentStandIn::opened = nullptr;
  d().Open("careReviewEnd",
           platform::MakeParams({{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"readOnly", 0}}));
  ASSERT_TRUE(TapLast(d(), "Finish"));
  ASSERT_TRUE(d().Tap("Yes"));
  ASSERT_TRUE(d().Sees("Complete a Consent?"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(d().Scene(), "consent1");
  ASSERT_TRUE(ConsentStandIn::opened);
  EXPECT_EQ(platform::Field(ConsentStandIn::opened, "ClientID").Text(), "12");
  EXPECT_EQ(platform::Field(ConsentStandIn::opened, "ClientName").Text(), "Walter Fenn");
  EXPECT_EQ(platform::Field(ConsentStandIn::opened, "ClientSex").Text(), "Male");
  platform::UnregisterScene("consent1");
}

// One review at most is ticked; a second touch unticks it; "Continue
// Review..." continues the first, the ongoing one, whatever is ticked.
TEST_F(CareReviewTest, OneReviewIsTickedAtMostAndContinueTakesTheOngoingOne) {
  d().Open("careReviewStart", platform::MakeParams({{"ClientID", 7012}, {"ClientName", "Walter Fenn"}}));
  EXPECT_FALSE(d().Sees("Start New Review")) << "no second review while one is under way";
  ASSERT_TRUE(TapStarting(d(), "Ongoing"));
  ASSERT_TRUE(TapStarting(d(), "Completed"));
  ASSERT_TRUE(TapStarting(d(), "Completed"));
  ASSERT_TRUE(d().Tap("View Review"));
  EXPECT_TRUE(d().Sees("No Review Selected")) << "the second touch unticked it, and the first was cleared";
  ASSERT_TRUE(d().Tap("OK"));
  ASSERT_TRUE(TapStarting(d(), "Completed"));
  ASSERT_TRUE(d().Tap("Continue Review..."));
  ASSERT_EQ(d().Scene(), "careReviewBegin");
  const auto detail = d().Home()->RequestsFor("GetCareReviewDetail").back();
  EXPECT_EQ(detail.Param(1), "9112");
  EXPECT_EQ(detail.Param(4), "0");
}

// The sections panel's begin and end steps lead to those pages, and the
// way to the care plan goes along.
TEST_F(CareReviewTest, TheBeginAndEndStepsOfThePanelOpenThoseHandingTheSourceOn) {
  d().Open(
      "careReviewBegin",
      platform::MakeParams({{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"readOnly", 0}, {"source", 1}}));
  ASSERT_TRUE(d().Tap("showCRReview.png"));
  // The end step is the last row, below the home's thirteen sections.
  d().Drag(224, 600, 224, 200);
  d().Wait(1500);
  ASSERT_TRUE(d().Tap("End of Review"));
  ASSERT_EQ(d().Scene(), "careReviewEnd");
  EXPECT_EQ(d().Home()->RequestsFor("GetCareReviewDetail").back().Param(2), "99");
  ASSERT_TRUE(d().Tap("showCRReview.png"));
  ASSERT_TRUE(d().Tap("Start of Review"));
  ASSERT_EQ(d().Scene(), "careReviewBegin");
  EXPECT_TRUE(d().Sees("Care Plan"));
  ASSERT_TRUE(d().Tap("showCRReview.png"));
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().Scene(), "careReviewBegin") << "closed with nothing chosen, the page stays";
}

// A review whose sections have all been removed goes from its begin page
// straight to its end, and back.
TEST_F(CareReviewTest, AReviewWithoutSectionsGoesFromItsBeginStraightToItsEnd) {
  d().Home()->Query("DELETE FROM CareReviewSection WHERE ReviewID = 9112");
  d().Home()->Query("UPDATE CareReview SET Conclusion = 'Agreed.' WHERE ReviewID = 9112");
  d().Open("careReviewBegin",
           platform::MakeParams({{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"readOnly", 0}}));
  ASSERT_TRUE(d().Tap("Next >>"));
  ASSERT_EQ(d().Scene(), "careReviewEnd");
  ASSERT_TRUE(d().Tap("<< Back"));
  EXPECT_EQ(d().Scene(), "careReviewBegin");
  for (const auto& r : d().Home()->RequestsFor("GetCareReviewDetail"))
    EXPECT_TRUE(r.Param(2) == "-1" || r.Param(2) == "99") << "no section asked for: " << r.Param(2);
}

// On a relative's device the header offers Get Help alone and the way back
// leads to the relatives' care plan.
TEST_F(CareReviewTest, OnARelativesDeviceTheCarePlanButtonLeadsToTheirCarePlan) {
  State().FFCode = "FF-CARR-7";
  d().Open(
      "careReviewBegin",
      platform::MakeParams({{"clientName", "Edith Carr"}, {"careReviewID", 9007}, {"readOnly", 1}, {"source", 1}}));
  EXPECT_FALSE(d().Sees("Home") || d().Sees("Finish"));
  d().Home()->ClearRequests();
  ASSERT_TRUE(d().Tap("Care Plan"));
  // The relatives' navigator opens, and its first act is to read what the
  // relative may see.
  EXPECT_NE(d().Scene(), "careReviewBegin");
  ASSERT_EQ(d().Home()->RequestsFor("GetFFConfig").size(), 1u) << "the relatives' care plan is opened";
  EXPECT_EQ(d().Home()->RequestsFor("GetFFConfig")[0].Param(1), "FF-CARR-7");
  State().FFCode = "";
}

// An edit overlay closed by its close icon saves nothing and the page
// beneath reads nothing again.
TEST_F(CareReviewTest, AnEditOverlayClosedWithoutSavingChangesNothing) {
  d().Open("careReview2",
           platform::MakeParams(
               {{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"careReviewIndex", 5}, {"readOnly", 0}}));
  const size_t details = d().Home()->RequestsFor("GetCareReviewDetail").size();
  for (const char* open : {"EditButton.png", "Change..."}) {
    SCOPED_TRACE(open);
    ASSERT_TRUE(d().Tap(open));
    ASSERT_FALSE(d().OverlayName().empty());
    ASSERT_TRUE(d().Tap("closeWindow.png"));
    EXPECT_EQ(d().OverlayName(), "");
    EXPECT_EQ(State().RecordsChanged.NumberOr(-1), 0);
  }
  EXPECT_EQ(d().Home()->RequestsFor("GetCareReviewDetail").size(), details);
  EXPECT_TRUE(d().Home()->RequestsFor("UpdateCareReviewText").empty());
  EXPECT_TRUE(d().Home()->RequestsFor("UpdateCareReviewLVN").empty());
  ASSERT_TRUE(d().Tap("Next >>")) << "the page is usable again";
  EXPECT_EQ(d().Home()->RequestsFor("GetCareReviewDetail").back().Param(2), "6");
}

// The text editor fades in over the page; what is typed at once, before
// any tap on its box, goes into it: the conclusion's and a section's alike.
TEST_F(CareReviewTest, TheTextEditorHasTheKeyboardOnceItHasFadedIn) {
  const platform::Params end = platform::MakeParams(
      {{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"careReviewIndex", -1}, {"readOnly", 0}});
  const platform::Params section = platform::MakeParams(
      {{"clientName", "Walter Fenn"}, {"careReviewID", 9112}, {"careReviewIndex", 5}, {"readOnly", 0}});
  for (const auto& [scene, params] : {std::pair{"careReviewEnd", end}, std::pair{"careReview2", section}}) {
    SCOPED_TRACE(scene);
    d().Open(scene, params);
    ASSERT_TRUE(d().Tap("EditButton.png"));
    ASSERT_EQ(d().OverlayName(), "editField");
    ASSERT_TRUE(d().Type(" typed at once")) << "no box has the keyboard";
    ASSERT_TRUE(d().Tap("Save Changes"));
    Fields sent = LastPost(d(), "UpdateCareReviewText");
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().second.find("typed at once"), std::string::npos) << sent.back().second;
  }
}

}  // namespace
}  // namespace driver
